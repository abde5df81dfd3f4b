/*
 * Checks the byte layout of TSharedBlock and the outcomes of OpenSharedMemory. The block tests lay
 * a TSharedBlock over a plain byte array, compare what each setter writes with its little-endian
 * encoding, and check that out-of-range slot indexes throw. The shared-memory tests use a fixture
 * that gives each test its own object name, keeps each opened TSharedMemory alive until the test
 * ends, and removes the mapping afterwards. ErrorCode is checked to carry the requested size on
 * success and a status constant otherwise.
 */
#include "exchange/UProcs02.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

TEST(SharedBlock, FieldsLieAtTheirOffsetsLittleEndian) {
    // One byte in, so that no field is aligned.
    std::array<unsigned char, TSharedBlock::Size + 1> bytes;
    // Bytes the block never writes keep 0xAA, so bytes[0] and reserved bytes 9 to 15 show that no
    // setter writes outside its field.
    bytes.fill(0xAA);
    TSharedBlock block(bytes.data() + 1);
    block.SetHostWindow(0x01020304);
    block.SetConsumoOfrecido(12.5f);
    block.SetReady(1);
    for (int i = 0; i < TSharedBlock::SlotCount; ++i) {
        block.SetLimitMin(i, 0x1000 + i);
        block.SetLimitMax(i, -2 - i);
    }
    const unsigned char* at = bytes.data() + 1;
    EXPECT_EQ(bytes[0], 0xAA);
    EXPECT_EQ((std::array<unsigned char, 4>{at[0], at[1], at[2], at[3]}),
              (std::array<unsigned char, 4>{4, 3, 2, 1}));
    // 12.5f is 0x41480000 in IEEE 754 single precision, so it is stored little-endian as 00 00 48
    // 41.
    EXPECT_EQ((std::array<unsigned char, 4>{at[4], at[5], at[6], at[7]}),
              (std::array<unsigned char, 4>{0, 0, 0x48, 0x41}));
    EXPECT_EQ(at[8], 1);
    for (int reserved = 9; reserved < 16; ++reserved)
        EXPECT_EQ(at[reserved], 0xAA) << "reserved byte " << reserved;
    for (int i = 0; i < TSharedBlock::SlotCount; ++i) {
        // Each slot takes 16 bytes from offset 16: an 8-byte minimum, then an 8-byte maximum 8
        // bytes later. Slot 2's fields start at 48 and 56.
        const unsigned char* min = at + 16 + 16 * i;
        const unsigned char* max = at + 24 + 16 * i;
        // 0x1000 + i gives low byte i and second byte 0x10, so slot 3 stores 03 10 00 00 00 00 00
        // 00.
        EXPECT_EQ(min[0], 0x00 + i);
        EXPECT_EQ(min[1], 0x10);
        for (int b = 2; b < 8; ++b)
            EXPECT_EQ(min[b], 0);
        // In two's complement, -2 - i is 0xFE - i followed by seven 0xFF bytes, so slot 0 stores
        // FE FF FF FF FF FF FF FF.
        EXPECT_EQ(max[0], 0xFE - i);
        for (int b = 1; b < 8; ++b)
            EXPECT_EQ(max[b], 0xFF);
        EXPECT_EQ(block.LimitMin(i), 0x1000 + i);
        EXPECT_EQ(block.LimitMax(i), -2 - i);
    }
    EXPECT_EQ(block.HostWindow(), 0x01020304u);
    EXPECT_EQ(block.ConsumoOfrecido(), 12.5f);
    EXPECT_EQ(block.Ready(), 1);
}

TEST(SharedBlock, SlotsBeyondTheSeventhAreRefused) {
    std::array<unsigned char, TSharedBlock::Size> bytes{};
    TSharedBlock block(bytes.data());
    // Index 7 and index -1 both throw std::out_of_range, through the setters and the getter alike.
    EXPECT_THROW(block.SetLimitMin(7, 1), std::out_of_range);
    EXPECT_THROW(block.SetLimitMax(-1, 1), std::out_of_range);
    EXPECT_THROW(block.LimitMax(7), std::out_of_range);
}

