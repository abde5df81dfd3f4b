#pragma once

// Switches the calling thread to the "C" locale while it lives, for a library that formats
// numbers with the C library's current locale, which Qt sets to the user's: a comma would end up
// inside the numbers.
class TCNumericLocale {
public:
    TCNumericLocale();
    ~TCNumericLocale();
    TCNumericLocale(const TCNumericLocale&) = delete;
    TCNumericLocale& operator=(const TCNumericLocale&) = delete;

    // False when the "C" locale could not be taken and the thread keeps its own.
    bool Active() const { return FActive; }

private:
    bool FActive = false;
    void* FPrevious = nullptr;
};
