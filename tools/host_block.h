#pragma once

#include "exchange/UProcs02.h"

#include <charconv>
#include <string>
#include <string_view>

// What the reference hosts share: the reading of their numeric options and the text they print of
// the block that the tool sent.

// The whole text as a number of the type; false when it is something else.
template <typename T> bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Ready, the offered intake and the seven slots' limits with four decimals, one line each.
std::string BlockText(const TSharedBlock& block);
