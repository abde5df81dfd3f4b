/*
 * Writes key=value pairs into one section of a profile file. Every entry is first checked so that
 * it reads back unchanged; then the file is read, each write is applied in turn to the whole text,
 * and the result replaces the file. An existing key's line is rewritten in place, a new key goes
 * after the section's last non-blank line, and a missing section is appended at the end. New line
 * endings follow the first ending the file uses, or CRLF when it has none.
 */
#include "platform/profile.h"

#include "platform/files.h"
#include "platform/profile_line.h"

#include <string>

namespace {

// Only called with non-empty text, since front and back need at least one character; WritableEntry
// checks emptiness first.
bool HasSurroundingBlank(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return blank(s.front()) || blank(s.back());
}

// Names and values that would not read back as written (or would break the line structure)
// are refused.
bool WritableEntry(std::string_view section, std::string_view key, std::string_view value) {
    if (section.empty() || key.empty() || HasSurroundingBlank(section) || HasSurroundingBlank(key))
        return false;
    if (section.find_first_of("]\r\n") != std::string_view::npos ||
        key.find_first_of("=\r\n") != std::string_view::npos || key.front() == ';' ||
        key.front() == '[')
        return false;
    return value.find_first_of("\r\n") == std::string_view::npos;
}

// The text with key=value put in place by the platform's rules.
std::string UpdatedText(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
    std::vector<TProfileLine> lines = SplitProfileLines(text);
    std::string_view eol = "\r\n";
    for (const TProfileLine& line : lines)
        if (!line.Ending.empty()) {
            eol = line.Ending;
            break;
        }
    // Line parts are views into text, so their distance from its start is their position in it.
    auto offset = [&](std::string_view part) { return size_t(part.data() - text.data()); };

    size_t i = 0;
    while (i < lines.size()) {
        TProfileEntry entry = ClassifyProfileLine(lines[i].Text);
        if (entry.Kind == TProfileEntry::Header && SameProfileName(entry.Name, section))
            break;
        ++i;
    }
    // No matching header: a last line without an ending gets one, so the new header starts its own
    // line.
    if (i == lines.size()) {
        std::string out(text);
        if (!lines.empty() && lines.back().Ending.empty())
            out += eol;
        return out.append("[")
            .append(section)
            .append("]")
            .append(eol)
            .append(key)
            .append("=")
            .append(value)
            .append(eol);
    }

    size_t last = i;
    for (size_t j = i + 1; j < lines.size(); ++j) {
        TProfileEntry entry = ClassifyProfileLine(lines[j].Text);
        if (entry.Kind == TProfileEntry::Header)
            break;
        if (entry.Kind == TProfileEntry::Pair && SameProfileName(entry.Name, key)) {
            // The key keeps its spelling in the file; the line keeps its ending.
            std::string out(text.substr(0, offset(lines[j].Text)));
            out.append(entry.Name).append("=").append(value);
            return out.append(text.substr(offset(lines[j].Ending)));
        }
        // Blank lines at the end of the section stay after the new pair, which goes after the last
        // line with content, or right after the header.
        if (lines[j].Text.find_first_not_of(" \t") != std::string_view::npos)
            last = j;
    }
    const TProfileLine& after = lines[last];
    std::string out(text.substr(0, offset(after.Ending) + after.Ending.size()));
    if (after.Ending.empty())
        out += eol;
    out.append(key).append("=").append(value).append(eol);
    return out.append(text.substr(offset(after.Ending) + after.Ending.size()));
}

} // namespace

// A path with a zero character names no file: the system would cut it there and write another.
bool WriteProfileStrings(const std::string& path, std::string_view section,
                         std::span<const TProfileWrite> writes) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    for (const TProfileWrite& write : writes)
        if (!WritableEntry(section, write.Key, write.Value))
            return false;
    TFileToReplace file;
    if (!ReadFileToReplace(path, file))
        return false;
    std::string text = file.Text;
    // Later writes see earlier ones, so a key given twice ends with its last value.
    for (const TProfileWrite& write : writes)
        text = UpdatedText(text, section, write.Key, write.Value);
    return ReplaceWholeFile(path, text, file);
}
