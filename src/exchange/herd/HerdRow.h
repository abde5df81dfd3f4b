#pragma once

#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdRowTexts.h"
#include "model/AnimalInputs.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class THerdTextPool;

// One animal or scenario of a herd as the herd window edits it: its name and inputs as read or
// typed, what its file held where the values alone do not give it back, and the cells of its
// limits table as its last calculation left them. Kept small: a herd may hold many thousands.
struct THerdRow {
    using TInputSet = std::bitset<AnimalInputCount>;

    // Names the row for the edits that come back to it; given by whoever holds the rows.
    std::uint32_t Id = 0;
    std::string Name;
    // Each input as its model field holds it.
    std::array<double, AnimalInputCount> Values{};
    // Inputs whose cell was empty, and inputs whose cell held the shortest text of their value:
    // neither needs its text kept to be written back as it was read.
    TInputSet EmptyCells;
    TInputSet ShortestTexts;
    THerdRowTexts Texts;

    // Since the last calculation: the inputs that the window's rules changed for it (clamped or
    // rounded), whether the offered intake lies outside the estimate's band, and the cells of
    // the limits table after the name (see RowCell).
    TInputSet ChangedByRules;
    bool OutsideBand = false;
    std::array<std::uint8_t, HerdColumns> CellKinds{};
    std::array<std::int64_t, HerdColumns> CellValues{};
};

// A row holding the inputs of model under name, as typed values.
THerdRow HerdRowOf(const TVeskDairy& model, std::string name);

// Stores the row's inputs into the input fields of model.
void SetRowInputs(const THerdRow& row, TVeskDairy& model);

// Sets a typed value of the input (an index into AnimalInputs), which the field holds exactly:
// the text its cell held and the failure to read it are gone.
void SetRowInput(THerdRow& row, std::size_t input, double value);
// Sets a typed name; a failure to read the name's cell is gone.
void SetRowName(THerdRow& row, std::string name);

// Why the row fails: the first cell that failed to read, or else its calculation; empty while
// it does not.
std::string_view RowError(const THerdRow& row);
// The cell of the input failed to read: the row then holds its text as read and the input's
// load default.
bool InputFails(const THerdRow& row, std::size_t input);

// The text of the input's cell as a herd table holds it: as read, or for a typed value as a
// model file writes it.
std::string InputCellText(const THerdRow& row, std::size_t input, char decimalSeparator);

// Calculates the row as vesk-calc --herd calculates its animal through the window's inputs (see
// CalculateHerdAnimal) and keeps its cells; texts that rows repeat are kept once, in pool. A row
// that failed to read keeps its failure and no other cell.
void CalculateHerdRow(THerdRow& row, THerdTextPool& pool, char decimalSeparator);
// The same for every row, on two threads at once.
void CalculateHerdRows(std::span<THerdRow> rows, THerdTextPool& pool, char decimalSeparator);

// The cell of the row's limits table at column (from 1; the name is the row's own), as its last
// calculation gave it; texts point into the row or the pool.
THerdCell RowCell(const THerdRow& row, std::size_t column);
