#pragma once

#include "exchange/herd/HerdRow.h"
#include "exchange/herd/HerdTable.h"
#include "exchange/sheets/Csv.h"

#include <cstdint>
#include <string>
#include <vector>

// Reads the rows of a herd table as the herd window keeps them: every cell that can be read,
// the text of each cell that its value does not give back, the cells of the other columns and
// those beyond the header, and why cells fail, so that the rows are written back as they were
// read.
class THerdRowReader {
public:
    // reader has read the header; it outlives this reader.
    THerdRowReader(THerdReader& reader, char decimalSeparator);

    // The titles of the columns that hold neither an input nor the name, in their order.
    const std::vector<std::string>& OtherTitles() const { return FReader.IgnoredColumns(); }

    // Reads the next row into row, all but its Id; false at the end. Raises EHerdError when the
    // table cannot be read further.
    bool Next(THerdRow& row);
    // Reads every row that is left, into a vector that holds no more than them, so that a large
    // herd does not pass through vectors twice its size.
    std::vector<THerdRow> ReadAll();

private:
    void KeepInputText(THerdRow& row, std::size_t input, const std::string& text,
                       bool failed) const;

    THerdReader& FReader;
    char FDecimalSeparator;
    TCsvRecord FRecord;
    TVeskDairy FModel;
    // For each column of the header, its place among the other columns.
    std::vector<std::uint32_t> FOtherPlace;
};
