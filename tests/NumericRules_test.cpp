/*
 * Checks the numeric rules behind the animal page's inputs against those inputs' limits. It covers
 * reading text as typed or falling back to the minimum, reading integers by truncation, and
 * writing values clamped and rounded by input type. It also covers turning radio indices and
 * stored field values into a selection. The cases sit in parameterized tables, and each case's
 * PrintTo gives gtest a readable name in failure messages.
 */
#include "model/NumericRules.h"

#include "model/AnimalInputs.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <ostream>

namespace {

// The limits of the animal page's inputs, by their widgets' names.
const TNumericSpec ilPeso = AnimalInputs[inPeso].Limits;
const TNumericSpec ilCons = AnimalInputs[inConsumo].Limits;
const TNumericSpec ilLeche = AnimalInputs[inLeche].Limits;
const TNumericSpec ilGrasa = AnimalInputs[inGrasa].Limits;
const TNumericSpec ilProt = AnimalInputs[inProteina].Limits;
const TNumericSpec ilSem = AnimalInputs[inDIM].Limits;
const TNumericSpec ilGDP = AnimalInputs[inGDP].Limits;
const TNumericSpec ilADG = AnimalInputs[inADG].Limits;
const TNumericSpec ilTemp = AnimalInputs[inTemperatura].Limits;
// This is the freshening input. The clamping cases below show its minimum is 0, yet a typed -7
// still reads as -7.
const TNumericSpec sePF = AnimalInputs[inFreshenning].Limits;

// An integer input whose minimum is a half: empty text reads as the even neighbour.
constexpr TNumericSpec HalfMinimum{TValueType::vtInteger, 2.5L, 10, 1, 0};

struct TReadCase {
    const char* Text;
    TNumericSpec Limits;
    char Separator;
    long double Expected;
};

// gtest prints a parameter through this overload in failure output, so a case shows as its quoted
// text rather than a dump of its bytes.
void PrintTo(const TReadCase& c, std::ostream* os) {
    *os << '"' << c.Text << '"';
}

class ReadNumericValueTest : public testing::TestWithParam<TReadCase> {};

TEST_P(ReadNumericValueTest, ReadsAsTypedOrMinimum) {
    const TReadCase& c = GetParam();
    EXPECT_EQ(ReadNumericValue(c.Text, c.Limits, c.Separator), c.Expected);
}

// An integer input rejects any fraction, so "4.5" and "4,5" fall back to the minimum 1. "1e3"
// parses only for the real consumption input, giving 1000, while the integer weight input takes
// its minimum 100. With ',' as separator, "10.25" does not parse and reads as consumption's
// minimum 0. HalfMinimum's empty text gives 2, the even neighbour of 2.5.
INSTANTIATE_TEST_SUITE_P(Cases, ReadNumericValueTest,
                         testing::Values(
                             // Text that does not parse reads as the minimum.
                             TReadCase{"", ilPeso, '.', 100}, TReadCase{"", ilTemp, '.', -40},
                             TReadCase{"", ilSem, '.', 1}, TReadCase{"-", ilCons, '.', 0},
                             TReadCase{"+", ilTemp, '.', -40}, TReadCase{"4.5", ilSem, '.', 1},
                             TReadCase{"4,5", ilSem, ',', 1}, TReadCase{"1e3", ilPeso, '.', 100},
                             TReadCase{"10.25", ilCons, ',', 0}, TReadCase{"", HalfMinimum, '.', 2},
                             // Numbers read as typed, outside the limits too.
                             TReadCase{"1e3", ilCons, '.', 1000},
                             TReadCase{"2.5E-1", ilGrasa, '.', 0.25L},
                             TReadCase{"600", ilLeche, '.', 600}, TReadCase{"-7", ilSem, '.', -7},
                             TReadCase{"1500", ilPeso, '.', 1500}, TReadCase{"+52", ilSem, '.', 52},
                             TReadCase{"10,25", ilCons, ',', 10.25L},
                             TReadCase{"-50", ilTemp, '.', -50}));

struct TIntegerCase {
    const char* Text;
    TNumericSpec Limits;
    int32_t Expected;
};

void PrintTo(const TIntegerCase& c, std::ostream* os) {
    *os << '"' << c.Text << '"';
}

class ReadNumericIntegerTest : public testing::TestWithParam<TIntegerCase> {};

TEST_P(ReadNumericIntegerTest, TruncatesTowardZero) {
    const TIntegerCase& c = GetParam();
    EXPECT_EQ(ReadNumericInteger(c.Text, c.Limits, '.'), c.Expected);
}

// Fractions are cut toward zero, so -3.7 gives -3 and 3.7 gives 3. Both ends of int32_t read
// exactly; the lowest is written as -2147483647 - 1 so that the expression stays an int.
INSTANTIATE_TEST_SUITE_P(Cases, ReadNumericIntegerTest,
                         testing::Values(TIntegerCase{"52", ilSem, 52}, TIntegerCase{"", ilSem, 1},
                                         TIntegerCase{"-7", sePF, -7},
                                         TIntegerCase{"-3.7", ilTemp, -3},
                                         TIntegerCase{"3.7", ilTemp, 3},
                                         TIntegerCase{"2147483647", sePF, 2147483647},
                                         TIntegerCase{"-2147483648", sePF, -2147483647 - 1}));

// Text past int32_t throws EConvertError rather than wrapping, whether it is written in digits or
// with an exponent such as 1e10.
TEST(ReadNumericInteger, BeyondThirtyTwoBitsIsConversionError) {
    for (const char* text : {"2147483648", "-2147483649", "99999999999"}) {
        EXPECT_THROW(ReadNumericInteger(text, ilSem, '.'), EConvertError) << text;
    }
    EXPECT_THROW(ReadNumericInteger("1e10", ilTemp, '.'), EConvertError);
}

struct TWriteCase {
    long double Value;
    TNumericSpec Limits;
    char Separator;
    const char* Expected;
};

void PrintTo(const TWriteCase& c, std::ostream* os) {
    *os << c.Expected;
}

class WriteNumericValueTest : public testing::TestWithParam<TWriteCase> {};

TEST_P(WriteNumericValueTest, ClampsAndFormats) {
    const TWriteCase& c = GetParam();
    EXPECT_EQ(WriteNumericValue(c.Value, c.Limits, c.Separator), c.Expected);
}

// Clamping comes before formatting: 1000 days in milk becomes 999, and 600 kg of milk becomes
// 80.00. Integer inputs round halves to even, so 450.5 gives 450 and 451.5 gives 452. Real inputs
// keep two decimals of the stored binary value: the double 2.675 lies just below 2.675 and gives
// 2.67, while the float 10.005 lies just above and gives 10.01.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteNumericValueTest,
    testing::Values(
        // Clamping on write.
        TWriteCase{1000, ilSem, '.', "999"}, TWriteCase{0, ilSem, '.', "1"},
        TWriteCase{1500, ilPeso, '.', "1000"}, TWriteCase{600, ilLeche, '.', "80.00"},
        TWriteCase{-40.5L, ilTemp, '.', "-40.00"}, TWriteCase{-1, sePF, '.', "0"},
        // Integer inputs round halves to even.
        TWriteCase{450.5L, ilPeso, '.', "450"}, TWriteCase{451.5L, ilPeso, '.', "452"},
        TWriteCase{450.51L, ilPeso, '.', "451"},
        // Real inputs round the exact value, halves away from zero.
        TWriteCase{0.125L, ilCons, '.', "0.13"}, TWriteCase{10.005f, ilCons, '.', "10.01"},
        TWriteCase{2.675, ilCons, '.', "2.67"}, TWriteCase{12.345f, ilCons, '.', "12.35"},
        TWriteCase{-0.125L, ilTemp, '.', "-0.13"}, TWriteCase{3.2f, ilProt, '.', "3.20"},
        // The regional separator.
        TWriteCase{3.5L, ilGrasa, ',', "3,50"}, TWriteCase{-12.5L, ilTemp, ',', "-12,50"},
        TWriteCase{450, ilPeso, ',', "450"}));

