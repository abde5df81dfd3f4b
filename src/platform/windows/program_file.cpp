/*
 * Gives the running program's file path as UTF-8 with forward slashes; empty text when the system
 * reports failure.
 */
#include "platform/program_file.h"

#include "platform/windows/win32.h"

#include <algorithm>
#include <windows.h>

// The buffer grows until the whole path fits.
std::string ProgramFile() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // The whole path fits only when the length is below the buffer's size; a length equal to
        // it means the path was cut.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::string file = Utf8Text(path);
    std::replace(file.begin(), file.end(), '\\', '/');
    return file;
}
