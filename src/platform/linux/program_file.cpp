/*
 * Reads the running executable's path from /proc/self/exe, giving empty text on error.
 */
#include "platform/program_file.h"

#include <filesystem>
#include <system_error>

std::string ProgramFile() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}
