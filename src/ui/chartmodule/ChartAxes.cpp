/*
 * Builds the parts the chart views share: fonts taken from a widget, a chart view with set margins
 * and antialiasing, and value axes whose ranges and ticks fall on round 1, 2 or 5 steps.
 * FitValueAxis and FitCurveAxis both get their step from StepFor, then set range and tick
 * interval, and FitValueAxis also sets the label decimals. The tick interval takes effect through
 * the dynamic ticks anchored at 0 that AddValueAxis gives each axis.
 */
#include "ui/chartmodule/ChartAxes.h"

#include "model/IntakeCurve.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QPainter>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>
#include <cmath>

QFont LabelFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setBold(false);
    return font;
}

QFont TitleFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    return font;
}

// Converts by the view's size, so the text need not end in a null.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The view made with its chart owns it; one made without makes a chart of its own, which setChart
// would leave to its caller.
QChartView* CreateChartView(QWidget& owner, const QMargins& margins) {
    auto* view = new QChartView(new QChart, &owner);
    QChart& chart = *view->chart();
    chart.setBackgroundRoundness(0);
    chart.setMargins(margins);
    // With the layout's own margins zeroed, chart.setMargins alone sets the room around plot and
    // legend.
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.legend()->setFont(LabelFont(owner));
    chart.setTitleFont(TitleFont(owner));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

QValueAxis* AddValueAxis(QChart& chart, const QWidget& widget, Qt::Alignment alignment,
                         const QString& title) {
    auto* axis = new QValueAxis;
    // This is only a starting format; FitValueAxis replaces it with one whose decimals suit its
    // step.
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setLabelsFont(LabelFont(widget));
    axis->setTitleFont(TitleFont(widget));
    axis->setTitleText(title);
    // Dynamic ticks anchored at 0 fall on multiples of the tick interval, so a range bottom
    // rounded to a step always carries a tick.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setMinorTickCount(0);
    chart.addAxis(axis, alignment);
    return axis;
}

// Tries 1, 2 and 5 times each decade from smallest upward, e.g. span 37, mostSteps 8, smallest 1:
// 37 and 18.5 steps are too many, 7.4 fit, so 5. For an infinite span nothing fits, and decade
// grows until it overflows to infinity, which is returned.
double StepFor(double span, double mostSteps, double smallest) {
    double decade = smallest;
    for (; std::isfinite(decade); decade *= 10)
        for (const double factor : {1.0, 2.0, 5.0})
            if (span / (factor * decade) <= mostSteps)
                return factor * decade;
    return decade;
}

void FitValueAxis(QValueAxis& axis, double lowest, double highest, double mostSteps,
                  bool fromZero) {
    if (fromZero)
        lowest = std::min(lowest, 0.0);
    const double span = highest - lowest;
    // A flat curve still gets an axis around it.
    const double step = StepFor(span > 0 ? span : std::max(std::fabs(highest), 1.0), mostSteps,
                                fromZero ? 1 : 0.01);
    // E.g. lowest 0, highest 37: step 5, bottom 0, top 40; a highest of 40 would leave no room and
    // the next check lifts top to 45.
    const double bottom = std::floor(lowest / step) * step;
    double top = std::ceil(highest / step) * step;
    if (top - highest < step / 10)
        top += step;
    axis.setRange(bottom, top);
    axis.setTickInterval(step);
    // The epsilon keeps an exact power of ten from rounding up: step 0.1 gives 1 decimal, 0.05
    // gives 2, and 5 gives 0.
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    const QString format = QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f");
    // Qt Charts lays every label out again on any format given, even the same.
    if (axis.labelFormat() != format)
        axis.setLabelFormat(format);
}

void FitCurveAxis(QValueAxis& axis, const TCurveAxis& curveAxis) {
    // From and To may come in either order; the range always runs low to high and setReverse flips
    // the drawing.
    const double first = std::min(curveAxis.From, curveAxis.To);
    const double last = std::max(curveAxis.From, curveAxis.To);
    const double step = StepFor(last - first, 8, 1);
    axis.setTitleText(Text(curveAxis.Title));
    // Only the bottom is rounded down, e.g. 5 .. 305 takes step 50 and range 0 .. 305, so the axis
    // ends at the last value.
    axis.setRange(std::floor(first / step) * step, last);
    axis.setTickInterval(step);
    axis.setReverse(curveAxis.Step < 0);
}
