// vesk-host.exe: the reference host of the tool's host link on Windows. A formulation program
// obtains the restrictions of one animal from the tool in four steps:
//   1. create the file mapping "ShareQuindel" of 128 bytes in its session (CreateFileMappingA on
//      the paging file) and write HostWindow (offset 0, the 32 bits of its window's handle) and
//      ConsumoOfrecido (offset 4, IEEE single, kg/day) into it;
//   2. have a window that receives the message the tool posts;
//   3. start the tool and wait for message 4038 (wParam 4, lParam 0) at that window;
//   4. read Ready (offset 8) and the seven slots (Min at 16 + 16 i, Max at 24 + 16 i, signed
//      64-bit counts of ten-thousandths), all little-endian, then close the mapping.
// Exit status: 0 when the message came, 1 when the program ended or the time ran out without
// it, 2 when the host could not be set up.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

#include "exchange/HostLink.h"
#include "host_block.h"
#include "platform/program_arguments.h"
#include "platform/program_file.h"
#include "platform/windows/win32.h"
#include "tools/host_window.h"

namespace {

// Starts the program, which inherits no handle of the host's.
HANDLE Start(const std::vector<std::string>& program) {
    std::wstring commandLine;
    for (const std::string& argument : program)
        commandLine += (commandLine.empty() ? L"" : L" ") + CommandLineArgument(WideText(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        throw LastError("cannot start " + program[0]);
    CloseHandle(started.hThread);
    return started.hProcess;
}

enum class TWaitEnd { Message, ProgramEnded, TimedOut };

// Waits for the ready message, the end of the program or the timeout, whichever comes first; a
// message that has arrived wins over the program's end.
TWaitEnd WaitForReady(THostWindow& window, HANDLE program, double timeoutSeconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        while (const auto message = window.Receive())
            if (message->Message == HostReadyMessage)
                return TWaitEnd::Message;
        if (WaitForSingleObject(program, 0) == WAIT_OBJECT_0)
            return TWaitEnd::ProgramEnded;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return TWaitEnd::TimedOut;
        MsgWaitForMultipleObjects(1, &program, FALSE,
                                  static_cast<DWORD>(std::min<long long>(left.count(), 0x7FFFFFFF)),
                                  QS_ALLPOSTMESSAGE);
    }
}

// The mapping goes with the host's last handle to it.
class TMapping {
public:
    explicit TMapping(DWORD size)
        : FObject(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size,
                                     "ShareQuindel")) {
        if (FObject == nullptr)
            throw LastError("cannot create ShareQuindel");
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            CloseHandle(FObject);
            throw std::runtime_error(
                "ShareQuindel already exists: another host is running in this session");
        }
        FView = MapViewOfFile(FObject, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, size);
        if (FView == nullptr) {
            const std::system_error error = LastError("cannot map ShareQuindel");
            CloseHandle(FObject);
            throw error;
        }
    }
    ~TMapping() {
        UnmapViewOfFile(FView);
        CloseHandle(FObject);
    }
    TMapping(const TMapping&) = delete;
    TMapping& operator=(const TMapping&) = delete;

    void* View() const { return FView; }

private:
    HANDLE FObject;
    void* FView;
};

TWaitEnd Run(const THostOptions& options) {
    const TMapping mapping(TSharedBlock::Size);
    TSharedBlock block(mapping.View());
    THostWindow window;
    block.SetConsumoOfrecido(options.Offer);
    block.SetHostWindow(window.Handle());
    const HANDLE program = Start(options.Program);
    const TWaitEnd end = WaitForReady(window, program, options.TimeoutSeconds);
    CloseHandle(program);
    if (end == TWaitEnd::Message)
        std::fputs(BlockText(block).c_str(), stdout);
    return end;
}

} // namespace

int main(int argc, char** argv) {
    TProgramArguments arguments(argc, argv);
    const std::optional<THostOptions> options =
        ParseHostOptions(arguments.Count(), arguments.Values(), ProgramDir() + "vesk.exe");
    if (!options) {
        std::fprintf(stderr,
                     "usage: vesk-host [--offer KG] [--timeout SECONDS] [PROGRAM [ARGS...]]\n");
        return 2;
    }
    try {
        switch (Run(*options)) {
        case TWaitEnd::Message:
            return 0;
        case TWaitEnd::ProgramEnded:
            std::fprintf(stderr, "vesk-host: the program ended without sending\n");
            return 1;
        case TWaitEnd::TimedOut:
            std::fprintf(stderr, "vesk-host: no message within the time\n");
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vesk-host: %s\n", error.what());
        return 2;
    }
    return 1;
}
