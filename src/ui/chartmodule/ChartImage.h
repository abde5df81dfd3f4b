#pragma once

#include "ui/chart/TChart.h"

#include <QString>

class QChartView;

// Writes view as shown into fileName as a PNG or an SVG image with title, whole or not at all; the
// failure's message, or nothing when the image is saved.
QString SaveViewImage(QChartView& view, const QString& fileName, TChart::TImageFormat format,
                      const QString& title);
