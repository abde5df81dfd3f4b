// Replays every file of the folders named on the command line through the fuzz target, one after
// the other in name order, so that the seeds and the inputs of earlier crashes run in every
// build. A missing folder holds nothing, but a run that finds no file at all fails.

#include "platform/files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        if (!std::filesystem::is_directory(FilePath(argv[i])))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(FilePath(argv[i])))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Named first, so that the input of a crash is known.
        std::fprintf(stderr, "%s\n", PathText(file).c_str());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    if (files.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    return 0;
}
