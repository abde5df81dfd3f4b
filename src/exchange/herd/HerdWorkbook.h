#pragma once

#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdOutput.h"
#include "platform/workbook.h"

#include <array>
#include <span>
#include <string>
#include <vector>

// The limits table of a herd, with the cells of columns (see HerdColumnOrder), as the one sheet
// "Lote" of a workbook file, written whole or not at all: titles bold on silver, numbers with the
// format of their decimals (limits and concentrations "0.0000", intakes "0.00"), all rounded as
// the CSV shows them, texts as UTF-8 and empty cells empty. Every failure raises
// EWorkbookError; a workbook destroyed before Commit leaves nothing behind. As the herd
// engine's output it adds the rows it is given.
class THerdWorkbook : public THerdOutput {
public:
    THerdWorkbook(const std::string& path, const std::array<std::string, HerdCellCount>& titles,
                  std::span<const std::size_t> columns);

    void Commit() { FWriter.Commit(); }

    bool Write(std::span<THerdRow> rows, const std::string& text) override;

private:
    void Add(const THerdRow& row);

    std::span<const std::size_t> FColumns;
    TWorkbookWriter FWriter;
    std::vector<TWorkbookCell> FRow;
};
