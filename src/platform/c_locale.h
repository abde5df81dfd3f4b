#pragma once

#include <memory>
#include <string>

// Numbers in the "C" notation, whatever the locale of the process, which Qt sets to the user's.

// value as printf's "%.*Lf" gives it with precision decimals.
std::string CFormatFixed(long double value, int precision);
// The long double nearest the decimal text, as strtold reads it; an infinity beyond the range.
long double CParseReal(const char* text);

// Switches the calling thread to the "C" locale while it lives (on Windows, whose C runtime for
// mingw has no locale per thread, the process), for a library that formats numbers with the C
// library's current locale, which Qt sets to the user's: a comma would end up inside the numbers.
class TCNumericLocale {
public:
    TCNumericLocale();
    ~TCNumericLocale();
    TCNumericLocale(const TCNumericLocale&) = delete;
    TCNumericLocale& operator=(const TCNumericLocale&) = delete;

    // False when the "C" locale could not be taken and the thread keeps its own.
    bool Active() const { return FSaved != nullptr; }

private:
    // What the thread had before, to be given back.
    struct TSaved;
    std::unique_ptr<TSaved> FSaved;
};
