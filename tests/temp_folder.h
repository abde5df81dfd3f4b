#pragma once

#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

// A new folder of the user's alone under the tests' temporary directory, named after prefix, this
// process and a counter; empty when it cannot be made.
inline std::string NewTestFolder(const std::string& prefix) {
    static int counter = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::filesystem::path path =
            FilePath(testing::TempDir() + prefix + "_" + std::to_string(getpid()) + "_" +
                     std::to_string(++counter));
        std::error_code error;
        if (std::filesystem::create_directory(path, error)) {
            std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
            return error ? std::string() : PathText(path);
        }
        if (error)
            return {};
    }
    return {};
}

// A new folder under the tests' temporary directory, removed with its contents at the end.
class TTempFolder {
public:
    explicit TTempFolder(const std::string& prefix) : FPath(NewTestFolder(prefix)) {
        EXPECT_FALSE(FPath.empty()) << "no temporary folder";
    }
    ~TTempFolder() {
        if (FPath.empty())
            return;
        std::error_code ignored;
        std::filesystem::permissions(FilePath(FPath), std::filesystem::perms::all, ignored);
        std::filesystem::remove_all(FilePath(FPath), ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::string& Path() const { return FPath; }
    long Entries() const {
        return std::distance(std::filesystem::directory_iterator(FilePath(FPath)),
                             std::filesystem::directory_iterator());
    }

private:
    std::string FPath;
};

inline void StoreFile(const std::string& path, const std::string& bytes) {
    std::ofstream(FilePath(path), std::ios::binary) << bytes;
}

inline std::string FileContents(const std::string& path) {
    std::ifstream file(FilePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
