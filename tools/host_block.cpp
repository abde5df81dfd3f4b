#include "host_block.h"

#include <cinttypes>
#include <cstdio>

namespace {

// An amount of ten-thousandths with four decimals, exactly.
std::string Amount(int64_t count) {
    const uint64_t magnitude = count < 0 ? 0 - static_cast<uint64_t>(count) : count;
    char text[32];
    std::snprintf(text, sizeof text, "%s%" PRIu64 ".%04" PRIu64, count < 0 ? "-" : "",
                  magnitude / 10000, magnitude % 10000);
    return text;
}

std::string Real(float value) {
    char text[32];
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
