#pragma once

#include "fuzz_support.h"

#include "platform/utf8_text.h"

#include "../zip_file.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A workbook's entries, name and content, in the order of its zip.
using TWorkbookEntries = std::vector<std::pair<std::string, std::string>>;

inline TWorkbookEntries ReadWorkbookEntries(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    Require(archive != nullptr);
    TWorkbookEntries entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        zip_stat_t stat;
        Require(zip_stat_index(archive, index, 0, &stat) == 0);
        std::string content(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        Require(file && zip_fread(file, content.data(), content.size()) == zip_int64_t(stat.size));
        zip_fclose(file);
        entries.emplace_back(stat.name, std::move(content));
    }
    zip_discard(archive);
    return entries;
}

// The workbooks of real writers in tests/data/writers whose names end with extension, in the
// order of their names.
inline std::vector<TWorkbookEntries> WriterWorkbooks(std::string_view extension) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(FilePath(VESK_WRITERS_DIR)))
        if (PathText(entry.path().extension()) == extension)
            paths.push_back(PathText(entry.path()));
    std::sort(paths.begin(), paths.end());
    std::vector<TWorkbookEntries> workbooks;
    for (const std::string& path : paths)
        workbooks.push_back(ReadWorkbookEntries(path));
    Require(!workbooks.empty());
    return workbooks;
}

// Edits take the inputs apart.
inline constexpr std::string_view EditSeparator = "|edit|";

// A byte of an input's head, counted from '0', so that a seed may be written as text.
inline unsigned HeadNumber(char byte) {
    return static_cast<unsigned char>(byte - '0');
}

// Applies an edit to one of the entries. Its head is four bytes: what it does, to which entry
// (counted in the zip's order, modulo their number) and at which offset of the entry's content
// (two bytes, low first, modulo the content's size and one); the rest is its payload.
//   0 replaces the content with the payload      4 removes the entry
//   1 inserts the payload at the offset          5 renames the entry to the payload
//   2 writes the payload over from the offset    6 adds a copy of the entry, named the payload
//   3 cuts the content at the offset, then appends the payload
// A name that libzip does not write (empty, with a control character or no UTF-8) or that is
// taken already leaves the entries as they were.
inline void ApplyEdit(TWorkbookEntries& entries, std::string_view edit) {
    if (edit.size() < 4 || entries.empty())
        return;
    const std::size_t index = HeadNumber(edit[1]) % entries.size();
    std::string& content = entries[index].second;
    const std::size_t offset =
        (HeadNumber(edit[2]) | HeadNumber(edit[3]) << 8) % (content.size() + 1);
    const std::string_view payload = edit.substr(4);
    const std::string name(payload);
    const bool nameFree =
        !name.empty() && Utf8Valid(name) &&
        std::none_of(name.begin(), name.end(), [](char c) { return c >= 0 && c < ' '; }) &&
        std::none_of(entries.begin(), entries.end(),
                     [&](const auto& e) { return e.first == name; });
    switch (HeadNumber(edit[0]) % 7) {
    case 0:
        content = payload;
        break;
    case 1:
        content.insert(offset, payload);
        break;
    case 2:
        content.replace(offset, std::min(payload.size(), content.size() - offset), payload);
        break;
    case 3:
        content.resize(offset);
        content += payload;
        break;
    case 4:
        entries.erase(entries.begin() + long(index));
        break;
    case 5:
        if (nameFree)
            entries[index].first = name;
        break;
    case 6:
        if (nameFree)
            entries.emplace_back(name, std::string(content));
        break;
    }
}

// The workbook of an input: its first byte chooses one of bases (modulo their number), whose
// entries the edits that follow change, one after the other, each after a separator but the first.
inline TWorkbookEntries EditedWorkbook(const std::vector<TWorkbookEntries>& bases,
                                       std::string_view input) {
    if (input.empty())
        return bases.front();
    TWorkbookEntries entries = bases[HeadNumber(input[0]) % bases.size()];
    input.remove_prefix(1);
    for (;;) {
        const std::size_t end = input.find(EditSeparator);
        ApplyEdit(entries, input.substr(0, end));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + EditSeparator.size());
    }
    return entries;
}
