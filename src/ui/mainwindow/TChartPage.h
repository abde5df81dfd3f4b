#pragma once

#include "ui/widgets/TTabSheet.h"

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class TAnimalDocument;
class TInputWidgets;
class TIntakeChart;
class TNumericEdit;
struct TIntakeCurve;

// The page "Gráfico": the two inputs of the NASEM 2021 intake, Vesk's estimate and
// the NASEM intake at the current inputs, and the chart of both along the animal's state, which
// "Guardar imagen..." saves, redrawn from the document while the page is on screen. The page is
// built, and the chart module that draws with Qt Charts loaded, when it is first shown, so that
// the window starts without them.
class TChartPage : public TTabSheet {
    Q_OBJECT

public:
    // The page draws document's animal and gives its widgets to inputs; both outlive it.
    TChartPage(TAnimalDocument& document, TInputWidgets& inputs, QWidget* parent);
    ~TChartPage() override;

    // Shows both intakes and redraws the chart, while the page is on screen.
    void UpdateChart();

private:
    void CreateContents();
    QWidget* CreateInputs();
    QWidget* CreateValues();
    // The chart made by the chart module, or the reason why the module cannot be loaded.
    QWidget* CreateChart();
    void ShowValues(const std::optional<TIntakeCurve>& curve);
    void PageShow();
    void SaveImageClick();

    TAnimalDocument& FDocument;
    TInputWidgets& FInputs;
    // Null until the page is built.
    QLabel* FEstimate = nullptr;
    QLabel* FNASEM = nullptr;
    QPushButton* FSaveImage = nullptr;
    // The page's own inputs, in the order of ChartInputs; another page may edit the same input.
    std::vector<TNumericEdit*> FInputWidgets;
    // Null while the module cannot be loaded.
    TIntakeChart* FChart = nullptr;
};
