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

TMilkCurve CurveOf(const TParityEffect& effect, double level) {
    return {level, MeanB + effect.B / 100, MeanC + effect.C / 10000};
}

TLactationYield SumOverTheLactation(const TMilkCurve& curve) {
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

// The lactation of level 1 of each lactation number's shape, made once: a herd asks the yield of
// every cow, and a cow's is her level times her shape's, whose peak falls on the same day.
const std::array<std::pair<TMilkCurve, TLactationYield>, 3>& ShapeYields() {
    static const std::array<std::pair<TMilkCurve, TLactationYield>, 3> yields = [] {
        std::array<std::pair<TMilkCurve, TLactationYield>, 3> made{};
        for (std::size_t i = 0; i < ParityEffects.size(); ++i) {
            made[i].first = CurveOf(ParityEffects[i], 1);
            made[i].second = SumOverTheLactation(made[i].first);
        }
        return made;
    }();
    return yields;
}

} // namespace

std::optional<TMilkCurve> MilkCurve(const TVeskDairy& model) {
    if (model.DIM < 1)
        return std::nullopt;
    TMilkCurve curve = CurveOf(EffectOf(model.Lactacion), 0);
    curve.A = model.Leche / Shape(curve.B, curve.C, model.DIM);
    return curve;
}

double MilkOn(const TMilkCurve& curve, int day) {
    return curve.A * Shape(curve.B, curve.C, day);
}

// Without milk every day ties with the first, and a curve of no lactation number's shape is summed
// day by day.
TLactationYield LactationYield(const TMilkCurve& curve) {
    if (curve.A > 0)
        for (const auto& [shape, yield] : ShapeYields())
            if (shape.B == curve.B && shape.C == curve.C)
                return {curve.A * yield.Yield, yield.PeakDay, curve.A * yield.PeakMilk};
    return SumOverTheLactation(curve);
}

std::string LactationYieldText(const TLactationYield& yield, char decimalSeparator) {
    return "Leche a " + std::to_string(StandardLactationDays) +
           " días: " + FormatFixed(yield.Yield, 0, decimalSeparator) + " kg · pico de " +
           FormatFixed(yield.PeakMilk, 1, decimalSeparator) + " kg el día " +
           std::to_string(yield.PeakDay);
}
