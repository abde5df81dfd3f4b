#pragma once

#include "model/AnimalInputs.h"

#include <array>
#include <string_view>

class QWidget;
class TVeskDairy;

// The widgets that edit the inputs of an animal, on whichever page they stand, and the two
// copies between them and the model. A widget is a TRadioGroup for a choice and a TNumericEdit
// for a number, named as AnimalInputs names it. An input whose widget is not made yet (its page
// is built at its first use) reads as the model's value would show in it.
class TInputWidgets {
public:
    explicit TInputWidgets(TVeskDairy& dairy) : FDairy(dairy) {}

    // Takes the widget of the input named after it.
    void Add(QWidget* widget);
    // The widget of the input named name; null while its page is not built.
    QWidget* Widget(std::string_view name) const { return FWidgets[InputIndex(name)]; }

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
