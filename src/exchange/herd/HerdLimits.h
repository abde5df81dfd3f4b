#pragma once

#include "exchange/herd/HerdTable.h"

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

// Calculates an animal read from a herd table as vesk-calc calculates a model file: first
// through the window's inputs unless raw, then Calculate; the warning comes from EstimateIntake.
// The NASEM 2021 intake stands beside the results. A failure of the model becomes the animal's
// Error, with its full stop. A row that failed to read stays as it is.
void CalculateHerdAnimal(THerdAnimal& animal, bool raw, char decimalSeparator);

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

// The cells of an animal's row; texts point into the animal or are constant. The NASEM intake is
// empty where the inputs lie outside its equation, and "Aviso" says so after the warning of the
// offered intake, when that applies, separated by "; ". A failing row holds its name and its
// error only.
std::array<THerdCell, HerdColumns> HerdCells(const THerdAnimal& animal);
