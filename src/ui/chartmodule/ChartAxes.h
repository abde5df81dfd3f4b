#pragma once

#include <QFont>
#include <QMargins>
#include <QString>

#include <string_view>

class QChart;
class QChartView;
class QValueAxis;
class QWidget;

// What the chart views share: the fonts of their texts, the chart in its view, and value axes
// whose labels fall on round steps.

// The widget's font in its regular weight, for the labels and the legend; titles take it bold.
QFont LabelFont(const QWidget& widget);
QFont TitleFont(const QWidget& widget);

QString Text(std::string_view text);

// A view in owner filling it with a chart of its own, square, with the given margins around the
// plot and the legend, antialiased.
QChartView* CreateChartView(QWidget& owner, const QMargins& margins);

// A value axis of chart at alignment with its title in the title font, its labels in the label
// font, ticks on multiples of the interval from 0 and no minor ticks.
QValueAxis* AddValueAxis(QChart& chart, const QWidget& widget, Qt::Alignment alignment,
                         const QString& title);

// The smallest of 1, 2 and 5 times a power of ten, at least smallest, that divides span into at
// most mostSteps steps.
double StepFor(double span, double mostSteps, double smallest);

// Fits axis to lowest .. highest with labels on round steps, at most mostSteps of them, and
// decimals enough to tell them apart; from 0 unless fromZero is false, and with room above the
// highest value for a marker.
void FitValueAxis(QValueAxis& axis, double lowest, double highest, double mostSteps, bool fromZero);

struct TCurveAxis;

// Titles axis after the curve's axis and fits it to its values, in the curve's direction.
void FitCurveAxis(QValueAxis& axis, const TCurveAxis& curveAxis);
