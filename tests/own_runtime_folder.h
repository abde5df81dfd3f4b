#pragma once

#ifdef _WIN32

// Windows keeps the names of the host exchange in the user's session, where the tests that use the
// same name take turns: a test process has no runtime folder to make.
class TOwnRuntimeFolder {};

#else

#include "environment.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// A runtime folder of this test process alone, named by XDG_RUNTIME_DIR for it and the programs
// it starts, so that the host exchange's names of two test runs never meet. Removed at the end.
// The child that runs a death test keeps its parent's folder, since it ends without removing it.
class TOwnRuntimeFolder {
public:
    TOwnRuntimeFolder() {
        if (!GTEST_FLAG_GET(internal_run_death_test).empty())
            return;
        FPath = NewTestFolder("vesk-runtime");
        if (FPath.empty()) {
            std::perror("no runtime folder for the tests");
            std::exit(2);
        }
        SetVariable("XDG_RUNTIME_DIR", FPath);
    }
    ~TOwnRuntimeFolder() {
        if (FPath.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TOwnRuntimeFolder(const TOwnRuntimeFolder&) = delete;
    TOwnRuntimeFolder& operator=(const TOwnRuntimeFolder&) = delete;

private:
    std::string FPath;
};

#endif
