#pragma once

#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdOutput.h"
#include "platform/workbook.h"

#include <array>
#include <string>
#include <vector>

// The limits table of a herd as the one sheet "Lote" of a workbook file, written whole or not at
// all: titles bold on silver, limits as numbers with the format "0.0000", intakes with "0.00",
// both rounded as the CSV shows them, texts as UTF-8 and empty cells empty. Every failure raises
// EWorkbookError; a workbook destroyed before Commit leaves nothing behind. As the herd
// pipeline's output it adds the rows it is given.
class THerdWorkbook : public THerdOutput {
public:
    THerdWorkbook(const std::string& path, const std::array<std::string, HerdColumns>& titles);

    void Commit() { FWriter.Commit(); }
    // A row given by its cells, as the herd window keeps them.
    void AddCells(const std::array<THerdCell, HerdColumns>& cells);

    void Format(const THerdAnimal&, std::string&) const override {}
    bool Write(std::span<const THerdAnimal> animals, const std::string& text) override;

private:
    void Add(const THerdAnimal& animal) { AddCells(HerdCells(animal)); }

    TWorkbookWriter FWriter;
    std::vector<TWorkbookCell> FRow;
};
