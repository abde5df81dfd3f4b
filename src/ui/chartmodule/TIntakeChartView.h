#pragma once

#include "ui/chart/TIntakeChart.h"
#include "ui/chartmodule/TRunSeries.h"

#include <memory>
#include <vector>

class QAreaSeries;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// The chart of the page "Gráfico" in Qt Charts, and under it the lactating cow's yield. An intake
// with gaps (points without a value) is drawn as one line per run of points that have one, so
// that no line bridges a gap; only the first line of each intake appears in the legend. A
// lactating cow's milk has an axis of its own at the right, which the other states do not show.
class TIntakeChartView : public TIntakeChart {
public:
    explicit TIntakeChartView(QWidget* parent);
    ~TIntakeChartView() override;

    void ShowCurve(const std::optional<TIntakeCurve>& curve, double offered,
                   char decimalSeparator) override;
    QString SaveImage(const QString& fileName, TImageFormat format) override;

protected:
    // Shows the values under the mouse in a tooltip.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using TRuns = TRunSeries::TRuns;

    void CreateSeries();
    QAreaSeries* CreateBand();
    // The band between the runs of low and high, taken pairwise.
    void ShowBand(const TRuns& low, const TRuns& high);
    void ShowOffered(double offered);
    void ShowOwnPoints(const TIntakeCurve& curve);
    // The milk, its axis and the yield under the chart, for a curve that has them.
    void ShowMilk(const TIntakeCurve& curve);
    // The yield's line under the legend; none for an empty text.
    void ShowYield(const QString& text);
    void PlaceYield();
    // The tooltip for the point of the curve nearest to position, in the view's viewport; empty
    // outside the plot area.
    QString ValuesAt(const QPoint& position) const;

    QChartView* FView;
    QChart* FChart;
    // The lactating cow's yield, a text of the chart's scene so that the saved image holds it.
    QGraphicsSimpleTextItem* FYield;
    QValueAxis* FAxisX = nullptr;
    QValueAxis* FAxisY = nullptr;
    QValueAxis* FAxisMilk = nullptr;
    std::unique_ptr<TRunSeries> FEstimate;
    std::unique_ptr<TRunSeries> FNASEM;
    std::unique_ptr<TRunSeries> FMilk;
    std::vector<QAreaSeries*> FBand;
    QLineSeries* FOffered = nullptr;
    QScatterSeries* FOwn = nullptr;
    QScatterSeries* FOwnMilk = nullptr;
    // What the chart shows, for the tooltips.
    std::optional<TIntakeCurve> FCurve;
    char FDecimalSeparator = '.';
};
