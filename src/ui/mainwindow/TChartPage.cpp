#include "ui/mainwindow/TChartPage.h"

#include "model/AnimalInputs.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "platform/number_text.h"
#include "platform/program_file.h"
#include "platform/regional.h"
#include "ui/chart/TIntakeChart.h"
#include "ui/chart/TIntakeChartFactory.h"
#include "ui/mainwindow/TInputWidgets.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/InputLabels.h"
#include "ui/widgets/TNumericEdit.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QPluginLoader>
#include <QPushButton>
#include <QStandardPaths>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The file name of the chart module, in the program's folder; none in a build without it.
#ifdef VESK_CHART_MODULE
constexpr std::string_view ChartModule = VESK_CHART_MODULE;
#else
constexpr std::string_view ChartModule;
#endif

constexpr TInput ChartInputs[] = {inCondicionCorporal, inPesoAdulto};

const QString PngFilter = QStringLiteral("Imagen PNG (*.png)");
const QString SvgFilter = QStringLiteral("Imagen SVG (*.svg)");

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

bool TChartPage::HasChartModule() {
    return !ChartModule.empty();
}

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
        TNumericEdit* input = FInputs.CreateNumber(chartInput, row);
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
    FModule = std::make_unique<QPluginLoader>(
        QString::fromStdString(ProgramDir() + std::string(ChartModule)));
    auto* factory = qobject_cast<TIntakeChartFactory*>(FModule->instance());
    if (factory) {
        FChart = factory->CreateChart(this);
        return FChart;
    }
    FSaveImage->setEnabled(false);
    auto* failure = new QLabel(
        QStringLiteral("No se puede cargar el gráfico: ") + FModule->errorString(), this);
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
    for (const TInput input : ChartInputs)
        FInputs.Widget(input)->setEnabled(HasState(AnimalInputs[input].UsedBy, FDairy.Tipo));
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

// The filter chooses the format; a name without an extension takes the filter's.
void TChartPage::SaveImageClick() {
    QFileDialog dialog(window(), QStringLiteral("Guardar imagen"),
                       QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                       PngFilter + QStringLiteral(";;") + SvgFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == SvgFilter ? QStringLiteral("svg")
                                                    : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    const bool svg = dialog.selectedNameFilter() == SvgFilter;
    const QString failure = FChart->SaveImage(file, svg ? TIntakeChart::TImageFormat::Svg
                                                        : TIntakeChart::TImageFormat::Png);
    if (!failure.isEmpty())
        throw std::runtime_error(QStringLiteral("No se puede guardar la imagen %1: %2")
                                     .arg(file, failure)
                                     .toStdString());
}
