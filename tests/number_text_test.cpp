/*
 * Tests the locale-independent number texts: FormatFixed rounding to a fixed count of decimals,
 * RoundedReal as the number that text denotes, FormatTenThousandths, FormatShortest, and the
 * strict parsers ParseReal and ParseInteger. Fixed cases pin exact ties, the sign of zero, huge
 * magnitudes and non-finite values. Seeded random sweeps compare FormatFixed with the C library's
 * %Lf, RoundedReal with from_chars of FormatFixed's text, and ParseReal with strtold. Each parser
 * test checks with a sentinel that a refused text leaves the output as it was. The last test runs
 * some of these under a compiled de_DE locale.
 */
#include "platform/number_text.h"

#include "test_locale.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct TFormatCase {
    long double Value;
    int Decimals;
    char Separator;
    const char* Expected;
};

void PrintTo(const TFormatCase& c, std::ostream* os) {
    *os << c.Expected;
}

class FormatFixedTest : public testing::TestWithParam<TFormatCase> {};

TEST_P(FormatFixedTest, RoundsExactValueHalvesAwayFromZero) {
    const TFormatCase& c = GetParam();
    // Value is a long double, so a float or double literal in a case is widened first, and its
    // exact binary value is what gets rounded.
    EXPECT_EQ(FormatFixed(c.Value, c.Decimals, c.Separator), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    testing::Values(
        // Exact ties go away from zero, where printf would go to the even digit.
        TFormatCase{10.25L, 1, '.', "10.3"}, TFormatCase{10.25f, 1, '.', "10.3"},
        TFormatCase{0.125L, 2, '.', "0.13"}, TFormatCase{-0.125L, 2, '.', "-0.13"},
        TFormatCase{2.5L, 0, '.', "3"}, TFormatCase{-2.5L, 0, '.', "-3"},
        TFormatCase{0.5L, 0, '.', "1"}, TFormatCase{0.0078125L, 6, '.', "0.007813"},
        // Decimal texts that are not ties: the binary value decides.
        TFormatCase{2.675, 2, '.', "2.67"}, TFormatCase{12.345f, 2, '.', "12.35"},
        TFormatCase{0.29f, 2, '.', "0.29"}, TFormatCase{3.2f, 2, '.', "3.20"},
        TFormatCase{999.995, 2, '.', "1000.00"}, TFormatCase{9.5L, 0, '.', "10"},
        // A value that rounds to zero carries no sign.
        TFormatCase{-0.004L, 2, '.', "0.00"}, TFormatCase{-0.0L, 1, '.', "0.0"},
        TFormatCase{0.0L, 0, '.', "0"}, TFormatCase{0.04L, 1, '.', "0.0"},
        // The regional separator, no thousands separator.
        TFormatCase{1234567.0L, 2, ',', "1234567,00"}, TFormatCase{-40.0f, 2, ',', "-40,00"},
        // Extended values that are no double, and magnitudes beyond 64-bit counts.
        TFormatCase{12345678901234567.5L, 0, '.', "12345678901234568"},
        TFormatCase{12345678901234566.5L, 0, '.', "12345678901234567"},
        TFormatCase{0.1L, 4, '.', "0.1000"}, TFormatCase{0.1L, 20, '.', "0.10000000000000000000"},
        TFormatCase{0.05L, 2, '.', "0.05"}, TFormatCase{-1.5L, 2, '.', "-1.50"},
        TFormatCase{0.5L + 0x1p-60L, 0, '.', "1"}, TFormatCase{0.5L - 0x1p-60L, 0, '.', "0"},
        TFormatCase{0.00005L, 4, '.', "0.0001"}, TFormatCase{0.00005L - 0x1p-70L, 4, '.', "0.0000"},
        // Around the largest count of 64 bits, and beyond it.
        TFormatCase{0x1p64L - 1, 0, '.', "18446744073709551615"},
        TFormatCase{0x1p64L, 0, '.', "18446744073709551616"},
        TFormatCase{1e15L, 4, '.', "1000000000000000.0000"},
        TFormatCase{2e15L, 4, '.', "2000000000000000.0000"},
        TFormatCase{0x1p70L, 1, '.', "1180591620717411303424.0"},
        TFormatCase{-0x1p70L, 0, '.', "-1180591620717411303424"},
        TFormatCase{std::numeric_limits<long double>::denorm_min(), 3, '.', "0.000"},
        TFormatCase{std::numeric_limits<long double>::infinity(), 2, '.', "INF"},
        TFormatCase{-std::numeric_limits<long double>::infinity(), 2, '.', "-INF"},
        TFormatCase{std::numeric_limits<long double>::quiet_NaN(), 2, '.', "NAN"}));

// Extended values of every magnitude a table shows, with random significands, print as the C
// library prints their exact value (with no sign on a zero): none of them is a tie, where the two
// differ.
TEST(FormatFixed, IsTheCLibrarysTextOfExtendedValues) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> exponents(-20, 50);
    std::uniform_int_distribution<int> decimals(0, 4);
    for (int i = 0; i < 20000; ++i) {
        // Setting the top bit gives a full 64-bit significand, and ldexp by e - 64 puts the value
        // in [2^(e-1), 2^e); e = 0, for example, gives a value in [0.5, 1).
        const long double value = std::ldexp(
            static_cast<long double>(random() | (uint64_t(1) << 63)), exponents(random) - 64);
        const int places = decimals(random);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*Lf", places, value);
        ASSERT_EQ(FormatFixed(value, places, '.'), expected) << std::hexfloat << value;
        // The text counts as zero when it holds only '0' and '.', for example "0.000"; the negated
        // value must then print the same, with no minus sign.
        const bool zero = std::strspn(expected, "0.") == std::strlen(expected);
        // One byte more than expected, for the leading minus sign.
        char negative[65] = "-";
        std::strcat(negative, expected);
        ASSERT_EQ(FormatFixed(-value, places, '.'), zero ? expected : negative)
            << std::hexfloat << value;
    }
}

