#pragma once

#include "exchange/sheets/HerdOdsSource.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// An .ods read in parts of a given size: its rows (line and cells), the failure that stopped the
// reading, and how many parts were parsed ahead.
struct TOdsReading {
    std::vector<std::vector<std::string>> Rows;
    std::string Failure;
    std::size_t PartsAhead = 0;
};

inline TOdsReading ReadOdsInParts(const std::string& path, std::size_t partBytes) {
    TOdsReading reading;
    try {
        THerdOdsSource source(std::make_unique<TZipArchive>(path), path, '.', partBytes);
        TCsvRecord record;
        try {
            while (source.Next(record)) {
                std::vector<std::string>& row = reading.Rows.emplace_back();
                row.push_back(std::to_string(record.Line));
                row.insert(row.end(), record.Cells.begin(),
                           record.Cells.begin() + long(record.Count));
            }
        } catch (const std::runtime_error& failure) {
            reading.Failure = failure.what();
        }
        reading.PartsAhead = source.PartsTakenAhead();
    } catch (const std::runtime_error& failure) {
        reading.Failure = failure.what();
    }
    return reading;
}

// Whether two readings are those of one parse: the same failure, and the same rows, or where a
// failure stopped them at different points, the first rows of one are the other's.
inline bool SameReading(const TOdsReading& a, const TOdsReading& b) {
    if (a.Failure != b.Failure)
        return false;
    if (a.Failure.empty())
        return a.Rows == b.Rows;
    const std::size_t shorter = std::min(a.Rows.size(), b.Rows.size());
    return std::equal(a.Rows.begin(), a.Rows.begin() + long(shorter), b.Rows.begin());
}
