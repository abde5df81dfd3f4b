#include "model/InputRules.h"

#include "model/UVesk.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// A whole field takes the value truncated toward zero, which must fit 32 bits.
int32_t WholeValue(long double value) {
    const long double whole = std::trunc(value);
    if (!(whole >= -2147483648.0L && whole <= 2147483647.0L))
        throw EConvertError("'" + FormatFixed(whole, 0, '.') + "' is not a valid integer value");
    return static_cast<int32_t>(whole);
}

// A choice stores its index: no selection of the state (-1) keeps its low byte, 255, a state
// that selects no formulas.
void ReadInput(const TAnimalInput& input, const TInputWidgetValue& widget, TVeskDairy& model) {
    if (IsChoice(input))
        StoreInput(input, widget.ItemIndex, model);
    else if (IsWhole(input))
        StoreInput(input, WholeValue(widget.Value), model);
    else
        StoreInput(input, widget.Value, model);
}

// The state is read first, so each later input is read or kept by the state just stored. A state
// beyond the heifer reads what the heifer reads. widget(input) gives what the input's widget holds.
template <class TWidget> void ReadInOrder(TVeskDairy& model, const TWidget& widget) {
    for (const std::size_t i : ReadOrder) {
        const TAnimalInput& input = AnimalInputs[i];
        if (HasState(input.ReadFor, std::min<int>(model.Tipo, tpVaquilla)))
            ReadInput(input, widget(i), model);
    }
}

} // namespace

TInputValues ShownInputs(const TVeskDairy& model) {
    TInputValues inputs;
    for (std::size_t i = 0; i < AnimalInputCount; ++i)
        inputs[i] = ShownInput(AnimalInputs[i], model);
    return inputs;
}

void ReadInputValues(const TInputValues& inputs, TVeskDairy& model) {
    ReadInOrder(model, [&](std::size_t i) -> const TInputWidgetValue& { return inputs[i]; });
}

// Each input's field is its own, so it still holds its shown value when its turn to be read comes.
void ApplyInputRules(TVeskDairy& model) {
    ReadInOrder(model, [&](std::size_t i) { return ShownInput(AnimalInputs[i], model); });
}

// The value is clamped before it is stored, so that no typed real overflows its field.
long double AcceptedInputValue(const TAnimalInput& input, long double value) {
    TVeskDairy model;
    StoreInput(input,
               IsChoice(input) ? ChoiceIndexOf(value, static_cast<int>(input.Items.size()))
                               : ClampNumeric(value, input.Limits),
               model);
    ReadInput(input, ShownInput(input, model), model);
    return InputValue(input, model);
}
