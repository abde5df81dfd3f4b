/*
 * Reads and writes the text of a numeric input under its TNumericSpec. Text that does not parse
 * reads as MinValue instead of failing. The integer reader checks the 32-bit range only after
 * truncating, and writing clamps before it formats.
 */
#include "model/NumericRules.h"

#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// A sign alone or empty text fails, and "+12" passes; a separator or exponent also fails, so "1.0"
// is not an integer.
bool IsIntegerText(std::string_view text) {
    const size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    return text.size() > start &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

long double ReadNumericValue(std::string_view text, const TNumericSpec& limits,
                             char decimalSeparator) {
    long double value = 0;
    if (limits.ValueType == TValueType::vtInteger) {
        if (IsIntegerText(text) && ParseReal(text, decimalSeparator, value)) {
            return value;
        }
        // Rounded so that an integer input never falls back to a fractional MinValue.
        return std::nearbyint(limits.MinValue);
    }
    return ParseReal(text, decimalSeparator, value) ? value : limits.MinValue;
}

int32_t ReadNumericInteger(std::string_view text, const TNumericSpec& limits,
                           char decimalSeparator) {
    // Truncating first means a real input reading "2.9" gives 2; "3000000000" exceeds the range
    // and throws, and the negated test also throws on NaN.
    const long double value = std::trunc(ReadNumericValue(text, limits, decimalSeparator));
    if (!(value >= -2147483648.0L && value <= 2147483647.0L)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    return static_cast<int32_t>(value);
}

std::string WriteNumericValue(long double value, const TNumericSpec& limits,
                              char decimalSeparator) {
    const long double clamped = ClampNumeric(value, limits);
    if (limits.ValueType == TValueType::vtInteger) {
        // rint follows the default rounding mode, halves to the even neighbour, as nearbyint does
        // without the cost of saving and restoring the floating-point environment.
        return FormatFixed(std::rint(clamped), 0, decimalSeparator);
    }
    return FormatFixed(clamped, limits.Decimal, decimalSeparator);
}
