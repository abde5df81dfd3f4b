#include "ui/mainwindow/TChartPage.h"

#include "model/AnimalInputs.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "platform/number_text.h"
#include "platform/regional.h"
#include "ui/chart/TChartFactory.h"
#include "ui/chart/TIntakeChart.h"
#include "ui/mainwindow/ChartImageDialog.h"
#include "ui/mainwindow/ChartModule.h"
#include "ui/mainwindow/TInputWidgets.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/InputLabels.h"
#include "ui/widgets/TNumericEdit.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <string_view>

namespace {

constexpr TInput ChartInputs[] = {inCondicionCorporal, inPesoAdulto};

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A value as the window's estimate shows: highlighted.
QLabel* ValueLabel(const char* name, QWidget* parent) {
    auto* value = new QLabel(parent);
    value->setObjectName(QLatin1String(name));
    QPalette palette = value->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    value->setPalette(palette);
    return value;
}

// Shows an intake with two decimals in the numbers' bold font, or, without one, the words that
// say why in the page's font, which leaves them room in the row.
void ShowIntake(QLabel& label, std::optional<double> intake, const QString& none) {
    label.setFont(intake ? SansFont(10, true) : SansFont(8, true));
    label.setText(intake
                      ? QString::fromStdString(FormatFixed(*intake, 2, Regional().DecimalSeparator))
                      : none);
}

} // namespace

TChartPage::TChartPage(TVeskDairy& dairy, TInputWidgets& inputs, QWidget* parent)
    : TTabSheet(parent), FDairy(dairy), FInputs(inputs) {
    setObjectName(QStringLiteral("tsGrafico"));
    ConnectReported(this, &TTabSheet::shown, this, &TChartPage::UpdateChart);
}

TChartPage::~TChartPage() = default;

void TChartPage::CreateContents() {
    QBoxLayout* page = CreateContentsLayout(QBoxLayout::TopToBottom);
    QWidget* inputs = CreateInputs();
    QWidget* values = CreateValues();
    QWidget* chart = CreateChart();
    page->addWidget(inputs);
    page->addWidget(values);
    page->addWidget(chart, 1);
    ShowContents({inputs, values, chart});
}

// Each input with its caption before it and its unit after it, and the saving of the image at
// the right.
QWidget* TChartPage::CreateInputs() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 6, 8, 0);
    for (const TInput chartInput : ChartInputs) {
        const TInputLabel& label = InputLabels[chartInput];
        auto* caption = new QLabel(Text(label.Caption), row);
        // An input that another page edits already shows the same text there.
        const bool first = !FInputs.Widget(chartInput);
        TNumericEdit* input = FInputs.CreateNumber(chartInput, row);
        FInputWidgets.push_back(input);
        if (first)
            input->SetValue(InputValue(AnimalInputs[chartInput], FDairy));
        ConnectReported(input, &TNumericEdit::changed, this, &TChartPage::InputChange);
        layout->addWidget(caption);
        layout->addWidget(input);
        if (!label.Unit.empty())
            layout->addWidget(new QLabel(Text(label.Unit), row));
        layout->addSpacing(12);
    }
    layout->addStretch(1);
    FSaveImage = new QPushButton(QStringLiteral("Guardar imagen..."), row);
    FSaveImage->setObjectName(QStringLiteral("SaveImage"));
    FSaveImage->setToolTip(QStringLiteral("Guarda el gráfico como imagen PNG o SVG"));
    FSaveImage->setStatusTip(FSaveImage->toolTip());
    ConnectReported(FSaveImage, &QPushButton::clicked, this, &TChartPage::SaveImageClick);
    layout->addWidget(FSaveImage);
    return row;
}

QWidget* TChartPage::CreateValues() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 2, 8, 0);
    FEstimate = ValueLabel("EstimateValue", row);
    FNASEM = ValueLabel("NASEMValue", row);
    const std::pair<QString, QLabel*> values[] = {{QString::fromUtf8(EstimateCaption), FEstimate},
                                                  {Text(NASEMTitle), FNASEM}};
    for (const auto& [caption, value] : values) {
        auto* label = new QLabel(caption + u':', row);
        label->setBuddy(value);
        value->setAccessibleName(caption);
        layout->addWidget(label);
        layout->addWidget(value);
        layout->addSpacing(16);
    }
    layout->addStretch(1);
    return row;
}

QWidget* TChartPage::CreateChart() {
    QString reason;
    if (TChartFactory* factory = LoadChartModule(reason)) {
        FChart = factory->CreateIntakeChart(this);
        return FChart;
    }
    FSaveImage->setEnabled(false);
    auto* failure = new QLabel(QStringLiteral("No se puede cargar el gráfico: ") + reason, this);
    failure->setObjectName(QStringLiteral("ChartFailure"));
    failure->setAlignment(Qt::AlignCenter);
    failure->setWordWrap(true);
    return failure;
}

// The inputs of this page are used only by some states: the others cannot edit them, as on the
// page "Modelo".
void TChartPage::UpdateChart() {
    if (!isVisible() || FInputs.Updating())
        return;
    if (!FEstimate)
        CreateContents();
    FInputs.ReadInputs(window());
    for (std::size_t i = 0; i < FInputWidgets.size(); ++i)
        FInputWidgets[i]->setEnabled(HasState(AnimalInputs[ChartInputs[i]].UsedBy, FDairy.Tipo));
    const std::optional<TIntakeCurve> curve = IntakeCurve(FDairy);
    ShowValues(curve);
    if (FChart)
        FChart->ShowCurve(curve, FDairy.Consumo, Regional().DecimalSeparator);
}

void TChartPage::ShowValues(const std::optional<TIntakeCurve>& curve) {
    if (!curve) {
        ShowIntake(*FEstimate, std::nullopt, QStringLiteral("Elija un estado productivo"));
        ShowIntake(*FNASEM, std::nullopt, {});
        return;
    }
    const TCurvePoint& own = curve->Own;
    ShowIntake(*FEstimate, own.Estimate, QStringLiteral("Sin valor"));
    ShowIntake(*FNASEM, own.NASEM, Text(NASEMOutsideDomain));
}

void TChartPage::InputChange() {
    UpdateChart();
}

void TChartPage::SaveImageClick() {
    SaveChartImage(*FChart, window());
}
