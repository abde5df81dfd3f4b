/*
 * Derives the program's directory by cutting ProgramFile's path after its last slash.
 */
#include "platform/program_file.h"

std::string ProgramDir() {
    const std::string file = ProgramFile();
    return file.substr(0, file.rfind('/') + 1);
}
