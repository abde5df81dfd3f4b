/*
 * Builds the page of the animal's inputs at fixed positions and keeps it in step with
 * TAnimalDocument. Each numeric or choice widget is created through or registered with
 * TInputWidgets, which later finds it by input and reads it. The page only places and labels the
 * widgets, and keeps the three groups that a state shows or hides whole in FStateGroups.
 * Afterwards, a click on a state hides or disables inputs and starts a reading, and each document
 * change redraws the estimate and recolours the offered intake.
 */
#include "ui/mainwindow/TAnimalPage.h"

#include "model/AnimalInputs.h"
#include "model/OfferedBand.h"
#include "model/UVesk.h"
#include "platform/number_text.h"
#include "platform/regional.h"
#include "ui/document/InputLabels.h"
#include "ui/document/TAnimalDocument.h"
#include "ui/mainwindow/TInputWidgets.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/TNumericEdit.h"
#include "ui/widgets/TRadioGroup.h"
#include "ui/widgets/ValueLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Where a group's input rows stand: labels at the left edge, inputs at InputX, units beside.
struct TRowColumns {
    // Width of the label column, which starts at x 8.
    int LabelWidth;
    // The unit label goes at InputX + InputWidth + 4, for example 176 + 89 + 4 = 269 in a wide
    // group.
    int InputX;
};

// Used by the intake and production groups, which are 321 wide.
constexpr TRowColumns WideGroup{160, 176};
// Used by the groups on the right, which are 256 or 257 wide.
constexpr TRowColumns NarrowGroup{112, 122};
constexpr int InputWidth = 89;

// A label whose access letter is only drawn underlined, for labels bound to no input.
QString UnboundCaption(const QString& caption) {
    const qsizetype amp = caption.indexOf(u'&');
    // A caption without '&', or with '&' as its last character, is only escaped.
    if (amp < 0 || amp + 1 >= caption.size())
        return caption.toHtmlEscaped();
    // Each piece is escaped on its own so the tags survive; for example, "Peso &vivo" gives "Peso
    // <u>v</u>ivo".
    return caption.left(amp).toHtmlEscaped() + QStringLiteral("<u>") +
           caption.mid(amp + 1, 1).toHtmlEscaped() + QStringLiteral("</u>") +
           caption.mid(amp + 2).toHtmlEscaped();
}

QLabel* AddLabel(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* label = new QLabel(UnboundCaption(caption), parent);
    // Set explicitly so the <u> tags are drawn as markup and not as literal text.
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

QGroupBox* AddGroup(QWidget* parent, const char* name, const QString& caption,
                    const QRect& geometry) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(geometry);
    return group;
}

// Changes only the Text role of the widget's own palette and leaves the other roles as they were.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

} // namespace

TAnimalPage::TAnimalPage(TAnimalDocument& document, TInputWidgets& inputs, QWidget* parent)
    : TTabSheet(parent), FDocument(document), FInputs(inputs) {
    setObjectName(QStringLiteral("tsTipo"));
    CreateStateAndWeight();
    CreateIntakeGroup();
    CreateProductionGroup();
    CreateGainAndLactation();
    CreateTemperatureAndCalving();
    // Runs last, because the connections look up the inTipo and inConsumo widgets that the Create
    // steps registered with FInputs.
    ConnectInputs();
}

TNumericEdit* TAnimalPage::AddInput(QWidget* parent, TInput input, QPoint at, long double initial) {
    // FInputs creates the edit and later finds it by input; this method only moves it.
    TNumericEdit* edit = FInputs.CreateNumber(input, parent, initial);
    edit->move(at);
    return edit;
}

TNumericEdit* TAnimalPage::AddRow(QGroupBox* group, int labelWidth, int inputX, int y, TInput input,
                                  long double initial) {
    const TInputLabel& label = InputLabels[input];
    // The caption box starts 6 pixels above the input and is 36 high, so a caption that wraps over
    // two lines still stands beside its input.
    AddLabel(group, QString::fromUtf8(label.Caption), QRect(8, y - 6, labelWidth, 36));
    // An input without a unit gets no unit label.
    if (!label.Unit.empty())
        AddLabel(group, QString::fromUtf8(label.Unit), QRect(inputX + InputWidth + 4, y, 44, 24));
    return AddInput(group, input, QPoint(inputX, y), initial);
}

