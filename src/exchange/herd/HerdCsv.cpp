/*
 * Writes the limits table as CSV: one title line, then one line per row, each holding only the
 * cells that columns names, in that order. A number is written straight into out unless its
 * decimal separator equals the cell separator or a quote; then it is quoted like text.
 */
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

namespace {

// Appends a number's text as a cell: written in place, unless its decimal separator needs quotes.
template <class TAppend>
void AppendNumberCell(std::string& out, char separator, char decimalSeparator,
                      const TAppend& append) {
    // With separator ';' and decimal ',' a number goes straight into out as 12,50. With separator
    // ',' and decimal ',' it is built apart so that AppendCsvCell can quote it.
    if (decimalSeparator != separator && decimalSeparator != '"') {
        append(out);
        return;
    }
    std::string text;
    append(text);
    AppendCsvCell(out, text, separator);
}

} // namespace

void AppendHerdCsvRow(std::string& out, const THerdRow& row, std::span<const std::size_t> columns,
                      char separator, char decimalSeparator) {
    using TKind = THerdCell::TKind;
    std::string aviso;
    // Every cell of the row is made, even those that columns leaves out. Text cells may point into
    // aviso, so aviso must outlive the loop.
    const std::array<THerdCell, HerdCellCount> cells = HerdCells(row, aviso);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += separator;
        const THerdCell& cell = cells[columns[i]];
        switch (cell.Kind) {
        // An empty cell leaves nothing between its separators.
        case TKind::Empty:
            break;
        case TKind::Text:
            AppendCsvCell(out, cell.Text, separator);
            break;
        case TKind::Number:
            AppendNumberCell(out, separator, decimalSeparator, [&](std::string& text) {
                AppendFixed(text, cell.Number, cell.Decimals, decimalSeparator);
            });
            break;
        case TKind::Limit:
            AppendNumberCell(out, separator, decimalSeparator, [&](std::string& text) {
                AppendTenThousandths(text, cell.Count, decimalSeparator);
            });
            break;
        }
    }
    out += '\n';
}
