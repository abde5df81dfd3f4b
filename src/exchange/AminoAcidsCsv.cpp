/*
 * Both functions build the same text through TableText and differ only in the cell separator: the
 * CSV one derives it from the decimal separator, the other uses a tab.
 */
#include "exchange/AminoAcidsCsv.h"

#include "exchange/herd/HerdTable.h"
#include "exchange/sheets/Csv.h"
#include "model/AminoAcidTable.h"

namespace {

std::string TableText(const TAminoAcidsNASEM& amino, char separator, char decimalSeparator) {
    std::string out;
    AppendCsvLine(out, AminoAcidColumnTitles, separator);
    for (std::size_t i = 0; i < AminoAcidCount; ++i)
        AppendCsvLine(out, AminoAcidRowTexts(amino, TAminoAcid(i), decimalSeparator), separator);
    return out;
}

} // namespace

std::string AminoAcidsCsv(const TAminoAcidsNASEM& amino, char decimalSeparator) {
    return TableText(amino, DefaultHerdSeparator(decimalSeparator), decimalSeparator);
}

std::string AminoAcidsTabText(const TAminoAcidsNASEM& amino, char decimalSeparator) {
    return TableText(amino, '\t', decimalSeparator);
}
