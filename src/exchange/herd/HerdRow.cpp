/*
 * Moves a herd row's inputs between the row and a model, and keeps the row's per-input state in
 * step when a typed value or name replaces what was read. A typed value clears the flags, the kept
 * text and the failure of its input, so InputCellText falls through to the model file's spelling.
 * RowError and InputFails read the failure texts that reading a table left in Texts.
 */
#include "exchange/herd/HerdRow.h"

#include "exchange/ModelFile.h"
#include "platform/number_text.h"

namespace {

using TKind = THerdRowTexts::TKind;

} // namespace

THerdRow HerdRowOf(const TVeskDairy& model, std::string name) {
    THerdRow row;
    row.Name = std::move(name);
    for (std::size_t i = 0; i < AnimalInputCount; ++i)
        row.Values[i] = static_cast<double>(InputValue(AnimalInputs[i], model));
    return row;
}

void SetRowInputs(const THerdRow& row, TVeskDairy& model) {
    for (std::size_t i = 0; i < AnimalInputCount; ++i)
        StoreInput(AnimalInputs[i], row.Values[i], model);
}

void SetRowInput(THerdRow& row, TInput input, double value) {
    const auto number = static_cast<std::uint32_t>(input);
    row.Values[input] = value;
    // All four must go: a kept Input text would still win over the new value in InputCellText, and
    // a kept InputFailure would go on making RowError report the row.
    row.EmptyCells.reset(input);
    row.ShortestTexts.reset(input);
    row.Texts.Erase(TKind::Input, number);
    row.Texts.Erase(TKind::InputFailure, number);
}

void SetRowName(THerdRow& row, std::string name) {
    row.Name = std::move(name);
    row.Texts.Erase(TKind::NameFailure, 0);
}

// Among the four kinds, the entry set earliest wins; First does not rank the kinds against each
// other.
std::string_view RowError(const THerdRow& row) {
    return row.Texts
        .First(TKind::InputFailure, TKind::NameFailure, TKind::RowFailure,
               TKind::CalculationFailure)
        .value_or(std::string_view());
}

bool InputFails(const THerdRow& row, TInput input) {
    return row.Texts.Find(TKind::InputFailure, static_cast<std::uint32_t>(input)).has_value();
}

std::string InputCellText(const THerdRow& row, TInput input, char decimalSeparator) {
    if (const auto text = row.Texts.Find(TKind::Input, static_cast<std::uint32_t>(input)))
        return std::string(*text);
    // Order matters: a kept text wins, then an empty cell, then the shortest spelling, formatted
    // from the value as a float, and only then the model file's text.
    if (row.EmptyCells[input])
        return {};
    if (row.ShortestTexts[input])
        return FormatShortest(static_cast<float>(row.Values[input]), decimalSeparator);
    return ModelValueText(AnimalInputs[input], row.Values[input], decimalSeparator);
}
