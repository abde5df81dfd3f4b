/*
 * Tests TSharedMapping, which creates or opens a named shared memory object and maps views of it.
 * The fixture gives each test a name of its own and removes the object at the end. Errors arrive
 * as std::system_error and are compared by code through ErrorOf.
 */
#include "platform/shared_memory.h"

#include "shared_memory_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST_F(SharedMappingTest, CreateMakesAZeroedObjectOfTheSize) {
    TSharedMapping created(true, FName, 128);
    EXPECT_TRUE(created.Created());
    EXPECT_NE(created.Handle(), 0u);
    created.Map(128);
    ASSERT_NE(created.View(), nullptr);
    EXPECT_EQ(created.Size(), 128u);
    EXPECT_EQ(static_cast<unsigned char*>(created.View())[127], 0);
    // A 128-byte object cannot give a view of 3 × 4096 bytes: the size it was created with limits
    // later views.
    EXPECT_EQ(ErrorOf([&] { created.Map(BeyondSmallObjects); }), SharedMemoryTooSmall);
}

TEST_F(SharedMappingTest, CreateOfAnExistingObjectOpensItAndKeepsItsSize) {
    TSharedMapping first(true, FName, 64);
    // Creating a name that exists opens it instead. Created is false and the size stays 64, so a
    // view of the larger size fails and leaves View null.
    TSharedMapping second(true, FName, BeyondSmallObjects);
    EXPECT_FALSE(second.Created());
    EXPECT_EQ(ErrorOf([&] { second.Map(BeyondSmallObjects); }), SharedMemoryTooSmall);
    EXPECT_EQ(second.View(), nullptr);
    second.Map(64);
    EXPECT_NE(second.View(), nullptr);
}

TEST_F(SharedMappingTest, NothingToOpenOrCreateIsAnError) {
    EXPECT_EQ(ErrorOf([&] { TSharedMapping(false, FName, 16); }), SharedMemoryNotFound);
    // A zero size fails before anything is made, so the next open still finds nothing.
    EXPECT_EQ(ErrorOf([&] { TSharedMapping(true, FName, 0); }), SharedMemoryInvalid);
    EXPECT_EQ(ErrorOf([&] { TSharedMapping(false, FName, 16); }), SharedMemoryNotFound);
    EXPECT_EQ(ErrorOf([&] { TSharedMapping(true, "", 16); }), SharedMemoryInvalid);
    EXPECT_EQ(ErrorOf([&] { TSharedMapping(true, std::string(1, '\0'), 16); }),
              SharedMemoryInvalid);
    TSharedMapping created(true, FName, 16);
    EXPECT_EQ(ErrorOf([&] { created.Map(0); }), SharedMemoryInvalid);
}

TEST_F(SharedMappingTest, ViewsOfTwoOpeningsShareTheBytes) {
    TSharedMapping writer(true, FName, 128);
    TSharedMapping reader(false, FName, 128);
    writer.Map(128);
    reader.Map(128);
    static_cast<unsigned char*>(writer.View())[127] = 0x5A;
    EXPECT_EQ(static_cast<unsigned char*>(reader.View())[127], 0x5A);
}

TEST_F(SharedMappingTest, TheNameEndsAtItsFirstZeroCharacter) {
    // The name holds a zero byte, so the object is made under FName alone. Opening FName finds it,
    // and the fixture's removal by FName covers it.
    TSharedMapping created(true, FName + std::string("\0rest", 5), 16);
    EXPECT_EQ(ErrorOf([&] { TSharedMapping(false, FName, 16); }), 0);
}

TEST_F(SharedMappingTest, AViewOutlivesAnEarlierOne) {
    TSharedMapping mapping(true, FName, 64);
    // Map may be called again. After the second call View gives a 64-byte view, and writes through
    // it reach another opening.
    mapping.Map(16);
    mapping.Map(64);
    static_cast<unsigned char*>(mapping.View())[63] = 9;
    TSharedMapping other(false, FName, 64);
    other.Map(64);
    EXPECT_EQ(static_cast<unsigned char*>(other.View())[63], 9);
}

} // namespace
