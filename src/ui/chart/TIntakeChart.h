#pragma once

#include "model/IntakeCurve.h"

#include <QString>
#include <QWidget>

#include <optional>

// The chart of the page "Gráfico": Vesk's estimate and the NASEM 2021 intake along the axis of the
// animal's state. The chart module draws it with Qt Charts; the window knows it by this interface
// only, so that Qt Charts is loaded when the page is first shown.
class TIntakeChart : public QWidget {
public:
    using QWidget::QWidget;

    enum class TImageFormat { Png, Svg };

    // Draws both intakes of curve with the animal's own point on each, the offered intake as a
    // line and the band of offered intakes around the estimate in which the window does not colour
    // it red. Values under the mouse are written with decimalSeparator. No curve clears the chart.
    virtual void ShowCurve(const std::optional<TIntakeCurve>& curve, double offered,
                           char decimalSeparator) = 0;
    // Writes the chart as shown into fileName, whole or not at all; the failure's message, or
    // nothing when the image is saved.
    virtual QString SaveImage(const QString& fileName, TImageFormat format) = 0;
};

// How the chart and the page name Vesk's own estimate.
inline constexpr char EstimateCaption[] = "Consumo estimado (Vesk)";
