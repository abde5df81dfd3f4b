#pragma once

#include "model/IntakeCurve.h"
#include "ui/chart/TChart.h"

#include <optional>

// The chart of the page "Gráfico": Vesk's estimate and the NASEM 2021 intake along the axis of the
// animal's state.
class TIntakeChart : public TChart {
public:
    using TChart::TChart;

    // Draws both intakes of curve with the animal's own point on each, the offered intake as a
    // line and the band of offered intakes around the estimate in which the window does not colour
    // it red. Values under the mouse are written with decimalSeparator. No curve clears the chart.
    virtual void ShowCurve(const std::optional<TIntakeCurve>& curve, double offered,
                           char decimalSeparator) = 0;
};

// How the chart and the page name Vesk's own estimate.
inline constexpr char EstimateCaption[] = "Consumo estimado (Vesk)";
