#include "platform/program_arguments.h"

// The arguments are bytes as the system passed them; file names among them are the bytes of the
// file system's names.
TProgramArguments::TProgramArguments(int argc, char** argv) : FArguments(argv, argv + argc) {
    for (std::string& argument : FArguments)
        FValues.push_back(argument.data());
    FValues.push_back(nullptr);
}
