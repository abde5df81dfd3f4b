#include "ui/mainwindow/THerdRunController.h"

#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdPipeline.h"
#include "exchange/herd/HerdRowReader.h"
#include "exchange/herd/HerdTable.h"
#include "exchange/herd/HerdWorkbook.h"
#include "platform/regional.h"
#include "ui/widgets/SeparatorQuestion.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStatusBar>

#include <algorithm>

namespace {

// The progress dialog's steps, over the table.
constexpr int ProgressSteps = 1000;

QString FailedRowsText(std::size_t failed, std::size_t animals) {
    return QStringLiteral("%1 de los %2 animales del lote no se %3 calcular. La columna Error del "
                          "libro dice por qué.")
        .arg(failed)
        .arg(animals)
        .arg(failed == 1 ? QStringLiteral("pudo") : QStringLiteral("pudieron"));
}

} // namespace

THerdRunController::THerdRunController(QMainWindow* window, const TSheetOpener& opener)
    : FWindow(window), FWorkbooks(opener) {}

void THerdRunController::Execute(const QString& openDir, const TVeskDairy& named) {
    const QString table = AskForHerdTable(FWindow, openDir);
    if (!table.isEmpty())
        CalculateHerd(table, named);
}

// Calculates as vesk-calc --herd does through the window's inputs, into a workbook of its own
// that is renamed into place only when every row is in; a cancelled run leaves nothing. A table
// whose failing numbers are written with the other decimal separator is read again with it when
// the user says so.
void THerdRunController::CalculateHerd(const QString& fileName, const TVeskDairy& named) {
    const std::string book = FWorkbooks.PathFor(fileName);
    std::optional<TOutcome> outcome = Calculate(fileName, book, named, Regional().DecimalSeparator);
    if (outcome && outcome->OtherDecimalSeparator &&
        AsksToReadWith(FWindow, QStringLiteral("Calcular lote"), *outcome->OtherDecimalSeparator))
        outcome = Calculate(fileName, book, named, *outcome->OtherDecimalSeparator);
    if (!outcome)
        return;

    if (outcome->Failed > 0)
        QMessageBox::warning(FWindow, QStringLiteral("Calcular lote"),
                             FailedRowsText(outcome->Failed, outcome->Animals));
    FWorkbooks.Show(book);
}

std::optional<THerdRunController::TOutcome> THerdRunController::Calculate(const QString& fileName,
                                                                          const std::string& book,
                                                                          const TVeskDairy& named,
                                                                          char decimalSeparator) {
    THerdReader reader(fileName.toStdString(), decimalSeparator);
    if (reader.Windows1252())
        FWindow->statusBar()->showMessage(QString::fromUtf8(HerdWindows1252Note));
    THerdWorkbook workbook(book, HerdTitles(named), HerdColumnOrder(0));

    QProgressDialog progress(
        QStringLiteral("Calculando el lote %1...").arg(QFileInfo(fileName).fileName()),
        QStringLiteral("Cancelar"), 0, ProgressSteps, FWindow);
    progress.setWindowTitle(QStringLiteral("Calcular lote"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setValue(0);
    THerdRowReader rows(reader, decimalSeparator, false);
    const THerdRun run =
        RunHerd(rows, workbook, {false, 0}, [&](std::uint64_t position, std::uint64_t size) {
            // Short of the last step, which would close the dialog before
            // the run ends.
            if (size > 0)
                progress.setValue(int(
                    std::min<std::uint64_t>(ProgressSteps - 1, ProgressSteps * position / size)));
            return !progress.wasCanceled();
        });
    if (!run.Complete)
        return std::nullopt;
    workbook.Commit();
    return TOutcome{run.Animals, run.Failed, rows.OtherDecimalSeparator()};
}
