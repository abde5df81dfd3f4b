#include "platform/regional.h"

#include "platform/windows/win32.h"

#include <windows.h>

namespace {

// One setting of the user's locale as UTF-8; empty when the system has none.
std::string LocaleText(LCTYPE setting) {
    wchar_t text[LOCALE_NAME_MAX_LENGTH];
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, text, LOCALE_NAME_MAX_LENGTH);
    return length > 1 ? Utf8Text(std::wstring_view(text, length - 1)) : std::string();
}

} // namespace

TRegional UserRegional() {
    TRegional regional;
    // A separator of several bytes (or none) cannot be typed as one key: keep the point.
    const std::string decimal = LocaleText(LOCALE_SDECIMAL);
    if (decimal.size() == 1)
        regional.DecimalSeparator = decimal[0];
    regional.ThousandSeparator = LocaleText(LOCALE_STHOUSAND);
    return regional;
}
