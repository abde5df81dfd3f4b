#pragma once

#include "platform/window_message.h"

#include <cstddef>
#include <string>
#include <sys/un.h>

// The window of a handle H on Linux: the datagram socket "rumiva-window-" + H as 8 lowercase
// hexadecimal digits in the user's runtime folder. A message is one datagram of 12 bytes: message
// number, first and second parameter, each 32-bit little-endian.

inline constexpr std::size_t WindowMessageSize = 12;

// The message that the first WindowMessageSize bytes of a datagram hold.
TWindowMessage DecodeWindowMessage(const unsigned char* datagram);
// The datagram of a message.
void EncodeWindowMessage(const TWindowMessage& message, unsigned char* datagram);

// The path of the window's socket. Raises std::system_error when the runtime folder is refused.
std::string WindowSocketPath(THwnd window);
// The socket address of a path; std::system_error when the path is too long for a socket.
sockaddr_un WindowSocketAddress(const std::string& path);
