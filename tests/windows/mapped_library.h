/*
 * Lists the modules of this process and compares each one's path, as UTF-8, against a substring.
 */
#pragma once

#include "platform/windows/win32.h"

#include <algorithm>
#include <string>
#include <vector>
#include <windows.h>

#include <psapi.h>

// Whether the process has loaded a library whose file name holds name.
inline bool MappedLibrary(const std::string& name) {
    std::vector<HMODULE> modules(1024);
    DWORD needed = 0;
    if (!EnumProcessModules(GetCurrentProcess(), modules.data(),
                            static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed))
        return false;
    // needed is the byte count of all modules, so the list is cut to that number but never beyond
    // the 1024 slots that were filled.
    modules.resize(std::min<size_t>(modules.size(), needed / sizeof(HMODULE)));
    for (HMODULE module : modules) {
        wchar_t file[MAX_PATH * 2];
        const DWORD length = GetModuleFileNameW(module, file, MAX_PATH * 2);
        if (Utf8Text(std::wstring_view(file, length)).find(name) != std::string::npos)
            return true;
    }
    return false;
}
