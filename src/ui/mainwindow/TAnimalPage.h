#pragma once

#include "model/AnimalInputs.h"
#include "ui/widgets/TTabSheet.h"

#include <array>

class QGroupBox;
class QLabel;
class QToolButton;
class TInputWidgets;
class TNumericEdit;
class TRadioGroup;
class TVeskDairy;

// The page "Modelo": one widget per input of the animal, laid out in the window's fixed groups,
// and the live estimate of its intake with the colour of the offered intake.
class TAnimalPage : public TTabSheet {
    Q_OBJECT

public:
    // The page estimates with dairy and gives its widgets to inputs; both outlive it.
    TAnimalPage(TVeskDairy& dairy, TInputWidgets& inputs, QWidget* parent);

    // Reads the inputs, estimates the intake, shows it and recolours the offered intake.
    void UpdateEstimate();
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
    TRadioGroup* AddChoice(TInput input, int columns, const QRect& geometry);
    void ConnectInputs();
    // Shows the model's estimate in ilEst and recolours the offered intake.
    void ShowEstimate();
    void rgTipoClick();
    void ilPesoChange();
    void ilConsChange();
    void SpeedButton1Click();

    TNumericEdit* Offered() const;

    TVeskDairy& FDairy;
    TInputWidgets& FInputs;
    // The groups that a state shows or hides as a whole.
    std::array<QGroupBox*, 3> FStateGroups{};
    QLabel* ilEst = nullptr;
    QToolButton* SpeedButton1 = nullptr;
};
