#pragma once

#include <string>

struct TIntakeCurve;

// The curve as CSV: a header line, then one line per point with its axis value and the values
// its axis holds, each an empty cell where it has none: "Leche" for a lactating cow, "Consumo
// estimado" and "Consumo NASEM 2021" for every state, the NASEM 2021 energy and protein densities
// for a cow. Milk, intakes and protein with two decimals, energy with three, halves away from zero.
// Cells are joined by ";" where the decimal separator is the comma, and by "," otherwise; lines
// end in LF.
std::string CurveCsv(const TIntakeCurve& curve, char decimalSeparator);
