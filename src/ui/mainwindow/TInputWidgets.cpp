#include "ui/mainwindow/TInputWidgets.h"

#include "model/InputRoundTrip.h"
#include "model/UVesk.h"
#include "platform/regional.h"
#include "ui/widgets/TNumericEdit.h"
#include "ui/widgets/TRadioGroup.h"

#include <QMessageBox>

void TInputWidgets::Add(QWidget* widget) {
    FWidgets[InputIndex(widget->objectName().toStdString())] = widget;
}

void TInputWidgets::ReadInputs(QWidget* window) {
    const char separator = Regional().DecimalSeparator;
    TInputTexts inputs;
    for (std::size_t i = 0; i < AnimalInputCount; ++i) {
        if (const auto* choice = qobject_cast<const TRadioGroup*>(FWidgets[i]))
            inputs[i].ItemIndex = choice->ItemIndex();
        else if (const auto* number = qobject_cast<const TNumericEdit*>(FWidgets[i]))
            inputs[i].Text = number->text().toStdString();
        else
            inputs[i] = ShowInputText(AnimalInputs[i], FDairy, separator);
    }
    try {
        ReadInputTexts(inputs, FDairy, separator);
    } catch (const EConvertError&) {
        QMessageBox::critical(window, QStringLiteral("Error en entrada de datos"),
                              QStringLiteral("Se encontró un cantidad no válida  en\n"
                                             "alguno de los datos numéricos."));
    }
}

void TInputWidgets::ShowInputs() {
    FUpdating = true;
    for (std::size_t i = 0; i < AnimalInputCount; ++i) {
        const long double value = InputValue(AnimalInputs[i], FDairy);
        if (auto* choice = qobject_cast<TRadioGroup*>(FWidgets[i]))
            choice->SetItemIndex(ClampRadioIndex(static_cast<long long>(value), choice->Count()));
        else if (auto* number = qobject_cast<TNumericEdit*>(FWidgets[i]))
            number->SetValue(value);
    }
    FUpdating = false;
}
