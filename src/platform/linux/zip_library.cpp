/*
 * Opens the library named by LIBZIP_SONAME on first use and resolves every function listed in
 * VESK_ZIP_FUNCTIONS into one lasting table, throwing EZipLibraryError with the loader's reason on
 * failure.
 */
#include "platform/zip_library.h"

#include <dlfcn.h>

#include <string>

namespace {

std::string LoadFailure() {
    const char* reason = dlerror();
    return reason ? reason : LIBZIP_SONAME " cannot be loaded";
}

TZipLibrary Load() {
    void* handle = dlopen(LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw EZipLibraryError(LoadFailure());
    TZipLibrary library;
#define VESK_ZIP_LOAD(name)                                                                        \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                      \
    if (!library.name)                                                                             \
        throw EZipLibraryError(LoadFailure());
    // Each listed name expands to one lookup, cast to the type of the declared function of that
    // name.
    VESK_ZIP_FUNCTIONS(VESK_ZIP_LOAD)
#undef VESK_ZIP_LOAD
    return library;
}

} // namespace

const TZipLibrary& ZipLibrary() {
    static const TZipLibrary library = Load();
    return library;
}
