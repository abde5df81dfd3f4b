#pragma once

#include "platform/shared_memory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <system_error>
#include <unistd.h>

// The error code that step raised as std::system_error; 0 when it raised nothing.
inline int ErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::system_error& error) {
        return error.code().value();
    }
    return 0;
}

// A view beyond every object of 64 bytes: beyond the file on Linux, beyond its page on Windows,
// which gives mappings whole pages.
inline constexpr size_t BeyondSmallObjects = 3 * 4096;

// Objects of their own per test, so that test programs can run side by side.
class SharedMappingTest : public testing::Test {
protected:
    SharedMappingTest() {
        static int counter = 0;
        FName = "vesk-shm-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    }
    ~SharedMappingTest() override { RemoveSharedMapping(FName); }

    std::string FName;
};
