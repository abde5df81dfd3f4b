#pragma once

#include "exchange/herd/HerdRow.h"
#include "model/RequirementsNASEM.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TVeskDairy;

// The limits table: one row of twenty-one columns per animal of a herd table.
inline constexpr std::size_t HerdColumns = 21;
// The columns before it repeat the animal's name, state and offered intake; the results of its
// calculation start there, with the estimated intake.
inline constexpr std::size_t HerdFirstResult = 3;
// The warnings: the offered intake outside the estimate's band, the NASEM intake outside its
// equation.
inline constexpr std::size_t HerdAvisoColumn = HerdColumns - 2;
// A row's cells: those of the twenty-one columns, then the concentrations of the six NASEM 2021
// requirements in the ration, which the table shows before "Aviso" when asked for them.
inline constexpr std::size_t HerdFirstNASEM = HerdColumns;
inline constexpr std::size_t HerdCellCount = HerdColumns + NASEMNutrientCount;

// The cells in the order of the columns of a table with the NASEM requirements; without them, the
// columns are the first twenty-one cells in their order.
inline constexpr std::array<std::size_t, HerdCellCount> HerdNASEMOrder = [] {
    std::array<std::size_t, HerdCellCount> order{};
    std::size_t column = 0;
    for (std::size_t cell = 0; cell < HerdAvisoColumn; ++cell)
        order[column++] = cell;
    for (std::size_t cell = HerdFirstNASEM; cell < HerdCellCount; ++cell)
        order[column++] = cell;
    for (std::size_t cell = HerdAvisoColumn; cell < HerdColumns; ++cell)
        order[column++] = cell;
    return order;
}();

// The cells of a table's columns, in their order, with or without the NASEM requirements.
std::span<const std::size_t> HerdColumnOrder(bool nasem);

// How a herd is calculated: through the window's inputs unless Raw, and with the NASEM
// requirements or not.
struct THerdOptions {
    bool Raw = false;
    bool NASEM = false;
};

// Calculates the row's animal as vesk-calc calculates a model file: first through the window's
// inputs unless raw, then Calculate; the warning comes from the live estimate, and the NASEM 2021
// intake stands beside the results, with the concentrations of the NASEM requirements when asked
// for. The results go into the row; a failure of the model becomes the row's error, with its full
// stop. A row that failed to read keeps its failure and is not calculated. model is scratch
// space, whose inputs and results it sets.
void CalculateHerdAnimal(THerdRow& row, TVeskDairy& model, const THerdOptions& options);

// The titles of the cells, with the restrictions' names from named.
std::array<std::string, HerdCellCount> HerdTitles(const TVeskDairy& named);

// One cell of the limits table: empty, a text, an intake of two decimals, a limit of four or a
// concentration of four.
struct THerdCell {
    enum class TKind { Empty, Text, Intake, Limit, Concentration };
    TKind Kind = TKind::Empty;
    std::string_view Text;
    // An intake or a concentration.
    double Intake = 0;
    // A limit's count of ten-thousandths.
    std::int64_t Count = 0;
};

// What the cell holds in a calculated row: texts, intakes, limits or concentrations.
THerdCell::TKind HerdColumnKind(std::size_t cell);

// The cell of the row's limits table, as its last calculation left it; texts point into the row
// or are constant. The NASEM intake is empty where the inputs lie outside its
// equation, and "Aviso" says so after the warning of the offered intake, when that applies,
// separated by "; ". A failing row holds its name and its error only.
THerdCell HerdCell(const THerdRow& row, std::size_t cell);
// Every cell of the row's limits table.
std::array<THerdCell, HerdCellCount> HerdCells(const THerdRow& row);
