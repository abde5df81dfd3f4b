#include "exchange/herd/HerdRow.h"

#include "exchange/ModelFile.h"
#include "exchange/herd/HerdTextPool.h"
#include "platform/number_text.h"

#include <bit>
#include <thread>

namespace {

using TKind = THerdRowTexts::TKind;

// The kind of a cell that holds the row's own error rather than a text of the pool.
constexpr std::uint8_t RowErrorCell = 0xFF;

// Calculates row with animal as scratch space, whose every field it sets.
void Calculate(THerdRow& row, THerdAnimal& animal, THerdTextPool& pool, char decimalSeparator) {
    row.Texts.Erase(TKind::CalculationFailure, 0);
    animal.Nombre.clear();
    animal.Estado.clear();
    animal.OutsideBand = false;
    animal.Error = RowError(row);
    const bool readFailure = !animal.Error.empty();
    animal.Model = TVeskDairy();
    SetRowInputs(row, animal.Model);
    CalculateHerdAnimal(animal, false, decimalSeparator);
    if (!readFailure && !animal.Error.empty())
        row.Texts.Set(TKind::CalculationFailure, 0, animal.Error);
    row.ChangedByRules.reset();
    if (!readFailure)
        for (std::size_t i = 0; i < AnimalInputCount; ++i)
            row.ChangedByRules[i] = InputValue(AnimalInputs[i], animal.Model) != row.Values[i];
    row.OutsideBand = animal.OutsideBand;
    const std::array<THerdCell, HerdColumns> cells = HerdCells(animal);
    for (std::size_t column = 1; column < HerdColumns; ++column) {
        const THerdCell& cell = cells[column];
        row.CellKinds[column] = static_cast<std::uint8_t>(cell.Kind);
        switch (cell.Kind) {
        case THerdCell::TKind::Empty:
            row.CellValues[column] = 0;
            break;
        case THerdCell::TKind::Text:
            if (cell.Text.data() == animal.Error.data())
                row.CellKinds[column] = RowErrorCell;
            else
                row.CellValues[column] = std::bit_cast<std::intptr_t>(pool.Intern(cell.Text));
            break;
        case THerdCell::TKind::Intake:
            row.CellValues[column] = std::bit_cast<std::int64_t>(cell.Intake);
            break;
        case THerdCell::TKind::Limit:
            row.CellValues[column] = cell.Count;
            break;
        }
    }
}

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

void SetRowInput(THerdRow& row, std::size_t input, double value) {
    const auto number = static_cast<std::uint32_t>(input);
    row.Values[input] = value;
    row.EmptyCells.reset(input);
    row.ShortestTexts.reset(input);
    row.Texts.Erase(TKind::Input, number);
    row.Texts.Erase(TKind::InputFailure, number);
}

void SetRowName(THerdRow& row, std::string name) {
    row.Name = std::move(name);
    row.Texts.Erase(TKind::NameFailure, 0);
}

std::string_view RowError(const THerdRow& row) {
    return row.Texts
        .First(TKind::InputFailure, TKind::NameFailure, TKind::RowFailure,
               TKind::CalculationFailure)
        .value_or(std::string_view());
}

bool InputFails(const THerdRow& row, std::size_t input) {
    return row.Texts.Find(TKind::InputFailure, static_cast<std::uint32_t>(input)).has_value();
}

std::string InputCellText(const THerdRow& row, std::size_t input, char decimalSeparator) {
    if (const auto text = row.Texts.Find(TKind::Input, static_cast<std::uint32_t>(input)))
        return std::string(*text);
    if (row.EmptyCells[input])
        return {};
    if (row.ShortestTexts[input])
        return FormatShortest(static_cast<float>(row.Values[input]), decimalSeparator);
    return ModelValueText(AnimalInputs[input], row.Values[input], decimalSeparator);
}

void CalculateHerdRow(THerdRow& row, THerdTextPool& pool, char decimalSeparator) {
    THerdAnimal animal;
    Calculate(row, animal, pool, decimalSeparator);
}

void CalculateHerdRows(std::span<THerdRow> rows, THerdTextPool& pool, char decimalSeparator) {
    const auto calculate = [&pool, decimalSeparator](std::span<THerdRow> part) {
        THerdAnimal animal;
        for (THerdRow& row : part)
            Calculate(row, animal, pool, decimalSeparator);
    };
    const std::size_t half = rows.size() / 2;
    const std::jthread helper(calculate, rows.subspan(half));
    calculate(rows.first(half));
}

THerdCell RowCell(const THerdRow& row, std::size_t column) {
    const std::uint8_t kind = row.CellKinds[column];
    const std::int64_t value = row.CellValues[column];
    if (kind == RowErrorCell)
        return {THerdCell::TKind::Text, RowError(row)};
    switch (static_cast<THerdCell::TKind>(kind)) {
    case THerdCell::TKind::Text:
        return {THerdCell::TKind::Text,
                *std::bit_cast<const std::string*>(static_cast<std::intptr_t>(value))};
    case THerdCell::TKind::Intake:
        return {THerdCell::TKind::Intake, {}, std::bit_cast<double>(value)};
    case THerdCell::TKind::Limit:
        return {THerdCell::TKind::Limit, {}, 0, value};
    case THerdCell::TKind::Empty:
        break;
    }
    return {};
}
