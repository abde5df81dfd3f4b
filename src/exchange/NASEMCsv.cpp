#include "exchange/NASEMCsv.h"

#include "exchange/sheets/Csv.h"

namespace {

template <class TCells> void AppendLine(std::string& out, const TCells& cells, char separator) {
    bool first = true;
    for (const auto& cell : cells) {
        if (!first)
            out += separator;
        first = false;
        AppendCsvCell(out, cell, separator);
    }
    out += '\n';
}

std::string TableText(const TNASEMTable& table, char separator, char decimalSeparator) {
    std::string out;
    AppendLine(out, NASEMColumnTitles, separator);
    for (const TNASEMRow& row : table)
        AppendLine(out, NASEMRowTexts(row, decimalSeparator), separator);
    return out;
}

} // namespace

std::string NASEMCsv(const TNASEMTable& table, char decimalSeparator) {
    return TableText(table, DefaultHerdSeparator(decimalSeparator), decimalSeparator);
}

std::string NASEMTabText(const TNASEMTable& table, char decimalSeparator) {
    return TableText(table, '\t', decimalSeparator);
}
