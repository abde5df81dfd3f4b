#pragma once

#include <zip.h>

#include <stdexcept>

// The functions of libzip that the workbook reader calls.
#define VESK_ZIP_FUNCTIONS(F)                                                                      \
    F(zip_open)                                                                                    \
    F(zip_discard)                                                                                 \
    F(zip_name_locate)                                                                             \
    F(zip_stat_index)                                                                              \
    F(zip_fopen_index)                                                                             \
    F(zip_fread)                                                                                   \
    F(zip_fclose)                                                                                  \
    F(zip_get_error)                                                                               \
    F(zip_file_get_error)                                                                          \
    F(zip_error_code_zip)

// libzip, loaded when the first workbook is read rather than when the program starts: on Linux it
// pulls in the crypto library, whose loading is a noticeable part of the window's start-up.
struct TZipLibrary {
#define VESK_ZIP_POINTER(name) decltype(&::name) name;
    VESK_ZIP_FUNCTIONS(VESK_ZIP_POINTER)
#undef VESK_ZIP_POINTER
};

// The library or one of its functions is missing, with the system's reason.
class EZipLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads the library at the first call; throws EZipLibraryError when it or a function is missing,
// and tries again at the next call.
const TZipLibrary& ZipLibrary();
