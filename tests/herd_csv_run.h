#pragma once

#include "temp_folder.h"

#include <string>

#include "run_program.h"

// The limits table that the built vesk-calc writes for the herd file, as CSV with LF lines.
inline std::string HerdCsv(const std::string& path, char separator) {
    const TTempFolder folder("herd_csv");
    const std::string output = folder.Path() + "/limits.csv";
    RunProgram({VESK_BINARY_DIR "/vesk-calc", "--herd", path, "--decimal-separator",
                std::string(1, separator)},
               "", output, "");
    return TextWithLfLines(FileContents(output));
}
