#pragma once

#include <optional>
#include <string>

class TVeskDairy;

// Milk over a lactation by Wood's curve, milk(t) = a · t^b · e^(−c·t) kg/day on day in milk t.
// The shape (b, c) is the mean of Li, Rosa, Reed and Cabrera (J. Dairy Sci. 105:7525, 2022) with
// the effect of the lactation number; the level a is the cow's own, so that the curve passes
// through her milk on her day.
struct TMilkCurve {
    double A = 0;
    double B = 0;
    double C = 0;
};

// The days of a standard lactation, over which its yield and peak are taken.
inline constexpr int StandardLactationDays = 305;

// The curve of model's cow: the shape of Lactacion (1 the second lactation, 2 and above the third
// and later, any other value the first), the level from Leche on day DIM; milk 0 gives a curve of
// 0. None for a day below 1, which no curve passes through.
std::optional<TMilkCurve> MilkCurve(const TVeskDairy& model);

// Milk on day t in milk, kg/day.
double MilkOn(const TMilkCurve& curve, int day);

// The milk of days 1 to 305 (kg), and the day among them with the most milk, the first on a tie,
// and that milk (kg/day).
struct TLactationYield {
    double Yield = 0;
    int PeakDay = 0;
    double PeakMilk = 0;
};
TLactationYield LactationYield(const TMilkCurve& curve);

// The yield as the chart writes it under the milk: "Leche a 305 días: 9989 kg · pico de 35,9 kg el
// día 100", the yield in whole kg and the peak with one decimal.
std::string LactationYieldText(const TLactationYield& yield, char decimalSeparator);
