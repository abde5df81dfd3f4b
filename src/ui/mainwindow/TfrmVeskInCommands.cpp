#include "ui/mainwindow/TfrmVeskIn.h"

#include "exchange/ModelDir.h"
#include "exchange/ModelFile.h"
#include "model/ReportText.h"
#include "platform/files.h"
#include "platform/program_file.h"
#include "platform/regional.h"
#include "ui/herdwindow/THerdWindow.h"
#include "ui/mainwindow/TAnimalPage.h"
#include "ui/mainwindow/TChartPage.h"
#include "ui/mainwindow/THerdRunController.h"
#include "ui/mainwindow/THostLinkController.h"
#include "ui/mainwindow/TNASEMPage.h"
#include "ui/mainwindow/TReportPage.h"
#include "ui/mainwindow/TRestrictionsPage.h"
#include "ui/mainwindow/TSpreadsheetController.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

void TfrmVeskIn::ReadInputs() {
    FInputs.ReadInputs();
}

// A failing calculation ends the command there: the report, the page and the table keep what
// they showed, while the animal counts as calculated.
void TfrmVeskIn::acCalcExecute() {
    ReadInputs();
    FDocument.Calculate();
}

void TfrmVeskIn::ShowCalculation() {
    tsRes->ShowReport(ReportLines(FDocument.Dairy(), Regional().DecimalSeparator));
    pc->setCurrentWidget(tsRes);
}

void TfrmVeskIn::acPrtUpdate() {
    acPrt->setEnabled(tsRes->HasText());
}

// Creates the folder with any missing parents (the documents folder of a new account); the open
// dialogs start there once it exists.
void TfrmVeskIn::PrepareModelDir() {
    FModelDir = ChooseModelDir(
        ProgramDir(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    std::error_code error;
    std::filesystem::create_directories(FilePath(FModelDir), error);
    if (!std::filesystem::is_directory(FilePath(FModelDir), error))
        throw std::runtime_error("No se puede crear " + FModelDir);
    FOpenDir = QString::fromStdString(FModelDir);
}

// A name of blanks and control characters alone names no file.
void TfrmVeskIn::acSaveExecute() {
    const QString& name = FDocument.Name();
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() <= 32; })) {
        QMessageBox::critical(this, QStringLiteral("Error"),
                              QStringLiteral("Debe poner un nombre al modelo."));
        return;
    }
    SaveModel();
}

// The name goes into the path as typed, blanks around it included.
void TfrmVeskIn::SaveModel() {
    ReadInputs();
    ::SaveModel(FModelDir + "/" + FDocument.Name().toStdString() + ".VM2", FDocument.Dairy(),
                Regional().DecimalSeparator);
}

// Qt's own dialog behaves alike everywhere; its "*.vm2" lists the ".VM2" files that the save
// writes, since its name filters ignore letter case.
void TfrmVeskIn::FileOpen1Execute() {
    QFileDialog dialog(this, QStringLiteral("Cargar archivo de modelo"), FOpenDir,
                       QStringLiteral("Archivos de modelo Vesk (*.vm2);;Todos los archivos (*.*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("vm2"));
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        FileOpen1Accept(dialog.selectedFiles().constFirst());
}

// A failing load (a real beyond single precision) keeps the keys before it in the model, and
// leaves the name and the inputs as they were.
void TfrmVeskIn::FileOpen1Accept(const QString& fileName) {
    FDocument.Load(
        [&](TVeskDairy& animal) {
            ::LoadModel(fileName.toStdString(), animal, Regional().DecimalSeparator);
        },
        QFileInfo(fileName).completeBaseName());
}

// The input's limit holds for typing; a loaded name is shown whole.
void TfrmVeskIn::ShowName() {
    const QString& name = FDocument.Name();
    Modelo->setMaxLength(std::max(Modelo->maxLength(), static_cast<int>(name.size())));
    Modelo->setText(name);
}

void TfrmVeskIn::acShareUpdate() {
    acShare->setEnabled(FHostLink->Linked() && FDocument.Calculado());
}

void TfrmVeskIn::acShareExecute() {
    if (FHostLink->Send(FDocument.Dairy().Consumo))
        close();
}

void TfrmVeskIn::acExcelUpdate() {
    acExcel->setEnabled(FDocument.Calculado());
}

void TfrmVeskIn::acExcelExecute() {
    FSpreadsheet->Export();
}

void TfrmVeskIn::acLoteExecute() {
    FHerdRun->Execute(FOpenDir, FDocument.Dairy());
}

void TfrmVeskIn::acAnimalesExecute() {
    if (!FHerdWindow) {
        THerdWindow::TLinks links{
            [this] {
                ReadInputs();
                return HerdRowOf(FDocument.Dairy(), FDocument.Name().toStdString());
            },
            // As FileOpen1Accept loads a model file: the model, its name, the inputs.
            [this](const THerdRow& row) {
                FDocument.Load([&](TVeskDairy& animal) { SetRowInputs(row, animal); },
                               QString::fromStdString(row.Name));
                raise();
                activateWindow();
            }};
        FHerdWindow = new THerdWindow(FDocument.Dairy(), FOpenDir, FSheetOpener, std::move(links));
        FHerdWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    FHerdWindow->show();
    FHerdWindow->raise();
    FHerdWindow->activateWindow();
}

void TfrmVeskIn::closeEvent(QCloseEvent* event) {
    if (FHerdWindow && !FHerdWindow->close())
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}
