#include "model/OfferedBand.h"

#include "model/Extended.h"
#include "model/FloatError.h"

#include <algorithm>

namespace {

// The largest deviations that keep the offered intake within the band: offered below the
// estimate, and offered above it.
constexpr long double MostBelow = 0.15L;
constexpr long double MostAbove = 0.05L;

} // namespace

bool OfferedOutsideBand(float estimate, long double offered) {
    const long double wide = estimate;
    float deviation;
    try {
        deviation = ToSingle(Divide(wide - offered, wide));
    } catch (const EMathError&) {
        deviation = 1;
    }
    return deviation < -MostAbove || deviation > MostBelow;
}

TOfferedBand OfferedBandAround(double estimate) {
    const double below = estimate * static_cast<double>(1 - MostBelow);
    const double above = estimate * static_cast<double>(1 + MostAbove);
    return {std::min(below, above), std::max(below, above)};
}
