#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Number texts in the user's notation. None of these depend on the C library's current locale.

// value in fixed notation with exactly `decimals` decimals, rounded from its exact binary value
// with halves away from zero; at least one integer digit; no thousands separator; "-" when the
// rounded value is negative.
std::string FormatFixed(long double value, int decimals, char decimalSeparator);
// The same text appended to text.
void AppendFixed(std::string& text, long double value, int decimals, char decimalSeparator);

// The count of units of 10^-decimals nearest to a finite magnitude of 0 or more, halves away from
// zero, computed exactly from its binary value: the digits FormatFixed writes. None for decimals
// beyond 0 to 4 or a count beyond 64 bits. Inline: every value of a herd's row that passes
// through the window's rules comes here.
// Below 2^64 with up to four decimals, the 64-bit significand times 10^decimals is exact in 128
// bits, and so are the count of units shifted out of it and the tie test on the first bit
// dropped. The significand and the exponent are read from the x87 extended format, which both
// platforms' long double has, rather than through frexp and ldexp, which cost a herd a tenth of
// its time.
inline std::optional<uint64_t> ExactRoundedCount(long double magnitude, int decimals) {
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

// The double nearest to the text FormatFixed(value, decimals, ...) writes, for decimals 0 to 4:
// value rounded with halves away from zero, with no text in between. Exact for a float with any
// of those decimals and for a double with up to two, whose scaled value stays within the 64 bits
// of the extended precision.
double RoundedReal(double value, int decimals);

// A fixed-point amount given as its count of ten-thousandths, with exactly four decimals: exact,
// nothing rounded; "-" when the count is negative.
std::string FormatTenThousandths(int64_t count, char decimalSeparator);
// The same text appended to text.
void AppendTenThousandths(std::string& text, int64_t count, char decimalSeparator);

// The shortest text that reads back as the same single-precision value, with the decimal
// separator; an exponent ("1e-05") where that is shorter than fixed notation.
std::string FormatShortest(float value, char decimalSeparator);

// A decimal real: optional sign, digits with at most one decimal separator (at least one digit),
// optional exponent "e"/"E" with optional sign and digits. No group separators, no surrounding
// blanks. Returns false when the text is not such a number or lies beyond the extended range.
bool ParseReal(std::string_view text, char decimalSeparator, long double& value);

// A whole number of 32 bits: optional sign and decimal digits, or hexadecimal digits after "$",
// "0x" or "0X". Returns false for any other text or a value beyond 32 bits.
bool ParseInteger(std::string_view text, int32_t& value);
