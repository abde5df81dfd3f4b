#pragma once

#include "model/NASEMTable.h"

#include <string>

// The table of NASEM 2021 requirements as text: the column titles, then one line per requirement,
// each cell as NASEMRowTexts writes it, quoted as CSV quotes where it holds the separator; lines
// end in LF.

// As CSV, cells joined by ";" where the decimal separator is the comma and by "," otherwise.
std::string NASEMCsv(const TNASEMTable& table, char decimalSeparator);
// As tab-separated text, which spreadsheets paste into cells.
std::string NASEMTabText(const TNASEMTable& table, char decimalSeparator);
