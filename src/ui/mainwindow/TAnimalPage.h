#pragma once

#include "model/AnimalInputs.h"
#include "ui/widgets/TTabSheet.h"

#include <array>

class QGroupBox;
class QLabel;
class QToolButton;
class TAnimalDocument;
class TInputWidgets;
class TNumericEdit;
class TRadioGroup;

// The page "Modelo": one widget per input of the animal, laid out in the window's fixed groups,
// and the live estimate of its intake with the colour of the offered intake, redrawn whenever the
// document's inputs are read. An estimate without a value says so, and why, without a box.
class TAnimalPage : public TTabSheet {
    Q_OBJECT

public:
    // The page shows document's estimate and gives its widgets to inputs; both outlive it.
    TAnimalPage(TAnimalDocument& document, TInputWidgets& inputs, QWidget* parent);

    // Colours the offered intake red when it lies too far from the estimate.
    void CheckOffered();

private:
    void CreateStateAndWeight();
    void CreateIntakeGroup();
    void CreateProductionGroup();
    void CreateGainAndLactation();
    void CreateTemperatureAndCalving();
    // The numeric input of the input, placed at the given point.
    TNumericEdit* AddInput(QWidget* parent, TInput input, QPoint at, long double initial);
    // A row of a group: the input's label left of it, its unit right of it.
    TNumericEdit* AddRow(QGroupBox* group, int labelWidth, int inputX, int y, TInput input,
                         long double initial);
    TRadioGroup* AddChoice(TInput input, int columns, const QRect& geometry, int initial);
    void ConnectInputs();
    // Shows the document's estimate in ilEst and recolours the offered intake.
    void ShowEstimate();
    void rgTipoClick();
    void ilConsChange();
    void SpeedButton1Click();

    TNumericEdit* Offered() const;

    TAnimalDocument& FDocument;
    TInputWidgets& FInputs;
    // The groups that a state shows or hides as a whole.
    std::array<QGroupBox*, 3> FStateGroups{};
    QLabel* ilEst = nullptr;
    QToolButton* SpeedButton1 = nullptr;
};
