/*
 * Adapts TCsvReader to THerdSource, reading the raw stream or, when a decoder is given, the
 * decoded stream built on it, and turning read failures into EHerdError naming the table.
 */
#include "exchange/sheets/HerdCsvSource.h"

#include <ios>

THerdCsvSource::THerdCsvSource(std::istream& in, std::unique_ptr<TTextDecoder> decoder,
                               std::string name, std::uint64_t size,
                               std::unique_ptr<std::istream> file)
    : FFile(std::move(file)), FDecoder(std::move(decoder)), FDecoded(FDecoder.get()),
      FCsv(FDecoder ? FDecoded : in), FName(std::move(name)), FSize(size) {}

char THerdCsvSource::DetectSeparator(char fallback) {
    try {
        const char separator = FCsv.DetectSeparator(fallback);
        FCsv.SetSeparator(separator);
        return separator;
    } catch (const std::ios_base::failure&) {
        throw EHerdError(FName + ": no se puede leer.");
    }
}

bool THerdCsvSource::Next(TCsvRecord& row) {
    try {
        return FCsv.Next(row);
    } catch (const std::ios_base::failure&) {
        throw EHerdError(FName + ": no se puede leer.");
    }
}

std::uint64_t THerdCsvSource::Position() const {
    // With a decoder, the position counts the raw bytes it consumed, comparable with Size.
    return FDecoder ? FDecoder->Consumed() : FCsv.Position();
}
