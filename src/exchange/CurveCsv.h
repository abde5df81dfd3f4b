#pragma once

#include <string>

struct TIntakeCurve;

// The chart's data as CSV: a header line with the axis title, "Consumo estimado" and "Consumo
// NASEM 2021", then one line per point of the curve with its axis value and both intakes (two
// decimals, halves away from zero); an intake without a value leaves its cell empty. Cells are
// joined by ";" where the decimal separator is the comma, and by "," otherwise; lines end in LF.
std::string CurveCsv(const TIntakeCurve& curve, char decimalSeparator);
