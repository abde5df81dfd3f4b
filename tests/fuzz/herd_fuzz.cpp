// Arbitrary bytes as a herd table, read with either decimal separator and calculated both
// through the window's inputs and raw. Rows come in the order of their lines; a row that reads
// holds only finite reals; every row of the limits table, with the NASEM requirements, reads back
// as CSV as its cells, which hold the animal's name and failure as they are. The rows as the herd
// window keeps them, written back, read again as the same rows.

#include "fuzz_support.h"
#include "model_checks.h"

#include "exchange/herd/HerdCsv.h"
#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdPipeline.h"
#include "exchange/herd/HerdRowCsv.h"
#include "exchange/herd/HerdRowReader.h"
#include "exchange/herd/HerdTable.h"
#include "exchange/sheets/Csv.h"

#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

void CheckRow(const THerdRow& row, char separator, char decimalSeparator) {
    // After a first line, as in the table, where a name may start with a byte order mark.
    std::string text = "-\n";
    AppendHerdCsvRow(text, row, HerdColumnOrder(HerdEverySet), separator, decimalSeparator);
    std::istringstream in(text);
    TCsvReader reader(in);
    reader.SetSeparator(separator);
    TCsvRecord record;
    Require(reader.Next(record) && reader.Next(record));
    Require(!record.Unterminated && record.StrayText == record.Count);
    Require(record.Count == HerdCellCount);
    Require(record.Cells[0] == row.Name);
    Require(record.Cells[HerdCellCount - 1] == RowError(row));
    Require(!reader.Next(record));
}

// Checks each calculated row as the engine gives it: rows come in the order of their lines, a row
// that reads holds only finite reals, and its line of the limits table reads back.
class TCheckedRows : public THerdOutput {
public:
    TCheckedRows(char separator, char decimalSeparator)
        : FSeparator(separator), FDecimalSeparator(decimalSeparator) {}

    bool Write(std::span<THerdRow> rows, const std::string&) override {
        for (const THerdRow& row : rows) {
            Require(row.Line > FLine);
            FLine = row.Line;
            TVeskDairy model;
            SetRowInputs(row, model);
            Require(!RowError(row).empty() || FiniteReals(model));
            CheckRow(row, FSeparator, FDecimalSeparator);
        }
        return true;
    }

private:
    char FSeparator;
    char FDecimalSeparator;
    long FLine = 0;
};

std::vector<THerdRow> ReadRows(const std::string& text, char decimalSeparator,
                               std::vector<std::string>& otherTitles) {
    std::istringstream in(text);
    THerdReader reader(in, "lote", decimalSeparator);
    THerdRowReader rows(reader, decimalSeparator, true);
    otherTitles = rows.OtherTitles();
    std::vector<THerdRow> read;
    for (THerdRow row; rows.Next(row);)
        read.push_back(row);
    return read;
}

void CheckRowsWrittenBack(const std::string& text, char decimalSeparator) {
    std::vector<std::string> titles;
    std::vector<THerdRow> rows;
    try {
        rows = ReadRows(text, decimalSeparator, titles);
    } catch (const EHerdError&) {
        return;
    }
    const char separator = DefaultHerdSeparator(decimalSeparator);
    std::string written;
    AppendHerdRowTitles(written, titles, separator);
    for (const THerdRow& row : rows)
        AppendHerdRowCsv(written, row, titles.size(), separator, decimalSeparator);
    std::vector<std::string> againTitles;
    const std::vector<THerdRow> again = ReadRows(written, decimalSeparator, againTitles);
    Require(againTitles == titles);
    Require(again.size() == rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Require(again[i].Name == rows[i].Name);
        Require(std::memcmp(again[i].Values.data(), rows[i].Values.data(), sizeof rows[i].Values) ==
                0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(AsText(data, size));
    for (const char decimalSeparator : {'.', ','}) {
        CheckRowsWrittenBack(text, decimalSeparator);
        for (const bool raw : {false, true}) {
            std::istringstream in(text);
            try {
                THerdReader reader(in, "lote", decimalSeparator);
                THerdRowReader rows(reader, decimalSeparator, false);
                TCheckedRows checked(reader.Separator(), decimalSeparator);
                RunHerd(rows, checked, {raw, HerdEverySet});
            } catch (const EHerdError&) {
            }
        }
    }
    return 0;
}
