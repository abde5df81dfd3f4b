#pragma once

#include "model/AnimalInputs.h"
#include "ui/widgets/TTabSheet.h"

#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QTableView;
class QTabWidget;
class TAminoAcidTableModel;
class TAnimalDocument;
class TChart;
class TInputWidgets;
class TLactationChart;
class TNASEMChart;
class TNASEMTableModel;
class TNumericEdit;

// The page "NASEM 2021": the inputs of the NASEM 2021 requirements that the animal's state uses
// (the mature weight is the same input as on "Gráfico") and the ration's NDF and absorption
// coefficients; the table of the requirements part by part, in the ration and beside Vesk's own
// amounts, redrawn from the document while the page is on screen; on tabs, the chart of Vesk
// against NASEM and, for a cow, the chart of her energy and protein densities along her lactation
// or up to calving, either of which "Guardar imagen..." saves; "Copiar tabla", which puts the
// table on the clipboard as tab-separated text. The page is built when it is first shown, its
// charts made by the chart module then, so that the window starts without them; a build without
// the module has the page without the charts.
class TNASEMPage : public TTabSheet {
    Q_OBJECT

public:
    // The page shows document's animal and gives its widgets to inputs; both outlive it.
    TNASEMPage(TAnimalDocument& document, TInputWidgets& inputs, QWidget* parent);
    ~TNASEMPage() override;

    // Shows the table and the chart again, while the page is on screen.
    void UpdateTable();

private:
    void CreateContents();
    QWidget* CreateInputs();
    // Puts input's caption, widget and, unless noUnit, its unit into a row of grid from column.
    TNumericEdit* AddInput(QGridLayout* grid, int row, int column, TInput input, int width,
                           bool noUnit = false);
    QWidget* CreateViews();
    QWidget* CreateAminoAcids();
    // Titles the densities' tab for the animal's state, hidden for a heifer, and draws the chart
    // while its tab is shown.
    void UpdateLactation();
    void ViewChange();
    QWidget* CreateTable();
    void PageShow();
    void SaveImageClick();
    void CopyTableClick();

    TAnimalDocument& FDocument;
    TInputWidgets& FInputs;
    // The page's inputs and the ones they edit; another page may edit the same input.
    std::vector<std::pair<TInput, TNumericEdit*>> FInputWidgets;
    // Null until the page is built.
    TNASEMTableModel* FModel = nullptr;
    QTableView* FTable = nullptr;
    QLabel* FNoTable = nullptr;
    QPushButton* FCopyTable = nullptr;
    QPushButton* FSaveImage = nullptr;
    // The tabs of the charts and the amino acids; null until the page is built.
    QTabWidget* FViews = nullptr;
    TAminoAcidTableModel* FAminoAcids = nullptr;
    QWidget* FAminoAcidsTab = nullptr;
    QLabel* FRatio = nullptr;
    // Null in a build without the chart module and while the module cannot be loaded.
    TNASEMChart* FChart = nullptr;
    TLactationChart* FLactationChart = nullptr;
};