// With three items, indices above the last clamp to it, so 3 and 1 << 40 both give 2. Any negative
// index gives -1, meaning nothing is selected.
TEST(ClampRadioIndex, KeepsNothingSelectedToLastItem) {
    const struct {
        long long Index;
        int Expected;
    } cases[] = {{0, 0}, {2, 2}, {3, 2}, {255, 2}, {-1, -1}, {-5, -1}, {1LL << 40, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClampRadioIndex(c.Index, 3), c.Expected) << c.Index;
    }
}

// A field's value far beyond any index, as a fuzzed value brings it, selects an end, never a
// conversion out of the integers' range; NaN selects nothing.
TEST(ChoiceIndexOf, TruncatesThenClampsEveryValue) {
    // Each value is truncated toward zero before clamping into -1 to count - 1, so -0.9 still
    // selects item 0.
    const struct {
        long double Value;
        int Expected;
    } cases[] = {{0.9L, 0},
                 {-0.9L, 0},
                 {2.5L, 2},
                 {-1, -1},
                 {1.93e38L, 2},
                 {-1.93e38L, -1},
                 {LDBL_MAX, 2},
                 {std::numeric_limits<long double>::infinity(), 2},
                 {-std::numeric_limits<long double>::infinity(), -1},
                 {std::numeric_limits<long double>::quiet_NaN(), -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ChoiceIndexOf(c.Value, 3), c.Expected) << static_cast<double>(c.Value);
}

} // namespace
