#pragma once

#include "model/UVesk.h"
#include "ui/document/TAnimalDocument.h"
#include "ui/mainwindow/TInputWidgets.h"
#include "ui/widgets/ImageList.h"
#include "ui/widgets/SheetOpener.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <string>

class QAction;
class QActionGroup;
class QLineEdit;
class QTabWidget;
class QToolBar;
class TAnimalPage;
class TChartPage;
class TNASEMPage;
class THerdWindow;
class THerdRunController;
class THostLinkController;
class TReportPage;
class TRestrictionsPage;
class TSpreadsheetController;

// The main window: it holds the animal's document, the program's commands, its menus and
// toolbars, and composes the pages (animal, report, restrictions, chart, NASEM 2021), which
// observe the document, and the controllers (host link, spreadsheet export, herd run) that do the
// work.
class TfrmVeskIn : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmVeskIn(QWidget* parent = nullptr);
    ~TfrmVeskIn() override;

    // Inputs to document; a conversion error is reported in its own box and stops the copy.
    void ReadInputs();
    // The model as the window holds it, for reading.
    const TVeskDairy& Dairy() const { return FDocument.Dairy(); }
    // Loads fileName as accepting it in the open dialog does: the model, its name, the inputs.
    void FileOpen1Accept(const QString& fileName);
    // Replaces the desktop's default handler, which the window starts with, for the workbooks
    // that the export and the herd run show.
    void SetSheetOpener(TSheetOpener opener) { FSheetOpener = std::move(opener); }

protected:
    // Closing the program closes the herd window first, which may ask to keep its changes.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void CreateActions();
    void CreateToolbars();
    void CreatePages();
    void CreateMenu();
    // Runs whenever the application is about to wait for events.
    void UpdateActions();

    // Reads the inputs, calculates the model, shows its report and refills the restrictions.
    void acCalcExecute();
    void acPrtUpdate();
    // The folder of model files, "Modelos" beside the program or the user's own in their
    // documents, created when missing.
    void PrepareModelDir();
    void acSaveExecute();
    // Writes the inputs to the model file named by the document's name, in FModelDir.
    void SaveModel();
    void FileOpen1Execute();
    void acShareUpdate();
    // Sends the restrictions marked for sending to the host and ends the program.
    void acShareExecute();
    void acExcelUpdate();
    void acExcelExecute();
    void acLoteExecute();
    // Shows the herd window, made at its first use.
    void acAnimalesExecute();
    // The document's name into Modelo, which shows a loaded name whole.
    void ShowName();
    // The report of the animal just calculated, on its page.
    void ShowCalculation();

    TAnimalDocument FDocument;
    // The widgets of the animal's inputs, on whichever page.
    TInputWidgets FInputs{FDocument, this};
    std::string FModelDir;
    // The open dialogs' initial folder; Qt's own choice while empty.
    QString FOpenDir;
    TSheetOpener FSheetOpener = OpenOnDesktop;

    QActionGroup* al = nullptr;
    QAction* FileExit1 = nullptr;
    QAction* FileOpen1 = nullptr;
    QAction* acCalc = nullptr;
    QAction* FilePrintSetup1 = nullptr;
    QAction* acPrt = nullptr;
    QAction* acLote = nullptr;
    QAction* acAnimales = nullptr;
    QAction* RichEditBold1 = nullptr;
    QAction* RichEditItalic1 = nullptr;
    QAction* FontEdit1 = nullptr;
    QAction* acShare = nullptr;
    QAction* acSave = nullptr;
    QAction* DataSetEdit1 = nullptr;
    QAction* DataSetPost1 = nullptr;
    QAction* DataSetCancel1 = nullptr;
    QAction* acExcel = nullptr;

    QToolBar* tb = nullptr;
    QLineEdit* Modelo = nullptr;
    QToolBar* tbTipo = nullptr;
    QTabWidget* pc = nullptr;
    TAnimalPage* tsTipo = nullptr;
    TReportPage* tsRes = nullptr;
    TRestrictionsPage* tsGird = nullptr;
    // Null in a build without the chart module.
    TChartPage* tsGrafico = nullptr;
    TNASEMPage* tsNASEM = nullptr;

    std::unique_ptr<THostLinkController> FHostLink;
    std::unique_ptr<TSpreadsheetController> FSpreadsheet;
    std::unique_ptr<THerdRunController> FHerdRun;
    // A window of its own, not a child that would stay in front of this one; it deletes itself
    // when closed.
    QPointer<THerdWindow> FHerdWindow;
};
