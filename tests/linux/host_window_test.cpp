/*
 * Tests of THostWindow on Linux. Each test takes a handle of its own from UniqueWindow and binds a
 * THostWindow to it. It then reaches the window either through PostMessageA or through a bare
 * TRawSocket aimed at SocketPath, and checks what Receive gives back. The tests cover which
 * datagrams are taken, one binding per handle, the socket's life alongside its window, a stale
 * socket left behind, senders of another user, descriptors passed along with a message, and a
 * runtime folder that others can enter.
 */
#include "tools/host_window.h"

#include "raw_socket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>

namespace {

// The posted message, once the socket shows it is there.
std::optional<TWindowMessage> Arrived(THostWindow& window) {
    // Waits at most ten seconds (10000 ms) for the descriptor to turn readable. The result of poll
    // is not checked: after a timeout Receive is called all the same, and the test's comparison
    // reports the miss.
    pollfd watch{window.Descriptor(), POLLIN, 0};
    poll(&watch, 1, 10000);
    return window.Receive();
}

TEST(WindowSocket, TakesAPostedMessage) {
    const THwnd handle = UniqueWindow();
    THostWindow window(handle);
    EXPECT_TRUE(PostMessageA(handle, 4038, 4, 0));
    EXPECT_EQ(Arrived(window), (TWindowMessage{4038, 4, 0}));
    // One post yields exactly one message; a second read finds nothing queued.
    EXPECT_EQ(window.Receive(), std::nullopt);
}

TEST(WindowSocket, DatagramsOfAnotherLengthAreDropped) {
    const THwnd handle = UniqueWindow();
    THostWindow window(handle);
    const std::string name = SocketPath(handle);
    TRawSocket sender;
    // Only the 12-byte send below may come through; the 13, 11 and 0-byte datagrams go first so
    // that, if any were queued, the first Receive would return it instead.
    const std::array<unsigned char, 13> bytes = {7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0, 1};
    sender.Send(name, bytes.data(), 13);
    sender.Send(name, bytes.data(), 11);
    sender.Send(name, bytes.data(), 0);
    sender.Send(name, bytes.data(), 12);
    EXPECT_EQ(window.Receive(), (TWindowMessage{7, 8, 9}));
    EXPECT_EQ(window.Receive(), std::nullopt);
}

TEST(WindowSocket, AWindowSocketIsBoundOnce) {
    const THwnd handle = UniqueWindow();
    THostWindow window(handle);
    // While the first window lives, a second one of the same handle must throw rather than take
    // over its socket.
    EXPECT_THROW(THostWindow{handle}, std::system_error);
}

TEST(WindowSocket, SocketIsFreedWithItsWindow) {
    const THwnd handle = UniqueWindow();
    {
        THostWindow window(handle);
        struct stat status;
        ASSERT_EQ(stat(WindowSocketPath(handle).c_str(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        // The test helper and the layer must name the same path, or the raw-socket tests would
        // send where no window listens.
        EXPECT_EQ(WindowSocketPath(handle), SocketPath(handle));
    }
    // Destroying the window removes its socket file, so a window of the same handle can bind again
    // below.
    EXPECT_NE(access(WindowSocketPath(handle).c_str(), F_OK), 0);
    THostWindow again(handle);
    EXPECT_TRUE(PostMessageA(handle, 1, 0, 0));
}

// A window that was killed leaves its socket; the next window of that handle takes its place.
TEST(WindowSocket, ASocketLeftBehindIsReplaced) {
    const THwnd handle = UniqueWindow();
    {
        TRawSocket killed;
        // The raw socket closes without unlinking its file, leaving the path as a killed window
        // would; the new window must replace it rather than fail to bind.
        killed.Bind(SocketPath(handle));
    }
    THostWindow window(handle);
    EXPECT_TRUE(PostMessageA(handle, 4038, 4, 0));
    EXPECT_EQ(window.Receive(), (TWindowMessage{4038, 4, 0}));
}

// The socket's folder keeps other users out; this one got hold of a socket connected to it.
TEST(WindowSocket, DatagramsOfAnotherUserAreDropped) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can send as another user";
    const THwnd handle = UniqueWindow();
    THostWindow window(handle);
    TRawSocket sender;
    // Connected while still root, since the runtime folder would keep user 65534 from reaching the
    // path.
    sender.Connect(SocketPath(handle));
    const std::array<unsigned char, 12> bytes = {0xC6, 0x0F, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0};
    // The child drops its group before its user, since after setuid it could no longer change
    // group, and exits 0 only when the send also succeeded.
    const pid_t child = fork();
    if (child == 0)
        _exit(setgid(65534) == 0 && setuid(65534) == 0 && sender.Send(bytes.data(), 12) == 12 ? 0
                                                                                              : 1);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other user sent nothing";
    EXPECT_EQ(window.Receive(), std::nullopt);
    // The same connected socket, sending from root, is accepted, so the earlier drop came from who
    // sent.
    EXPECT_EQ(sender.Send(bytes.data(), 12), 12);
    EXPECT_EQ(window.Receive(), (TWindowMessage{4038, 4, 0}));
}

// The iterator's own descriptor of /proc/self/fd is counted in both counts, so it cancels out.
long OpenDescriptors() {
    long count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// A sender cannot fill the receiving process with descriptors passed along with a message.
TEST(WindowSocket, DescriptorsSentAlongAreNotKept) {
    const THwnd handle = UniqueWindow();
    THostWindow window(handle);
    TRawSocket sender;
    sender.Connect(SocketPath(handle));
    const long before = OpenDescriptors();
    std::array<unsigned char, 12> bytes = {0xC6, 0x0F, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0};
    iovec part{bytes.data(), bytes.size()};
    // Eight copies of descriptor 0 go in an SCM_RIGHTS control message; keeping them would add
    // eight descriptors to this process.
    int passed[8];
    std::fill(std::begin(passed), std::end(passed), 0);
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof passed)] = {};
    msghdr header{};
    header.msg_iov = &part;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    cmsghdr* rights = CMSG_FIRSTHDR(&header);
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    rights->cmsg_len = CMSG_LEN(sizeof passed);
    std::memcpy(CMSG_DATA(rights), passed, sizeof passed);
    ASSERT_EQ(sendmsg(sender.Descriptor(), &header, 0), 12);
    EXPECT_EQ(window.Receive(), (TWindowMessage{4038, 4, 0}));
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(WindowSocket, NothingIsBoundInARefusedRuntimeFolder) {
    const std::string folder = RuntimeFolder();
    chmod(folder.c_str(), 0755);
    bool bound = true;
    try {
        THostWindow window(UniqueWindow());
    } catch (const std::system_error&) {
        bound = false;
    }
    // The folder's mode is restored before the check, so a failure does not leave it open for the
    // tests that follow.
    chmod(folder.c_str(), 0700);
    EXPECT_FALSE(bound);
}

} // namespace
