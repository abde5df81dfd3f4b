/*
 * Saves a chart as an image through Qt's own save dialog, which opens in the user's pictures
 * folder and offers a PNG filter and an SVG filter. The chosen filter sets both the suffix added
 * to a bare name and the format passed to TChart::SaveImage. A non-empty result from SaveImage is
 * turned into an exception.
 */
#include "ui/mainwindow/ChartImageDialog.h"

#include "ui/chart/TChart.h"

#include <QFileDialog>
#include <QStandardPaths>

#include <stdexcept>

namespace {

const QString PngFilter = QStringLiteral("Imagen PNG (*.png)");
const QString SvgFilter = QStringLiteral("Imagen SVG (*.svg)");

} // namespace

void SaveChartImage(TChart& chart, QWidget* window) {
    QFileDialog dialog(window, QStringLiteral("Guardar imagen"),
                       QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                       PngFilter + QStringLiteral(";;") + SvgFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Keeps the default suffix in step with the filter, so "grafico" typed under the SVG filter is
    // saved as grafico.svg.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         dialog.setDefaultSuffix(filter == SvgFilter ? QStringLiteral("svg")
                                                                     : QStringLiteral("png"));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    // Any filter other than the SVG one counts as PNG.
    const bool svg = dialog.selectedNameFilter() == SvgFilter;
    const QString failure =
        chart.SaveImage(file, svg ? TChart::TImageFormat::Svg : TChart::TImageFormat::Png);
    if (!failure.isEmpty())
        throw std::runtime_error(QStringLiteral("No se puede guardar la imagen %1: %2")
                                     .arg(file, failure)
                                     .toStdString());
}
