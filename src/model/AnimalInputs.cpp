/*
 * Stores defaults into the model through StoreInput: one input's load default, or every window
 * default, skipping inputs that have none.
 */
#include "model/AnimalInputs.h"

void SetLoadDefault(const TAnimalInput& input, TVeskDairy& model) {
    StoreInput(input, input.LoadDefault, model);
}

void SetDefaultAnimal(TVeskDairy& model) {
    for (const TAnimalInput& input : AnimalInputs)
        if (input.WindowDefault)
            StoreInput(input, *input.WindowDefault, model);
}
