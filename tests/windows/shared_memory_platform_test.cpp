/*
 * Checks TSharedMapping against the Win32 calls that a host in another language uses. Each side
 * opens what the other made and sees its bytes. The name lasts while any handle is open. The
 * handle is not inheritable and is closed with its object. An object of another kind under the
 * name makes both opening and creating fail.
 */
#include "platform/shared_memory.h"

#include "shared_memory_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <windows.h>

namespace {

HANDLE Handle(const TSharedMapping& mapping) {
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(mapping.Handle()));
}

// What a host in another language does: the paging file's mapping of the name, made and mapped
// with the system's own calls.
TEST_F(SharedMappingTest, OpensTheMappingAHostMadeWithTheSystemsCalls) {
    // INVALID_HANDLE_VALUE backs the mapping with the paging file; both sides then map the same
    // 128 bytes.
    const HANDLE host =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 128, FName.c_str());
    ASSERT_NE(host, nullptr);
    auto* hostView = static_cast<unsigned char*>(MapViewOfFile(host, FILE_MAP_WRITE, 0, 0, 128));
    ASSERT_NE(hostView, nullptr);
    hostView[3] = 0x42;
    {
        TSharedMapping tool(false, FName, 128);
        tool.Map(128);
        EXPECT_EQ(static_cast<unsigned char*>(tool.View())[3], 0x42);
        // The last byte is written here and read through the host's view after the tool's object
        // is gone, because the host's handle keeps the mapping alive.
        static_cast<unsigned char*>(tool.View())[127] = 0x24;
    }
    EXPECT_EQ(hostView[127], 0x24);
    UnmapViewOfFile(hostView);
    CloseHandle(host);
}

TEST_F(SharedMappingTest, AHostOpensTheMappingWithTheSystemsCalls) {
    TSharedMapping created(true, FName, 16);
    const HANDLE host = OpenFileMappingA(FILE_MAP_READ, FALSE, FName.c_str());
    EXPECT_NE(host, nullptr);
    CloseHandle(host);
}

TEST_F(SharedMappingTest, TheNameGoesWithTheLastHandle) {
    auto first = std::make_unique<TSharedMapping>(true, FName, 16);
    auto second = std::make_unique<TSharedMapping>(false, FName, 16);
    first.reset();
    // Only first has been released; second still holds a handle, so opening the name succeeds with
    // no error.
    EXPECT_EQ(ErrorOf([&] { TSharedMapping(false, FName, 16); }), 0);
    second.reset();
    EXPECT_EQ(ErrorOf([&] { TSharedMapping(false, FName, 16); }), SharedMemoryNotFound);
}

TEST_F(SharedMappingTest, TheHandleIsNotInheritedAndGoesWithTheMapping) {
    auto mapping = std::make_unique<TSharedMapping>(true, FName, 16);
    mapping->Map(16);
    const HANDLE handle = Handle(*mapping);
    DWORD flags = 0;
    ASSERT_TRUE(GetHandleInformation(handle, &flags));
    EXPECT_EQ(flags & HANDLE_FLAG_INHERIT, 0u) << "started programs inherit it";
    mapping.reset();
    // Destroying the object closed the handle, so GetHandleInformation now fails on it.
    EXPECT_FALSE(GetHandleInformation(handle, &flags));
}

TEST_F(SharedMappingTest, AnObjectOfAnotherKindUnderTheNameIsNoMapping) {
    const HANDLE event = CreateEventA(nullptr, FALSE, FALSE, FName.c_str());
    ASSERT_NE(event, nullptr);
    EXPECT_NE(ErrorOf([&] { TSharedMapping(false, FName, 16); }), 0);
    EXPECT_NE(ErrorOf([&] { TSharedMapping(true, FName, 16); }), 0);
    CloseHandle(event);
}

} // namespace
