#pragma once

#include "model/AnimalInputs.h"
#include "model/MilkCurve.h"

#include <optional>
#include <string_view>
#include <vector>

// The horizontal axis of a state's curve: the input it varies, the values it takes, From to To by
// Step (a negative step runs down), and what the curve holds along it besides both intakes.
struct TCurveAxis {
    // The axis title, with its unit where the title does not say it.
    std::string_view Title;
    TInput Input;
    int From;
    int To;
    int Step;
    // The lactating cow's milk of each day.
    bool Milk;
    // A cow's NASEM 2021 energy and protein densities.
    bool Densities;
};

// One point of the curve: the axis value, the milk there, the two intakes, and the densities of
// the NASEM 2021 requirements in the dry matter of that point's NASEM intake (no offered intake
// exists for another day): net energy of lactation in Mcal/kg, metabolizable protein in %. An
// intake has no value where its equation fails (Vesk's estimate raises a floating-point error)
// or lies outside its domain; the densities none where the NASEM intake or the requirements have
// none.
struct TCurvePoint {
    double Axis = 0;
    std::optional<double> Milk;
    std::optional<float> Estimate;
    std::optional<double> NASEM;
    std::optional<double> Energy;
    std::optional<double> Protein;
};

// The animal along the axis of its state and at its own value of the axis, every other input as
// it has it. A lactating cow's axis runs over days 1 to 305 in milk, or to her own day if later;
// on each day she gives the milk of her curve and is pregnant as DaysPregnantOn says. A dry
// cow's runs over the days to calving from 60 to 0, a heifer's over her body weight.
struct TIntakeCurve {
    TCurveAxis Axis{};
    std::vector<TCurvePoint> Points;
    TCurvePoint Own;
    // The lactating cow's 305-day yield and peak; none in the other states, and for a cow whose
    // day is below 1, which has no milk curve and no values along the axis.
    std::optional<TLactationYield> Yield;
};

// How tables and charts title the milk and the densities.
inline constexpr std::string_view MilkTitle = "Leche";
inline constexpr std::string_view EnergyDensityTitle = "ENL NASEM 2021 (Mcal/kg MS)";
inline constexpr std::string_view ProteinDensityTitle = "PM NASEM 2021 (% MS)";

// The base axis of the state tipo, before a lactating cow's own day extends it; null for a state
// beyond the heifer, which has no formulas.
const TCurveAxis* CurveAxis(int tipo);

// The days pregnant of model's lactating cow on day in milk `day`: pregnant now with DiasGestacion
// days on day DIM, she is pregnant with DiasGestacion + day − DIM days where that is 1 to 280, and
// open otherwise; a cow open now stays open.
int32_t DaysPregnantOn(const TVeskDairy& model, int day);

// The curve of model's animal; none for a state without an axis. The model is not changed.
std::optional<TIntakeCurve> IntakeCurve(const TVeskDairy& model);
