/*
 * Holds the process's regional settings in one lazily filled slot: Regional reads the user's on
 * first use, and SetRegional replaces them.
 */
#include "platform/regional.h"

#include <optional>

namespace {

std::optional<TRegional>& Current() {
    static std::optional<TRegional> current;
    return current;
}

} // namespace

const TRegional& Regional() {
    std::optional<TRegional>& current = Current();
    if (!current) {
        current = UserRegional();
    }
    return *current;
}

void SetRegional(const TRegional& regional) {
    Current() = regional;
}
