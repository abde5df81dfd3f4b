#pragma once

#include "exchange/sheets/Csv.h"
#include "exchange/sheets/HerdSource.h"
#include "exchange/sheets/TextDecoder.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <string>

// The rows of a herd table kept as CSV text, read as they stream in.
class THerdCsvSource : public THerdSource {
public:
    // Reads in, through decoder when one is given; owns file when given (in is then *file). name
    // is how messages call the table, size its bytes (0 when not known).
    THerdCsvSource(std::istream& in, std::unique_ptr<TTextDecoder> decoder, std::string name,
                   std::uint64_t size, std::unique_ptr<std::istream> file = nullptr);

    char DetectSeparator(char fallback) override;
    bool Next(TCsvRecord& row) override;
    bool Sheet() const override { return false; }
    bool Windows1252() const override { return FDecoder && FDecoder->Windows1252(); }
    std::uint64_t Position() const override;
    std::uint64_t Size() const override { return FSize; }

private:
    std::unique_ptr<std::istream> FFile;
    std::unique_ptr<TTextDecoder> FDecoder;
    std::istream FDecoded;
    TCsvReader FCsv;
    std::string FName;
    std::uint64_t FSize;
};
