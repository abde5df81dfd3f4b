#pragma once

#include <QString>
#include <QWidget>

// A chart of the window's pages, which the chart module draws with Qt Charts; the window knows
// it by its interfaces only, so that Qt Charts is loaded when a chart is first shown.
class TChart : public QWidget {
public:
    using QWidget::QWidget;

    enum class TImageFormat { Png, Svg };

    // Writes the chart as shown into fileName, whole or not at all; the failure's message, or
    // nothing when the image is saved.
    virtual QString SaveImage(const QString& fileName, TImageFormat format) = 0;
};
