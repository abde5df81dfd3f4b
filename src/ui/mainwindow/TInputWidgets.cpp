/*
 * Keeps one widget per animal input and copies values both ways between the widgets and the
 * document. A load of the document writes every widget and then reads them all back once. Any
 * later change of a widget, except those of the offered intake and the state, reads them all
 * again. FUpdating keeps the writes of ShowInputs from starting reads.
 */
#include "ui/mainwindow/TInputWidgets.h"

#include "model/InputRules.h"
#include "model/UVesk.h"
#include "ui/document/InputLabels.h"
#include "ui/document/TAnimalDocument.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/TNumericEdit.h"
#include "ui/widgets/TRadioGroup.h"

#include <QMessageBox>

TInputWidgets::TInputWidgets(TAnimalDocument& document, QWidget* window)
    : FDocument(document), FWindow(window) {
    // The window is the connection's context, so the handler is dropped when the window goes.
    QObject::connect(&FDocument, &TAnimalDocument::loaded, FWindow, [this] {
        ShowInputs();
        Reported([this] { ReadInputs(); });
    });
}

void TInputWidgets::Add(TInput input, QWidget* widget) {
    widget->setObjectName(QString::fromUtf8(InputLabels[input].WidgetName));
    // A second Add for the same input replaces the first widget in the table; CreateNumber avoids
    // this by not adding its copies.
    FWidgets[input] = widget;
    ReadOnChange(input, widget);
}

// The offered intake only recolours, and the state lays its page out before it reads.
void TInputWidgets::ReadOnChange(TInput input, QWidget* widget) {
    if (input == inConsumo || input == inTipo)
        return;
    const auto read = [this] {
        if (!FUpdating)
            Reported([this] { ReadInputs(); });
    };
    // Any widget that is not a TRadioGroup is taken to be a TNumericEdit; the static_cast does not
    // check it.
    if (auto* choice = qobject_cast<TRadioGroup*>(widget))
        QObject::connect(choice, &TRadioGroup::itemClicked, FWindow, read);
    else
        QObject::connect(static_cast<TNumericEdit*>(widget), &TNumericEdit::changed, FWindow, read);
}

// A screen reader names the input after its label as shown and reads its unit as its
// description; binding the label instead would give it an access letter.
TNumericEdit* TInputWidgets::CreateNumber(TInput input, QWidget* parent, long double initial) {
    const TInputLabel& label = InputLabels[input];
    auto* edit = new TNumericEdit(AnimalInputs[input].Limits, parent);
    edit->setFont(SansFont(10, true));
    edit->setFixedSize(89, 24);
    edit->setAccessibleName(QString::fromUtf8(label.Caption).remove(u'&'));
    edit->setAccessibleDescription(QString::fromUtf8(label.Unit));
    // FWidgets starts all null, so the first edit made for an input fails this test and is added;
    // each later one becomes a mirror of it.
    if (auto* first = qobject_cast<TNumericEdit*>(FWidgets[input])) {
        // Each copies the other's text; a text equal to its own changes nothing, which ends it.
        edit->setObjectName(QString::fromUtf8(label.WidgetName));
        edit->SetText(first->text());
        QObject::connect(first, &TNumericEdit::changed, edit,
                         [first, edit] { edit->SetText(first->text()); });
        QObject::connect(edit, &TNumericEdit::changed, first,
                         [first, edit] { first->SetText(edit->text()); });
        return edit;
    }
    edit->SetValue(initial);
    Add(input, edit);
    return edit;
}

void TInputWidgets::ReadInputs() {
    TInputValues inputs;
    for (std::size_t i = 0; i < AnimalInputCount; ++i) {
        if (const auto* choice = qobject_cast<const TRadioGroup*>(FWidgets[i]))
            inputs[i].ItemIndex = choice->ItemIndex();
        else if (const auto* number = qobject_cast<const TNumericEdit*>(FWidgets[i]))
            inputs[i].Value = number->Value();
        else
            inputs[i] = ShownInput(AnimalInputs[i], FDocument.Dairy());
    }
    // A false result from the document only raises the box; the widgets keep what they show.
    if (!FDocument.ReadInputs(inputs))
        QMessageBox::critical(FWindow, QStringLiteral("Error en entrada de datos"),
                              QStringLiteral("Se encontró un cantidad no válida  en\n"
                                             "alguno de los datos numéricos."));
}

void TInputWidgets::ShowInputs() {
    // Set before any widget is written: each SetValue or SetItemIndex may fire a change signal,
    // whose handler then skips its read.
    FUpdating = true;
    const TVeskDairy& dairy = FDocument.Dairy();
    for (std::size_t i = 0; i < AnimalInputCount; ++i) {
        const long double value = InputValue(AnimalInputs[i], dairy);
        if (auto* choice = qobject_cast<TRadioGroup*>(FWidgets[i]))
            choice->SetItemIndex(ChoiceIndexOf(value, choice->Count()));
        else if (auto* number = qobject_cast<TNumericEdit*>(FWidgets[i]))
            number->SetValue(value);
    }
    // Cleared only after the last widget is written; the load's single read follows in the loaded
    // handler.
    FUpdating = false;
}