// The number a table holds is the one its text shows: reading FormatFixed's text back gives the
// same double, ties, negative values that round to zero and the largest floats included.
TEST(RoundedReal, IsTheNumberOfTheFixedText) {
    std::vector<float> values = {0.0f,        -0.0f,   0.005f,   0.015f,  1.005f,  -0.004f,
                                 -0.005f,     2.675f,  0.125f,   -0.375f, 12.345f, 1e-7f,
                                 16777215.5f, 3.4e38f, -3.4e38f, 99.995f, 8.125f};
    std::uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        // A 32-bit linear congruential step; the result is reduced to a whole count from -1000000
        // to 1000000, then divided by 8000.
        bits = bits * 1664525u + 1013904223u;
        // The values lie in steps of 1/8000 between -125 and 125, which includes exact binary ties
        // such as 0.125.
        const float value = float(int(bits % 2000001) - 1000000) / 8000.0f;
        values.push_back(value);
        // The next float above each value checks that a value just past a tie still rounds the way
        // the text shows.
        values.push_back(std::nextafter(value, 1e9f));
    }
    for (const float value : values) {
        for (int decimals = 0; decimals <= 4; ++decimals) {
            const std::string text = FormatFixed(value, decimals, '.');
            double expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            const double rounded = RoundedReal(value, decimals);
            EXPECT_EQ(rounded, expected) << text;
            // RoundedReal must match the sign of the parsed text as well, so -0.004 at two
            // decimals gives +0, as its text "0.00" does.
            EXPECT_EQ(std::signbit(rounded), std::signbit(expected)) << text;
        }
    }
}

// The NASEM intake is a double with two decimals in a table.
TEST(RoundedReal, IsTheNumberOfTheFixedTextOfADouble) {
    std::vector<double> values = {12.125, -12.125, 0.005, 1.005, 13.35825, 23.894449, 2.675};
    std::uint64_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 6364136223846793005u + 1442695040888963407u;
        // The top 53 bits of a 64-bit LCG step, reduced modulo 90000000 and divided by 1e6, give
        // values from 0 up to 89.999999 with six decimals.
        const double value = double(std::int64_t(bits >> 11) % 90000000) / 1e6;
        values.push_back(value);
        values.push_back(std::nextafter(value, 1e9));
    }
    for (const double value : values) {
        for (int decimals = 0; decimals <= 2; ++decimals) {
            const std::string text = FormatFixed(value, decimals, '.');
            double expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            EXPECT_EQ(RoundedReal(value, decimals), expected) << text;
        }
    }
}

