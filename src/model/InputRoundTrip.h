#pragma once

#include "model/AnimalInputs.h"

#include <array>
#include <string>

class TVeskDairy;

// What the widget of one input of the animal page holds: a choice its selected index (-1 when
// nothing is selected), a number its text.
struct TInputWidgetValue {
    int ItemIndex = -1;
    std::string Text;
};

// The widgets of the animal page, in the order of AnimalInputs.
using TInputTexts = std::array<TInputWidgetValue, AnimalInputCount>;

// The widget of the input after the model was written into it (the value clamped and formatted).
TInputWidgetValue ShowInputText(const TAnimalInput& input, const TVeskDairy& model,
                                char decimalSeparator);
// The same for every input.
TInputTexts ShowInputTexts(const TVeskDairy& model, char decimalSeparator);

// Copies the inputs into the model in the order of the window's reading, only the fields read
// for the state just stored. An EConvertError stops the copy; fields copied before it keep their
// new values.
void ReadInputTexts(const TInputTexts& inputs, TVeskDairy& model, char decimalSeparator);

// The model as it comes back after passing through the window's inputs.
void RoundTripInputs(TVeskDairy& model, char decimalSeparator);
