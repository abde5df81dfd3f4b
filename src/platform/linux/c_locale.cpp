#include "platform/c_locale.h"

#include <algorithm>
#include <cstdio>
#include <locale.h>
#include <stdlib.h>

namespace {

// glibc hands out its static "C" object for newlocale, which needs no allocation and cannot fail
// for lack of locale files.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

} // namespace

std::string CFormatFixed(long double value, int precision) {
    const locale_t previous = uselocale(CLocale());
    const int length = std::snprintf(nullptr, 0, "%.*Lf", precision, value);
    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*Lf", precision, value);
    uselocale(previous);
    return text;
}

long double CParseReal(const char* text) {
    return strtold_l(text, nullptr, CLocale());
}

struct TCNumericLocale::TSaved {
    locale_t Previous;
};

TCNumericLocale::TCNumericLocale() {
    if (const locale_t c = CLocale())
        FSaved.reset(new TSaved{uselocale(c)});
}

TCNumericLocale::~TCNumericLocale() {
    if (FSaved)
        uselocale(FSaved->Previous);
}
