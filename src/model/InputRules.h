#pragma once

#include "model/AnimalInputs.h"

#include <array>

// The window's rule for the inputs of an animal, as arithmetic: what a value becomes once written
// into the widget of its input and read back (a number clamped and rounded to the decimals shown,
// a choice clamped to its items), and the reading of the widgets into the model. Text is made only
// where a person reads it; the value that a widget shows is the number its text stands for.

// What the widget of one input of the animal page holds: a choice its selected index (-1 when
// nothing is selected), a number its value as read (not clamped: typed text reads as typed).
struct TInputWidgetValue {
    int ItemIndex = -1;
    long double Value = 0;
};

// The widgets of the animal page, in the order of AnimalInputs.
using TInputValues = std::array<TInputWidgetValue, AnimalInputCount>;

// The widget of the input after the model was written into it. Inline, as herds pass every value
// through it.
inline TInputWidgetValue ShownInput(const TAnimalInput& input, const TVeskDairy& model) {
    const long double value = InputValue(input, model);
    TInputWidgetValue widget;
    if (IsChoice(input))
        widget.ItemIndex = ChoiceIndexOf(value, static_cast<int>(input.Items.size()));
    else
        widget.Value = ShownNumericValue(value, input.Limits);
    return widget;
}
// The same for every input.
TInputValues ShownInputs(const TVeskDairy& model);

// Copies the inputs into the model in the order of the window's reading, only the fields read
// for the state just stored. A whole number beyond 32 bits raises EConvertError and stops the
// copy; fields copied before it keep their new values.
void ReadInputValues(const TInputValues& inputs, TVeskDairy& model);

// What the input holds once value is written into its widget and read back, as its field stores
// it: a number clamped and rounded as the widget shows it, a choice clamped to its items. A whole
// input's value is a number, as its cells, files and widgets give it.
long double AcceptedInputValue(const TAnimalInput& input, long double value);

// The model as it comes back after passing through the window's inputs.
void ApplyInputRules(TVeskDairy& model);
