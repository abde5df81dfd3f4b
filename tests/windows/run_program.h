#pragma once

#include "platform/windows/win32.h"

#include <string>
#include <vector>
#include <windows.h>

// An output that takes no byte: every write to it fails, as a pipe whose reader has gone.
inline const std::string UnwritableOutput = "<unwritable>";

// The text with the line ends of the platform's text streams, CR LF, taken back to LF.
inline std::string TextWithLfLines(std::string text) {
    std::string lines;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            lines += text[i];
    return lines;
}

// A handle that a started program inherits, of a file opened to read or written anew; the null
// device for an empty name.
inline HANDLE InheritedFile(const std::string& name, bool write) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    if (write && name == UnwritableOutput) {
        HANDLE reader = nullptr;
        HANDLE writer = nullptr;
        CreatePipe(&reader, &writer, &inherited, 0);
        CloseHandle(reader);
        return writer;
    }
    return CreateFileW(name.empty() ? L"NUL" : WideText(name).c_str(),
                       write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs the program (its path first, then its arguments) with standard input from the file input
// and standard output and error into the files output and error; an empty name stands for the
// null device. Returns its exit code, or -1 when it could not start.
inline int RunProgram(const std::vector<std::string>& command, const std::string& input,
                      const std::string& output, const std::string& error) {
    std::wstring commandLine;
    for (const std::string& argument : command)
        commandLine += (commandLine.empty() ? L"" : L" ") + CommandLineArgument(WideText(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritedFile(input, false);
    startup.hStdOutput = InheritedFile(output, true);
    startup.hStdError = InheritedFile(error, true);
    PROCESS_INFORMATION started{};
    const bool ok = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                   CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started);
    for (HANDLE file : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    if (!ok)
        return -1;
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return static_cast<int>(code);
}

// A program started to be killed while it runs.
class TStartedProgram {
public:
    explicit TStartedProgram(const std::vector<std::string>& command) {
        std::wstring commandLine;
        for (const std::string& argument : command)
            commandLine +=
                (commandLine.empty() ? L"" : L" ") + CommandLineArgument(WideText(argument));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                           nullptr, nullptr, &startup, &started)) {
            CloseHandle(started.hThread);
            FProcess = started.hProcess;
        }
    }
    ~TStartedProgram() {
        if (FProcess != nullptr)
            CloseHandle(FProcess);
    }
    TStartedProgram(const TStartedProgram&) = delete;
    TStartedProgram& operator=(const TStartedProgram&) = delete;

    // Kills the program at once, as a crash would stop it, and waits for its end; false when it
    // had not started or had ended by itself.
    bool Kill() {
        if (FProcess == nullptr)
            return false;
        const bool killed = TerminateProcess(FProcess, KilledCode) != 0;
        WaitForSingleObject(FProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(FProcess, &code);
        CloseHandle(FProcess);
        FProcess = nullptr;
        return killed && code == KilledCode;
    }

private:
    static constexpr UINT KilledCode = 0xDEAD;
    HANDLE FProcess = nullptr;
};
