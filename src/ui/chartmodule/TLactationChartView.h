#pragma once

#include "ui/chart/TLactationChart.h"
#include "ui/chartmodule/TRunSeries.h"

#include <memory>

class QChart;
class QChartView;
class QScatterSeries;
class QValueAxis;

// The chart of the densities along a cow's axis in Qt Charts: energy on the left axis, protein on
// the right, each with a marker on the cow's own day. A density with gaps is drawn as one line per
// run of points that have it.
class TLactationChartView : public TLactationChart {
public:
    explicit TLactationChartView(QWidget* parent);
    ~TLactationChartView() override;

    void ShowCurve(const std::optional<TIntakeCurve>& curve, char decimalSeparator) override;
    QString SaveImage(const QString& fileName, TImageFormat format) override;

protected:
    // Shows the day and both densities under the mouse in a tooltip.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tooltip for the point of the curve nearest to position, in the view's viewport; empty
    // outside the plot area.
    QString ValuesAt(const QPoint& position) const;

    QChartView* FView;
    QChart* FChart;
    QValueAxis* FAxisX = nullptr;
    QValueAxis* FAxisEnergy = nullptr;
    QValueAxis* FAxisProtein = nullptr;
    std::unique_ptr<TRunSeries> FEnergy;
    std::unique_ptr<TRunSeries> FProtein;
    QScatterSeries* FOwnEnergy = nullptr;
    QScatterSeries* FOwnProtein = nullptr;
    // What the chart shows, for the tooltips; none while it is empty.
    std::optional<TIntakeCurve> FCurve;
    char FDecimalSeparator = '.';
};