// Objects of their own per test, so that test programs can run side by side.
class OpenSharedMemoryTest : public testing::Test {
protected:
    OpenSharedMemoryTest() {
        // The process id keeps separate test programs apart, and the counter keeps the tests
        // within one program apart.
        static int counter = 0;
        FName = "vesk-up-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    }
    ~OpenSharedMemoryTest() override { RemoveSharedMapping(FName); }
    // The result stays open until the test ends.
    const TSharedMemory& Open(bool create, std::string_view name, int32_t size) {
        // A deque keeps references to earlier elements valid when emplace_back adds one, so
        // references returned by earlier calls stay usable.
        return FOpened.emplace_back(OpenSharedMemory(create, name, size));
    }

    std::string FName;
    std::deque<TSharedMemory> FOpened;
};

TEST_F(OpenSharedMemoryTest, CreateOfANewObjectGivesAViewAndTheSize) {
    const TSharedMemory& shared = Open(true, FName, 128);
    EXPECT_NE(shared.Handle, 0u);
    EXPECT_NE(shared.View, nullptr);
    // On success ErrorCode carries the requested size, here 128.
    EXPECT_EQ(shared.ErrorCode, 128);
}

TEST_F(OpenSharedMemoryTest, CreateOfAnExistingObjectReportsAlreadyExists) {
    const TSharedMemory& first = Open(true, FName, 128);
    const TSharedMemory& second = Open(true, FName, 128);
    EXPECT_NE(second.Handle, 0u);
    ASSERT_NE(second.View, nullptr);
    // Creating an object that already exists still gives a handle and a view, with
    // SharedMemoryExists in place of the size.
    EXPECT_EQ(second.ErrorCode, SharedMemoryExists);
    // A write through the first view shows through the second, so both views map the same memory.
    static_cast<unsigned char*>(first.View)[100] = 7;
    EXPECT_EQ(static_cast<unsigned char*>(second.View)[100], 7);
}

TEST_F(OpenSharedMemoryTest, OpenOfAnExistingObjectGivesAViewAndTheSize) {
    Open(true, FName, 128);
    const TSharedMemory& shared = Open(false, FName, 128);
    EXPECT_NE(shared.Handle, 0u);
    EXPECT_NE(shared.View, nullptr);
    EXPECT_EQ(shared.ErrorCode, 128);
}

TEST_F(OpenSharedMemoryTest, OpenOfAMissingObjectGivesNothingAndNotFound) {
    const TSharedMemory& shared = Open(false, FName, 128);
    // A missing object gives a zero handle and a null view.
    EXPECT_EQ(shared.Handle, 0u);
    EXPECT_EQ(shared.View, nullptr);
    EXPECT_EQ(shared.ErrorCode, SharedMemoryNotFound);
}

// Beyond the file on Linux, beyond its page on Windows, which gives mappings whole pages.
TEST_F(OpenSharedMemoryTest, OpenOfASmallerObjectGivesAHandleWithoutView) {
    Open(true, FName, 64);
    // The object is created with 64 bytes and opened asking for 12288. The handle opens but the
    // mapping fails, and this is reported as SharedMemoryTooSmall.
    const TSharedMemory& shared = Open(false, FName, 3 * 4096);
    EXPECT_NE(shared.Handle, 0u);
    EXPECT_EQ(shared.View, nullptr);
    EXPECT_EQ(shared.ErrorCode, SharedMemoryTooSmall);
}

TEST_F(OpenSharedMemoryTest, OnlyTheFirstTwentyCharactersNameTheObject) {
    // "vesk-up-" is 8 characters, and at most five pid digits plus "-twenty" add at most 12 more.
    // The name therefore reaches at most 20 characters, and resize pads a shorter one with 'x' to
    // exactly 20.
    FName = "vesk-up-" + std::to_string(getpid() % 100000) + "-twenty";
    FName.resize(20, 'x');
    Open(true, FName + "-beyond", 16);
    // The two suffixes differ only after the twentieth character, yet the open still finds the
    // object created under the other suffix.
    EXPECT_NE(Open(false, FName + "-other", 16).View, nullptr);
}

TEST_F(OpenSharedMemoryTest, ANameCarriesItsOwnZeroCharacter) {
    // A name created with a trailing zero character and the same name opened without it reach the
    // same object.
    Open(true, FName + std::string(1, '\0'), 16);
    EXPECT_NE(Open(false, FName, 16).View, nullptr);
}

} // namespace
