#pragma once

#include "fuzz_support.h"
#include "model_checks.h"

#include "exchange/herd/HerdRowReader.h"
#include "exchange/herd/HerdTable.h"
#include "platform/utf8_text.h"

#include <string>
#include <vector>

// What a herd reader gives: every text UTF-8 whatever the file held, and every row that reads
// holds only finite reals.
struct TReadHerd {
    std::vector<THerdRow> Rows;
    bool Windows1252 = false;
    bool Refused = false;
};

// Reads at most rows animals of the reader that make() opens; a refusal is a result too.
template <typename TMake> TReadHerd ReadHerd(const TMake& make, std::size_t rows) {
    TReadHerd herd;
    try {
        THerdReader reader = make();
        for (const std::string& column : reader.IgnoredColumns())
            Require(Utf8Valid(column));
        THerdRowReader rowReader(reader, '.', false);
        for (THerdRow row; herd.Rows.size() < rows && rowReader.Next(row);) {
            Require(Utf8Valid(row.Name) && Utf8Valid(RowError(row)));
            TVeskDairy model;
            SetRowInputs(row, model);
            Require(!RowError(row).empty() || FiniteReals(model));
            herd.Rows.push_back(row);
        }
        herd.Windows1252 = reader.Windows1252();
    } catch (const EHerdError& error) {
        Require(Utf8Valid(error.what()));
        herd.Refused = true;
    }
    return herd;
}
