#include "ui/widgets/ValueLabel.h"

#include "platform/number_text.h"
#include "platform/regional.h"
#include "ui/widgets/Fonts.h"

#include <QLabel>

QLabel* CreateValueLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    label->setPalette(palette);
    return label;
}

// A font set again, even the same one, has the label lay itself out anew, which every key would
// pay for.
void ShowValue(QLabel& label, std::optional<double> value, const QString& none) {
    const QFont font = value ? SansFont(10, true) : SansFont(8, true);
    if (label.font() != font)
        label.setFont(font);
    label.setText(
        value ? QString::fromStdString(FormatFixed(*value, 2, Regional().DecimalSeparator)) : none);
}
