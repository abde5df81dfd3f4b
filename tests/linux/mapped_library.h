#pragma once

#include <fstream>
#include <string>

// Whether the process has mapped a library whose file name holds name.
inline bool MappedLibrary(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}
