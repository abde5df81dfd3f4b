#pragma once

#include "exchange/herd/HerdRowSource.h"
#include "exchange/herd/HerdTable.h"
#include "model/UVesk.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reads the rows of a herd table into herd rows: the values of every cell that can be read and
// why the others fail. Keeping the cells, it also keeps the text of each cell that its value does
// not give back, the cells of the other columns and those beyond the header, so that the rows
// are written back as they were read (the herd window); without, the values suffice (vesk-calc).
class THerdRowReader : public THerdRowSource {
public:
    // reader has read the header; it outlives this reader.
    THerdRowReader(THerdReader& reader, char decimalSeparator, bool keepCells);

    // The titles of the columns that hold neither an input nor the name, in their order.
    const std::vector<std::string>& OtherTitles() const { return FReader.IgnoredColumns(); }

    // Reads the next row into row, every field of which it sets; false at the end. Raises
    // EHerdError when the table cannot be read further.
    bool Next(THerdRow& row);

    // The other decimal separator, when cells of the rows read so far held no number and every
    // one of them would read with it: the table seems written with that separator. Nothing
    // otherwise.
    std::optional<char> OtherDecimalSeparator() const;

    bool Take(THerdRow& row, TCsvRecord& record) override;
    void Read(const TCsvRecord& record, THerdRow& row, TVeskDairy& scratch) const override;
    std::uint64_t Position() const override { return FReader.Position(); }
    std::uint64_t Size() const override { return FReader.Size(); }

private:
    void KeepInputText(THerdRow& row, TInput input, const std::string& text, bool failed) const;

    THerdReader& FReader;
    char FDecimalSeparator;
    bool FKeepCells;
    // For each column of the header, its place among the other columns.
    std::vector<std::uint32_t> FOtherPlace;
    // Cells that held no number, and those of them that would read with the other separator;
    // rows are read on several threads at once.
    mutable std::atomic<std::size_t> FNotNumbers = 0;
    mutable std::atomic<std::size_t> FOtherSeparatorNumbers = 0;
    // What Next reads with.
    TCsvRecord FRecord;
    TVeskDairy FScratch;
};
