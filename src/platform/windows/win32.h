#pragma once

#include <string>
#include <string_view>
#include <system_error>

// The forms that Windows calls take: UTF-16 text and the system's error codes.

// The UTF-16 text of UTF-8 text; a byte that is no part of a character becomes U+FFFD.
std::wstring WideText(std::string_view text);
// The UTF-8 text of UTF-16 text; a lone surrogate becomes U+FFFD.
std::string Utf8Text(std::wstring_view text);

// One argument of a command line as a program's C runtime splits it again: quoted when it holds
// blanks or quotes, with the backslashes before a quote doubled.
std::wstring CommandLineArgument(const std::wstring& argument);

// The category of the system's error codes (GetLastError), whose messages are the system's.
const std::error_category& WindowsCategory();
// The calling thread's last error, as std::system_error naming what failed.
std::system_error LastError(const std::string& what);
