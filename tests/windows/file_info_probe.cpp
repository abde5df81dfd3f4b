// Reads a program file as Explorer shows it: prints the strings of its version resource, its
// fixed file version, the number of icons it holds and the DPI awareness its manifest declares,
// one "Name=value" line each. Exits 1 when the file has no version resource.
// Run as: file_info_probe FILE

#include "platform/program_arguments.h"
#include "platform/windows/win32.h"

#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

void Print(const char* name, const std::string& value) {
    std::printf("%s=%s\n", name, value.c_str());
}

// The text of one string of the version resource in its first language, empty when missing.
std::string VersionString(const std::vector<BYTE>& info, const wchar_t* name) {
    struct TTranslation {
        WORD Language;
        WORD CodePage;
    }* translation = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translation), &size) ||
        size < sizeof *translation)
        return {};
    wchar_t path[64];
    swprintf(path, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translation->Language,
             translation->CodePage, name);
    wchar_t* value = nullptr;
    if (!VerQueryValueW(info.data(), path, reinterpret_cast<void**>(&value), &size) || size == 0)
        return {};
    return Utf8Text(std::wstring(value, size - 1));
}

// The text of an element of the program's manifest (resource 1 of type RT_MANIFEST, 24), empty
// when missing.
std::string ManifestElement(const std::wstring& file, const std::string& element) {
    const HMODULE module = LoadLibraryExW(
        file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr)
        return {};
    std::string text;
    if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)))
        if (const HGLOBAL loaded = LoadResource(module, found))
            text.assign(static_cast<const char*>(LockResource(loaded)),
                        SizeofResource(module, found));
    FreeLibrary(module);
    const size_t open = text.find("<" + element);
    const size_t start = text.find('>', open);
    const size_t end = text.find("</" + element, start);
    if (open == std::string::npos || start == std::string::npos || end == std::string::npos)
        return {};
    return text.substr(start + 1, end - start - 1);
}

} // namespace

int main(int argc, char** argv) {
    TProgramArguments arguments(argc, argv);
    if (arguments.Count() != 2)
        return 2;
    const std::wstring file = WideText(arguments.Values()[1]);
    std::vector<BYTE> info(GetFileVersionInfoSizeW(file.c_str(), nullptr));
    if (info.empty() ||
        !GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(info.size()), info.data()))
        return 1;
    for (const wchar_t* name :
         {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription", L"CompanyName",
          L"LegalCopyright", L"OriginalFilename"})
        Print(Utf8Text(name).c_str(), VersionString(info, name));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    if (VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &size))
        Print("FixedFileVersion", std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                      std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                      std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                                      std::to_string(LOWORD(fixed->dwFileVersionLS)));
    Print("Icons", std::to_string(ExtractIconExW(file.c_str(), -1, nullptr, nullptr, 0)));
    Print("DpiAwareness", ManifestElement(file, "dpiAwareness"));
    return 0;
}
