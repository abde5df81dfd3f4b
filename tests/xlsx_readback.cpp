/*
 * Reads a saved workbook back for the tests by running an openpyxl script on it and parsing the
 * tab-separated lines it prints into a TReadSheet. ExpectCells and ExpectTitles then check that
 * sheet against what a test expects, and CellName builds the cell names they look up.
 */
#include "xlsx_readback.h"

#include "run_python.h"

#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One tab-separated line per finding: the sheet's name, each cell, each column width.
constexpr const char* Script = R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print('sheet', ws.title, sep='\t')
for row in ws.iter_rows():
    for c in row:
        fill = c.fill.fgColor.rgb if c.fill.fill_type == 'solid' else None
        print('cell', c.coordinate, c.data_type if c.value is not None else None, repr(c.value),
              c.number_format, int(bool(c.font.b)), c.font.sz, fill, sep='\t')
for letter, dim in ws.column_dimensions.items():
    if dim.customWidth:
        print('width', letter, dim.width, sep='\t')
)";

// std::getline on tabs: consecutive tabs give empty fields, and a trailing tab adds no field. A
// value containing a tab therefore changes the field count.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');)
        fields.push_back(field);
    return fields;
}

} // namespace

// Each line is sorted by its first field and its field count; a line with any other count is
// ignored. A failed run is reported but still returns whatever was parsed, possibly an empty
// sheet.
TReadSheet ReadXlsx(const std::string& path) {
    TReadSheet sheet;
    std::string output;
    EXPECT_TRUE(RunPython(Script, path, output)) << "reading " << path << " failed";
    std::stringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto f = Split(line);
        if (f.size() == 2 && f[0] == "sheet")
            sheet.Name = f[1];
        else if (f.size() == 3 && f[0] == "width")
            sheet.ColumnWidths[f[1]] = f[2];
        else if (f.size() == 8 && f[0] == "cell")
            sheet.Cells[f[1]] = {f[2], f[3], f[4], f[5] == "1", f[6], f[7]};
    }
    return sheet;
}

// A cell absent from the sheet passes only when the test expects it empty. Every checked cell must
// also be regular, since data cells are never bold.
void ExpectCells(const TReadSheet& sheet, const std::vector<TExpectedCell>& cells) {
    for (const TExpectedCell& expected : cells) {
        const auto found = sheet.Cells.find(expected.Cell);
        if (found == sheet.Cells.end()) {
            EXPECT_STREQ(expected.Type, "None") << expected.Cell << " is missing";
            continue;
        }
        const TReadCell& cell = found->second;
        EXPECT_EQ(cell.Type, expected.Type) << expected.Cell;
        EXPECT_EQ(cell.Value, expected.Value) << expected.Cell;
        EXPECT_EQ(cell.NumberFormat, expected.NumberFormat) << expected.Cell;
        EXPECT_FALSE(cell.Bold) << expected.Cell;
    }
}

// Bijective base 26 from the last letter up. Column 0 gives A and column 25 gives Z. Column 26
// gives n = 27, which yields 'A' and then n = 1, another 'A', so "AA". Row 0 becomes "1".
std::string CellName(std::size_t column, std::size_t row) {
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}

void ExpectTitles(const TReadSheet& sheet, const std::vector<std::string>& titles,
                  const std::string& size) {
    for (size_t column = 0; column < titles.size(); ++column) {
        const std::string name = CellName(column, 0);
        const auto found = sheet.Cells.find(name);
        // ASSERT_NE ends only this helper, not the calling test, when a title cell is absent.
        ASSERT_NE(found, sheet.Cells.end()) << name;
        const TReadCell& title = found->second;
        EXPECT_EQ(title.Type, "s") << name;
        // Python's repr puts plain texts in single quotes, so this holds only for titles without a
        // quote in them.
        EXPECT_EQ(title.Value, std::string("'") + titles[column] + "'") << name;
        EXPECT_TRUE(title.Bold) << name;
        EXPECT_EQ(title.Fill, "FFC0C0C0") << name;
        EXPECT_EQ(title.Size, size) << name;
    }
}
