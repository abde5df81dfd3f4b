#pragma once

#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdOutput.h"

#include <array>
#include <functional>
#include <string>

// The limits table as CSV (see AppendHerdCsvRow) with the cells of columns, handed to write a part
// at a time; write gives false when its output takes no more.
class THerdCsvOutput : public THerdOutput {
public:
    THerdCsvOutput(const std::array<std::string, HerdCellCount>& titles,
                   std::span<const std::size_t> columns, char separator, char decimalSeparator,
                   std::function<bool(const std::string&)> write);

    bool Begin() override;
    void Format(const THerdRow& row, std::string& text) const override;
    bool Write(std::span<THerdRow> rows, const std::string& text) override;

private:
    std::array<std::string, HerdCellCount> FTitles;
    std::span<const std::size_t> FColumns;
    char FSeparator;
    char FDecimalSeparator;
    std::function<bool(const std::string&)> FWrite;
};
