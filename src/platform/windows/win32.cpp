/*
 * Converts between UTF-8 and the UTF-16 that Windows calls take, quotes command-line arguments,
 * and turns the system's error codes into std::system_error. Both conversions first ask the system
 * for the length, then convert into a string of exactly that size.
 */
#include "platform/windows/win32.h"

#include <windows.h>

std::wstring WideText(std::string_view text) {
    // The converter refuses a length of 0, so empty text returns before the call.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Utf8Text(std::wstring_view text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::string utf8(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}

std::wstring CommandLineArgument(const std::wstring& argument) {
    // Nonempty text without blanks, tabs or quotes goes as it is; empty text still needs quotes to
    // stay one argument.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are counted and written only when the next character is known: before a
        // quote they become 2n+1 so the quote stays literal (one backslash then a quote gives
        // three backslashes then a quote); before anything else they stay as they are.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // Trailing backslashes are doubled so the closing quote is not escaped: "x y\" ends in two
    // backslashes before it.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

namespace {

class TWindowsCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }
    // The system's text in the user's language, without its final line break.
    std::string message(int code) const override {
        wchar_t* text = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        // FormatMessageW allocates the buffer; an unknown code leaves text null, and the message
        // falls back to "error" and the number.
        std::wstring message = text != nullptr ? std::wstring(text, length) : std::wstring();
        LocalFree(text);
        while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
            message.pop_back();
        return message.empty() ? "error " + std::to_string(code) : Utf8Text(message);
    }
};

} // namespace

const std::error_category& WindowsCategory() {
    // One shared object, since error categories compare by address.
    static const TWindowsCategory category;
    return category;
}

std::system_error LastError(const std::string& what) {
    return std::system_error(static_cast<int>(GetLastError()), WindowsCategory(), what);
}
