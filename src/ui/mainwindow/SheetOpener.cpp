/*
 * Opens a local file path with the desktop's default handler through QDesktopServices.
 */
#include "ui/mainwindow/SheetOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool OpenOnDesktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}
