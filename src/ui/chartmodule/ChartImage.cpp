/*
 * Saves a chart view as a PNG grab or an SVG rendering through QSaveFile, so the file is replaced
 * only when commit succeeds, and any open, write or commit failure comes back as a message.
 */
#include "ui/chartmodule/ChartImage.h"

#include <QChartView>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

QString SaveViewImage(QChartView& view, const QString& fileName, TChart::TImageFormat format,
                      const QString& title) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    bool written = true;
    if (format == TChart::TImageFormat::Png) {
        written = view.grab().toImage().save(&file, "PNG");
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        // Sized in CSS pixels, 96 to the inch, as browsers and drawing programs read it.
        svg.setResolution(96);
        svg.setSize(view.size());
        svg.setViewBox(QRect(QPoint(0, 0), view.size()));
        svg.setTitle(title);
        QPainter painter(&svg);
        view.render(&painter);
        // end() tells whether painting into the generator finished.
        written = painter.end();
    }
    // A false written skips commit, so the save file discards what it wrote; with no error string
    // from the file a fixed message is returned.
    if (!written || !file.commit())
        return file.errorString().isEmpty() ? QStringLiteral("no se pudo escribir la imagen")
                                            : file.errorString();
    return {};
}
