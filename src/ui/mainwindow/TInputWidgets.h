#pragma once

#include "model/AnimalInputs.h"

#include <array>

class QWidget;
class TAnimalDocument;
class TNumericEdit;

// The widgets that edit the inputs of an animal, on whichever page they stand, and the two
// copies between them and the document: ReadInputs, the one place where inputs become the
// model's values, runs on every change of an input but the offered intake's (which only
// recolours it until the next reading) and the state's (whose page lays itself out first); and
// ShowInputs, when the document loads an animal, followed by one reading. A widget is a
// TRadioGroup for a choice and a TNumericEdit for a number, named as InputLabels names it. An
// input whose widget is not made yet (its page is built at its first use) reads as the model's
// value would show in it. A number that more than one page edits has a widget on each, all
// showing the same text: the first is the one read and written.
class TInputWidgets {
public:
    // A conversion error's box is parented to window; both outlive the widgets.
    TInputWidgets(TAnimalDocument& document, QWidget* window);

    // Takes the widget of the input, and names it after it; it shows its initial value already.
    void Add(TInput input, QWidget* widget);
    // The input's numeric input, in the window's style for numbers (89 x 24 pixels, 10-point
    // bold), named for a screen reader after the input's caption and unit, showing initial, and
    // taken; for an input that has a numeric input already, one more that shows and edits the
    // same text.
    TNumericEdit* CreateNumber(TInput input, QWidget* parent, long double initial);
    // The first widget of the input; null while no page that edits it is built.
    QWidget* Widget(TInput input) const { return FWidgets[input]; }

    // Inputs to document, in the order of the window's reading; a conversion error is reported in
    // its own box and stops the copy, the document being told all the same.
    void ReadInputs();
    // Document to inputs. The widgets' change events meanwhile find Updating set.
    void ShowInputs();
    // Set while ShowInputs writes: the change handlers then neither read nor recolour, so the
    // document is not read back half-written.
    bool Updating() const { return FUpdating; }

private:
    // Reads the inputs when the widget changes, unless ShowInputs is writing.
    void ReadOnChange(TInput input, QWidget* widget);

    TAnimalDocument& FDocument;
    QWidget* FWindow;
    std::array<QWidget*, AnimalInputCount> FWidgets{};
    bool FUpdating = false;
};
