/*
 * Connects the CSV row writer to the herd engine. Begin writes the title line. Format appends one
 * row's line and changes nothing of the object, so two threads can call it at once. Write passes
 * the text that Format built to the write callback.
 */
#include "exchange/herd/HerdCsvOutput.h"

#include "exchange/herd/HerdCsv.h"

THerdCsvOutput::THerdCsvOutput(const std::array<std::string, HerdCellCount>& titles,
                               std::span<const std::size_t> columns, char separator,
                               char decimalSeparator, std::function<bool(const std::string&)> write)
    : FTitles(titles), FColumns(columns), FSeparator(separator),
      FDecimalSeparator(decimalSeparator), FWrite(std::move(write)) {}

bool THerdCsvOutput::Begin() {
    std::string text;
    AppendHerdCsvTitles(text, FTitles, FColumns, FSeparator);
    return FWrite(text);
}

void THerdCsvOutput::Format(const THerdRow& row, std::string& text) const {
    AppendHerdCsvRow(text, row, FColumns, FSeparator, FDecimalSeparator);
}

// The rows are ignored and only their text is written; a false from write stops the run.
bool THerdCsvOutput::Write(std::span<THerdRow>, const std::string& text) {
    return FWrite(text);
}
