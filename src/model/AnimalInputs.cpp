#include "model/AnimalInputs.h"

#include "model/Extended.h"

#include <type_traits>

bool IsWhole(const TAnimalInput& input) {
    return !std::holds_alternative<float TVeskDairy::*>(input.Field);
}

long double InputValue(const TAnimalInput& input, const TVeskDairy& model) {
    return std::visit([&](auto field) { return static_cast<long double>(model.*field); },
                      input.Field);
}

// A whole value passes through 32 bits first, so that Tipo keeps the low byte of any whole number.
void StoreInput(const TAnimalInput& input, long double value, TVeskDairy& model) {
    std::visit(
        [&](auto field) {
            using TField = std::remove_reference_t<decltype(model.*field)>;
            if constexpr (std::is_same_v<TField, float>)
                model.*field = ToSingle(value);
            else
                model.*field = static_cast<TField>(static_cast<int32_t>(value));
        },
        input.Field);
}

void SetLoadDefault(const TAnimalInput& input, TVeskDairy& model) {
    StoreInput(input, input.LoadDefault, model);
}

void SetDefaultAnimal(TVeskDairy& model) {
    for (const TAnimalInput& input : AnimalInputs)
        if (input.WindowDefault)
            StoreInput(input, *input.WindowDefault, model);
}
