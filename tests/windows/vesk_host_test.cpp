/*
 * Runs vesk-host.exe as its own process, with standard output captured in a temporary file. Each
 * test checks the exit code, the printed report, and whether the "ShareQuindel" mapping is gone
 * afterwards. host_peer.exe is named as the program the host starts. The exit codes checked are 0
 * when the block was printed, 1 when the peer ended without sending or the timeout passed, and 2
 * for bad options, a program that cannot start, or a name already taken by another mapping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/UProcs02.h"
#include "run_program.h"
#include "temp_folder.h"

namespace {

struct TRun {
    int ExitCode = -1;
    std::string Output;
};

// The platform's line ends taken back to the report's.
std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// vesk-host.exe, with the test peer as its program when the arguments name it.
TRun RunHost(std::vector<std::string> arguments) {
    const TTempFolder folder("vesk_host");
    arguments.insert(arguments.begin(), VESK_BINARY_DIR "/vesk-host.exe");
    TRun run;
    // Standard input and standard error go to the null device; only standard output is kept.
    run.ExitCode = RunProgram(arguments, "", folder.Path() + "/out", "");
    run.Output = WithoutCarriageReturns(FileContents(folder.Path() + "/out"));
    return run;
}

const std::string Peer = VESK_BINARY_DIR "/tests/host_peer.exe";

// The mapping goes with the host's last handle: none is left once it has ended.
bool MappingLeftBehind() {
    // Opens without creating, with a size of 1; a nonzero handle means some process still holds
    // the mapping.
    return OpenSharedMemory(false, "ShareQuindel", 1).Handle != 0;
}

TEST(VeskHost, PrintsTheBlockTheToolSent) {
    // The host's options come first, then the program and its own argument; "send" makes the peer
    // write the rows and signal the host.
    const TRun run = RunHost({"--offer", "12.5", "--timeout", "60", Peer, "send"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Output, "Ready: 1\n"
                          "ConsumoOfrecido: 12.5\n"
                          "Limits[0]: 0.0025 0.0040\n"
                          "Limits[1]: 0.0000 0.0000\n"
                          "Limits[2]: 0.2800 0.0000\n"
                          "Limits[3]: 0.0000 0.0100\n"
                          "Limits[4]: 0.0000 0.0000\n"
                          "Limits[5]: -1.2500 0.0001\n"
                          "Limits[6]: 12345.6789 99999.9999\n");
    EXPECT_FALSE(MappingLeftBehind());
}

TEST(VeskHost, AnOfferOfZeroComesBackAsTen) {
    const TRun run = RunHost({"--offer", "0", Peer, "send"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_NE(run.Output.find("ConsumoOfrecido: 10\n"), std::string::npos) << run.Output;
}

TEST(VeskHost, AProgramEndingWithoutTheMessageFails) {
    const TRun run = RunHost({Peer, "quit"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Output, "");
    EXPECT_FALSE(MappingLeftBehind());
}

TEST(VeskHost, TimeRunningOutFails) {
    // The 0.2-second timeout runs out while the idle peer sleeps for five seconds, so the host
    // gives up first.
    const TRun run = RunHost({"--timeout", "0.2", Peer, "idle"});
    EXPECT_EQ(run.ExitCode, 1);
}

TEST(VeskHost, AProgramThatCannotStartFails) {
    const TRun run = RunHost({VESK_BINARY_DIR "/tests/no-such-program.exe"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_FALSE(MappingLeftBehind());
}

TEST(VeskHost, AMappingOfAnotherHostIsLeftAlone) {
    // This mapping stays open through the whole run, so the host finds the name taken; byte 100
    // and Ready must come back unchanged.
    const TSharedMemory other = OpenSharedMemory(true, "ShareQuindel", 128);
    static_cast<unsigned char*>(other.View)[100] = 0x77;
    const TRun run = RunHost({Peer, "send"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(static_cast<unsigned char*>(other.View)[100], 0x77);
    EXPECT_EQ(TSharedBlock(other.View).Ready(), 0);
}

TEST(VeskHost, BadOptionsAreRefused) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--offer"},
                                                      {"--offer", "x"},
                                                      {"--window", "1"},
                                                      {"--timeout", "-1"},
                                                      {"--timeout", "inf"},
                                                      {"--timeout", "nan"},
                                                      {"--colour", "red"}}) {
        // Each option set is passed alone, with no program named, and must exit 2; arguments[0]
        // labels a failure.
        const TRun run = RunHost(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments[0];
    }
    EXPECT_FALSE(MappingLeftBehind());
}

} // namespace
