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

// Appends digits (an integer count of units of 10^-decimals) to text with the separator put in
// and the sign added when the count is not zero, written in place: herds format numbers by the
// million. A count of fewer digits than decimals is "0", the separator and zeros before it.
void Compose(std::string& text, bool negative, std::string_view digits, int decimals,
             char decimalSeparator) {
    const auto fraction = static_cast<size_t>(decimals);
    const bool sign = negative && std::any_of(digits.begin(), digits.end(),
                                              [](char digit) { return digit != '0'; });
    const size_t whole = digits.size() > fraction ? digits.size() - fraction : 0;
    const size_t start = text.size();
    text.resize(start + (sign ? 1 : 0) + std::max<size_t>(whole, 1) +
                (fraction > 0 ? 1 + fraction : 0));
    char* at = text.data() + start;
    if (sign)
        *at++ = '-';
    if (whole == 0)
        *at++ = '0';
    std::memcpy(at, digits.data(), whole);
    at += whole;
    if (fraction == 0)
        return;
    *at++ = decimalSeparator;
    const size_t zeros = fraction - (digits.size() - whole);
    std::memset(at, '0', zeros);
    std::memcpy(at + zeros, digits.data() + whole, digits.size() - whole);
}

// Appends count units of 10^-decimals, for decimals 0 to 4, as Compose writes its digits: the
// digits are made from the right in a buffer on the stack and appended at once.
void AppendCount(std::string& text, bool negative, uint64_t count, int decimals,
                 char decimalSeparator) {
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* at = end;
    uint64_t rest = count;
    for (int i = 0; i < decimals; ++i) {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    if (decimals > 0) {
        *--at = decimalSeparator;
    }
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negative && count != 0) {
        *--at = '-';
    }
    text.append(at, static_cast<size_t>(end - at));
}

// Appends the exact count, where it fits 64 bits.
bool AppendExactCount(std::string& text, long double magnitude, bool negative, int decimals,
                      char decimalSeparator) {
    const std::optional<uint64_t> count = ExactRoundedCount(magnitude, decimals);
    if (!count) {
        return false;
    }
    AppendCount(text, negative, *count, decimals, decimalSeparator);
    return true;
}

// Any finite value: its exact decimal expansion (every binary fraction has a finite one), then
// rounded on the first dropped digit, which is exact because nothing was rounded before.
void AppendExpansion(std::string& text, long double magnitude, bool negative, int decimals,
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
    Compose(text, negative, digits, decimals, decimalSeparator);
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

std::string FormatFixed(long double value, int decimals, char decimalSeparator) {
    std::string text;
    AppendFixed(text, value, decimals, decimalSeparator);
    return text;
}

void AppendFixed(std::string& text, long double value, int decimals, char decimalSeparator) {
    if (std::isnan(value)) {
        text += "NAN";
        return;
    }
    if (std::isinf(value)) {
        text += value < 0 ? "-INF" : "INF";
        return;
    }
    decimals = std::max(decimals, 0);
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    if (!AppendExactCount(text, magnitude, negative, decimals, decimalSeparator)) {
        AppendExpansion(text, magnitude, negative, decimals, decimalSeparator);
    }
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
    std::string text;
    AppendTenThousandths(text, count, decimalSeparator);
    return text;
}

void AppendTenThousandths(std::string& text, int64_t count, char decimalSeparator) {
    // The magnitude in unsigned arithmetic, so that the smallest count has one too.
    const uint64_t magnitude =
        count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    AppendCount(text, count < 0, magnitude, 4, decimalSeparator);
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
