#include "platform/program_arguments.h"

#include "platform/windows/win32.h"

#include <windows.h>

namespace {

// The program's own arguments as its wide command line holds them.
std::vector<std::wstring> WideArguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    for (int i = 0; wide != nullptr && i < count; ++i)
        arguments.emplace_back(wide[i]);
    LocalFree(wide);
    return arguments;
}

// A wide argument as the C runtime and Qt's entry point hand it to main: in the ANSI code page,
// with what it cannot hold replaced.
std::string AnsiText(const std::wstring& text) {
    const int size = static_cast<int>(text.size());
    std::string ansi(
        WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), size, ansi.data(), static_cast<int>(ansi.size()),
                        nullptr, nullptr);
    return ansi;
}

} // namespace

// argv is the program's own when it is its wide command line in the ANSI code page, argument by
// argument; the wide ones are then taken, whole.
TProgramArguments::TProgramArguments(int argc, char** argv) {
    const std::vector<std::wstring> wide = WideArguments();
    bool own = wide.size() == static_cast<size_t>(argc);
    for (int i = 0; own && i < argc; ++i)
        own = AnsiText(wide[i]) == argv[i];
    if (own)
        for (const std::wstring& argument : wide)
            FArguments.push_back(Utf8Text(argument));
    else
        FArguments.assign(argv, argv + argc);
    for (std::string& argument : FArguments)
        FValues.push_back(argument.data());
    FValues.push_back(nullptr);
}
