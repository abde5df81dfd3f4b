#pragma once

#include "model/AminoAcidsNASEM.h"

#include <string>

// The table of NASEM 2021 essential amino acids as text: the column titles, then one line per
// amino acid, each cell as AminoAcidRowTexts writes it, quoted as CSV quotes where it holds the
// separator; lines end in LF.

// As CSV, cells joined by ";" where the decimal separator is the comma and by "," otherwise.
std::string AminoAcidsCsv(const TAminoAcidsNASEM& amino, char decimalSeparator);
// As tab-separated text, which spreadsheets paste into cells.
std::string AminoAcidsTabText(const TAminoAcidsNASEM& amino, char decimalSeparator);
