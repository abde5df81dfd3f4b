#pragma once

#include "exchange/herd/HerdLimits.h"

#include <array>
#include <span>
#include <string>

// The limits table as CSV, one line ending in LF per call, with the cells of columns in their
// order (see HerdColumnOrder): cells joined by separator, texts quoted when they hold it, a quote
// or a line break; intakes with two decimals and concentrations with four (halves away from zero)
// and limits with four, exactly as counted, all with the decimal separator.
void AppendHerdCsvTitles(std::string& out, const std::array<std::string, HerdCellCount>& titles,
                         std::span<const std::size_t> columns, char separator);
void AppendHerdCsvRow(std::string& out, const THerdRow& row, std::span<const std::size_t> columns,
                      char separator, char decimalSeparator);
