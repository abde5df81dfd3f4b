#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

struct zip;
struct zip_file;

// A workbook file that cannot be read, with the Spanish reason, without the file's name.
class EWorkbookFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A zip container opened for reading (libzip). Entries are found by name without regard to case,
// as the packages of workbooks name their parts. Every failure raises EWorkbookFileError.
class TZipArchive {
public:
    explicit TZipArchive(const std::string& path);
    ~TZipArchive();
    TZipArchive(const TZipArchive&) = delete;
    TZipArchive& operator=(const TZipArchive&) = delete;

    bool Has(const std::string& name) const;
    // The whole content of a small entry; an entry larger than limit bytes is refused.
    std::string Read(const std::string& name, std::size_t limit) const;

    // One entry, read block by block. An entry that inflates far beyond what any herd needs is
    // refused, by the size that the directory states and by the bytes that it gives, whatever
    // the directory says.
    class TEntry {
    public:
        TEntry(const TZipArchive& archive, const std::string& name);
        ~TEntry();
        TEntry(const TEntry&) = delete;
        TEntry& operator=(const TEntry&) = delete;

        // Reads up to size bytes into data; 0 at the end.
        std::size_t Read(char* data, std::size_t size);
        // The entry's bytes once uncompressed.
        std::uint64_t Size() const { return FSize; }

    private:
        // Raises the refusal of an entry that inflates beyond FMost.
        [[noreturn]] void RefuseInflated() const;

        zip_file* FFile = nullptr;
        std::uint64_t FSize = 0;
        std::string FName;
        std::uint64_t FMost = 0;
        std::uint64_t FInflated = 0;
    };

private:
    zip* FArchive = nullptr;
};
