/*
 * Writes a herd's limits table as the single sheet "Lote": the constructor builds each chosen
 * column's title and number format, and each row given to Write is expanded through HerdCells and
 * handed to the workbook writer. FColumns is a span kept from the constructor, so the caller's
 * column list must outlive the object.
 */
#include "exchange/herd/HerdWorkbook.h"

#include "model/Fixed.h"
#include "platform/number_text.h"
#include "platform/text_encoding.h"
#include "platform/utf8_text.h"

namespace {

// The most characters a cell of a workbook holds.
constexpr std::size_t CellCharacters = 32767;

// A text of any bytes as a cell can hold it: UTF-8, cut to the cell's size.
std::string CellText(std::string_view text) {
    const std::string utf8 = TextToUtf8(text);
    return std::string(Utf8Left(utf8, CellCharacters));
}

TWorkbookSheet Sheet(const std::array<std::string, HerdCellCount>& titles,
                     std::span<const std::size_t> columns) {
    TWorkbookSheet sheet{"Lote", {}, 0};
    for (const std::size_t cell : columns) {
        const THerdColumnFormat format = HerdColumnFormat(cell);
        std::string numberFormat;
        if (format.Kind != THerdCell::TKind::Text)
            numberFormat =
                format.Decimals > 0 ? "0." + std::string(std::size_t(format.Decimals), '0') : "0";
        sheet.Columns.push_back({titles[cell], numberFormat});
    }
    return sheet;
}

} // namespace

THerdWorkbook::THerdWorkbook(const std::string& path,
                             const std::array<std::string, HerdCellCount>& titles,
                             std::span<const std::size_t> columns)
    : FColumns(columns), FWriter(path, Sheet(titles, columns)) {}

void THerdWorkbook::Add(const THerdRow& row) {
    using TKind = THerdCell::TKind;
    // FRow is reused from row to row to keep its storage; clearing it first keeps cells of the
    // previous row out.
    FRow.clear();
    std::string aviso;
    const std::array<THerdCell, HerdCellCount> cells = HerdCells(row, aviso);
    for (const std::size_t column : FColumns) {
        const THerdCell& cell = cells[column];
        switch (cell.Kind) {
        case TKind::Empty:
            FRow.emplace_back();
            break;
        case TKind::Text:
            FRow.emplace_back(CellText(cell.Text));
            break;
        case TKind::Number:
            // Rounded to the cell's decimals, so the stored value is the one the format shows.
            FRow.emplace_back(RoundedReal(cell.Number, cell.Decimals));
            break;
        case TKind::Limit:
            FRow.emplace_back(TFixed{cell.Count}.ToDouble());
            break;
        }
    }
    FWriter.AddRow(FRow);
}

bool THerdWorkbook::Write(std::span<THerdRow> rows, const std::string&) {
    for (const THerdRow& row : rows)
        Add(row);
    return true;
}
