#pragma once

#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdOutput.h"

#include <array>
#include <functional>
#include <string>

// The limits table as CSV (see AppendHerdCsvRow), handed to write a part at a time; write gives
// false when its output takes no more.
class THerdCsvOutput : public THerdOutput {
public:
    THerdCsvOutput(const std::array<std::string, HerdColumns>& titles, char separator,
                   char decimalSeparator, std::function<bool(const std::string&)> write);

    bool Begin() override;
    void Format(const THerdRow& row, std::string& text) const override;
    bool Write(std::span<THerdRow> rows, const std::string& text) override;

private:
    std::array<std::string, HerdColumns> FTitles;
    char FSeparator;
    char FDecimalSeparator;
    std::function<bool(const std::string&)> FWrite;
};
