/*
 * Runs the built vesk-host and a test peer as real processes and checks what the host prints, its
 * exit code and what it leaves in the runtime folder. RunProgram spawns a program with its
 * standard output on a pipe, reads until every writer has closed it, waits for the program, and
 * then reaps any descendants the test adopted as subreaper, failing on any one that a signal
 * ended. The VeskHost tests vary the host's options and the peer's behaviour, which the peer's
 * last argument names. The BadExchange cases first plant a fault in the runtime folder named by
 * XDG_RUNTIME_DIR, then run the peer alone or under the host. They check that the watched file
 * changed only when the run succeeded, and that no name was added to or removed from the folder.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "exchange/UProcs02.h"
#include "platform/runtime_folder.h"
#include "run_unprivileged.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct TRun {
    // Stays -1 when the pipe or the spawn fails, because no waitpid fills it in then.
    int Status = -1;
    std::string Output;

    // The host's exit code, -1 when a signal ended it.
    int ExitCode() const { return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1; }
};

// Waits for the programs the host started and left running; each must end by itself, so that
// one that crashes, or stops on a sanitizer's report, fails the test.
void ExpectStartedProgramsEndedCleanly() {
    int status = 0;
    // waitpid(-1) takes any child, adopted ones included, and returns -1 once none remain, which
    // ends the loop.
    for (pid_t program; (program = waitpid(-1, &status, 0)) > 0;)
        EXPECT_TRUE(WIFEXITED(status)) << "program " << program << " ended by signal "
                                       << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Runs the program and collects its standard output. The test adopts what the program leaves
// running, to see how it ends.
TRun RunProgram(std::vector<std::string> arguments) {
    // As subreaper, the test becomes the parent of any program orphaned below it, so
    // ExpectStartedProgramsEndedCleanly can wait for it.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made on descriptor 1 has no close-on-exec flag, so only standard output reaches the
    // child, and the pipe's own ends close at exec.
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or read would never see end of file.
    close(output[1]);
    TRun run;
    char buffer[4096];
    // Reading goes on until every process holding the write end has closed it, descendants that
    // inherited standard output included.
    for (ssize_t got; error == 0 && (got = read(output[0], buffer, sizeof buffer)) > 0;)
        run.Output.append(buffer, static_cast<size_t>(got));
    close(output[0]);
    if (error == 0)
        waitpid(child, &run.Status, 0);
    // Descendants are reaped even when the spawn failed, so none outlives this call.
    ExpectStartedProgramsEndedCleanly();
    return run;
}

// vesk-host, with the test peer as its program when the arguments name it.
TRun RunHost(std::vector<std::string> arguments) {
    // The host's path becomes argv[0]; the peer and its mode, when given, follow as the host's own
    // arguments.
    arguments.insert(arguments.begin(), VESK_BINARY_DIR "/vesk-host");
    return RunProgram(std::move(arguments));
}

const std::string Peer = VESK_BINARY_DIR "/tests/host_peer";

std::string Window() {
    // Shifts the pid left eight bits and sets the lowest bit: pid 1000 gives 256001, so two test
    // processes never name the same window.
    return std::to_string((getpid() << 8) | 1);
}

std::string ObjectPath() {
    return RuntimeFolder() + "/ShareQuindel";
}

bool ObjectExists() {
    return access(ObjectPath().c_str(), F_OK) == 0;
}

// The host leaves neither its object nor its window's socket behind.
bool NothingLeftBehind() {
    // The runtime folder must be wholly empty, which also covers the window's socket and not just
    // ShareQuindel.
    return fs::is_empty(RuntimeFolder());
}

TEST(VeskHost, PrintsTheBlockTheToolSent) {
    const TRun run =
        RunHost({"--offer", "12.5", "--window", Window(), "--timeout", "60", Peer, "send"});
    EXPECT_EQ(run.ExitCode(), 0);
    // Each Limits row shows two values with four decimals; the expected text pins how the host
    // formats what the peer sent.
    EXPECT_EQ(run.Output, "Ready: 1\n"
                          "ConsumoOfrecido: 12.5\n"
                          "Limits[0]: 0.0025 0.0040\n"
                          "Limits[1]: 0.0000 0.0000\n"
                          "Limits[2]: 0.2800 0.0000\n"
                          "Limits[3]: 0.0000 0.0100\n"
                          "Limits[4]: 0.0000 0.0000\n"
                          "Limits[5]: -1.2500 0.0001\n"
                          "Limits[6]: 12345.6789 99999.9999\n");
    EXPECT_TRUE(NothingLeftBehind());
}

// The host is given an offer of 0, and the output is expected to report 10 for it.
TEST(VeskHost, AnOfferOfZeroComesBackAsTen) {
    const TRun run = RunHost({"--offer", "0", Peer, "send"});
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_NE(run.Output.find("ConsumoOfrecido: 10\n"), std::string::npos) << run.Output;
}

// A peer that quits without sending makes the host exit 1, print nothing and remove what it
// created.
TEST(VeskHost, AProgramEndingWithoutTheMessageFails) {
    const TRun run = RunHost({Peer, "quit"});
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_EQ(run.Output, "");
    EXPECT_TRUE(NothingLeftBehind());
}

TEST(VeskHost, TimeRunningOutFails) {
    const TRun run = RunHost({"--timeout", "0.2", Peer, "idle"});
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_FALSE(ObjectExists());
}

// The peer sends SIGTERM to the host; the host must die by that same signal and still leave the
// folder empty.
TEST(VeskHost, ATerminationSignalRemovesTheObjectFirst) {
    const TRun run = RunHost({Peer, "term-host"});
    ASSERT_TRUE(WIFSIGNALED(run.Status));
    EXPECT_EQ(WTERMSIG(run.Status), SIGTERM);
    EXPECT_TRUE(NothingLeftBehind());
}

// Exit 2 marks a run the host refuses or cannot start, here a missing program; the object must not
// exist afterwards.
TEST(VeskHost, AProgramThatCannotStartFails) {
    const TRun run = RunHost({VESK_BINARY_DIR "/tests/no-such-program"});
    EXPECT_EQ(run.ExitCode(), 2);
    EXPECT_FALSE(ObjectExists());
}

TEST(VeskHost, AnObjectOfAnotherHostIsLeftAlone) {
    // Creates ShareQuindel first, so the host finds the name taken; it must exit 2 and leave the
    // object, which the test then removes itself.
    const TSharedMemory other = OpenSharedMemory(true, "ShareQuindel", 128);
    const TRun run = RunHost({Peer, "quit"});
    EXPECT_EQ(run.ExitCode(), 2);
    EXPECT_TRUE(ObjectExists());
    RemoveSharedMapping("ShareQuindel");
}

// Covers a missing value, a value that is not a number, negative and non-finite timeouts and an
// unknown option; each must exit 2 before any object is made.
TEST(VeskHost, BadOptionsAreRefused) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--offer"},
                                                      {"--offer", "x"},
                                                      {"--window", "-1"},
                                                      {"--timeout", "-1"},
                                                      {"--timeout", "inf"},
                                                      {"--timeout", "nan"},
                                                      {"--colour", "red"}}) {
        const TRun run = RunHost(arguments);
        EXPECT_EQ(run.ExitCode(), 2) << arguments[0];
    }
    EXPECT_FALSE(ObjectExists());
}

// What stands in the runtime folder when the tool or the host starts.
enum class TExchangeFault {
    // A host block of the user's own, the one case where the send must succeed.
    None,
    Symlink,
    OtherUsersObject,
    Folder,
    ShortObject,
    // A valid object, but the runtime folder is given mode 0755.
    OpenRuntimeFolder,
    OpenEmptyRuntimeFolder,
    // Nothing is planted; the peer sends the host a datagram, and that case runs only as root.
    OtherUsersDatagram
};

struct TExchangeCase {
    const char* Label;
    TExchangeFault Fault;
    // argv for RunProgram: the peer alone, or the host with the peer after it.
    std::vector<std::string> Program; // run with the fault in place
    // Expected exit code; the case's own comment gives 3 as the peer's code when it runs alone and
    // refuses.
    int Exit;
    const char* Output;
};

void PrintTo(const TExchangeCase& c, std::ostream* os) {
    *os << c.Label;
}

// A host's block offering 12.5, its slots filled with a pattern that a send would overwrite.
std::string HostBlock() {
    // Fills every byte with 0x11, so any write the tool makes to the slots changes the file's
    // contents.
    std::string block(TSharedBlock::Size, '\x11');
    TSharedBlock(block.data()).SetHostWindow(0);
    TSharedBlock(block.data()).SetConsumoOfrecido(12.5f);
    TSharedBlock(block.data()).SetReady(0);
    return block;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class BadExchange : public testing::TestWithParam<TExchangeCase> {
protected:
    ~BadExchange() override {
        // Restores the runtime folder to 0700 before removing the object, undoing the open-folder
        // faults for the next case.
        chmod(FFolder.c_str(), 0700);
        std::error_code ignored;
        // remove_all takes a file, a symlink (not its target) or a folder alike; the error_code
        // overload keeps a missing object from throwing in a destructor.
        fs::remove_all(FObject, ignored);
    }

    // Puts the fault in place; returns the file whose bytes the tool must leave as they are, or
    // nothing.
    std::string Make(TExchangeFault fault) {
        // The returned path is the file the test watches: the planted object, or the symlink's
        // target outside the runtime folder; an empty path means nothing is watched.
        switch (fault) {
        case TExchangeFault::None:
        case TExchangeFault::OpenRuntimeFolder:
            StoreFile(FObject, HostBlock());
            if (fault == TExchangeFault::OpenRuntimeFolder)
                chmod(FFolder.c_str(), 0755);
            return FObject;
        case TExchangeFault::Symlink: {
            const std::string target = FOutside.Path() + "/ShareQuindel";
            StoreFile(target, HostBlock());
            fs::create_symlink(target, FObject);
            return target;
        }
        case TExchangeFault::OtherUsersObject: {
            // The other user writes in a folder open to it; the object then moves into place.
            const std::string made = FOutside.Path() + "/ShareQuindel";
            // Opens the outside folder to everyone so the unprivileged user can create the file
            // there.
            fs::permissions(FOutside.Path(), fs::perms::all);
            EXPECT_TRUE(RunUnprivileged([&] {
                StoreFile(made, HostBlock());
                return access(made.c_str(), F_OK) == 0;
            }));
            // rename keeps the file's owner, so the runtime folder ends up holding an object that
            // belongs to the other user.
            fs::rename(made, FObject);
            return FObject;
        }
        case TExchangeFault::Folder:
            fs::create_directory(FObject);
            return {};
        case TExchangeFault::ShortObject:
            // Only the first 64 bytes of a block, which is shorter than TSharedBlock::Size.
            StoreFile(FObject, HostBlock().substr(0, 64));
            return FObject;
        case TExchangeFault::OpenEmptyRuntimeFolder:
            chmod(FFolder.c_str(), 0755);
            return {};
        case TExchangeFault::OtherUsersDatagram:
            return {};
        }
        return {};
    }

    // The runtime folder the programs will use, read from the environment the test runs in.
    const std::string FFolder = std::getenv("XDG_RUNTIME_DIR");
    const std::string FObject = FFolder + "/ShareQuindel";
    TTempFolder FOutside{"bad_exchange"};
};

// The tool runs alone (the peer's exit 3) and writes nothing where the fault lies; the host
// refuses to start or ignores the datagram; the runtime folder keeps the names it had.
TEST_P(BadExchange, NothingIsWrittenWhereItIsNotTheUsersOwn) {
    const TExchangeCase& c = GetParam();
    const bool asAnotherUser = c.Fault == TExchangeFault::OtherUsersObject ||
                               c.Fault == TExchangeFault::OtherUsersDatagram;
    if (asAnotherUser && geteuid() != 0)
        GTEST_SKIP() << "only root can act as another user";
    const std::string watched = Make(c.Fault);
    // Taken before the run, so that the bytes can be compared afterwards.
    const std::string before = watched.empty() ? std::string() : FileContents(watched);
    const std::vector<std::string> names = Names(FFolder);

    const TRun run = RunProgram(c.Program);
    EXPECT_EQ(run.ExitCode(), c.Exit);
    EXPECT_EQ(run.Output, c.Output);
    if (!watched.empty()) {
        // A successful send (exit 0) must change the pattern, and a refused one must leave the
        // bytes exactly as they were.
        EXPECT_EQ(FileContents(watched) == before, c.Exit != 0);
    }
    // The same names in the same folder, listed again after the run, show that nothing was created
    // or left behind.
    EXPECT_EQ(Names(FFolder), names);
}

// The host's path given directly as argv[0], since these cases call RunProgram rather than
// RunHost.
const std::string Host = VESK_BINARY_DIR "/vesk-host";

// The open-folder case with no object expects the host to refuse at start (2). The foreign
// datagram case expects the host to report message 4038 from another user and end with 1.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadExchange,
    testing::Values(
        TExchangeCase{"AnObjectOfTheUsersOwn", TExchangeFault::None, {Peer, "send"}, 0, ""},
        TExchangeCase{"ASymlinkToAnObject", TExchangeFault::Symlink, {Peer, "send"}, 3, ""},
        TExchangeCase{
            "AnObjectOfAnotherUser", TExchangeFault::OtherUsersObject, {Peer, "send"}, 3, ""},
        TExchangeCase{"AFolder", TExchangeFault::Folder, {Peer, "send"}, 3, ""},
        TExchangeCase{
            "AnObjectOfSixtyFourBytes", TExchangeFault::ShortObject, {Peer, "send"}, 3, ""},
        TExchangeCase{
            "ARuntimeFolderOpenToOthers", TExchangeFault::OpenRuntimeFolder, {Peer, "send"}, 3, ""},
        TExchangeCase{"AHostInARuntimeFolderOpenToOthers",
                      TExchangeFault::OpenEmptyRuntimeFolder,
                      {Host, Peer, "send"},
                      2,
                      ""},
        TExchangeCase{"ADatagramOfAnotherUser",
                      TExchangeFault::OtherUsersDatagram,
                      {Host, "--timeout", "60", Peer, "foreign"},
                      1,
                      "another user sent 4038\n"}),
    [](const testing::TestParamInfo<TExchangeCase>& info) { return info.param.Label; });

} // namespace
