#pragma once

#include "ui/chart/TNASEMChart.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QStackedBarSeries;
class QValueAxis;

// The chart of the page "NASEM 2021" in Qt Charts: one bar per requirement that Vesk has, in the
// colour of its ratio. Each of the three bar sets (below, within, above the band of 90 % to 110 %)
// holds a bar's value only where its ratio falls, so that one stacked series draws every bar in
// its own colour; the values on the bars are texts of the chart's scene. The mouse over a bar
// names its requirement.
class TNASEMChartView : public TNASEMChart {
public:
    explicit TNASEMChartView(QWidget* parent);

    void ShowTable(const std::optional<TNASEMTable>& table, char decimalSeparator) override;
    QString SaveImage(const QString& fileName, TImageFormat format) override;

private:
    void CreateAxes();
    void CreateSeries();
    // Fits the value axis to the highest ratio, with room for its text above the bar.
    void FitAxis(double highest);
    // Puts each bar's text above it, or on the axis where the bar has no ratio.
    void PlaceLabels();
    // The tooltip of a bar: its requirement's name and its value.
    QString BarTip(std::size_t bar) const;

    QChartView* FView;
    QChart* FChart;
    QBarCategoryAxis* FAxisX = nullptr;
    QValueAxis* FAxisY = nullptr;
    // The axis of the line at 100 %, hidden, which runs across the whole width of the bars.
    QValueAxis* FLineAxis = nullptr;
    QStackedBarSeries* FBars = nullptr;
    std::array<QBarSet*, 3> FSets{};
    QLineSeries* FReference = nullptr;
    std::vector<QGraphicsSimpleTextItem*> FLabels;
    // The ratio of each bar, as shown.
    std::vector<std::optional<double>> FRatios;
};
