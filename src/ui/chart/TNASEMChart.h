#pragma once

#include "model/NASEMTable.h"
#include "ui/chart/TChart.h"

#include <optional>

// The chart of the page "NASEM 2021": Vesk's daily amount of each requirement it has in % of
// NASEM's.
class TNASEMChart : public TChart {
public:
    using TChart::TChart;

    // One bar per requirement that Vesk has, its ratio written on it with decimalSeparator, red
    // below 90 % and blue above 110 % as the table colours it, and a line at 100 %. A requirement
    // without a ratio has no bar and says so. No table clears the chart.
    virtual void ShowTable(const std::optional<TNASEMTable>& table, char decimalSeparator) = 0;
};

inline constexpr char NASEMChartTitle[] = "Vesk frente a NASEM 2021";
