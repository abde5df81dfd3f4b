#pragma once

#include "model/AnimalInputs.h"

#include <optional>
#include <string_view>
#include <vector>

// The horizontal axis of a state's intake chart: the input it varies and the values it takes,
// From to To by Step; a negative step runs down.
struct TCurveAxis {
    // The axis title, with its unit where the title does not say it.
    std::string_view Title;
    TInput Input;
    int From;
    int To;
    int Step;
};

// One point of the chart: the axis value and the two intakes there. An intake has no value where
// its equation fails (Vesk's estimate raises a floating-point error) or lies outside its domain.
struct TCurvePoint {
    double Axis = 0;
    std::optional<float> Estimate;
    std::optional<double> NASEM;
};

// Vesk's estimate and the NASEM 2021 intake along the axis of the animal's state, every other
// input as the animal has it, and at the animal's own value of the axis.
struct TIntakeCurve {
    const TCurveAxis* Axis = nullptr;
    std::vector<TCurvePoint> Points;
    TCurvePoint Own;
};

// The axis of the state tipo; null for a state beyond the heifer, which has no formulas.
const TCurveAxis* CurveAxis(int tipo);

// The curve of model's animal; none for a state without an axis. The model is not changed.
std::optional<TIntakeCurve> IntakeCurve(const TVeskDairy& model);
