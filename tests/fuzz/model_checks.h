#pragma once

#include "model/AnimalInputs.h"
#include "model/UVesk.h"

#include <algorithm>
#include <cmath>

// Whether every real input of the model is finite, as reading a file must leave it.
inline bool FiniteReals(const TVeskDairy& m) {
    return std::all_of(AnimalInputs.begin(), AnimalInputs.end(), [&](const TAnimalInput& input) {
        return std::isfinite(InputValue(input, m));
    });
}
