/*
 * Converts window messages to and from their datagram bytes and builds each window's socket path
 * and address. The word helpers fix the byte order so that both ends agree whatever the host's
 * order is.
 */
#include "platform/linux/window_socket.h"

#include "platform/runtime_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <system_error>

namespace {

// Least significant byte first: 0x01020304 is stored as 04 03 02 01.
void PutWord(unsigned char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint32_t GetWord(const unsigned char* at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(at[i]) << (8 * i);
    return value;
}

} // namespace

TWindowMessage DecodeWindowMessage(const unsigned char* datagram) {
    return {GetWord(datagram), GetWord(datagram + 4), GetWord(datagram + 8)};
}

void EncodeWindowMessage(const TWindowMessage& message, unsigned char* datagram) {
    PutWord(datagram, message.Message);
    PutWord(datagram + 4, message.WParam);
    PutWord(datagram + 8, message.LParam);
}

std::string WindowSocketPath(THwnd window) {
    char name[32];
    std::snprintf(name, sizeof name, "/rumiva-window-%08x", window);
    return RuntimeFolder() + name;
}

sockaddr_un WindowSocketAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit together with its terminating zero, so a path of exactly sizeof sun_path
    // bytes is refused too.
    if (path.size() >= sizeof address.sun_path)
        throw std::system_error(ENAMETOOLONG, std::generic_category(), path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}
