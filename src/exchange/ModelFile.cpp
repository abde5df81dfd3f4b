/*
 * Converts model inputs to and from the text of a model file's "Data" section and loads and saves
 * whole models through TProfile. Whole keys are written as decimal integers. Reals go through
 * FormatModelReal, which gets 15 significant digits from Digits15 and then places the decimal
 * separator or an exponent.
 */
#include "exchange/ModelFile.h"

#include "model/Extended.h"
#include "model/UVesk.h"
#include "platform/number_text.h"
#include "platform/profile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

constexpr const char* Section = "Data";

// The 15 significant digits of a finite magnitude above 0, trailing zeros dropped, and the
// decimal exponent E for which the magnitude is 0.d1d2d3... times ten to the E.
struct TDigits15 {
    char Digits[15];
    int Count;
    int Exponent;
};

TDigits15 Digits15(double magnitude) {
    // 18 significant digits to nearest first, then the 16th rounds the 15th half up.
    char text[32];
    // Seventeen digits after the point in scientific form give 18 significant digits, as
    // "d.ddddddddddddddddde±XX". The first digit is at index 0, the point at 1, and the 16th digit
    // at index 16.
    auto result =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
    std::string_view s(text, size_t(result.ptr - text));
    size_t e = s.find('e');
    TDigits15 d{};
    // The exponent after 'e' is read without its '+', which from_chars would refuse; a '-' is
    // kept.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), d.Exponent);
    // Scientific form is d.ddd times ten to the x; adding one gives the form 0.dddd times ten to
    // the x+1. For example 3.2 is 3.2e+00, which gives Exponent 1.
    ++d.Exponent;
    d.Digits[0] = s[0];
    std::copy_n(s.data() + 2, 14, d.Digits + 1);
    d.Count = 15;
    // The carry runs through trailing nines. When all 15 digits are nines they become a 1 followed
    // by zeros and the exponent grows by one: 999999999999999.5 becomes 0.1 times ten to the 16.
    if (s[16] >= '5') {
        int i = 15;
        while (i > 0 && d.Digits[i - 1] == '9')
            d.Digits[--i] = '0';
        if (i == 0) {
            d.Digits[0] = '1';
            ++d.Exponent;
        } else {
            ++d.Digits[i - 1];
        }
    }
    // Digits[0] is never '0' for a magnitude above 0, so Count stays at least 1.
    while (d.Digits[d.Count - 1] == '0')
        --d.Count;
    return d;
}

} // namespace

std::string ModelKeyText(const TAnimalInput& key, const TVeskDairy& model, char decimalSeparator) {
    return ModelValueText(key, InputValue(key, model), decimalSeparator);
}

std::string ModelValueText(const TAnimalInput& key, long double value, char decimalSeparator) {
    if (IsWhole(key))
        return std::to_string(static_cast<long long>(value));
    return FormatModelReal(static_cast<float>(value), decimalSeparator);
}

bool ReadModelKey(const TAnimalInput& key, std::string_view text, TVeskDairy& model,
                  char decimalSeparator) {
    if (!IsWhole(key)) {
        long double value = 0;
        if (!ParseReal(text, decimalSeparator, value))
            return false;
        StoreInput(key, value, model);
        return true;
    }
    int32_t value = 0;
    if (!ParseInteger(text, value))
        return false;
    StoreInput(key, value, model);
    return true;
}

std::string FormatModelReal(float value, char decimalSeparator) {
    double v = value;
    if (v == 0)
        return "0";
    if (!std::isfinite(v)) {
        char text[8];
        return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
    }
    TDigits15 d = Digits15(std::fabs(v));
    std::string_view digits(d.Digits, size_t(d.Count));
    int e = d.Exponent;
    int count = d.Count;
    std::string out = v < 0 ? "-" : "";
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            // For e of 0 or less, the digits follow zeros after the point: digits "5" with e -1
            // give 0.05.
            out.append("0").append(1, decimalSeparator).append(size_t(-e), '0').append(digits);
        } else if (count <= e) {
            // All the digits lie before the point and zeros fill up to e: digits "12" with e 4
            // give 1200.
            out.append(digits).append(size_t(e - count), '0');
        } else {
            // The point splits the digits after the first e of them: digits "32" with e 1 give 3,2
            // when the separator is a comma.
            out.append(digits, 0, size_t(e)).append(1, decimalSeparator).append(digits, size_t(e));
        }
        return out;
    }
    // Scientific form writes the first digit, the rest after the separator, then E and e - 1:
    // digits "1" with e 20 give 1E19.
    out.append(1, digits[0]);
    if (count > 1)
        out.append(1, decimalSeparator).append(digits, 1);
    return out.append("E").append(std::to_string(e - 1));
}

namespace {

void LoadKey(const TProfile& file, const TAnimalInput& key, TVeskDairy& model,
             char decimalSeparator) {
    const std::optional<std::string> text = file.Read(Section, key.Key);
    if (!text || !ReadModelKey(key, *text, model, decimalSeparator))
        SetLoadDefault(key, model);
}

} // namespace

// The order of loading matters to a real beyond single precision: the keys before it stay stored.
void LoadModel(const std::string& fileName, TVeskDairy& model, char decimalSeparator) {
    const TProfile file = TProfile::Load(fileName);
    // The offered intake is identified by address, so the loop loads every other key once and this
    // one is loaded alone afterwards.
    const TAnimalInput& offered = AnimalInputs[inConsumo];
    for (const TAnimalInput& key : AnimalInputs)
        if (&key != &offered)
            LoadKey(file, key, model, decimalSeparator);
    LoadKey(file, offered, model, decimalSeparator);
}

void SaveModel(const std::string& fileName, const TVeskDairy& model, char decimalSeparator) {
    std::vector<TProfileWrite> keys;
    for (const TAnimalInput& key : AnimalInputs)
        keys.push_back({key.Key, ModelKeyText(key, model, decimalSeparator)});
    // A false return from WriteProfileStrings becomes std::runtime_error naming the file.
    if (!WriteProfileStrings(fileName, Section, keys))
        throw std::runtime_error("Unable to write to " + fileName);
}
