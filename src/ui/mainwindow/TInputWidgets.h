#pragma once

#include "model/AnimalInputs.h"

#include <array>

class QWidget;
class TNumericEdit;
class TVeskDairy;

// The widgets that edit the inputs of an animal, on whichever page they stand, and the two
// copies between them and the model. A widget is a TRadioGroup for a choice and a TNumericEdit
// for a number, named as InputLabels names it. An input whose widget is not made yet (its page
// is built at its first use) reads as the model's value would show in it. A number that more than
// one page edits has a widget on each, all showing the same text: the first is the one read and
// written.
class TInputWidgets {
public:
    explicit TInputWidgets(TVeskDairy& dairy) : FDairy(dairy) {}

    // Takes the widget of the input, and names it after it.
    void Add(TInput input, QWidget* widget);
    // The input's numeric input, in the window's style for numbers (89 x 24 pixels, 10-point
    // bold), named for a screen reader after the input's caption and unit, and taken; for an input
    // that has a numeric input already, one more that shows and edits the same text.
    TNumericEdit* CreateNumber(TInput input, QWidget* parent);
    // The first widget of the input; null while no page that edits it is built.
    QWidget* Widget(TInput input) const { return FWidgets[input]; }

    // Inputs to model, in the order of the window's reading; a conversion error is reported in
    // its own box, parented to window, and stops the copy.
    void ReadInputs(QWidget* window);
    // Model to inputs. The widgets' change events meanwhile find Updating set.
    void ShowInputs();
    // Set while ShowInputs writes: the change handlers then neither read nor estimate, so the
    // model is not read back half-written.
    bool Updating() const { return FUpdating; }

private:
    TVeskDairy& FDairy;
    std::array<QWidget*, AnimalInputCount> FWidgets{};
    bool FUpdating = false;
};
