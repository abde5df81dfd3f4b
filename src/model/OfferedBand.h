#pragma once

// Whether the offered intake lies too far from the estimated one: the deviation d = (estimate −
// offered) ÷ estimate, narrowed to single precision, is below −0.05 or above 0.15, so that less
// than about 85 % or more than about 105 % of the estimate is offered. A deviation that cannot be
// computed counts as too far. An estimate of 0 has no band: callers leave it out.
bool OfferedOutsideBand(float estimate, long double offered);

// The offered intakes that lie within the band around an estimate, from about 85 % to about 105 %
// of it (Low is the smaller of the two also for a negative estimate). At its edges the single
// precision of the deviation decides, as OfferedOutsideBand says.
struct TOfferedBand {
    double Low;
    double High;
};
TOfferedBand OfferedBandAround(double estimate);
