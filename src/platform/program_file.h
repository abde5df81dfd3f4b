#pragma once

#include <string>

// The full path of the running program file (on Linux from /proc/self/exe; on Windows from the
// system, with "/" between its parts); empty when it cannot be read.
std::string ProgramFile();
// The directory of the running program, ending in "/".
std::string ProgramDir();
