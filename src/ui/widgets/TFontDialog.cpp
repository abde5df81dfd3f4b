/*
 * Builds a font dialog whose controls hold the chosen font: Font() reads the name, size, style row
 * and both effect boxes back into a QFont on each call, and SetFont writes a font into them. The
 * colour has no control of its own, so it is kept in FColor; SetColor stores it, paints the
 * button's swatch and refreshes the sample. Every control that Font() reads is connected to
 * ShowSample, which draws Font() in FColor on the sample label. Accept and Cancel close the
 * dialog, while Apply only emits applied.
 */
#include "ui/widgets/TFontDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The style list in its order: bit 0 italic, bit 1 bold.
const char* const StyleNames[] = {"Normal", "Cursiva", "Negrita", "Negrita cursiva"};

// The colour button's icon size and the swatch pixmap both use this size, so the swatch fills the
// icon without scaling.
constexpr QSize SwatchSize(40, 14);

} // namespace

TFontDialog::TFontDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Fuente"));
    // CreateLayout must run before SetColor and ShowSample, because they draw on FColorButton and
    // FSample, which are created there.
    CreateLayout();
    // FColor already holds its default of black; this call only paints the swatch and the sample
    // from it.
    SetColor(FColor);
    ShowSample();
}

void TFontDialog::CreateLayout() {
    FName = new QFontComboBox(this);
    FName->setObjectName(QStringLiteral("Name"));
    FSize = new QSpinBox(this);
    FSize->setObjectName(QStringLiteral("Size"));
    // Sizes are whole points from 1 to 999, which Font() applies with setPointSize.
    FSize->setRange(1, 999);
    FSize->setValue(10);
    FStyle = new QListWidget(this);
    FStyle->setObjectName(QStringLiteral("Style"));
    for (const char* name : StyleNames)
        FStyle->addItem(QString::fromUtf8(name));
    FStyle->setCurrentRow(0);
    // The list is made exactly tall enough for its four rows: four row heights plus the frame at
    // the top and the bottom.
    FStyle->setFixedHeight(FStyle->sizeHintForRow(0) * 4 + 2 * FStyle->frameWidth());

    auto* effects = new QGroupBox(QStringLiteral("Efectos"), this);
    FStrikeOut = new QCheckBox(QStringLiteral("&Tachado"), effects);
    FStrikeOut->setObjectName(QStringLiteral("StrikeOut"));
    FUnderline = new QCheckBox(QStringLiteral("&Subrayado"), effects);
    FUnderline->setObjectName(QStringLiteral("Underline"));
    FColorButton = new QPushButton(effects);
    FColorButton->setObjectName(QStringLiteral("ColorButton"));
    FColorButton->setIconSize(SwatchSize);
    auto* colorLabel = new QLabel(QStringLiteral("&Color:"), effects);
    // The buddy makes the label's & mnemonic move the focus to the colour button.
    colorLabel->setBuddy(FColorButton);
    auto* effectsLayout = new QGridLayout(effects);
    effectsLayout->addWidget(FStrikeOut, 0, 0, 1, 2);
    effectsLayout->addWidget(FUnderline, 1, 0, 1, 2);
    effectsLayout->addWidget(colorLabel, 2, 0);
    effectsLayout->addWidget(FColorButton, 2, 1);

    auto* sample = new QGroupBox(QStringLiteral("Muestra"), this);
    FSample = new QLabel(QStringLiteral("AaBbYyZz"), sample);
    FSample->setObjectName(QStringLiteral("Sample"));
    FSample->setAlignment(Qt::AlignCenter);
    FSample->setFixedSize(200, 60);
    (new QVBoxLayout(sample))->addWidget(FSample);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("OK"));
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Cancel"));
    // Apply is kept in a variable because its click is connected straight to applied below, rather
    // than through the button box's accepted or rejected.
    QPushButton* apply =
        buttons->addButton(QStringLiteral("A&plicar"), QDialogButtonBox::ApplyRole);
    apply->setObjectName(QStringLiteral("Apply"));

    auto* layout = new QGridLayout(this);
    // Puts each caption in row 0 above its field in row 1, and makes the caption's & mnemonic
    // focus that field.
    const auto addLabelled = [&](const char* caption, QWidget* field, int column) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(field);
        layout->addWidget(label, 0, column);
        layout->addWidget(field, 1, column, Qt::AlignTop);
    };
    addLabelled("&Fuente:", FName, 0);
    addLabelled("&Estilo:", FStyle, 1);
    addLabelled("Ta&maño:", FSize, 2);
    layout->addWidget(effects, 2, 0);
    layout->addWidget(sample, 2, 1, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 3);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &TFontDialog::applied);
    connect(FColorButton, &QPushButton::clicked, this, &TFontDialog::ChooseColor);
    // The colour does not appear here; it refreshes the sample through SetColor instead.
    connect(FName, &QFontComboBox::currentFontChanged, this, &TFontDialog::ShowSample);
    connect(FSize, &QSpinBox::valueChanged, this, &TFontDialog::ShowSample);
    connect(FStyle, &QListWidget::currentRowChanged, this, &TFontDialog::ShowSample);
    connect(FUnderline, &QCheckBox::toggled, this, &TFontDialog::ShowSample);
    connect(FStrikeOut, &QCheckBox::toggled, this, &TFontDialog::ShowSample);
}

QFont TFontDialog::Font() const {
    QFont font = FName->currentFont();
    font.setPointSize(FSize->value());
    // The row number encodes the style: for example, row 3 gives 3 & 1 = 1, so italic, and 3 & 2 =
    // 2, so bold.
    const int style = FStyle->currentRow();
    font.setItalic((style & 1) != 0);
    font.setBold((style & 2) != 0);
    font.setUnderline(FUnderline->isChecked());
    font.setStrikeOut(FStrikeOut->isChecked());
    return font;
}

void TFontDialog::SetFont(const QFont& font) {
    FName->setCurrentFont(font);
    // A font sized in pixels reports a pointSize() of -1, so the current size is kept instead of
    // being clamped to 1.
    FSize->setValue(font.pointSize() > 0 ? font.pointSize() : FSize->value());
    // This is the inverse of Font(): an italic bold font selects row 1 | 2 = 3.
    FStyle->setCurrentRow((font.italic() ? 1 : 0) | (font.bold() ? 2 : 0));
    FUnderline->setChecked(font.underline());
    FStrikeOut->setChecked(font.strikeOut());
}

void TFontDialog::SetColor(const QColor& color) {
    FColor = color;
    QPixmap swatch(SwatchSize);
    swatch.fill(color);
    FColorButton->setIcon(swatch);
    ShowSample();
}

void TFontDialog::ChooseColor() {
    // getColor returns an invalid colour when the user cancels, so the earlier colour stays.
    const QColor color = QColorDialog::getColor(FColor, this, QStringLiteral("Color"));
    if (color.isValid())
        SetColor(color);
}

void TFontDialog::ShowSample() {
    FSample->setFont(Font());
    // QFont carries no colour, so the colour reaches the label through the palette role that a
    // QLabel uses for its text.
    QPalette palette = FSample->palette();
    palette.setColor(QPalette::WindowText, FColor);
    FSample->setPalette(palette);
}
