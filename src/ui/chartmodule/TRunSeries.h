#pragma once

#include "model/IntakeCurve.h"

#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QLineSeries;
class QXYSeries;

// One value of a curve drawn as one line per run of points that have it, so that no line bridges
// a gap; only the first line appears in the legend. Each line holds the points of its run that
// Simplified keeps, and one whose points are unchanged is not given them again, so that it is not
// drawn again.
class TRunSeries {
public:
    using TRuns = std::vector<QList<QPointF>>;

    TRunSeries(QChart& chart, const QString& name, const QPen& pen, QAbstractAxis& x,
               QAbstractAxis& y);

    // The runs of the value of each point.
    template <class TValue>
    static TRuns Runs(const std::vector<TCurvePoint>& points, TValue value) {
        TRuns runs;
        bool open = false;
        for (const TCurvePoint& point : points) {
            const std::optional<double> y = value(point);
            if (!y) {
                open = false;
                continue;
            }
            if (!open)
                runs.emplace_back();
            open = true;
            runs.back().append(QPointF(point.Axis, *y));
        }
        return runs;
    }

    void Show(const TRuns& runs);
    // Shows the value's name in the legend or leaves it out, as where the state has no such value.
    void SetInLegend(bool inLegend);
    const std::vector<QLineSeries*>& Lines() const { return FLines; }

private:
    QLineSeries* AddLine();

    QChart& FChart;
    QString FName;
    QPen FPen;
    QAbstractAxis& FX;
    QAbstractAxis& FY;
    std::vector<QLineSeries*> FLines;
    bool FInLegend = true;
};

// Attaches series to chart on both axes and, unless inLegend, keeps it out of the legend.
void AttachSeries(QChart& chart, QAbstractSeries& series, QAbstractAxis& x, QAbstractAxis& y,
                  bool inLegend);

// Gives series the points unless it holds them already: a series left as it was is not drawn
// again.
void ReplacePoints(QXYSeries& series, const QList<QPointF>& points);

// The points of a line, in order, without those that leave its drawing as it is: none strays from
// the simplified line by more than a two-thousandth of the line's span of days or a thousandth of
// its span of values, well under a pixel of a chart on screen. The first and the last stay. Qt
// Charts strokes and paints every segment, so that fewer points draw the same line faster.
QList<QPointF> Simplified(const QList<QPointF>& points);
