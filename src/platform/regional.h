#pragma once

#include <string>

// The number notation of the user's regional settings.
struct TRegional {
    char DecimalSeparator = '.';
    std::string ThousandSeparator = ",";
};

// The settings of the user's locale, read from the system: on Linux the C library's
// (setlocale(LC_ALL, ""), localeconv), on Windows the user's locale (GetLocaleInfoEx). A decimal
// separator of several bytes falls back to '.'.
TRegional UserRegional();
// The settings read once, on first use, by UserRegional.
const TRegional& Regional();
// Replaces the settings for the rest of the run (command-line override, tests).
void SetRegional(const TRegional& regional);
