#pragma once

#include "exchange/herd/HerdRow.h"

#include <array>
#include <cstdint>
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

// Calculates the row's animal as vesk-calc calculates a model file: first through the window's
// inputs unless raw, then Calculate; the warning comes from EstimateIntake, and the NASEM 2021
// intake stands beside the results. The results go into the row; a failure of the model becomes
// the row's error, with its full stop. A row that failed to read keeps its failure and is not
// calculated. model is scratch space, every field of which it sets.
void CalculateHerdAnimal(THerdRow& row, TVeskDairy& model, bool raw, char decimalSeparator);

// The twenty-one titles, with the restrictions' names from named.
std::array<std::string, HerdColumns> HerdTitles(const TVeskDairy& named);

// One cell of the limits table: empty, a text, an intake of two decimals or a limit of four.
struct THerdCell {
    enum class TKind { Empty, Text, Intake, Limit };
    TKind Kind = TKind::Empty;
    std::string_view Text;
    double Intake = 0;
    // A limit's count of ten-thousandths.
    std::int64_t Count = 0;
};

// What the column holds in a calculated row: texts, intakes or limits.
THerdCell::TKind HerdColumnKind(std::size_t column);

// The cell of the row's limits table at column, as its last calculation left it; texts point
// into the row or are constant. The NASEM intake is empty where the inputs lie outside its
// equation, and "Aviso" says so after the warning of the offered intake, when that applies,
// separated by "; ". A failing row holds its name and its error only.
THerdCell HerdCell(const THerdRow& row, std::size_t column);
// Every cell of the row's limits table.
std::array<THerdCell, HerdColumns> HerdCells(const THerdRow& row);
