#pragma once

#include "exchange/UProcs02.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the reference hosts share: the reading of their options and the text they print of the
// block that the tool sent.

// The whole text as a number of the type; false when it is something else.
template <typename T> bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Ready, the offered intake and the seven slots' limits with four decimals, one line each.
std::string BlockText(const TSharedBlock& block);

// The options of both hosts: "--offer KG", "--timeout SECONDS", then the program to start with its
// arguments.
struct THostOptions {
    float Offer = 10;
    double TimeoutSeconds = 600;
    std::vector<std::string> Program;
};

// Reads the options, with program when none is named; an option of the host's own goes to other
// (option, value), which tells whether it took it. Nothing when an option is wrong.
std::optional<THostOptions>
ParseHostOptions(int argc, char** argv, const std::string& program,
                 const std::function<bool(std::string_view, std::string_view)>& other = {});
