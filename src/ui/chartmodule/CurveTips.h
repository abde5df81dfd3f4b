#pragma once

#include <QString>

#include <functional>

class QAbstractSeries;
class QChartView;
class QColor;
class QEvent;
class QObject;
class QPoint;
class QScatterSeries;
struct TCurvePoint;
struct TIntakeCurve;

// What the views of a curve share: the animal's own point and the values under the mouse.

// The marker of the animal's own point, "Este animal": a circle of color ringed in white.
QScatterSeries* OwnMarker(const QColor& color);

// The point of curve nearest to what series' horizontal axis reads at position of view's viewport;
// none outside the plot or without points.
const TCurvePoint* CurvePointAt(const QChartView& view, QAbstractSeries& series,
                                const TIntakeCurve& curve, const QPoint& position);

// For an event filter on view's viewport: a mouse move shows valuesAt(position) as the tooltip
// at the mouse, or hides the tooltip where it is empty.
void ShowValuesOnMove(const QChartView& view, const QObject* watched, const QEvent* event,
                      const std::function<QString(const QPoint&)>& valuesAt);
