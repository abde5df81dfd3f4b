#pragma once

#include "exchange/herd/HerdRow.h"

#include <cstddef>
#include <span>
#include <string>

// A herd table that holds rows of the herd window and reads back as the same rows: UTF-8, lines
// ending in LF, cells joined by separator and quoted as RFC 4180 says where they need it.

// The header: "Nombre", the input keys, then the titles of the other columns.
void AppendHerdRowTitles(std::string& out, std::span<const std::string> otherTitles,
                         char separator);

// One row: its name, each input as InputCellText gives it, its cells of the otherCount other
// columns, then the cells it held beyond the header. A line whose cells would all be blank, which
// a herd table skips, gets its inputs' values instead.
void AppendHerdRowCsv(std::string& out, const THerdRow& row, std::size_t otherCount, char separator,
                      char decimalSeparator);
