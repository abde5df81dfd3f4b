#include "platform/c_locale.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>

struct TCNumericLocale::TSaved {
    std::string Numeric;
};

// The C runtime that mingw programs use (msvcrt.dll) has no locale per thread, so the process's
// numeric locale is switched; it stays "C" unless something has set another one, since Qt sets no
// C locale on Windows.
TCNumericLocale::TCNumericLocale() {
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (numeric == nullptr)
        return;
    auto saved = std::make_unique<TSaved>(TSaved{numeric});
    if (saved->Numeric == "C" || std::setlocale(LC_NUMERIC, "C") != nullptr)
        FSaved = std::move(saved);
}

TCNumericLocale::~TCNumericLocale() {
    if (FSaved && FSaved->Numeric != "C")
        std::setlocale(LC_NUMERIC, FSaved->Numeric.c_str());
}

// mingw's own printf, since msvcrt's takes a long double for a double.
std::string CFormatFixed(long double value, int precision) {
    const TCNumericLocale notation;
    const int length = __mingw_snprintf(nullptr, 0, "%.*Lf", precision, value);
    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    __mingw_snprintf(text.data(), text.size() + 1, "%.*Lf", precision, value);
    return text;
}

long double CParseReal(const char* text) {
    const TCNumericLocale notation;
    return std::strtold(text, nullptr);
}
