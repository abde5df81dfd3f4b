#pragma once

#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdOutput.h"
#include "exchange/herd/HerdRow.h"
#include "exchange/herd/HerdRowSource.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class THerdRowReader;

// How a herd run ended.
struct THerdRun {
    // Rows taken and calculated, and how many of them failed.
    std::size_t Animals = 0;
    std::size_t Failed = 0;
    // Every row was written: neither the hook cancelled the run nor the output refused a row.
    bool Complete = false;
};

// Told how far the taking has come (THerdRowSource::Position and Size) after each batch of rows;
// false cancels the run.
using THerdProgress = std::function<bool(std::uint64_t position, std::uint64_t size)>;

// The most rows of a batch: two batches of rows wide as the inputs take a few megabytes.
inline constexpr std::size_t HerdBatchRows = 2048;

// The herd engine: takes every row of source, reads and calculates it as options say (see
// CalculateHerdAnimal) and gives it to output, in input order.
// Rows go in batches: a second thread reads and calculates the end of each batch while this one
// does its start and takes the next, so that both cores of a small machine work. Raises
// EHerdError when a table cannot be read, and what output raises.
THerdRun RunHerd(THerdRowSource& source, THerdOutput& output, const THerdOptions& options,
                 const THerdProgress& progress = {});

// The herd window's uses of the engine, each through the window's inputs and with every set of
// columns. Every row of a table, read keeping its cells and calculated, in a vector that
// holds no more than them:
std::vector<THerdRow> ReadHerdRows(THerdRowReader& rows);
// rows calculated again where they stand:
void CalculateHerdRows(std::span<THerdRow> rows);

// Gives rows that are calculated already to output as the engine gives its own, a batch at a time.
THerdRun WriteHerdRows(std::span<const THerdRow> rows, THerdOutput& output);
