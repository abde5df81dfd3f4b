#pragma once

#include "temp_folder.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <windows.h>

// The machine's own name of a Windows path under wine; empty elsewhere.
inline std::string UnixFileName(const std::string& path) {
    using TUnixFileName = char* (*)(const wchar_t*);
    const auto unixFileName = reinterpret_cast<TUnixFileName>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* name = unixFileName ? unixFileName(FilePath(path).c_str()) : nullptr;
    const std::string unixName = name ? name : "";
    HeapFree(GetProcessHeap(), 0, name);
    return unixName;
}

// Runs the Python script with the python3 of the machine that wine runs on, on the file; what it
// printed, and whether it ended well. A Windows program under wine can start a program of that
// machine but neither wait for it nor read its output, so a shell there writes the output and
// then the exit status into files, each renamed into place once whole, which this waits for.
inline bool RunPython(const char* script, const std::string& file, std::string& output) {
    const TTempFolder folder("python");
    StoreFile(folder.Path() + "/script.py", script);
    const std::string unixFolder = UnixFileName(folder.Path());
    const std::string unixFile = UnixFileName(file);
    if (unixFolder.empty() || unixFile.empty())
        return false;
    StoreFile(folder.Path() + "/run.sh",
              "cd '" + unixFolder + "' && /usr/bin/python3 script.py '" + unixFile +
                  "' >output.part; echo $? >status.part; mv output.part output; "
                  "mv status.part status\n");
    std::wstring command = L"Z:\\bin\\sh " + FilePath(unixFolder + "/run.sh").wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return false;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    const std::string status = folder.Path() + "/status";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(FilePath(status)) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    output = FileContents(folder.Path() + "/output");
    return FileContents(status) == "0\n";
}
