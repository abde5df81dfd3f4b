#include "platform/standard_streams.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// Gives the console back the output code page it had when the program ends.
struct TConsoleCodePage {
    UINT Previous = GetConsoleOutputCP();
    ~TConsoleCodePage() { SetConsoleOutputCP(Previous); }
};

} // namespace

// Standard output and error keep the text mode of the platform: lines end in CR LF there.
void PrepareStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    if (GetConsoleOutputCP() != 0 && GetConsoleOutputCP() != CP_UTF8) {
        static TConsoleCodePage console;
        SetConsoleOutputCP(CP_UTF8);
    }
}
