#include "platform/c_locale.h"

#include <locale.h>

// glibc hands out its static "C" object for newlocale, which needs no allocation and cannot fail
// for lack of locale files.
TCNumericLocale::TCNumericLocale() {
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    if (c) {
        FPrevious = uselocale(c);
        FActive = true;
    }
}

TCNumericLocale::~TCNumericLocale() {
    if (FActive)
        freelocale(uselocale(static_cast<locale_t>(FPrevious)));
}
