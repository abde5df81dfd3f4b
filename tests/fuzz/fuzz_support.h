#pragma once

#include "platform/files.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

// Stops the run with a crash that the fuzzer keeps and a replay reports.
inline void Require(bool holds) {
    if (!holds)
        __builtin_trap();
}

// Whether actual is expected rounded to four decimals: half of 0.0001 from the rounding, and the
// rounding of a long double near expected.
inline bool WithinHalfTenThousandth(long double actual, long double expected) {
    const long double error = actual > expected ? actual - expected : expected - actual;
    const long double magnitude = expected < 0 ? -expected : expected;
    return error <= 0.00005L * (1 + 1e-15L) + magnitude * 1e-18L;
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process for the files a target reads, made once in memory-backed storage when
// there is some, and removed when the process ends.
inline const std::string& FuzzFolder() {
    static const std::string folder = [] {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path(error);
        for (int attempt = 0;; ++attempt) {
            const std::filesystem::path made = base / ("vesk-fuzz-" + std::to_string(getpid()) +
                                                       "-" + std::to_string(attempt));
            if (std::filesystem::create_directory(made, error)) {
                std::filesystem::permissions(made, std::filesystem::perms::owner_all, error);
                return PathText(made);
            }
            if (error || attempt == 1000)
                std::abort();
        }
    }();
    // Registered once the folder's name is made, so that the removal runs before the name goes.
    static const int removal = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(FilePath(FuzzFolder()), ignored);
    });
    static_cast<void>(removal);
    return folder;
}

// Replaces the file at path with exactly the given bytes.
inline void WriteFuzzFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(FilePath(path), std::ios::binary | std::ios::trunc);
    Require(
        static_cast<bool>(file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))));
    file.close();
    Require(!file.fail());
}
