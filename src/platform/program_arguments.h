#pragma once

#include <string>
#include <vector>

// The program's arguments as UTF-8 text, in the form of main's. Windows hands main's argv over in
// the ANSI code page, which cannot hold every file name; there the program's own arguments are
// taken again from its wide command line. Arguments that are not the program's own (a test's)
// are taken as they are.
class TProgramArguments {
public:
    TProgramArguments(int argc, char** argv);
    TProgramArguments(const TProgramArguments&) = delete;
    TProgramArguments& operator=(const TProgramArguments&) = delete;

    int Count() const { return static_cast<int>(FArguments.size()); }
    // Count() texts and a null pointer, as main's argv.
    char** Values() { return FValues.data(); }

private:
    std::vector<std::string> FArguments;
    std::vector<char*> FValues;
};
