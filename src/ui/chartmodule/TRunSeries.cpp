/*
 * Draws one value of a curve as several line series, one per gap-free run, so that no line joins
 * across missing points. Show grows or shrinks the lines to match the runs, keeping at least one,
 * and hands each line its run thinned by Simplified through ReplacePoints, which skips a line
 * whose points are unchanged. AttachSeries hides the legend marker of every line but the first,
 * and SetInLegend shows or hides that first marker alone. Simplified runs Douglas and Peucker's
 * method without recursion, on points rescaled to a fixed grid.
 */
#include "ui/chartmodule/TRunSeries.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>

#include <algorithm>
#include <cmath>

void AttachSeries(QChart& chart, QAbstractSeries& series, QAbstractAxis& x, QAbstractAxis& y,
                  bool inLegend) {
    chart.addSeries(&series);
    series.attachAxis(&x);
    series.attachAxis(&y);
    // A series has markers only once it is in the chart, so they are hidden after addSeries.
    if (!inLegend)
        for (QLegendMarker* marker : chart.legend()->markers(&series))
            marker->setVisible(false);
}

void ReplacePoints(QXYSeries& series, const QList<QPointF>& points) {
    if (series.points() != points)
        series.replace(points);
}

// Douglas and Peucker's simplification, on a grid of 2000 steps across the line's days and 1000
// across its values: a point stays where the line without it would stray by more than a step.
QList<QPointF> Simplified(const QList<QPointF>& points) {
    if (points.size() < 3)
        return points;
    // Only y is searched; the x span comes from the first and last points, which takes the points
    // in order of x.
    const auto [lowest, highest] =
        std::minmax_element(points.begin(), points.end(),
                            [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    const double width = std::fabs(points.back().x() - points.front().x());
    const double height = highest->y() - lowest->y();
    // For example, a run across 300 days gives a scaleX of about 6.67, so one grid step is 0.15
    // day. A zero span keeps a scale of 1.
    const double scaleX = width > 0 ? 2000 / width : 1;
    const double scaleY = height > 0 ? 1000 / height : 1;
    const auto grid = [&](qsizetype i) {
        return QPointF(points[i].x() * scaleX, points[i].y() * scaleY);
    };
    std::vector<bool> kept(static_cast<std::size_t>(points.size()), false);
    kept.front() = true;
    kept.back() = true;
    // Spans still to check are kept on an explicit stack, with no recursion however long the run
    // is.
    std::vector<std::pair<qsizetype, qsizetype>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const QPointF start = grid(first);
        const QPointF chord = grid(last) - start;
        const double length = std::hypot(chord.x(), chord.y());
        double farthest = 0;
        qsizetype at = first;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QPointF offset = grid(i) - start;
            // The distance to the chord is the cross product divided by the chord's length. Where
            // the first and last points meet, the plain distance to the start is used instead.
            const double distance =
                length > 0 ? std::fabs(chord.x() * offset.y() - chord.y() * offset.x()) / length
                           : std::hypot(offset.x(), offset.y());
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        // A point more than one grid step off is kept, and its span is split at that point; both
        // halves share it as an end.
        if (farthest > 1) {
            kept[static_cast<std::size_t>(at)] = true;
            spans.push_back({first, at});
            spans.push_back({at, last});
        }
    }
    QList<QPointF> simplified;
    for (qsizetype i = 0; i < points.size(); ++i)
        if (kept[static_cast<std::size_t>(i)])
            simplified.append(points[i]);
    return simplified;
}

TRunSeries::TRunSeries(QChart& chart, const QString& name, const QPen& pen, QAbstractAxis& x,
                       QAbstractAxis& y)
    : FChart(chart), FName(name), FPen(pen), FX(x), FY(y) {
    AddLine();
}

QLineSeries* TRunSeries::AddLine() {
    auto* line = new QLineSeries;
    line->setName(FName);
    line->setPen(FPen);
    // Only the first line can appear in the legend; later lines go in hidden.
    AttachSeries(FChart, *line, FX, FY, FLines.empty() && FInLegend);
    FLines.push_back(line);
    return line;
}

void TRunSeries::Show(const TRuns& runs) {
    // At least one line always remains, even with no runs, so FLines.front() exists for
    // SetInLegend; it is then emptied.
    const std::size_t count = std::max<std::size_t>(runs.size(), 1);
    while (FLines.size() < count)
        AddLine();
    while (FLines.size() > count) {
        // After removeSeries the chart no longer owns the series, so it is deleted here.
        FChart.removeSeries(FLines.back());
        delete FLines.back();
        FLines.pop_back();
    }
    for (std::size_t i = 0; i < count; ++i)
        ReplacePoints(*FLines[i], i < runs.size() ? Simplified(runs[i]) : QList<QPointF>());
}

void TRunSeries::SetInLegend(bool inLegend) {
    if (inLegend == FInLegend)
        return;
    FInLegend = inLegend;
    // Only the first line ever has a visible marker, so only its markers are switched.
    for (QLegendMarker* marker : FChart.legend()->markers(FLines.front()))
        marker->setVisible(inLegend);
}
