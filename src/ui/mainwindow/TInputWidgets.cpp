#include "ui/mainwindow/TInputWidgets.h"

#include "model/InputRoundTrip.h"
#include "model/UVesk.h"
#include "platform/regional.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/TNumericEdit.h"
#include "ui/widgets/TRadioGroup.h"

#include <QMessageBox>

namespace {

QString Caption(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void TInputWidgets::Add(QWidget* widget) {
    FWidgets[InputIndex(widget->objectName().toStdString())] = widget;
}

// A screen reader names the input after its label as shown and reads its unit as its
// description; binding the label instead would give it an access letter.
TNumericEdit* TInputWidgets::CreateNumber(const char* name, QWidget* parent) {
    const TAnimalInput& described = InputNamed(name);
    auto* input = new TNumericEdit(described.Limits, parent);
    input->setObjectName(QLatin1String(name));
    input->setFont(SansFont(10, true));
    input->setFixedSize(89, 24);
    input->setAccessibleName(Caption(described.Caption).remove(u'&'));
    input->setAccessibleDescription(Caption(described.Unit));
    Add(input);
    return input;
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
