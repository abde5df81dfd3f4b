#pragma once

#include "exchange/herd/HerdOutput.h"
#include "exchange/herd/HerdTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// How a herd run ended.
struct THerdRun {
    // Rows read and calculated, and how many of them failed.
    std::size_t Animals = 0;
    std::size_t Failed = 0;
    // Every row was written: neither the hook cancelled the run nor the output refused a row.
    bool Complete = false;
};

// Told how far the reading has come (THerdReader::Position and Size) after each batch of rows;
// false cancels the run.
using THerdProgress = std::function<bool(std::uint64_t position, std::uint64_t size)>;

// Reads every animal of the herd, calculates it (first through the window's inputs unless raw,
// see CalculateHerdAnimal) and writes its row to output, in input order. Rows go in batches: a
// second thread calculates the end of each batch while this one calculates its start and reads
// the next, so that both cores of a small machine work. Raises EHerdError when the table cannot
// be read, and what output raises.
THerdRun RunHerd(THerdReader& reader, THerdOutput& output, bool raw, char decimalSeparator,
                 const THerdProgress& progress = {});
