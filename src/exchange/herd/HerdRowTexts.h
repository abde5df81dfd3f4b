#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The texts that a row of a herd keeps besides its name, packed one after another into a single
// string: a row without any holds no memory of its own, and one with a short text or two holds
// them inside the string itself. Each text is named by its kind and a number.
class THerdRowTexts {
public:
    enum class TKind : std::uint8_t {
        // An input's cell as read, where the value alone does not give it back; numbered by the
        // input's place in AnimalInputs.
        Input,
        // A cell of a column that is no input, numbered by its place among those columns.
        Other,
        // A cell beyond the header's last column, numbered from 0 after it.
        Beyond,
        // Why a cell failed to read: the input's cell (numbered as Input), the name's (0), or any
        // other cell of the row (numbered by its place in the row).
        InputFailure,
        NameFailure,
        RowFailure,
        // Why the calculation failed (0).
        CalculationFailure,
    };

    // The text of that kind and number; nothing when there is none.
    std::optional<std::string_view> Find(TKind kind, std::uint32_t number) const;
    // Sets the text, in the place of the one it replaces or after all others.
    void Set(TKind kind, std::uint32_t number, std::string_view text);
    void Erase(TKind kind, std::uint32_t number);
    // The first text, in the order they were set, whose kind is one of kinds.
    template <class... TKinds> std::optional<std::string_view> First(TKinds... kinds) const;

    // Calls visit(kind, number, text) for each text in order.
    template <class TVisit> void ForEach(TVisit&& visit) const;

    bool operator==(const THerdRowTexts&) const = default;

private:
    struct TEntry {
        TKind Kind;
        std::uint32_t Number;
        std::string_view Text;
        // Where the next entry starts.
        std::size_t Next;
    };
    // The entry that starts at offset.
    TEntry At(std::size_t offset) const;
    // The offset of the entry of that kind and number; npos when there is none.
    std::size_t Offset(TKind kind, std::uint32_t number) const;

    std::string FPacked;
};

template <class... TKinds>
std::optional<std::string_view> THerdRowTexts::First(TKinds... kinds) const {
    for (std::size_t offset = 0; offset < FPacked.size();) {
        const TEntry entry = At(offset);
        if (((entry.Kind == kinds) || ...))
            return entry.Text;
        offset = entry.Next;
    }
    return std::nullopt;
}

template <class TVisit> void THerdRowTexts::ForEach(TVisit&& visit) const {
    for (std::size_t offset = 0; offset < FPacked.size();) {
        const TEntry entry = At(offset);
        visit(entry.Kind, entry.Number, entry.Text);
        offset = entry.Next;
    }
}
