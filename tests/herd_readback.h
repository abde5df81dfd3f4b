#pragma once

#include "xlsx_readback.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// Checks that a workbook's sheet "Lote" holds the limits table of the CSV text, with or without
// its sets of columns, which must have no quoted cells: the titles bold on silver, then every
// line's cells, the numbers as shown with the format of the decimals they show ("0.00" for the
// intakes, "0.0000" for limits and concentrations), texts (the first two and last two columns) as
// texts, empty cells empty.
inline void ExpectHerdSheet(const TReadSheet& sheet, const std::string& csv, char separator) {
    EXPECT_EQ(sheet.Name, "Lote");
    std::vector<std::vector<std::string>> lines;
    std::stringstream text(csv);
    for (std::string line; std::getline(text, line);) {
        std::vector<std::string>& cells = lines.emplace_back();
        std::stringstream stream(line + separator);
        for (std::string cell; std::getline(stream, cell, separator);)
            cells.push_back(cell);
        ASSERT_GE(cells.size(), 21u) << line;
        ASSERT_EQ(cells.size(), lines[0].size()) << line;
    }
    ASSERT_FALSE(lines.empty());
    const std::size_t columns = lines[0].size();
    ExpectTitles(sheet, lines[0], "11.0");
    for (std::size_t row = 1; row < lines.size(); ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const std::string name = CellName(column, row);
            const std::string& shown = lines[row][column];
            const auto found = sheet.Cells.find(name);
            if (shown.empty()) {
                EXPECT_TRUE(found == sheet.Cells.end() || found->second.Type == "None") << name;
                continue;
            }
            ASSERT_NE(found, sheet.Cells.end()) << name;
            const TReadCell& cell = found->second;
            EXPECT_FALSE(cell.Bold) << name;
            if (column < 2 || column >= columns - 2) {
                EXPECT_EQ(cell.Type, "s") << name;
                std::string quoted(1, '\'');
                quoted += shown;
                quoted += '\'';
                EXPECT_EQ(cell.Value, quoted) << name;
                continue;
            }
            std::string number = shown;
            for (char& c : number)
                c = c == ',' ? '.' : c;
            EXPECT_EQ(cell.Type, "n") << name;
            EXPECT_EQ(std::strtod(cell.Value.c_str(), nullptr),
                      std::strtod(number.c_str(), nullptr))
                << name << " " << cell.Value << " " << shown;
            const std::size_t point = number.find('.');
            const std::string format = point == std::string::npos
                                           ? "0"
                                           : "0." + std::string(number.size() - point - 1, '0');
            EXPECT_EQ(cell.NumberFormat, format) << name;
        }
    }
    EXPECT_EQ(sheet.Cells.count(CellName(0, lines.size())), 0u);
}
