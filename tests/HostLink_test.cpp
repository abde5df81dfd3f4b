/*
 * Checks how the tool links to a host's shared memory block and sends limits through it.
 * LinkHostTest opens the fixed object name, and a link counts only when the object is big enough
 * for the view to map. HostSendTest gives each test a host object of its own name, with a window
 * and sentinel limits, then opens the tool's side of it. A THostSend is built on an open link and
 * writes the offered intake at once. Row fills the next slot, and only Finish sets Ready, posts to
 * the window then held in the block, and leaves the link with a null view and zero handle.
 */
#include "exchange/HostLink.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "host_object.h"
#include "host_send_rows.h"
#include "model/FloatError.h"
#include "tools/host_window.h"

namespace {

// The fixed name the tool opens; the tests that use it never run side by side.
class LinkHostTest : public testing::Test {
protected:
    TSharedMemory FTool;
};

TEST_F(LinkHostTest, AMissingObjectLeavesTheToolStandAlone) {
    // With no object under that name the open leaves Handle at 0, and the tool works unlinked.
    FTool = OpenHostLink();
    EXPECT_EQ(FTool.Handle, 0u);
    EXPECT_FALSE(IsHostLinked(FTool));
}

// Windows gives mappings whole pages, so an object of 64 bytes holds the block there.
#ifndef _WIN32
TEST_F(LinkHostTest, AnObjectSmallerThanTheBlockLeavesTheToolStandAlone) {
    // The object opens, so Handle is set, but 64 bytes cannot hold the block, so View stays null
    // and the link does not count.
    THostObject host("ShareQuindel", 64);
    FTool = OpenHostLink();
    EXPECT_NE(FTool.Handle, 0u);
    EXPECT_EQ(FTool.View, nullptr);
    EXPECT_FALSE(IsHostLinked(FTool));
}
#endif

TEST_F(LinkHostTest, TheHostsObjectLinksTheToolToItsBlock) {
    THostObject host("ShareQuindel", 128);
    host.Block().SetConsumoOfrecido(23.7f);
    FTool = OpenHostLink();
    ASSERT_TRUE(IsHostLinked(FTool));
    // ErrorCode reads 128 here, matching the object's size, and the hand-built link below passes
    // the same value.
    EXPECT_EQ(FTool.ErrorCode, 128);
    EXPECT_EQ(OfferedIntake(FTool), 23.7f);
}

// One row of the table: the float written into the block and the float OfferedIntake must return.
struct TOfferCase {
    float Offered;
    float Taken;
};

class OfferedIntakeTest : public testing::TestWithParam<TOfferCase> {};

TEST_P(OfferedIntakeTest, IsTakenBitForBitExceptWhereNoIntakeCanBe) {
    // The block lives in a plain byte vector and the link is built by hand with handle 1, so no
    // host object is needed. Bits are compared rather than floats, which tells -0.0 from 0.0 and
    // checks the smallest denormal exactly.
    std::vector<unsigned char> bytes(TSharedBlock::Size);
    TSharedBlock(bytes.data()).SetConsumoOfrecido(GetParam().Offered);
    const TSharedMemory shared{1, bytes.data(), 128, nullptr};
    EXPECT_EQ(std::bit_cast<uint32_t>(OfferedIntake(shared)),
              std::bit_cast<uint32_t>(GetParam().Taken));
}

// Zero of either sign, NaN and both infinities become 10.0f. Any other value, even -5 or the
// smallest denormal, comes back unchanged.
INSTANTIATE_TEST_SUITE_P(HostLink, OfferedIntakeTest,
                         testing::Values(TOfferCase{0.0f, 10.0f}, TOfferCase{-0.0f, 10.0f},
                                         TOfferCase{std::numeric_limits<float>::quiet_NaN(), 10.0f},
                                         TOfferCase{std::numeric_limits<float>::infinity(), 10.0f},
                                         TOfferCase{-std::numeric_limits<float>::infinity(), 10.0f},
                                         TOfferCase{0.1f, 0.1f}, TOfferCase{-5.0f, -5.0f},
                                         TOfferCase{std::numeric_limits<float>::denorm_min(),
                                                    std::numeric_limits<float>::denorm_min()}));

// A host's block of its own name and window, and the tool's link to it.
class HostSendTest : public testing::Test {
protected:
    // The name joins the process id and a counter, so each test and each concurrent test process
    // gets its own object. Every slot is preset to -100-i and -200-i, so an unwritten slot 1 shows
    // -101 and -201.
    HostSendTest()
        : FName("vesk-send-" + std::to_string(getpid()) + "-" + std::to_string(++FCounter)),
          FHost(FName, 128) {
        FHost.Block().SetHostWindow(FWindow.Handle());
        for (int i = 0; i < TSharedBlock::SlotCount; ++i) {
            FHost.Block().SetLimitMin(i, -100 - i);
            FHost.Block().SetLimitMax(i, -200 - i);
        }
        // Opened last, once the block holds the window and the sentinels.
        FTool = OpenSharedMemory(false, FName, 128);
    }

