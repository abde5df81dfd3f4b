/*
 * Keeps a row's texts as one packed string of entries. Each entry holds a kind byte, then a number
 * and a length copied in the machine's byte order, then the text. Every lookup walks the entries
 * from the start, so its cost grows with the count of texts the row holds.
 */
#include "exchange/herd/HerdRowTexts.h"

#include <cstring>

namespace {

// Each entry: its kind, its number and the length of its text, then the text.
constexpr std::size_t HeaderSize = 1 + 2 * sizeof(std::uint32_t);

std::uint32_t ReadNumber(const char* at) {
    std::uint32_t number;
    // memcpy reads the number whatever its alignment, since an entry's numbers may start at any
    // offset in the string.
    std::memcpy(&number, at, sizeof number);
    return number;
}

void AppendNumber(std::string& out, std::uint32_t number) {
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    out.append(bytes, sizeof bytes);
}

} // namespace

THerdRowTexts::TEntry THerdRowTexts::At(std::size_t offset) const {
    const char* header = FPacked.data() + offset;
    const std::uint32_t length = ReadNumber(header + 1 + sizeof(std::uint32_t));
    return {static_cast<TKind>(header[0]), ReadNumber(header + 1),
            std::string_view(header + HeaderSize, length), offset + HeaderSize + length};
}

std::size_t THerdRowTexts::Offset(TKind kind, std::uint32_t number) const {
    for (std::size_t offset = 0; offset < FPacked.size();) {
        // Entries lie back to back, so the walk needs each header to reach the next one.
        const TEntry entry = At(offset);
        if (entry.Kind == kind && entry.Number == number)
            return offset;
        offset = entry.Next;
    }
    return std::string::npos;
}

std::optional<std::string_view> THerdRowTexts::Find(TKind kind, std::uint32_t number) const {
    const std::size_t offset = Offset(kind, number);
    if (offset == std::string::npos)
        return std::nullopt;
    return At(offset).Text;
}

void THerdRowTexts::Set(TKind kind, std::uint32_t number, std::string_view text) {
    std::string entry;
    entry.reserve(HeaderSize + text.size());
    entry += static_cast<char>(kind);
    AppendNumber(entry, number);
    AppendNumber(entry, static_cast<std::uint32_t>(text.size()));
    entry += text;
    // The entry is looked up after it is built, and replacing changes only its span, keeping its
    // place among the others. For example, a 3-byte text replaced by a 5-byte one grows the string
    // by 2 and moves every later entry.
    const std::size_t offset = Offset(kind, number);
    if (offset == std::string::npos)
        FPacked += entry;
    else
        FPacked.replace(offset, At(offset).Next - offset, entry);
}

void THerdRowTexts::Erase(TKind kind, std::uint32_t number) {
    const std::size_t offset = Offset(kind, number);
    // Erasing a kind and number that is absent leaves the texts unchanged.
    if (offset != std::string::npos)
        FPacked.erase(offset, At(offset).Next - offset);
}
