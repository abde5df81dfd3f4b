#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// How a cell of a real input spells its value, for a herd's row to write it back without a text of
// its own: as the shortest text that reads back as the value, as a model file writes it, or
// otherwise. Both spellings are made once per value and remembered by its bits, as the cells of a
// herd repeat their values; one thread's own.
class THerdValueTexts {
public:
    enum class TSpelling { Shortest, Model, Other };

    TSpelling SpellingOf(std::string_view text, float value, char decimalSeparator);

private:
    struct TEntry {
        std::uint32_t Bits = 0;
        char Separator = 0;
        std::string Shortest;
        std::string Model;
    };

    // Entries are found by the top bits of the value's bits times a Fibonacci hashing constant.
    static constexpr int EntryBits = 10;
    std::array<TEntry, std::size_t{1} << EntryBits> FEntries;
};

// Whether text is a whole input's value as a model file writes it.
bool IsWholeValueText(std::string_view text, long double value);
