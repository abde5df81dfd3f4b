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
    FInputs.ReadInputs(this);
}

// One estimate, once every input holds the model's value; the chart and the NASEM 2021 table
// follow when they are shown.
void TfrmVeskIn::ShowInputs() {
    FInputs.ShowInputs();
    tsTipo->UpdateEstimate();
    if (tsGrafico)
        tsGrafico->UpdateChart();
    tsNASEM->UpdateTable();
}

// A failing step ends the command there: the report, the page and the table keep what they
// showed, while FCalculado stays set.
void TfrmVeskIn::acCalcExecute() {
    ReadInputs();
    FCalculado = true;
    FDairy->Calculate();
    tsRes->ShowReport(ReportLines(*FDairy, Regional().DecimalSeparator));
    pc->setCurrentWidget(tsRes);
    mt.FillRestrictions(*FDairy);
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
    const QString name = Modelo->text();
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
    ::SaveModel(FModelDir + "/" + Modelo->text().toStdString() + ".VM2", *FDairy,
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

// A failing load (a real beyond single precision) leaves the name and the inputs as they were.
void TfrmVeskIn::FileOpen1Accept(const QString& fileName) {
    ::LoadModel(fileName.toStdString(), *FDairy, Regional().DecimalSeparator);
    const QString name = QFileInfo(fileName).completeBaseName();
    // The input's limit holds for typing; a loaded name is shown whole.
    Modelo->setMaxLength(std::max(Modelo->maxLength(), static_cast<int>(name.size())));
    Modelo->setText(name);
    ShowInputs();
}

void TfrmVeskIn::LinkHost() {
    if (!FHostLink->LinkHost())
        return;
    FDairy->Consumo = FHostLink->OfferedIntake();
    ShowInputs();
}

void TfrmVeskIn::acShareUpdate() {
    acShare->setEnabled(FHostLink->Linked() && FCalculado);
}

void TfrmVeskIn::acShareExecute() {
    if (FHostLink->Send(FDairy->Consumo))
        close();
}

void TfrmVeskIn::acExcelUpdate() {
    acExcel->setEnabled(FCalculado);
}

void TfrmVeskIn::acExcelExecute() {
    FSpreadsheet->Export();
}

void TfrmVeskIn::acLoteExecute() {
    FHerdRun->Execute(FOpenDir, *FDairy);
}

void TfrmVeskIn::acAnimalesExecute() {
    if (!FHerdWindow) {
        THerdWindow::TLinks links{
            [this] {
                ReadInputs();
                return HerdRowOf(*FDairy, Modelo->text().toStdString());
            },
            // As FileOpen1Accept loads a model file: the model, its name, the inputs.
            [this](const THerdRow& row) {
                SetRowInputs(row, *FDairy);
                const QString name = QString::fromStdString(row.Name);
                Modelo->setMaxLength(std::max(Modelo->maxLength(), static_cast<int>(name.size())));
                Modelo->setText(name);
                ShowInputs();
                raise();
                activateWindow();
            }};
        FHerdWindow = new THerdWindow(*FDairy, FOpenDir, FSheetOpener, std::move(links));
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