TRadioGroup* TAnimalPage::AddChoice(TInput input, int columns, const QRect& geometry, int initial) {
    QStringList items;
    for (const std::string_view item : AnimalInputs[input].Items)
        items.append(QString::fromUtf8(item));
    auto* group =
        new TRadioGroup(QString::fromUtf8(InputLabels[input].Caption), items, columns, this);
    group->setGeometry(geometry);
    // An index of -1 leaves no item selected, which rgTipoClick treats as no state.
    group->SetItemIndex(initial);
    // Registered so that rgTipoClick and the readings find the group by its input.
    FInputs.Add(input, group);
    return group;
}

void TAnimalPage::CreateStateAndWeight() {
    // Three columns across the page, starting with no state chosen.
    AddChoice(inTipo, 3, QRect(8, 8, 593, 41), -1);
    const TInputLabel& weight = InputLabels[inPeso];
    AddLabel(this, QString::fromUtf8(weight.Caption), QRect(16, 78, 180, 16));
    AddInput(this, inPeso, QPoint(200, 72), 350);
    AddLabel(this, QString::fromUtf8(weight.Unit), QRect(294, 72, 40, 24));
}

void TAnimalPage::CreateIntakeGroup() {
    QGroupBox* GroupBox1 = AddGroup(
        this, "GroupBox1", QStringLiteral("Consumo de alimento (En MS)"), QRect(8, 104, 321, 73));
    AddLabel(GroupBox1, QStringLiteral("Consumo estimado, Kgs"), QRect(8, 20, 160, 16));
    // As wide as the inputs below it, so that the words said in place of an estimate fit.
    ilEst = CreateValueLabel("ilEst", GroupBox1);
    ilEst->setGeometry(WideGroup.InputX, 20, InputWidth, 16);
    ilEst->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ilEst->setFont(SansFont(10, true));
    // A plain QLabel instead of AddLabel, so that its '&' stays an access key that the buddy below
    // turns into a shortcut to the input.
    auto* offered = new QLabel(QString::fromUtf8(InputLabels[inConsumo].Caption), GroupBox1);
    offered->setGeometry(8, 46, 160, 16);
    TNumericEdit* ilCons = AddInput(GroupBox1, inConsumo, QPoint(WideGroup.InputX, 42), 10);
    offered->setBuddy(ilCons);
    SpeedButton1 = new QToolButton(GroupBox1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("="));
    SpeedButton1->setAutoRaise(true);
    // Just right of the offered input: 176 + 89 + 5 = 270.
    SpeedButton1->setGeometry(WideGroup.InputX + InputWidth + 5, 43, 23, 22);
    SpeedButton1->setToolTip(QStringLiteral("Establecer consumo ofrecido = estimado"));
    SpeedButton1->setStatusTip(SpeedButton1->toolTip());
}

void TAnimalPage::CreateProductionGroup() {
    QGroupBox* gbProd =
        AddGroup(this, "gbProd", QStringLiteral("Parámetros productivos"), QRect(8, 184, 321, 193));
    // Every row of this group uses the wide columns, 40 pixels apart from y 26.
    const auto row = [&](int y, TInput input, long double initial) {
        AddRow(gbProd, WideGroup.LabelWidth, WideGroup.InputX, y, input, initial);
    };
    row(26, inLeche, 10);
    row(66, inGrasa, 3);
    row(106, inProteina, 0);
    row(146, inDIM, 1);
    // Slot 0 of the groups that rgTipoClick shows or hides whole.
    FStateGroups[0] = gbProd;
}

void TAnimalPage::CreateGainAndLactation() {
    QGroupBox* gbCrec = AddGroup(this, "gbCrec", QStringLiteral("Parámetros de ganancia"),
                                 QRect(344, 64, 257, 113));
    AddRow(gbCrec, NarrowGroup.LabelWidth, NarrowGroup.InputX, 28, inGDP, 0);
    AddRow(gbCrec, NarrowGroup.LabelWidth, NarrowGroup.InputX, 72, inADG, 0);
    // A single column, starting at the first item.
    AddChoice(inLactacion, 1, QRect(344, 184, 257, 121), 0);
}

void TAnimalPage::CreateTemperatureAndCalving() {
    QGroupBox* gbTemp =
        AddGroup(this, "gbTemp", QStringLiteral("Temperatura"), QRect(345, 312, 256, 65));
    AddRow(gbTemp, NarrowGroup.LabelWidth, NarrowGroup.InputX, 26, inTemperatura, 0);
    // Both this group and gbTemp stand at almost the same place; rgTipoClick decides through
    // FStateGroups which of them shows.
    QGroupBox* gbPF =
        AddGroup(this, "gbPF", QStringLiteral("Proximidad al Parto"), QRect(345, 314, 256, 65));
    AddRow(gbPF, NarrowGroup.LabelWidth, NarrowGroup.InputX, 26, inFreshenning, 0);
    FStateGroups[1] = gbTemp;
    FStateGroups[2] = gbPF;
}

