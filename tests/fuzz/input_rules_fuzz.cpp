// Bytes as a value of an input of an animal: the window's rule for numbers as arithmetic and as
// the text it was once computed through give the same bits of the stored field, both for a value
// typed into a widget and for a value that a field already holds, with either decimal separator.
// The first byte names the input and the separator; the rest is the value, as a long double, a
// double, a float or a whole number by its length.

#include "fuzz_support.h"
#include "input_text_path.h"

#include "model/AnimalInputs.h"
#include "model/InputRules.h"
#include "model/UVesk.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <variant>

namespace {

long double ValueOf(const uint8_t* data, size_t size) {
    if (size >= 10) {
        long double value = 0;
        std::memcpy(&value, data, 10);
        return value;
    }
    if (size >= 8) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    if (size >= 4) {
        float value = 0;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    int32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value = value * 256 + data[i] - 128;
    return value;
}

// Puts value into the input's field as a file could leave it there, or gives false where the
// field cannot hold it.
bool HoldValue(const TAnimalInput& input, long double value, TVeskDairy& model) {
    return std::visit(
        [&](auto field) {
            using TField = std::remove_reference_t<decltype(model.*field)>;
            if constexpr (std::is_same_v<TField, float>) {
                if (!std::isnan(value) && std::fabs(value) > FLT_MAX)
                    return false;
                model.*field = static_cast<float>(value);
            } else {
                if (!(value >= -2147483648.0L && value <= 2147483647.0L))
                    return false;
                model.*field = static_cast<TField>(static_cast<int32_t>(value));
            }
            return true;
        },
        input.Field);
}

bool SameFields(const TVeskDairy& a, const TVeskDairy& b) {
    for (const TAnimalInput& input : AnimalInputs) {
        const bool same = std::visit(
            [&](auto field) {
                return std::memcmp(&(a.*field), &(b.*field), sizeof(a.*field)) == 0;
            },
            input.Field);
        if (!same)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const TAnimalInput& input = AnimalInputs[data[0] % AnimalInputCount];
    const char separator = data[0] & 0x80 ? ',' : '.';
    const long double value = ValueOf(data + 1, size - 1);

    // A whole input's value is a number wherever it comes from: a cell or a file holds digits, a
    // widget its integer.
    if (!(IsWhole(input) && !IsChoice(input) && std::isnan(value))) {
        const long double accepted = AcceptedInputValue(input, value);
        const long double reference = TextPath::AcceptedInputValue(input, value, separator);
        Require(std::memcmp(&accepted, &reference, 10) == 0);
    }

    TVeskDairy model;
    SetDefaultAnimal(model);
    for (const int tipo : {tpProduccion, tpSeca, tpVaquilla})
        if (HasState(input.ReadFor, tipo)) {
            model.Tipo = static_cast<uint8_t>(tipo);
            break;
        }
    if (!HoldValue(input, value, model))
        return 0;
    TVeskDairy text = model;
    ApplyInputRules(model);
    TextPath::RoundTripInputs(text, separator);
    Require(SameFields(model, text));
    return 0;
}