    // Shared by every fixture in the process and bumped once per construction.
    static inline int FCounter = 0;
    // FName must stay declared before FHost, because members are built in declaration order and
    // FHost is built from FName.
    std::string FName;
    THostObject FHost;
    THostWindow FWindow;
    TSharedMemory FTool;
};

TEST_F(HostSendTest, WritesTheSlotsOfTheRowsToSendThenReadyThenTheMessage) {
    THostSend send(FTool, 18.25f);
    EXPECT_EQ(FHost.Block().ConsumoOfrecido(), 18.25f);
    for (const TSendRow& row : HostSendRows)
        send.Row(row);
    // Rows alone set neither Ready nor a message; both wait for Finish.
    EXPECT_EQ(FHost.Block().Ready(), 0);
    EXPECT_EQ(FWindow.Receive(), std::nullopt);
    send.Finish();

    const TSharedBlock block = FHost.Block();
    // Slots 1 and 4 keep their sentinels, so their rows wrote nothing.
    const int64_t expected[][2] = {
        {25, 40},    {-101, -201},          {2800, 0}, {0, 100}, {-104, -204},
        {-12500, 1}, {123456789, 999999999}};
    for (int i = 0; i < TSharedBlock::SlotCount; ++i) {
        EXPECT_EQ(block.LimitMin(i), expected[i][0]) << "slot " << i;
        EXPECT_EQ(block.LimitMax(i), expected[i][1]) << "slot " << i;
    }
    EXPECT_EQ(block.Ready(), 1);
    EXPECT_EQ(FWindow.Receive(), (TWindowMessage{4038, 4, 0}));
    // Finish leaves the tool's link with a null view and a zero handle.
    EXPECT_EQ(FTool.View, nullptr);
    EXPECT_EQ(FTool.Handle, 0u);
}

TEST_F(HostSendTest, PostsToTheWindowTheBlockNamesWhenSending) {
    THostSend send(FTool, 10);
    THostWindow laterWindow;
    // The window is read from the block when Finish runs, not when the send is built, so only the
    // later window gets the message.
    FHost.Block().SetHostWindow(laterWindow.Handle());
    send.Finish();
    EXPECT_EQ(laterWindow.Receive(), (TWindowMessage{4038, 4, 0}));
    EXPECT_EQ(FWindow.Receive(), std::nullopt);
}

TEST_F(HostSendTest, AVanishedHostWindowDoesNotStopTheSend) {
    // A window destroyed before the send still lets Finish set Ready and close the link.
    FHost.Block().SetHostWindow(THostWindow().Handle());
    THostSend send(FTool, 10);
    send.Finish();
    EXPECT_EQ(FHost.Block().Ready(), 1);
    EXPECT_EQ(FTool.View, nullptr);
}

TEST_F(HostSendTest, ALimitBeyondSixtyFourBitsStopsBeforeReadyAndTheMessage) {
    THostSend send(FTool, 10);
    // Limits are stored scaled, so 1 and 2 become 10000 and 20000. A row whose flag is false is
    // not converted, so its NaN and 1e300 pass, while 1e30 scaled is far past int64 and throws.
    send.Row({1, 2, true});
    send.Row({std::nan(""), 1e300, false});
    try {
        send.Row({1e30, 3, true});
        FAIL() << "no error";
    } catch (const EInvalidOp& error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
    // The error leaves slot 0 written and slot 2 at its sentinels, Ready at 0, no message, and the
    // link still open.
    const TSharedBlock block = FHost.Block();
    EXPECT_EQ(block.LimitMin(0), 10000);
    EXPECT_EQ(block.LimitMax(0), 20000);
    EXPECT_EQ(block.LimitMin(2), -102);
    EXPECT_EQ(block.LimitMax(2), -202);
    EXPECT_EQ(block.Ready(), 0);
    EXPECT_EQ(FWindow.Receive(), std::nullopt);
    EXPECT_TRUE(IsHostLinked(FTool));
}

TEST_F(HostSendTest, ANonFiniteLimitToSendIsAnInvalidOperation) {
    THostSend send(FTool, 10);
    EXPECT_THROW(send.Row({0, std::numeric_limits<double>::infinity(), true}), EInvalidOp);
    EXPECT_THROW(send.Row({std::nan(""), 0, true}), EInvalidOp);
}

TEST_F(HostSendTest, RowsBeyondTheSeventhAreRefused) {
    THostSend send(FTool, 10);
    // Rows of default values fill every slot, and one more is refused with out_of_range.
    for (int i = 0; i < TSharedBlock::SlotCount; ++i)
        send.Row({});
    EXPECT_THROW(send.Row({1, 1, true}), std::out_of_range);
}

TEST_F(HostSendTest, NothingIsSentOverALinkThatIsNotOpen) {
    TSharedMemory closed;
    // A default TSharedMemory is not open, and after Finish neither is FTool, so both
    // constructions throw logic_error.
    EXPECT_THROW(THostSend(closed, 10), std::logic_error);
    THostSend send(FTool, 10);
    send.Finish();
    EXPECT_THROW(THostSend(FTool, 10), std::logic_error);
}

} // namespace
