/*
 * Checks that PostMessageA delivers a message to a THostWindow by its handle, whether posted from
 * the window's own thread or from another one, and that it fails straight away once that window is
 * gone.
 */
#include "platform/window_message.h"

#include "tools/host_window.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(WindowMessage, ReachesTheWindowOfTheHandle) {
    THostWindow window;
    EXPECT_TRUE(PostMessageA(window.Handle(), 4038, 4, 0x80000001));
    EXPECT_EQ(window.Receive(), (TWindowMessage{4038, 4, 0x80000001}));
}

TEST(WindowMessage, ReachesAWindowOfAnotherThread) {
    THostWindow window;
    const THwnd handle = window.Handle();
    bool posted = false;
    std::thread([&] { posted = PostMessageA(handle, 4038, 4, 0); }).join();
    EXPECT_TRUE(posted);
    EXPECT_EQ(window.Receive(), (TWindowMessage{4038, 4, 0}));
}

TEST(WindowMessage, PostToAMissingWindowFailsAtOnce) {
    THwnd gone = 0;
    {
        const THostWindow window;
        gone = window.Handle();
    }
    EXPECT_FALSE(PostMessageA(gone, 4038, 4, 0));
}

} // namespace
