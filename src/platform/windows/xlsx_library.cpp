/*
 * Loads the xlsxwriter library once, on first use, and fills a table with its functions found by
 * name; a missing library or function raises EWorkbookError with the system's message.
 */
#include "platform/xlsx_library.h"

#include "platform/windows/win32.h"
#include "platform/workbook.h"

#include <windows.h>

namespace {

[[noreturn]] void LoadFailure(const char* what) {
    // LastError with an empty name only supplies the system's text for the failure that just
    // happened.
    throw EWorkbookError(std::string(what) + ": " + LastError("").code().message());
}

// Only the program's own folder and the system's are searched, never the current folder.
TXlsxLibrary Load() {
    const HMODULE module =
        LoadLibraryExW(WideText(XLSXWRITER_DLL).c_str(), nullptr,
                       LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr)
        LoadFailure(XLSXWRITER_DLL " cannot be loaded");
    TXlsxLibrary library;
// Each listed function is looked up by its own name and cast to its declared type through a plain
// function pointer.
#define VESK_XLSX_LOAD(name)                                                                       \
    library.name = reinterpret_cast<decltype(&::name)>(                                            \
        reinterpret_cast<void (*)()>(GetProcAddress(module, #name)));                              \
    if (!library.name)                                                                             \
        LoadFailure(XLSXWRITER_DLL " has no " #name);
    VESK_XLSX_FUNCTIONS(VESK_XLSX_LOAD)
#undef VESK_XLSX_LOAD
    return library;
}

} // namespace

const TXlsxLibrary& XlsxLibrary() {
    // A throw from Load leaves the static uninitialized, so the next call tries to load again.
    static const TXlsxLibrary library = Load();
    return library;
}
