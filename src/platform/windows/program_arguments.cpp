#include "platform/program_arguments.h"

#include "platform/windows/win32.h"

#include <cstdlib>
#include <windows.h>

namespace {

// The program's own arguments as the wide command line holds them; nothing when it cannot be
// split.
std::vector<std::string> WideArguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide != nullptr && i < count; ++i)
        arguments.push_back(Utf8Text(wide[i]));
    LocalFree(wide);
    return arguments;
}

} // namespace

TProgramArguments::TProgramArguments(int argc, char** argv) {
    if (argv == __argv && argc == __argc)
        FArguments = WideArguments();
    if (FArguments.size() != static_cast<size_t>(argc))
        FArguments.assign(argv, argv + argc);
    for (std::string& argument : FArguments)
        FValues.push_back(argument.data());
    FValues.push_back(nullptr);
}
