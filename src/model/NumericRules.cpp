#include "model/NumericRules.h"

#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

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
        return std::nearbyint(limits.MinValue);
    }
    return ParseReal(text, decimalSeparator, value) ? value : limits.MinValue;
}

int32_t ReadNumericInteger(std::string_view text, const TNumericSpec& limits,
                           char decimalSeparator) {
    const long double value = std::trunc(ReadNumericValue(text, limits, decimalSeparator));
    if (!(value >= -2147483648.0L && value <= 2147483647.0L)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    return static_cast<int32_t>(value);
}

long double ClampNumeric(long double value, const TNumericSpec& limits) {
    return std::clamp(value, limits.MinValue, limits.MaxValue);
}

long double ShownNumericValue(long double value, const TNumericSpec& limits) {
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

int ClampRadioIndex(long long index, int itemCount) {
    return static_cast<int>(std::clamp<long long>(index, -1, itemCount - 1));
}
