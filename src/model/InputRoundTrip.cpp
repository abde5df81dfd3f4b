#include "model/InputRoundTrip.h"

#include "model/UVesk.h"

#include <algorithm>

namespace {

// The window reads the state, the weight, the lactation and the offered intake first, then the
// other inputs in their order; which of those it reads depends on the state just read.
constexpr std::array<TInput, 4> ReadFirst{inTipo, inPeso, inLactacion, inConsumo};

constexpr std::array<std::size_t, AnimalInputCount> ReadingOrder() {
    std::array<std::size_t, AnimalInputCount> order{};
    std::size_t next = 0;
    for (const TInput input : ReadFirst)
        order[next++] = input;
    for (std::size_t i = 0; i < AnimalInputCount; ++i)
        if (std::find(ReadFirst.begin(), ReadFirst.end(), i) == ReadFirst.end())
            order[next++] = i;
    return order;
}

constexpr std::array<std::size_t, AnimalInputCount> ReadOrder = ReadingOrder();

// A choice stores its index: no selection of the state (-1) keeps its low byte, 255, a state
// that selects no formulas.
void ReadInput(const TAnimalInput& input, const TInputWidgetValue& widget, TVeskDairy& model,
               char decimalSeparator) {
    if (IsChoice(input))
        StoreInput(input, widget.ItemIndex, model);
    else if (IsWhole(input))
        StoreInput(input, ReadNumericInteger(widget.Text, input.Limits, decimalSeparator), model);
    else
        StoreInput(input, ReadNumericValue(widget.Text, input.Limits, decimalSeparator), model);
}

} // namespace

TInputWidgetValue ShowInputText(const TAnimalInput& input, const TVeskDairy& model,
                                char decimalSeparator) {
    const long double value = InputValue(input, model);
    TInputWidgetValue widget;
    if (IsChoice(input))
        widget.ItemIndex =
            ClampRadioIndex(static_cast<long long>(value), static_cast<int>(input.Items.size()));
    else
        widget.Text = WriteNumericValue(value, input.Limits, decimalSeparator);
    return widget;
}

TInputTexts ShowInputTexts(const TVeskDairy& model, char decimalSeparator) {
    TInputTexts inputs;
    for (std::size_t i = 0; i < AnimalInputCount; ++i)
        inputs[i] = ShowInputText(AnimalInputs[i], model, decimalSeparator);
    return inputs;
}

namespace {

// The state is read first, so each later input is read or kept by the state just stored. A state
// beyond the heifer reads what the heifer reads. widget(input) gives what the input's widget holds.
template <class TWidget>
void ReadInOrder(TVeskDairy& model, char decimalSeparator, const TWidget& widget) {
    for (const std::size_t i : ReadOrder) {
        const TAnimalInput& input = AnimalInputs[i];
        if (HasState(input.ReadFor, std::min<int>(model.Tipo, tpVaquilla)))
            ReadInput(input, widget(i), model, decimalSeparator);
    }
}

} // namespace

void ReadInputTexts(const TInputTexts& inputs, TVeskDairy& model, char decimalSeparator) {
    ReadInOrder(model, decimalSeparator,
                [&](std::size_t i) -> const TInputWidgetValue& { return inputs[i]; });
}

// As ReadInputTexts(ShowInputTexts(model)), formatting only the inputs read: each input's field
// is its own, so it still holds its shown value when its turn to be read comes.
void RoundTripInputs(TVeskDairy& model, char decimalSeparator) {
    ReadInOrder(model, decimalSeparator, [&](std::size_t i) {
        return ShowInputText(AnimalInputs[i], model, decimalSeparator);
    });
}

// The value is clamped before it is stored, so that no typed real overflows its field.
long double AcceptedInputValue(const TAnimalInput& input, long double value,
                               char decimalSeparator) {
    TVeskDairy model;
    StoreInput(input,
               IsChoice(input) ? ClampRadioIndex(static_cast<long long>(value),
                                                 static_cast<int>(input.Items.size()))
                               : ClampNumeric(value, input.Limits),
               model);
    ReadInput(input, ShowInputText(input, model, decimalSeparator), model, decimalSeparator);
    return InputValue(input, model);
}
