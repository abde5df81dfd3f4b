#pragma once

#include "model/IntakeCurve.h"
#include "ui/chart/TChart.h"

#include <optional>

// The second chart of the page "NASEM 2021": the densities of a cow's NASEM 2021 requirements in
// the dry matter of each day's NASEM intake, along her lactation or up to calving.
class TLactationChart : public TChart {
public:
    using TChart::TChart;

    // Draws the energy and protein densities of curve, each on an axis of its own, with the cow's
    // own day marked, titled (and named for screen readers) by LactationChartTitle. Values under
    // the mouse are written with decimalSeparator. A curve without densities (a heifer's) or no
    // curve leaves the chart empty and untitled.
    virtual void ShowCurve(const std::optional<TIntakeCurve>& curve, char decimalSeparator) = 0;
};

// The chart's title for the axis of a curve: "A lo largo de la lactación" for a lactating cow,
// "Hasta el parto" for a dry cow; empty where the curve has no densities.
inline const char* LactationChartTitle(const TCurveAxis& axis) {
    if (!axis.Densities)
        return "";
    return axis.Milk ? "A lo largo de la lactación" : "Hasta el parto";
}
