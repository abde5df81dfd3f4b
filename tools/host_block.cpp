/*
 * Formats the shared block as text for the reference hosts to print, and reads their command line.
 * Limits are integers of ten-thousandths printed with exactly four decimals, and the offered
 * intake is printed in the shortest form that reads back as the same float. Options come in
 * "--name value" pairs up to the first argument that does not start with "--". The rest is the
 * program to start, or the default program when nothing is left.
 */
#include "host_block.h"

#include <cinttypes>
#include <cstdio>

namespace {

// An amount of ten-thousandths with four decimals, exactly.
std::string Amount(int64_t count) {
    // Negating in unsigned arithmetic also covers INT64_MIN. For example, -12345 gives "-1.2345"
    // and 5 gives "0.0005".
    const uint64_t magnitude = count < 0 ? 0 - static_cast<uint64_t>(count) : count;
    char text[32];
    std::snprintf(text, sizeof text, "%s%" PRIu64 ".%04" PRIu64, count < 0 ? "-" : "",
                  magnitude / 10000, magnitude % 10000);
    return text;
}

std::string Real(float value) {
    char text[32];
    // Shortest round-trip form, so 0.1f prints as "0.1"; 32 characters leave ample room for any
    // float.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

} // namespace

std::string BlockText(const TSharedBlock& block) {
    std::string text = "Ready: " + std::to_string(block.Ready()) + "\n";
    text += "ConsumoOfrecido: " + Real(block.ConsumoOfrecido()) + "\n";
    for (int i = 0; i < TSharedBlock::SlotCount; ++i)
        text += "Limits[" + std::to_string(i) + "]: " + Amount(block.LimitMin(i)) + " " +
                Amount(block.LimitMax(i)) + "\n";
    return text;
}

std::optional<THostOptions>
ParseHostOptions(int argc, char** argv, const std::string& program,
                 const std::function<bool(std::string_view, std::string_view)>& other) {
    // About four months: long enough for any session, short enough for the clock's range.
    constexpr double MaxTimeout = 1e7;
    THostOptions options;
    int i = 1;
    // Each option takes the next argument as its value. A missing value is read as empty, so a
    // trailing "--offer" fails to parse.
    for (; i < argc && std::string_view(argv[i]).starts_with("--"); i += 2) {
        const std::string_view option = argv[i];
        const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
        // A timeout must be a number from 0 to MaxTimeout; "nan" fails both comparisons and "inf"
        // fails the upper one. Without an other callback, any option but these two is refused.
        const bool parsed = option == "--offer"     ? ParseNumber(value, options.Offer)
                            : option == "--timeout" ? ParseNumber(value, options.TimeoutSeconds) &&
                                                          options.TimeoutSeconds >= 0 &&
                                                          options.TimeoutSeconds <= MaxTimeout
                                                    : other && other(option, value);
        if (!parsed)
            return std::nullopt;
    }
    options.Program.assign(argv + i, argv + argc);
    if (options.Program.empty())
        options.Program.push_back(program);
    return options;
}
