#include "model/MilkCurve.h"

#include "model/UVesk.h"
#include "platform/number_text.h"

#include <array>
#include <cmath>

namespace {

// The published mean shape and the effect of each lactation number on it: Δb in hundredths and
// Δc in ten-thousandths. The published level a is not used: the cow's own milk sets it.
constexpr double MeanB = 0.247;
constexpr double MeanC = 0.003376;

struct TParityEffect {
    double B;
    double C;
};

constexpr std::array<TParityEffect, 3> ParityEffects{{
    {-0.37, -9.31},
    {-1.20, 2.66},
    {1.57, 6.65},
}};

const TParityEffect& EffectOf(int32_t lactacion) {
    if (lactacion >= 2)
        return ParityEffects[2];
    return ParityEffects[lactacion == 1 ? 1 : 0];
}

// t^b · e^(−c·t): the curve of level 1.
double Shape(double b, double c, int day) {
    return std::pow(day, b) * std::exp(-c * day);
}

} // namespace

std::optional<TMilkCurve> MilkCurve(const TVeskDairy& model) {
    if (model.DIM < 1)
        return std::nullopt;
    const TParityEffect& effect = EffectOf(model.Lactacion);
    TMilkCurve curve;
    curve.B = MeanB + effect.B / 100;
    curve.C = MeanC + effect.C / 10000;
    curve.A = model.Leche / Shape(curve.B, curve.C, model.DIM);
    return curve;
}

double MilkOn(const TMilkCurve& curve, int day) {
    return curve.A * Shape(curve.B, curve.C, day);
}

TLactationYield LactationYield(const TMilkCurve& curve) {
    TLactationYield yield;
    for (int day = 1; day <= StandardLactationDays; ++day) {
        const double milk = MilkOn(curve, day);
        yield.Yield += milk;
        if (day == 1 || milk > yield.PeakMilk) {
            yield.PeakDay = day;
            yield.PeakMilk = milk;
        }
    }
    return yield;
}

std::string LactationYieldText(const TLactationYield& yield, char decimalSeparator) {
    return "Leche a " + std::to_string(StandardLactationDays) +
           " días: " + FormatFixed(yield.Yield, 0, decimalSeparator) + " kg · pico de " +
           FormatFixed(yield.PeakMilk, 1, decimalSeparator) + " kg el día " +
           std::to_string(yield.PeakDay);
}
