/*
 * Posts one message to a window by sending its 12-byte datagram from a fresh nonblocking socket.
 * It gives false when the path cannot be formed, the socket cannot be made or the datagram is not
 * sent whole.
 */
#include "platform/window_message.h"

#include "platform/linux/window_socket.h"

#include <array>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

bool PostMessageA(THwnd window, uint32_t message, uint32_t wParam, uint32_t lParam) {
    sockaddr_un address;
    try {
        address = WindowSocketAddress(WindowSocketPath(window));
    } catch (const std::system_error&) {
        return false;
    }
    const int descriptor = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return false;
    std::array<unsigned char, WindowMessageSize> datagram;
    EncodeWindowMessage({message, wParam, lParam}, datagram.data());
    const ssize_t sent =
        sendto(descriptor, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
               reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(descriptor);
    // A short or failed send counts as not posted.
    return sent == static_cast<ssize_t>(datagram.size());
}
