#pragma once

#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The value rules of a numeric input, without any widget: how its text reads as a value and
// how a value written into it is clamped and shown.

enum class TValueType { vtInteger, vtFloat };

struct TNumericSpec {
    TValueType ValueType;
    long double MinValue;
    long double MaxValue;
    long double Increment;
    int Decimal; // decimals shown by a real input
};

// A value that cannot be read as the number its field needs (an integer beyond 32 bits).
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of text: a real input takes a decimal number in the regional notation with optional
// sign and exponent, an integer input an optional sign and digits. Text that does not parse
// reads as MinValue (rounded to an integer for an integer input). Never clamps.
long double ReadNumericValue(std::string_view text, const TNumericSpec& limits,
                             char decimalSeparator);

// The value read, truncated toward zero; beyond 32 bits raises EConvertError.
int32_t ReadNumericInteger(std::string_view text, const TNumericSpec& limits,
                           char decimalSeparator);

// value clamped to MinValue .. MaxValue.
inline long double ClampNumeric(long double value, const TNumericSpec& limits) {
    return std::clamp(value, limits.MinValue, limits.MaxValue);
}

// The value the input holds once value is written into it and its text read back, as arithmetic
// with no text in between: clamped to MinValue .. MaxValue, then a real input's value rounded to
// Decimal decimals (halves away from zero), an integer input's to the nearest integer (halves to
// even); a value that rounds to zero is +0. NaN, whose text does not read, gives what unparsable
// text gives. For limits within ±10^9 and 0 to 4 decimals. Inline, as herds pass every value
// through it.
inline long double ShownNumericValue(long double value, const TNumericSpec& limits) {
    const bool integer = limits.ValueType == TValueType::vtInteger;
    if (std::isnan(value))
        return integer ? std::nearbyint(limits.MinValue) : limits.MinValue;
    const long double clamped = ClampNumeric(value, limits);
    if (integer) {
        const long double whole = std::rint(clamped);
        return whole == 0 ? 0.0L : whole;
    }
    // The count is exact and so is each factor of the one division, which rounds once, as
    // reading the count's text does.
    static constexpr long double Powers[] = {1, 10, 100, 1000, 10000};
    const std::uint64_t count = ExactRoundedCount(std::fabs(clamped), limits.Decimal).value_or(0);
    if (count == 0)
        return 0;
    const long double magnitude =
        static_cast<long double>(count) / Powers[static_cast<std::size_t>(limits.Decimal)];
    return std::signbit(clamped) ? -magnitude : magnitude;
}

// The text shown after writing value: clamped, then a real input in fixed notation with Decimal
// decimals (halves away from zero), an integer input rounded to the nearest integer (halves to
// even) without decimals.
std::string WriteNumericValue(long double value, const TNumericSpec& limits, char decimalSeparator);

// A radio group's index after setting it: clamped to -1 (nothing selected) .. itemCount - 1.
inline int ClampRadioIndex(long long index, int itemCount) {
    return static_cast<int>(std::clamp<long long>(index, -1, itemCount - 1));
}

// The index that a value of a choice's field selects: truncated toward zero and clamped as above;
// a value beyond every index selects the nearer end, and NaN nothing.
inline int ChoiceIndexOf(long double value, int itemCount) {
    if (std::isnan(value))
        return -1;
    const long double bounded = std::clamp<long double>(value, -2, itemCount);
    return ClampRadioIndex(static_cast<long long>(bounded), itemCount);
}
