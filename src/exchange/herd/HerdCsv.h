#pragma once

#include "exchange/herd/HerdLimits.h"

#include <array>
#include <string>

// The limits table as CSV, one line ending in LF per call: cells joined by separator, texts quoted
// when they hold it, a quote or a line break; intakes with two decimals (halves away from zero)
// and limits with four, exactly as counted, both with the decimal separator.
void AppendHerdCsvTitles(std::string& out, const std::array<std::string, HerdColumns>& titles,
                         char separator);
void AppendHerdCsvRow(std::string& out, const THerdRow& row, char separator, char decimalSeparator);
