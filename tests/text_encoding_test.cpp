/*
 * Checks TextToUtf8 against a table of byte strings and the text each must become. Valid UTF-8,
 * including a four-byte sequence, comes out unchanged; each other case expects every byte read as
 * one Windows-1252 character, even where the bytes look like the start of UTF-8.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct TConversionCase {
    const char* Name;
    std::string Bytes;
    std::string Utf8;
};

// Google Test uses this to show a parameter in failure messages; printing only Name keeps the raw
// bytes of a case out of the report.
void PrintTo(const TConversionCase& c, std::ostream* out) {
    *out << c.Name;
}

class TextToUtf8Test : public testing::TestWithParam<TConversionCase> {};

TEST_P(TextToUtf8Test, Converts) {
    EXPECT_EQ(TextToUtf8(GetParam().Bytes), GetParam().Utf8);
}

// The last argument names each instance after its Name, so names must stay unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToUtf8Test,
    testing::Values(TConversionCase{"Ascii", "Proteina cruda", "Proteina cruda"},
                    TConversionCase{"Empty", "", ""},
                    TConversionCase{"Utf8Kept", "F\xC3\xB3sforo \xE2\x82\xAC", "Fósforo €"},
                    TConversionCase{"Utf8FourBytes", "\xF0\x9F\x90\x84", "\xF0\x9F\x90\x84"},
                    TConversionCase{"Latin1Range",
                                    "F\xF3sforo (g/d\xED"
                                    "a)",
                                    "Fósforo (g/día)"},
                    TConversionCase{"Cp1252Punctuation", "\x80\x96\x9C\x9F", "€–œŸ"},
                    TConversionCase{"Cp1252Unassigned", "\x81\x8D\x8F\x90\x9D",
                                    "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
                    // Bytes that only look like UTF-8 are read as single-byte characters.
                    TConversionCase{"OverlongSlash", "\xC0\xAF", "À¯"},
                    TConversionCase{"Surrogate", "\xED\xA0\x80", "í\xC2\xA0€"},
                    TConversionCase{"TruncatedSequence", "Ca\xC3", "CaÃ"},
                    TConversionCase{"BeyondUnicode", "\xF4\x90\x80\x80", "ô\xC2\x90€€"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
