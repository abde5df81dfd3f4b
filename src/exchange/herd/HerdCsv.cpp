#include "exchange/herd/HerdCsv.h"

#include "exchange/sheets/Csv.h"
#include "platform/number_text.h"

#include <array>

void AppendHerdCsvTitles(std::string& out, const std::array<std::string, HerdCellCount>& titles,
                         std::span<const std::size_t> columns, char separator) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += separator;
        AppendCsvCell(out, titles[columns[i]], separator);
    }
    out += '\n';
}

void AppendHerdCsvRow(std::string& out, const THerdRow& row, std::span<const std::size_t> columns,
                      char separator, char decimalSeparator) {
    using TKind = THerdCell::TKind;
    const std::array<THerdCell, HerdCellCount> cells = HerdCells(row);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += separator;
        const THerdCell& cell = cells[columns[i]];
        switch (cell.Kind) {
        case TKind::Empty:
            break;
        case TKind::Text:
            AppendCsvCell(out, cell.Text, separator);
            break;
        case TKind::Intake:
            AppendCsvCell(out, FormatFixed(cell.Intake, 2, decimalSeparator), separator);
            break;
        case TKind::Limit:
            AppendCsvCell(out, FormatTenThousandths(cell.Count, decimalSeparator), separator);
            break;
        case TKind::Concentration:
            AppendCsvCell(out, FormatFixed(cell.Intake, 4, decimalSeparator), separator);
            break;
        }
    }
    out += '\n';
}
