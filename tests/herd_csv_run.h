#pragma once

#include "temp_folder.h"

#include <string>
#include <vector>

#include "run_program.h"

// The limits table that the built vesk-calc writes for the herd file, with the sets of columns
// that options ask for ("--nasem", "--lactation"), as CSV with LF lines.
inline std::string HerdCsv(const std::string& path, char separator,
                           const std::vector<std::string>& options = {}) {
    const TTempFolder folder("herd_csv");
    const std::string output = folder.Path() + "/limits.csv";
    std::vector<std::string> arguments = {VESK_BINARY_DIR "/vesk-calc", "--herd", path,
                                          "--decimal-separator", std::string(1, separator)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    RunProgram(arguments, "", output, "");
    return TextWithLfLines(FileContents(output));
}
