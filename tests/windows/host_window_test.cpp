/*
 * Tests THostWindow against the system's window calls. Its handle must be a live window of the
 * creating thread. Receive must return messages from WM_USER up in the order they were posted,
 * then nothing, even when a message loop or another thread delivered them. The window must also be
 * destroyed together with its object.
 */
#include "tools/host_window.h"

#include <gtest/gtest.h>

#include <thread>
#include <windows.h>

namespace {

// The handle is passed through int32_t, so it is sign-extended to pointer width before it becomes
// an HWND.
HWND Window(const THostWindow& window) {
    return reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<int32_t>(window.Handle())));
}

TEST(HostWindow, IsAWindowOfTheSystem) {
    THostWindow window;
    EXPECT_TRUE(IsWindow(Window(window)));
    EXPECT_EQ(GetWindowThreadProcessId(Window(window), nullptr), GetCurrentThreadId());
}

TEST(HostWindow, TakesThePostedMessagesInOrder) {
    THostWindow window;
    ASSERT_TRUE(::PostMessageA(Window(window), 4038, 4, 0));
    ASSERT_TRUE(::PostMessageA(Window(window), WM_USER, 7, 0xFFFFFFFF));
    EXPECT_EQ(window.Receive(), (TWindowMessage{4038, 4, 0}));
    EXPECT_EQ(window.Receive(), (TWindowMessage{WM_USER, 7, 0xFFFFFFFF}));
    // Both posted messages have been taken, so Receive now returns nullopt instead of waiting.
    EXPECT_EQ(window.Receive(), std::nullopt);
}

// A message loop of the thread, such as Qt's, dispatches the message before Receive looks.
TEST(HostWindow, KeepsWhatTheThreadsMessageLoopDispatched) {
    THostWindow window;
    ASSERT_TRUE(::PostMessageA(Window(window), 4038, 4, 0));
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    EXPECT_EQ(window.Receive(), (TWindowMessage{4038, 4, 0}));
}

TEST(HostWindow, LeavesTheSystemsOwnMessagesAlone) {
    THostWindow window;
    ASSERT_TRUE(::PostMessageA(Window(window), WM_NULL, 0, 0));
    // WM_NULL and WM_USER - 1 mark the two ends of the range below WM_USER, and Receive takes
    // neither.
    ASSERT_TRUE(::PostMessageA(Window(window), WM_USER - 1, 0, 0));
    EXPECT_EQ(window.Receive(), std::nullopt);
}

TEST(HostWindow, AMessageFromAnotherThreadArrives) {
    THostWindow window;
    const HWND handle = Window(window);
    std::thread([handle] { ::PostMessageA(handle, 4038, 4, 0); }).join();
    EXPECT_EQ(window.Receive(), (TWindowMessage{4038, 4, 0}));
}

TEST(HostWindow, TheWindowGoesWithItsObject) {
    HWND handle;
    {
        THostWindow window;
        handle = Window(window);
    }
    EXPECT_FALSE(IsWindow(handle));
}

} // namespace
