#pragma once

// The window's rule for numbers as it was once computed, through text: each value formatted as its
// widget shows it and the text read back. Kept only as the reference that the arithmetic of
// model/InputRules must equal, bit for bit.

#include "model/AnimalInputs.h"
#include "model/NumericRules.h"
#include "model/UVesk.h"

#include <algorithm>
#include <array>
#include <string>

namespace TextPath {

struct TWidget {
    int ItemIndex = -1;
    std::string Text;
};

inline TWidget Show(const TAnimalInput& input, const TVeskDairy& model, char separator) {
    const long double value = InputValue(input, model);
    TWidget widget;
    if (IsChoice(input))
        widget.ItemIndex = ChoiceIndexOf(value, static_cast<int>(input.Items.size()));
    else
        widget.Text = WriteNumericValue(value, input.Limits, separator);
    return widget;
}

inline void Read(const TAnimalInput& input, const TWidget& widget, TVeskDairy& model,
                 char separator) {
    if (IsChoice(input))
        StoreInput(input, widget.ItemIndex, model);
    else if (IsWhole(input))
        StoreInput(input, ReadNumericInteger(widget.Text, input.Limits, separator), model);
    else
        StoreInput(input, ReadNumericValue(widget.Text, input.Limits, separator), model);
}

// The state first, then the weight, the lactation and the offered intake, then the others in
// their order, each only where the state just stored reads it.
inline void RoundTripInputs(TVeskDairy& model, char separator) {
    std::array<std::size_t, AnimalInputCount> order{inTipo, inPeso, inLactacion, inConsumo};
    std::size_t next = 4;
    for (std::size_t i = 0; i < AnimalInputCount; ++i)
        if (std::find(order.begin(), order.begin() + 4, i) == order.begin() + 4)
            order[next++] = i;
    for (const std::size_t i : order) {
        const TAnimalInput& input = AnimalInputs[i];
        if (HasState(input.ReadFor, std::min<int>(model.Tipo, tpVaquilla)))
            Read(input, Show(input, model, separator), model, separator);
    }
}

inline long double AcceptedInputValue(const TAnimalInput& input, long double value,
                                      char separator) {
    TVeskDairy model;
    StoreInput(input,
               IsChoice(input) ? ChoiceIndexOf(value, static_cast<int>(input.Items.size()))
                               : ClampNumeric(value, input.Limits),
               model);
    Read(input, Show(input, model, separator), model, separator);
    return InputValue(input, model);
}

} // namespace TextPath
