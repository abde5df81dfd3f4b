/*
 * Caches, per float bit pattern and decimal separator, the shortest and model-file spellings of a
 * value, so a cell's text is compared against them without formatting anew; also checks
 * whole-value texts.
 */
#include "exchange/herd/HerdValueTexts.h"

#include "exchange/ModelFile.h"
#include "platform/number_text.h"

#include <bit>
#include <charconv>

THerdValueTexts::TSpelling THerdValueTexts::SpellingOf(std::string_view text, float value,
                                                       char decimalSeparator) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // The top EntryBits bits of the wrapped product pick one of 1024 slots; a value hashing to a
    // taken slot overwrites it.
    TEntry& entry = FEntries[(bits * 2654435761u) >> (32 - EntryBits)];
    // No entry is made with separator 0: a fresh entry is never taken for a made one.
    if (entry.Bits != bits || entry.Separator != decimalSeparator) {
        entry.Bits = bits;
        entry.Separator = decimalSeparator;
        entry.Shortest = FormatShortest(value, decimalSeparator);
        entry.Model = FormatModelReal(value, decimalSeparator);
    }
    if (text == entry.Shortest)
        return TSpelling::Shortest;
    return text == entry.Model ? TSpelling::Model : TSpelling::Other;
}

bool IsWholeValueText(std::string_view text, long double value) {
    char digits[24];
    // Compares against the value's integer digits, truncated toward zero.
    const char* end =
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
    return text == std::string_view(digits, static_cast<std::size_t>(end - digits));
}
