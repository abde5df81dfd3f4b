#pragma once

#include <cstdint>

// Window messages between the programs of one user: the host's window is named by a number, its
// handle, which the host writes into the exchange block. On Windows a real window's handle (whose
// handles fit 32 bits); on Linux a datagram socket in the user's runtime folder
// (platform/linux/window_socket.h).

using THwnd = uint32_t;

struct TWindowMessage {
    uint32_t Message = 0;
    uint32_t WParam = 0;
    uint32_t LParam = 0;
    friend bool operator==(const TWindowMessage&, const TWindowMessage&) = default;
};

// Queues the message for the window and returns at once, without waiting for the receiver.
// Returns false when it could not be queued (no such window, its queue full); callers that
// post to a window which may have vanished ignore that.
bool PostMessageA(THwnd window, uint32_t message, uint32_t wParam, uint32_t lParam);
