#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text read from a file that may come from the original platform: bytes that form valid UTF-8
// are kept as they are, anything else is read as Windows-1252 and converted to UTF-8.
std::string TextToUtf8(std::string_view bytes);

// The length of the longest start of bytes made of whole, valid UTF-8 sequences. cutShort tells
// whether the bytes after it begin a sequence that the end of bytes cut short, so that more bytes
// may still complete it.
std::size_t Utf8ValidPrefix(std::string_view bytes, bool& cutShort);

// Appends bytes read as Windows-1252 to text as UTF-8.
void AppendWindows1252(std::string& text, std::string_view bytes);

// Appends the code point (up to U+10FFFF, no surrogate) to text as UTF-8.
void AppendUtf8(std::string& text, char32_t code);
