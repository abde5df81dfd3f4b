#pragma once

#include "ui/chart/TIntakeChart.h"

#include <QList>
#include <QPointF>

#include <vector>

class QAbstractSeries;
class QAreaSeries;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// The chart of the page "Gráfico" in Qt Charts. An intake with gaps (points without a value) is
// drawn as one line per run of points that have one, so that no line bridges a gap; only the
// first line of each intake appears in the legend.
class TIntakeChartView : public TIntakeChart {
public:
    explicit TIntakeChartView(QWidget* parent);

    void ShowCurve(const std::optional<TIntakeCurve>& curve, double offered,
                   char decimalSeparator) override;
    QString SaveImage(const QString& fileName, TImageFormat format) override;

protected:
    // Shows the values under the mouse in a tooltip.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using TRuns = std::vector<QList<QPointF>>;

    void CreateAxes();
    void CreateSeries();
    // Makes lines hold one series per run, at least one; a series added is drawn and named as
    // the first.
    void ShowRuns(std::vector<QLineSeries*>& lines, const TRuns& runs);
    QAreaSeries* CreateBand();
    // The band between the runs of low and high, taken pairwise.
    void ShowBand(const TRuns& low, const TRuns& high);
    void ShowOffered(double offered);
    void ShowOwnPoint(const TIntakeCurve& curve);
    // Fits the axes to the curve's axis and to the values from lowest to highest.
    void FitAxes(const TCurveAxis& axis, double lowest, double highest);
    // Adds series to the chart on both axes; a series after the first of its kind stays out of
    // the legend.
    void Attach(QAbstractSeries* series, bool inLegend);
    void Detach(QAbstractSeries* series);
    // The tooltip for the point of the curve nearest to position, in the view's viewport; empty
    // outside the plot area.
    QString ValuesAt(const QPoint& position) const;

    QChartView* FView;
    QChart* FChart;
    QValueAxis* FAxisX = nullptr;
    QValueAxis* FAxisY = nullptr;
    std::vector<QLineSeries*> FEstimate;
    std::vector<QLineSeries*> FNASEM;
    std::vector<QAreaSeries*> FBand;
    QLineSeries* FOffered = nullptr;
    QScatterSeries* FOwn = nullptr;
    // What the chart shows, for the tooltips.
    std::optional<TIntakeCurve> FCurve;
    char FDecimalSeparator = '.';
};