// Each count is read as ten-thousandths: 160805 prints as 16 and 0805; both int64 extremes are
// included.
TEST(FormatTenThousandths, PrintsCountExactly) {
    const struct {
        int64_t Count;
        char Separator;
        const char* Expected;
    } cases[] = {
        {0, '.', "0.0000"},
        {5, '.', "0.0005"},
        {-5, '.', "-0.0005"},
        {160805, ',', "16,0805"},
        {-123456789, '.', "-12345.6789"},
        {INT64_MAX, '.', "922337203685477.5807"},
        {INT64_MIN, '.', "-922337203685477.5808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatTenThousandths(c.Count, c.Separator), c.Expected) << c.Count;
    }
}

struct TRealCase {
    const char* Text;
    char Separator;
    bool Ok;
    long double Expected;
};

void PrintTo(const TRealCase& c, std::ostream* os) {
    *os << '"' << c.Text << '"';
}

class ParseRealTest : public testing::TestWithParam<TRealCase> {};

TEST_P(ParseRealTest, FollowsStrictGrammar) {
    const TRealCase& c = GetParam();
    long double value = -123.0L;
    EXPECT_EQ(ParseReal(c.Text, c.Separator, value), c.Ok) << c.Text;
    // On failure ParseReal must leave the output at its sentinel -123; on success the output must
    // equal Expected exactly.
    EXPECT_EQ(value, c.Ok ? c.Expected : -123.0L) << c.Text;
}

// An optional sign, digits with at most one separator and at least one digit, then an optional
// exponent that has its own digits. "1e-6000" underflows to 0 and is accepted, while "1e5000"
// overflows and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseRealTest,
    testing::Values(TRealCase{"10.25", '.', true, 10.25L}, TRealCase{"10,25", ',', true, 10.25L},
                    TRealCase{"-3", '.', true, -3.0L}, TRealCase{"+3", '.', true, 3.0L},
                    TRealCase{".5", '.', true, 0.5L}, TRealCase{"5.", '.', true, 5.0L},
                    TRealCase{"007", '.', true, 7.0L}, TRealCase{"1e5", '.', true, 1e5L},
                    TRealCase{"1E-2", '.', true, 0.01L}, TRealCase{"1,5e+3", ',', true, 1500.0L},
                    TRealCase{"0.1", '.', true, 0.1L},
                    TRealCase{"3.2000000476837158203125", '.', true,
                              static_cast<long double>(3.2f)},
                    TRealCase{"1e4000", '.', true, 1e4000L}, TRealCase{"1e-6000", '.', true, 0.0L},
                    // Not numbers of this notation.
                    TRealCase{"", '.', false, 0}, TRealCase{"-", '.', false, 0},
                    TRealCase{"+", '.', false, 0}, TRealCase{".", '.', false, 0},
                    TRealCase{"-.", '.', false, 0}, TRealCase{"10.25", ',', false, 0},
                    TRealCase{"1.2.3", '.', false, 0}, TRealCase{"1,000", '.', false, 0},
                    TRealCase{" 1", '.', false, 0}, TRealCase{"1 ", '.', false, 0},
                    TRealCase{"1e", '.', false, 0}, TRealCase{"1e+", '.', false, 0},
                    TRealCase{"e5", '.', false, 0}, TRealCase{"1e5.0", '.', false, 0},
                    TRealCase{"+-1", '.', false, 0}, TRealCase{"0x10", '.', false, 0},
                    TRealCase{"inf", '.', false, 0}, TRealCase{"nan", '.', false, 0},
                    // Beyond the extended range.
                    TRealCase{"1e5000", '.', false, 0}, TRealCase{"-1e5000", '.', false, 0}));

struct TIntegerCase {
    const char* Text;
    bool Ok;
    int32_t Expected;
};

void PrintTo(const TIntegerCase& c, std::ostream* os) {
    *os << '"' << c.Text << '"';
}

class ParseIntegerTest : public testing::TestWithParam<TIntegerCase> {};

TEST_P(ParseIntegerTest, TakesDecimalAndHexadecimal) {
    const TIntegerCase& c = GetParam();
    int32_t value = -5;
    EXPECT_EQ(ParseInteger(c.Text, value), c.Ok) << c.Text;
    // -5 is the sentinel that a refused text must leave in place.
    EXPECT_EQ(value, c.Ok ? c.Expected : -5) << c.Text;
}

