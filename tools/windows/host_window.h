#pragma once

#include "platform/window_message.h"

#include <deque>
#include <optional>

// The host's end of its window: a window of the calling thread that keeps the messages posted to
// it in the range that programs post to each other (from WM_USER on), whether Receive takes them
// from the thread's queue or the thread's message loop dispatches them first.
class THostWindow {
public:
    // Raises std::system_error when the system refuses the window.
    THostWindow();
    ~THostWindow();
    THostWindow(const THostWindow&) = delete;
    THostWindow& operator=(const THostWindow&) = delete;

    // The window's handle in the 32 bits that are significant of it.
    THwnd Handle() const { return FHandle; }
    // Takes one waiting message without blocking; nothing when none waits.
    std::optional<TWindowMessage> Receive();

    // The window procedure's record of one message.
    void Arrived(const TWindowMessage& message) { FArrived.push_back(message); }

private:
    void* FWindow = nullptr;
    THwnd FHandle = 0;
    std::deque<TWindowMessage> FArrived;
};
