#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/c_locale.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// digits (an integer count of units of 10^-decimals) with the separator put in and the sign
// added when the count is not zero. Short numbers, which herds format by the million, are made in
// a buffer on the stack and become a string once.
std::string Compose(bool negative, std::string_view digits, int decimals, char decimalSeparator) {
    const auto fraction = static_cast<size_t>(decimals);
    const size_t width = std::max(digits.size(), fraction + 1);
    const size_t zeros = width - digits.size();
    const bool sign = negative && std::any_of(digits.begin(), digits.end(),
                                              [](char digit) { return digit != '0'; });
    const size_t whole = width - fraction;
    const size_t size = (sign ? 1 : 0) + width + (fraction > 0 ? 1 : 0);
    char small[40];
    std::string large;
    if (size > sizeof small)
        large.resize(size);
    char* const text = large.empty() ? small : large.data();
    char* at = text;
    if (sign)
        *at++ = '-';
    for (size_t i = 0; i < width; ++i) {
        if (i == whole)
            *at++ = decimalSeparator;
        *at++ = i < zeros ? '0' : digits[i - zeros];
    }
    return large.empty() ? std::string(small, size) : large;
}

// The digits of the exact count, where it fits 64 bits.
bool FormatExactCount(long double magnitude, bool negative, int decimals, char decimalSeparator,
                      std::string& text) {
    const std::optional<uint64_t> count = ExactRoundedCount(magnitude, decimals);
    if (!count) {
        return false;
    }
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *count);
    text = Compose(negative, std::string_view(buffer, result.ptr), decimals, decimalSeparator);
    return true;
}

// Any finite value: its exact decimal expansion (every binary fraction has a finite one), then
// rounded on the first dropped digit, which is exact because nothing was rounded before.
std::string FormatExpansion(long double magnitude, bool negative, int decimals,
                            char decimalSeparator) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int exact = std::max(0, 64 - exponent);
    const int precision = std::max(decimals + 1, exact);
    const std::string expansion = CFormatFixed(magnitude, precision);

    const size_t point = expansion.find('.');
    std::string digits =
        expansion.substr(0, point) + expansion.substr(point + 1, static_cast<size_t>(decimals));
    if (expansion[point + 1 + static_cast<size_t>(decimals)] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(0, 1, '1');
        } else {
            ++digits[i - 1];
        }
    }
    return Compose(negative, digits, decimals, decimalSeparator);
}

