/*
 * Writes the NASEM requirement table as text through one TableText helper; the CSV and tab forms
 * differ only in the cell separator.
 */
#include "exchange/NASEMCsv.h"

#include "exchange/sheets/Csv.h"

namespace {

std::string TableText(const TNASEMTable& table, char separator, char decimalSeparator) {
    std::string out;
    AppendCsvLine(out, NASEMColumnTitles, separator);
    // Rows keep the table's order; an empty table gives only the title line.
    for (const TNASEMRow& row : table)
        AppendCsvLine(out, NASEMRowTexts(row, decimalSeparator), separator);
    return out;
}

} // namespace

std::string NASEMCsv(const TNASEMTable& table, char decimalSeparator) {
    return TableText(table, DefaultHerdSeparator(decimalSeparator), decimalSeparator);
}

std::string NASEMTabText(const TNASEMTable& table, char decimalSeparator) {
    return TableText(table, '\t', decimalSeparator);
}
