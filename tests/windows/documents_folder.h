/*
 * Swaps the user's "Personal" shell-folder value for one object's lifetime. The constructor saves
 * the old bytes, their type and their size, then writes the new path. The destructor writes the
 * saved bytes back, or deletes the value when there was none. Nothing is touched when the key
 * cannot be opened, because FKey then stays null.
 */
#pragma once

#include "platform/files.h"

#include <string>
#include <windows.h>

// Puts the user's documents folder at path while it lives, as the system finds it (the "Personal"
// shell folder of the user's registry), and gives back the one there was.
class TDocumentsFolder {
public:
    explicit TDocumentsFolder(const std::string& path) {
        if (RegOpenKeyExW(HKEY_CURRENT_USER, Key, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &FKey) !=
            ERROR_SUCCESS)
            return;
        // size goes in as FOld's byte count and comes back as the count of bytes read, which the
        // destructor writes back unchanged.
        DWORD size = sizeof FOld;
        FHadOld = RegQueryValueExW(FKey, L"Personal", nullptr, &FOldType,
                                   reinterpret_cast<BYTE*>(FOld), &size) == ERROR_SUCCESS;
        FOldSize = size;
        // make_preferred gives the path backslashes before it is stored.
        Set(FilePath(path).make_preferred().wstring(), REG_EXPAND_SZ);
    }
    ~TDocumentsFolder() {
        if (FKey == nullptr)
            return;
        if (FHadOld)
            RegSetValueExW(FKey, L"Personal", 0, FOldType, reinterpret_cast<const BYTE*>(FOld),
                           FOldSize);
        else
            RegDeleteValueW(FKey, L"Personal");
        RegCloseKey(FKey);
    }
    TDocumentsFolder(const TDocumentsFolder&) = delete;
    TDocumentsFolder& operator=(const TDocumentsFolder&) = delete;

private:
    static constexpr const wchar_t* Key =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

    void Set(const std::wstring& value, DWORD type) {
        // The byte count includes the terminating null: a 10-character path takes (10 + 1) * 2 =
        // 22 bytes.
        RegSetValueExW(FKey, L"Personal", 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }

    HKEY FKey = nullptr;
    bool FHadOld = false;
    DWORD FOldType = REG_EXPAND_SZ;
    wchar_t FOld[MAX_PATH * 2] = {};
    DWORD FOldSize = 0;
};