// The decimal mantissa × 10^exponent as the long double nearest to it, when both factors are
// exact long doubles so that one correctly rounded operation gives it: up to 19 digits and ten to
// at most the 27th (5^27 < 2^64). Gives false when it cannot.
bool ExactDecimal(uint64_t mantissa, int digits, long exponent, bool negative, long double& value) {
    static constexpr auto Powers = [] {
        std::array<long double, 28> powers{1.0L};
        for (size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    if (digits > 19 || exponent < -27 || exponent > 27) {
        return false;
    }
    const long double whole = static_cast<long double>(mantissa);
    value = exponent < 0 ? whole / Powers[static_cast<size_t>(-exponent)]
                         : whole * Powers[static_cast<size_t>(exponent)];
    if (negative) {
        value = -value;
    }
    return true;
}

} // namespace

// A value below 2^64 with up to four decimals: its 64-bit significand times 10^decimals is exact
// in 128 bits, and so are the count of units shifted out of it and the tie test on the first bit
// dropped. The significand and the exponent are read from the x87 extended format, which both
// platforms' long double has, rather than through frexp and ldexp, which cost a herd a tenth of
// its time.
std::optional<uint64_t> ExactRoundedCount(long double magnitude, int decimals) {
    static_assert(std::numeric_limits<long double>::digits == 64);
    static constexpr uint64_t Powers[] = {1, 10, 100, 1000, 10000};
    uint64_t significand = 0;
    uint16_t exponent = 0;
    std::memcpy(&significand, &magnitude, sizeof significand);
    std::memcpy(&exponent, reinterpret_cast<const char*>(&magnitude) + sizeof significand,
                sizeof exponent);
    // The value is significand × 2^-shift; a subnormal's shift is beyond any count.
    const int shift = 16383 + 63 - (exponent & 0x7fff);
    if (decimals < 0 || decimals > 4 || shift < 0) {
        return std::nullopt;
    }
    const unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * Powers[decimals];
    // The product has at most 78 bits: from a shift of 80 on, less than half a unit is left.
    unsigned __int128 count = 0;
    if (shift == 0) {
        count = scaled;
    } else if (shift < 80) {
        count = (scaled >> shift) + ((scaled >> (shift - 1)) & 1);
    }
    if (count > std::numeric_limits<uint64_t>::max()) {
        return std::nullopt;
    }
    return static_cast<uint64_t>(count);
}

std::string FormatFixed(long double value, int decimals, char decimalSeparator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    decimals = std::max(decimals, 0);
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    std::string text;
    if (FormatExactCount(magnitude, negative, decimals, decimalSeparator, text)) {
        return text;
    }
    return FormatExpansion(magnitude, negative, decimals, decimalSeparator);
}

// A float needs at most 24 significant bits and 10^decimals at most 10 more beyond its power of
// two, so the product, its rounding and the count as a double are exact; the one division then
// gives the double nearest to the decimal, as reading the text would. A zero count is +0, as the
// text shows no sign for it.
double RoundedReal(double value, int decimals) {
    static constexpr double Powers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    const double power = Powers[std::clamp(decimals, 0, 4)];
    const long double count = std::round(static_cast<long double>(value) * power);
    return count == 0 ? 0.0 : static_cast<double>(count) / power;
}

std::string FormatTenThousandths(int64_t count, char decimalSeparator) {
    // The magnitude in unsigned arithmetic, so that the smallest count has one too.
    const uint64_t magnitude =
        count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    return Compose(count < 0, std::string_view(buffer, result.ptr), 4, decimalSeparator);
}

bool ParseReal(std::string_view text, char decimalSeparator, long double& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    size_t digits = 0;
    size_t separatorAt = std::string_view::npos;
    // The digits without leading zeros as a whole number, and how many follow the separator.
    uint64_t mantissa = 0;
    int significant = 0;
    long fraction = 0;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++digits;
            if (significant > 0 || text[i] != '0') {
                ++significant;
                mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
            }
            fraction += separatorAt != std::string_view::npos;
        } else if (text[i] == decimalSeparator && separatorAt == std::string_view::npos) {
            separatorAt = i;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return false;
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i++] == '-';
        }
        const size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            // Capped beyond any exponent that the fast path takes.
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
        }
        if (i == start) {
            return false;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != text.size()) {
        return false;
    }
    if (ExactDecimal(mantissa, significant, exponent - fraction, negative, value)) {
        return true;
    }
    std::string plain(text);
    if (separatorAt != std::string_view::npos) {
        plain[separatorAt] = '.';
    }
    const long double parsed = CParseReal(plain.c_str());
    if (std::isinf(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

bool ParseInteger(std::string_view text, int32_t& value) {
    int base = 10;
    size_t i = 0;
    bool negative = false;
    if (text.starts_with('$')) {
        base = 16;
        i = 1;
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        i = 2;
    } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    if (first == last || *first == '+' || *first == '-') {
        return false;
    }
    uint64_t magnitude = 0;
    const auto result = std::from_chars(first, last, magnitude, base);
    if (result.ec != std::errc() || result.ptr != last) {
        return false;
    }
    if (base == 16) {
        // Hexadecimal texts name the 32 bits themselves: $FFFFFFFF is -1.
        if (magnitude > 0xFFFFFFFFull) {
            return false;
        }
        value = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
        return true;
    }
    if (magnitude > (negative ? 2147483648ull : 2147483647ull)) {
        return false;
    }
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                          : static_cast<int64_t>(magnitude));
    return true;
}

std::string FormatShortest(float value, char decimalSeparator) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    std::replace(text, end, '.', decimalSeparator);
    return std::string(text, end);
}
