#pragma once

#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdRow.h"
#include "ui/herdwindow/THerdWorkbooks.h"
#include "ui/widgets/SheetOpener.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QIcon;
class QLabel;
class QUndoStack;
class THerdTableModel;
class THerdTableView;
class TVeskDairy;

// The herd window: a table of animals or scenarios, edited in place and calculated as they are
// typed, kept in herd table files, compared row against row, and handed to the main window or to
// a spreadsheet.
class THerdWindow : public QMainWindow {
    Q_OBJECT

public:
    // What the herd window asks of the main window.
    struct TLinks {
        // The main window's inputs as a row, named after its model (empty when it has no name).
        std::function<THerdRow()> CurrentAnimal;
        // Puts the row into the main window's inputs as loading a model file does.
        std::function<void(const THerdRow&)> BringToModel;
    };

    // named gives the restrictions' names; the open dialog starts in openDir; opener shows the
    // workbooks and outlives the window.
    THerdWindow(const TVeskDairy& named, QString openDir, const TSheetOpener& opener, TLinks links,
                QWidget* parent = nullptr);
    ~THerdWindow() override;

    // Reads the herd table at path in place of the herd. A table that cannot be read, or is no
    // herd, is told in a message box and leaves the herd as it was; gives whether it was read.
    bool Open(const QString& path);
    // Writes the herd to path, whole or not at all; a failure is told in a message box and keeps
    // the old file. Gives whether it was written.
    bool Save(const QString& path);
    // Asks whether to save the unsaved changes, and saves them; false when the user cancels or
    // the save fails, so that the herd stays.
    bool MaySave();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateTable();
    // Columns wide enough for their titles and values; a size that shows the inputs and ten rows.
    void FitColumns();
    void FitWindow();
    void UpdateTitle();
    void UpdateSelection();
    // The positions of the selected rows, first first.
    std::vector<int> SelectedRows() const;
    void SelectRows(int first, int last);

    void acNuevoExecute();
    void acAbrirExecute();
    bool acGuardarExecute();
    bool acGuardarComoExecute();
    void acAnadirActualExecute();
    void acDuplicarExecute();
    void acEliminarExecute();
    void acLlevarModeloExecute();
    void acCompararExecute();
    void acExcelExecute();
    // The sets of columns that the "Ver" menu shows, and their columns shown or hidden by it.
    THerdColumnSets ShownSets() const;
    void ShowSets();

    std::array<std::string, HerdCellCount> FTitles;
    QString FOpenDir;
    THerdWorkbooks FWorkbooks;
    TLinks FLinks;
    // The herd's file; empty for a new herd.
    QString FPath;
    // The file is a workbook, which a save never overwrites.
    bool FFromWorkbook = false;
    // The decimal separator the file was read with, where the user chose the other one than the
    // regional settings': saving keeps it.
    std::optional<char> FFileDecimalSeparator;

    QUndoStack* FUndo;
    THerdTableModel* FModel;
    THerdTableView* FTable = nullptr;
    QLabel* FSelection = nullptr;

    QAction* acNuevo = nullptr;
    QAction* acAbrir = nullptr;
    QAction* acGuardar = nullptr;
    QAction* acGuardarComo = nullptr;
    QAction* acDeshacer = nullptr;
    QAction* acRehacer = nullptr;
    QAction* acAnadirActual = nullptr;
    QAction* acDuplicar = nullptr;
    QAction* acEliminar = nullptr;
    QAction* acLlevarModelo = nullptr;
    QAction* acComparar = nullptr;
    QAction* acVerDiferencias = nullptr;
    QAction* acVerNASEM = nullptr;
    QAction* acVerLactacion = nullptr;
    QAction* acVerAminoacidos = nullptr;
    QAction* acExcel = nullptr;
    QAction* acCerrar = nullptr;
};
