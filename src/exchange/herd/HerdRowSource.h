#pragma once

#include "exchange/herd/HerdRow.h"
#include "exchange/sheets/Csv.h"

#include <cstdint>

class TVeskDairy;

// Where the herd engine takes its rows from: a herd table as it streams in, or rows already in
// memory. Taking a row is cheap and happens on one thread; reading what was taken into the row,
// the costly part for a table, happens on any.
class THerdRowSource {
public:
    virtual ~THerdRowSource() = default;

    // Takes the next row: into row itself, or as its record in a table, which Read turns into the
    // row. False at the end.
    virtual bool Take(THerdRow& row, TCsvRecord& record) = 0;
    // Reads what Take gave into row; scratch is the calling thread's own. Runs on several threads
    // at once, for different rows, so it changes nothing of the source.
    virtual void Read(const TCsvRecord& record, THerdRow& row, TVeskDairy& scratch) const = 0;

    // How far the taking has come, and of how much; Size is 0 when it is not known.
    virtual std::uint64_t Position() const = 0;
    virtual std::uint64_t Size() const = 0;
};
