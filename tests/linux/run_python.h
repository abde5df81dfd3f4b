#pragma once

#include "environment.h"

#include <array>
#include <cstdio>
#include <string>

// Runs the Python script with this machine's python3 on the file; what it printed, and whether it
// ended well.
inline bool RunPython(const char* script, const std::string& file, std::string& output) {
    SetVariable("VESK_PYTHON_SCRIPT", script);
    const std::string command = "/usr/bin/python3 -c \"$VESK_PYTHON_SCRIPT\" '" + file + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    std::array<char, 4096> buffer;
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    return pclose(pipe) == 0;
}
