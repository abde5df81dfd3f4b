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
// equation, the values that the window's rules clamped.
inline constexpr std::size_t HerdAvisoColumn = HerdColumns - 2;

// The sets of columns that a limits table adds before "Aviso" when asked for, in this order: the
// concentrations of the six NASEM 2021 requirements in the ration, the lactating cow's milk over
// her lactation (the 305-day milk, the peak milk and its day), and the totals of lysine,
// methionine and histidine of the NASEM 2021 amino acids.
enum THerdColumnSet : unsigned { hsNASEM = 1u << 0, hsLactation = 1u << 1, hsAminoAcids = 1u << 2 };
using THerdColumnSets = unsigned;
inline constexpr THerdColumnSets HerdEverySet = hsNASEM | hsLactation | hsAminoAcids;

// set when shown, no set otherwise.
constexpr THerdColumnSets SetIf(bool shown, THerdColumnSet set) {
    return shown ? static_cast<THerdColumnSets>(set) : 0u;
}

// A row's cells: those of the twenty-one columns, then each set's in the order of the sets.
struct THerdSetCells {
    THerdColumnSet Set;
    std::size_t First;
    std::size_t Count;
};
inline constexpr std::array<THerdSetCells, 3> HerdSets{{
    {hsNASEM, HerdColumns, NASEMNutrientCount},
    {hsLactation, HerdColumns + NASEMNutrientCount, 3},
    {hsAminoAcids, HerdColumns + NASEMNutrientCount + 3, 3},
}};
inline constexpr std::size_t HerdFirstNASEM = HerdSets[0].First;
inline constexpr std::size_t HerdFirstLactation = HerdSets[1].First;
inline constexpr std::size_t HerdFirstAminoAcid = HerdSets[2].First;
inline constexpr std::size_t HerdCellCount = HerdSets.back().First + HerdSets.back().Count;
static_assert(HerdCellCount == HerdColumns + HerdSetNumbers);

// The cells in the order of the columns of a table with the sets: the first nineteen, each set's
// asked for, then "Aviso" and "Error".
struct THerdOrder {
    std::array<std::size_t, HerdCellCount> Cells{};
    std::size_t Count = 0;
};
constexpr THerdOrder HerdOrder(THerdColumnSets sets) {
    THerdOrder order;
    for (std::size_t cell = 0; cell < HerdAvisoColumn; ++cell)
        order.Cells[order.Count++] = cell;
    for (const THerdSetCells& set : HerdSets)
        if (sets & set.Set)
            for (std::size_t cell = set.First; cell < set.First + set.Count; ++cell)
                order.Cells[order.Count++] = cell;
    for (std::size_t cell = HerdAvisoColumn; cell < HerdColumns; ++cell)
        order.Cells[order.Count++] = cell;
    return order;
}
// The order of the table with every set, which the herd window holds.
inline constexpr THerdOrder HerdFullOrder = HerdOrder(HerdEverySet);

// The cells of a table's columns, in their order, with the sets asked for.
std::span<const std::size_t> HerdColumnOrder(THerdColumnSets sets);

// How a herd is calculated: through the window's inputs unless Raw, and with the sets of columns
// asked for.
struct THerdOptions {
    bool Raw = false;
    THerdColumnSets Sets = 0;
};

// Calculates the row's animal as vesk-calc calculates a model file: first through the window's
// inputs unless raw, then Calculate; the warning comes from the live estimate and from the values
// that the window's rules clamped ("Peso: 1200 → 1000"), and the NASEM 2021 intake stands beside
// the results, with the sets of columns asked for. The results go into the row; a failure of the
// model becomes the row's error, with its full stop. A row that failed to read keeps its failure
// and is not calculated. model is scratch space, whose inputs and results it sets.
void CalculateHerdAnimal(THerdRow& row, TVeskDairy& model, const THerdOptions& options);

// The titles of the cells, with the restrictions' names from named.
std::array<std::string, HerdCellCount> HerdTitles(const TVeskDairy& named);

// One cell of the limits table: empty, a text, a number shown with its decimals (an intake with
// two, a concentration with four, the milk of a lactation with one or two, a day with none) or a
// limit with four.
struct THerdCell {
    enum class TKind { Empty, Text, Number, Limit };
    TKind Kind = TKind::Empty;
    std::string_view Text;
    double Number = 0;
    int Decimals = 0;
    // A limit's count of ten-thousandths.
    std::int64_t Count = 0;
};

// What the cell holds in a calculated row, and a number's decimals.
struct THerdColumnFormat {
    THerdCell::TKind Kind;
    int Decimals;
};
THerdColumnFormat HerdColumnFormat(std::size_t cell);

// The cell of the row's limits table, as its last calculation left it; texts point into the row,
// into aviso or are constant. The NASEM intake is empty where the inputs lie outside its
// equation, and "Aviso" says so after the warning of the offered intake, when that applies, then
// names each value the window's rules clamped, all separated by "; ": that text is made in aviso.
// A failing row holds its name and its error only.
THerdCell HerdCell(const THerdRow& row, std::size_t cell, std::string& aviso);
// Every cell of the row's limits table.
std::array<THerdCell, HerdCellCount> HerdCells(const THerdRow& row, std::string& aviso);
