/*
 * Tests THerdValueTexts::SpellingOf, which tells whether a text is a float's shortest spelling,
 * the model file's spelling or some other, and IsWholeValueText, which accepts only a whole
 * value's plain digits.
 */
#include "exchange/herd/HerdValueTexts.h"

#include "exchange/ModelFile.h"
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TSpelling = THerdValueTexts::TSpelling;

TEST(HerdValueTexts, TellsTheShortestAndTheModelFilesSpelling) {
    const struct {
        const char* Text;
        float Value;
        char Separator;
        TSpelling Expected;
    } cases[] = {
        {"3.6", 3.6f, '.', TSpelling::Shortest},
        {"3,6", 3.6f, ',', TSpelling::Shortest},
        {"3.6", 3.6f, ',', TSpelling::Other},
        {"3.59999990463257", 3.6f, '.', TSpelling::Model},
        {"3,59999990463257", 3.6f, ',', TSpelling::Model},
        {"3.60", 3.6f, '.', TSpelling::Other},
        {"03.6", 3.6f, '.', TSpelling::Other},
        {"0.5", 0.5f, '.', TSpelling::Shortest},
        {"-12.25", -12.25f, '.', TSpelling::Shortest},
        {"0", 0.0f, '.', TSpelling::Shortest},
        {"1e+20", 1e20f, '.', TSpelling::Shortest},
        {"1.00000002004088E20", 1e20f, '.', TSpelling::Model},
    };
    // One object serves both passes, so the second pass answers from whatever the first left in it
    // and must still agree.
    THerdValueTexts texts;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : cases)
            EXPECT_EQ(texts.SpellingOf(c.Text, c.Value, c.Separator), c.Expected)
                << c.Text << " " << c.Separator << " pass " << pass;
}

// Values that share an entry take it from each other, on both separators: each is still told
// by its own spellings.
TEST(HerdValueTexts, EveryValueIsToldByItsOwnSpellings) {
    THerdValueTexts texts;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 20000; ++i) {
            // Values step by 1/7 from -900; with 20000 of them, many can share an entry.
            const float value = static_cast<float>(i) / 7.0f - 900.0f;
            // Every third value uses ',' so both separators meet in one object.
            const char separator = i % 3 == 0 ? ',' : '.';
            EXPECT_EQ(texts.SpellingOf(FormatShortest(value, separator), value, separator),
                      TSpelling::Shortest)
                << value;
            const std::string model = FormatModelReal(value, separator);
            // The model spelling is checked only where it differs from the shortest one.
            if (model != FormatShortest(value, separator)) {
                EXPECT_EQ(texts.SpellingOf(model, value, separator), TSpelling::Model) << value;
            }
            // The shortest text of value + 1 must never count as a spelling of value.
            EXPECT_EQ(texts.SpellingOf(FormatShortest(value + 1, separator), value, separator),
                      TSpelling::Other)
                << value;
        }
}

TEST(HerdValueTexts, WholeValuesAreTheirDigits) {
    const struct {
        const char* Text;
        long double Value;
        bool Expected;
    } cases[] = {{"650", 650, true},   {"0", 0, true},       {"-3", -3, true},
                 {"0650", 650, false}, {"+650", 650, false}, {"650.0", 650, false},
                 {"$1F", 31, false},   {"651", 650, false}};
    // Leading zeros, a plus sign, decimals, the "$" prefix and a different number are all refused.
    for (const auto& c : cases)
        EXPECT_EQ(IsWholeValueText(c.Text, c.Value), c.Expected) << c.Text;
}

} // namespace
