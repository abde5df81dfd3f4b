#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The limits table that the built vesk-calc writes for the herd file, as CSV.
inline std::string HerdCsv(const std::string& path, char separator) {
    const std::string command = std::string(VESK_BINARY_DIR "/vesk-calc --herd '") + path +
                                "' --decimal-separator '" + separator + "' 2>/dev/null";
    std::string csv;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (!pipe)
        return csv;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        csv.append(buffer, n);
    pclose(pipe);
    return csv;
}
