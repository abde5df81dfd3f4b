/*
 * Lets the user pick a herd table in Qt's own open dialog, and names and shows the workbooks made
 * from such tables. PathFor makes the folder on its first call and keeps it, so all paths from one
 * THerdWorkbooks share it. Show passes a path to the opener given at construction.
 */
#include "ui/herdwindow/THerdWorkbooks.h"

#include "exchange/WorkbookFolder.h"

#include <QFileDialog>
#include <QFileInfo>

#include <stdexcept>

QString AskForHerdTable(QWidget* parent, const QString& openDir) {
    QFileDialog dialog(
        parent, QStringLiteral("Abrir tabla de lote"), openDir,
        QStringLiteral("Tablas de lote (*.csv *.txt *.xlsx *.ods);;Todos los archivos (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Clearing the flag lets the patterns match upper-case extensions too, such as LOTE.CSV.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::string THerdWorkbooks::PathFor(const QString& tableFile) {
    if (FFolder.empty())
        FFolder = NewWorkbookFolder();
    const QString name = QFileInfo(tableFile).completeBaseName();
    // completeBaseName drops only the last suffix, so "/x/vacas.enero.csv" gives
    // "vacas.enero.xlsx" in the folder, and an empty tableFile gives "Lote.xlsx".
    return FFolder + "/" + (name.isEmpty() ? QStringLiteral("Lote") : name).toStdString() + ".xlsx";
}

void THerdWorkbooks::Show(const std::string& book) const {
    if (!FSheetOpener(book))
        throw std::runtime_error("El lote se guardó en " + book +
                                 ", pero ningún programa puede mostrarlo");
}