// Hexadecimal takes "$" or "0x" and fills 32 bits, so "$FFFFFFFF" is -1, and it allows leading
// zeros past eight digits. A sign is allowed only on decimal text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntegerTest,
    testing::Values(
        TIntegerCase{"0", true, 0}, TIntegerCase{"123", true, 123},
        TIntegerCase{"-123", true, -123}, TIntegerCase{"+7", true, 7}, TIntegerCase{"007", true, 7},
        TIntegerCase{"2147483647", true, 2147483647},
        TIntegerCase{"-2147483648", true, -2147483647 - 1}, TIntegerCase{"$1F", true, 31},
        TIntegerCase{"0x1F", true, 31}, TIntegerCase{"0X1f", true, 31},
        TIntegerCase{"$FFFFFFFF", true, -1}, TIntegerCase{"0x80000000", true, -2147483647 - 1},
        TIntegerCase{"0x00000000000000001", true, 1},
        // Beyond 32 bits.
        TIntegerCase{"2147483648", false, 0}, TIntegerCase{"-2147483649", false, 0},
        TIntegerCase{"$100000000", false, 0}, TIntegerCase{"99999999999999999999999", false, 0},
        // Not whole numbers of this notation.
        TIntegerCase{"", false, 0}, TIntegerCase{"-", false, 0}, TIntegerCase{"$", false, 0},
        TIntegerCase{"0x", false, 0}, TIntegerCase{"12a", false, 0}, TIntegerCase{"1.0", false, 0},
        TIntegerCase{" 1", false, 0}, TIntegerCase{"1 ", false, 0}, TIntegerCase{"+-1", false, 0},
        TIntegerCase{"-$1", false, 0}, TIntegerCase{"$-1", false, 0},
        TIntegerCase{"0x+1", false, 0}, TIntegerCase{"$G", false, 0}));

// Short decimals are read without strtold; they must give its value to the last bit: at the
// limits of that way (19 digits, ten to the 27th) and beyond them, and for many random texts.
TEST(ParseRealExact, GivesWhatStrtoldGives) {
    std::vector<std::string> texts = {
        "9999999999999999999",
        "18446744073709551615",
        "1e27",
        "1e28",
        "1e-27",
        "1e-28",
        "-0",
        "-0.0e5",
        "123456789.0123456789",
        "0.000000000000000000000000000000000000000012",
        "00000000000000000000001.5",
        "9.999999999999999999e27",
        "4.9406564584124654e-324",
        "3.4028235677973366e38",
        "16.2999992370605",
    };
    std::mt19937_64 random(13);
    for (int n = 0; n < 200000; ++n) {
        // Random texts: a minus sign one time in four, then 1 to 21 digits. When point is 0 or
        // equal to digits, no point is written; point 1 with three digits gives "d.dd".
        std::string text = random() % 4 == 0 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 21);
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int i = 0; i < digits; ++i) {
            if (i == point && i > 0)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0) {
            text += 'e';
            // One text in three gets an exponent from -35 to 35.
            text += std::to_string(static_cast<int>(random() % 71) - 35);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        long double value = 0;
        ASSERT_TRUE(ParseReal(text, '.', value)) << text;
        const long double expected = std::strtold(text.c_str(), nullptr);
        // Compares only the first 10 bytes, those an x87 80-bit extended value takes up, so
        // padding bytes in the long double do not matter.
        ASSERT_EQ(std::memcmp(&value, &expected, 10), 0) << text;
    }
}

// The shortest text of a single-precision value reads back as the same value.
TEST(NumberTextShortest, ReadsBackAsTheSameSingle) {
    struct TCase {
        float Value;
        char Separator;
        const char* Expected;
    };
    for (const TCase& c :
         {TCase{3.6f, ',', "3,6"}, TCase{650, '.', "650"}, TCase{-0.25f, '.', "-0.25"},
          TCase{1e-5f, ',', "1e-05"}, TCase{0, '.', "0"}}) {
        EXPECT_EQ(FormatShortest(c.Value, c.Separator), c.Expected);
        long double read = 0;
        ASSERT_TRUE(ParseReal(c.Expected, c.Separator, read));
        // Reading the text back and narrowing to float must give the original value; 1e-5f, for
        // example, goes through "1e-05".
        EXPECT_EQ(static_cast<float>(read), c.Value);
    }
}

// Qt sets the process locale to the user's; the texts must not follow it.
TEST(NumberTextLocale, IgnoresProcessLocale) {
    TTestLocale locale("de_DE");
    if (locale.Name().empty()) {
        GTEST_SKIP() << "localedef cannot build a comma locale here";
    }
    // The locale name is passed as is; LOCPATH, which TTestLocale set, lets setlocale find the
    // compiled files.
    ASSERT_NE(std::setlocale(LC_ALL, locale.Name().c_str()), nullptr);
    long double value = 0;
    EXPECT_TRUE(ParseReal("2.5", '.', value));
    EXPECT_EQ(value, 2.5L);
    EXPECT_FALSE(ParseReal("2,5", '.', value));
    EXPECT_EQ(FormatFixed(0.1L, 20, '.'), "0.10000000000000000000");
    EXPECT_EQ(FormatFixed(0x1p70L, 1, '.'), "1180591620717411303424.0");
    // Back to "C", so that later tests in this process do not run under the comma locale.
    std::setlocale(LC_ALL, "C");
}

} // namespace
