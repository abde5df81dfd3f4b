#include "platform/zip_library.h"

// On Windows libzip is linked: without a crypto library of its own it costs the start-up nothing
// worth a loader.
const TZipLibrary& ZipLibrary() {
#define VESK_ZIP_ADDRESS(name) &::name,
    static const TZipLibrary library{VESK_ZIP_FUNCTIONS(VESK_ZIP_ADDRESS)};
#undef VESK_ZIP_ADDRESS
    return library;
}
