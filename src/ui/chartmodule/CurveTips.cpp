/*
 * Helpers shared by the curve views: a scatter series for the animal's own point, the lookup of
 * the curve point under the mouse, and the event filter step that turns a lookup into a tooltip.
 * Each view's eventFilter hands every event to ShowValuesOnMove, whose callback in both views
 * calls CurvePointAt with that view's series and curve.
 */
#include "ui/chartmodule/CurveTips.h"

#include "model/IntakeCurve.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QToolTip>

#include <algorithm>
#include <cmath>

QScatterSeries* OwnMarker(const QColor& color) {
    auto* own = new QScatterSeries;
    own->setName(QStringLiteral("Este animal"));
    own->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    own->setMarkerSize(9);
    own->setColor(color);
    own->setBorderColor(Qt::white);
    return own;
}

const TCurvePoint* CurvePointAt(const QChartView& view, QAbstractSeries& series,
                                const TIntakeCurve& curve, const QPoint& position) {
    if (curve.Points.empty())
        return nullptr;
    QChart& chart = *view.chart();
    // Mouse positions are in viewport coordinates; they go through the scene into the chart's own
    // before the plot test and the value mapping.
    const QPointF inChart = chart.mapFromScene(view.mapToScene(position));
    if (!chart.plotArea().contains(inChart))
        return nullptr;
    // The series chooses the axes the position is read on; only its horizontal value is used.
    const double x = chart.mapToValue(inChart, &series).x();
    // Counts steps from From, e.g. From 5, Step 10, x 27 gives 2.2, so index 2; a negative Step
    // still counts forward since both sides change sign. The clamp keeps the mouse near the plot's
    // edges on the first or last point.
    const double index = std::round((x - curve.Axis.From) / curve.Axis.Step);
    const auto last = static_cast<double>(curve.Points.size() - 1);
    return &curve.Points[static_cast<std::size_t>(std::clamp(index, 0.0, last))];
}

void ShowValuesOnMove(const QChartView& view, const QObject* watched, const QEvent* event,
                      const std::function<QString(const QPoint&)>& valuesAt) {
    QWidget* viewport = view.viewport();
    // Other events and other objects pass by untouched.
    if (watched != viewport || event->type() != QEvent::MouseMove)
        return;
    const QPoint position = static_cast<const QMouseEvent*>(event)->position().toPoint();
    const QString values = valuesAt(position);
    if (values.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(viewport->mapToGlobal(position), values, viewport);
}
