#pragma once

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

// What one run of the built vesk-calc printed on each stream, and how it ended.
struct TRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// The lines of text, without their ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Runs the built program in a folder of the test and takes apart what it printed on each stream.
// Lines end as on Linux: Windows programs end the lines of their standard streams in CR LF.
class VeskCalcRunTest : public testing::Test {
protected:
    // input feeds standard input (empty: nothing); output, when given, takes standard output
    // instead of the run.
    TRun Run(const std::vector<std::string>& arguments, const std::string& input = "",
             const std::string& output = "") {
        std::vector<std::string> command = {VESK_BINARY_DIR "/vesk-calc"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const std::string out = output.empty() ? FFolder.Path() + "/out" : output;
        const std::string err = FFolder.Path() + "/err";
        TRun run;
        run.ExitCode = RunProgram(command, input, out, err);
        run.Out = output.empty() ? TextWithLfLines(FileContents(out)) : "";
        run.Err = TextWithLfLines(FileContents(err));
        return run;
    }

    // A file of the test's folder holding the bytes; its path.
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string path = FFolder.Path() + "/" + name;
        StoreFile(path, bytes);
        return path;
    }

    std::string ModelFile(const std::string& name, const std::string& data) {
        return File(name, "[Data]\r\n" + data);
    }

    TTempFolder FFolder{"vesk_calc"};
};