// The state switches the layout before the inputs are read, and the offered intake only
// recolours; the other inputs are read by the window's reading, whose every end redraws the
// estimate.
void TAnimalPage::ConnectInputs() {
    // The cast holds because AddChoice registered a TRadioGroup for inTipo.
    ConnectReported(static_cast<TRadioGroup*>(FInputs.Widget(inTipo)), &TRadioGroup::itemClicked,
                    this, &TAnimalPage::rgTipoClick);
    ConnectReported(Offered(), &TNumericEdit::changed, this, &TAnimalPage::ilConsChange);
    ConnectReported(&FDocument, &TAnimalDocument::changed, this, &TAnimalPage::ShowEstimate);
    ConnectReported(SpeedButton1, &QToolButton::clicked, this, &TAnimalPage::SpeedButton1Click);
}

// The edit that CreateIntakeGroup made for inConsumo.
TNumericEdit* TAnimalPage::Offered() const {
    return static_cast<TNumericEdit*>(FInputs.Widget(inConsumo));
}

void TAnimalPage::ShowEstimate() {
    const std::optional<std::string>& failure = FDocument.EstimateFailure();
    // On failure the label shows "Sin valor", and the reason goes into its tooltip below.
    ShowValue(*ilEst,
              failure ? std::nullopt : std::optional<double>(FDocument.Dairy().ConsumoEstimado),
              QStringLiteral("Sin valor"));
    const QString why = failure ? QString::fromStdString(*failure) : QString();
    if (ilEst->toolTip() != why)
        ilEst->setToolTip(why);
    CheckOffered();
}

// Red while the offered intake lies outside about 85 % .. 105 % of the estimate; an estimate of 0
// or without a value leaves the colour as it is.
void TAnimalPage::CheckOffered() {
    const float estimate = FDocument.Dairy().ConsumoEstimado;
    // The colour is also left alone while FInputs reports that it is updating its widgets.
    if (FInputs.Updating() || FDocument.EstimateFailure() || estimate == 0)
        return;
    // OfferedOutsideBand decides the band; with an estimate of 20, the band of about 85 % to 105 %
    // runs from 17 to 21.
    const bool far = OfferedOutsideBand(estimate, Offered()->Value());
    SetTextColor(Offered(), far ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

// Truncates to hundredths, so the offered intake can be one hundredth below the rounded label.
void TAnimalPage::SpeedButton1Click() {
    // For example, an estimate of 18.4567 gives 1845.67, which truncates to 1845, so 18.45 is set.
    const long double hundredths =
        std::trunc(static_cast<long double>(FDocument.Dairy().ConsumoEstimado) * 100);
    Offered()->SetValue(hundredths / 100);
}

void TAnimalPage::ilConsChange() {
    CheckOffered();
}

// An input of the page that the selected state does not use is hidden with its group where the
// group holds only such inputs, hidden where it is a group itself, and disabled otherwise. With
// no state selected nothing changes.
void TAnimalPage::rgTipoClick() {
    // -1 while no state is chosen.
    const int state = static_cast<TRadioGroup*>(FInputs.Widget(inTipo))->ItemIndex();
    if (state >= 0) {
        for (std::size_t i = 0; i < AnimalInputCount; ++i) {
            QWidget* widget = FInputs.Widget(TInput(i));
            // Skips inputs that have no widget and those whose widget lies on another page.
            if (!widget || !isAncestorOf(widget))
                continue;
            const TAnimalInput& input = AnimalInputs[i];
            const bool used = HasState(input.UsedBy, state);
            // For a numeric row this is its group box. For a choice, or for the weight placed on
            // the page itself, qobject_cast gives null, and null is never found because the
            // constructor fills all three slots.
            auto* group = qobject_cast<QGroupBox*>(widget->parentWidget());
            // For example, inLeche's parent gbProd is in FStateGroups, so the whole group follows
            // the state, while inGDP's gbCrec is not, so its edit is only disabled.
            if (std::find(FStateGroups.begin(), FStateGroups.end(), group) != FStateGroups.end())
                group->setVisible(used);
            else if (IsChoice(input))
                widget->setVisible(used);
            else
                widget->setEnabled(used);
        }
    }
    // A click that comes while FInputs is updating only changes the layout, without starting
    // another reading.
    if (!FInputs.Updating())
        FInputs.ReadInputs();
}
