/*
 * Builds the chart page lazily. The constructor only connects the page's first showing and the
 * document's changes, and that first showing creates the inputs, the two value labels and the
 * chart. FEstimate serves as the built flag, so PageShow builds once and UpdateChart does nothing
 * before that. Each document change computes the IntakeCurve and passes it to the labels and, when
 * the module loaded, to the chart. Without the module, a label with the loader's reason takes the
 * chart's place and image saving is disabled.
 */
#include "ui/mainwindow/TChartPage.h"

#include "model/AnimalInputs.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "platform/regional.h"
#include "ui/chart/TChartFactory.h"
#include "ui/chart/TIntakeChart.h"
#include "ui/document/InputLabels.h"
#include "ui/document/TAnimalDocument.h"
#include "ui/mainwindow/ChartImageDialog.h"
#include "ui/mainwindow/ChartModule.h"
#include "ui/mainwindow/TInputWidgets.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/TNumericEdit.h"
#include "ui/widgets/ValueLabel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <string_view>

namespace {

// FInputWidgets follows this order, so UpdateChart can index both arrays with one i.
constexpr TInput ChartInputs[] = {inCondicionCorporal, inPesoAdulto};

} // namespace

// The page is built when it is shown, before the window reads the inputs for it.
TChartPage::TChartPage(TAnimalDocument& document, TInputWidgets& inputs, QWidget* parent)
    : TTabSheet(parent), FDocument(document), FInputs(inputs) {
    setObjectName(QStringLiteral("tsGrafico"));
    ConnectReported(this, &TTabSheet::shown, this, &TChartPage::PageShow);
    // Connected from the start, but UpdateChart returns at once until the page is built and
    // visible.
    ConnectReported(&FDocument, &TAnimalDocument::changed, this, &TChartPage::UpdateChart);
}

TChartPage::~TChartPage() = default;

void TChartPage::CreateContents() {
    QBoxLayout* page = CreateContentsLayout(QBoxLayout::TopToBottom);
    QWidget* inputs = CreateInputs();
    QWidget* values = CreateValues();
    QWidget* chart = CreateChart();
    page->addWidget(inputs);
    page->addWidget(values);
    // A stretch of 1 gives the chart all the spare height, while the two rows keep their natural
    // height.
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
        auto* caption = new QLabel(QString::fromUtf8(label.Caption), row);
        TNumericEdit* input = FInputs.CreateNumber(
            chartInput, row, InputValue(AnimalInputs[chartInput], FDocument.Dairy()));
        FInputWidgets.push_back(input);
        layout->addWidget(caption);
        layout->addWidget(input);
        if (!label.Unit.empty())
            layout->addWidget(new QLabel(QString::fromUtf8(label.Unit), row));
        // Leaves 12 pixels between one input's unit and the next caption.
        layout->addSpacing(12);
    }
    // The stretch pushes the save button to the right edge.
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
    FEstimate = CreateValueLabel("EstimateValue", row);
    FNASEM = CreateValueLabel("NASEMValue", row);
    const std::pair<QString, QLabel*> values[] = {{QString::fromUtf8(EstimateCaption), FEstimate},
                                                  {QString::fromUtf8(NASEMTitle), FNASEM}};
    for (const auto& [caption, value] : values) {
        auto* label = new QLabel(caption + u':', row);
        // The buddy ties each caption to its value, and the accessible name lets assistive tools
        // read the value under the caption's words.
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
    // Disabled because SaveImageClick uses *FChart, which stays null here; FSaveImage exists
    // already because CreateInputs runs before CreateChart.
    FSaveImage->setEnabled(false);
    auto* failure = new QLabel(QStringLiteral("No se puede cargar el gráfico: ") + reason, this);
    failure->setObjectName(QStringLiteral("ChartFailure"));
    failure->setAlignment(Qt::AlignCenter);
    failure->setWordWrap(true);
    return failure;
}

void TChartPage::PageShow() {
    // Only CreateValues sets FEstimate, so a later showing does not build the page again.
    if (!FEstimate)
        CreateContents();
}

// The inputs of this page are used only by some states: the others cannot edit them, as on the
// page "Modelo".
void TChartPage::UpdateChart() {
    if (!isVisible() || !FEstimate)
        return;
    const TVeskDairy& dairy = FDocument.Dairy();
    // An input whose UsedBy lacks the current state is greyed out here; widgets for the same input
    // on other pages are left to those pages.
    for (std::size_t i = 0; i < FInputWidgets.size(); ++i)
        FInputWidgets[i]->setEnabled(HasState(AnimalInputs[ChartInputs[i]].UsedBy, dairy.Tipo));
    const std::optional<TIntakeCurve> curve = IntakeCurve(dairy);
    ShowValues(curve);
    if (FChart)
        FChart->ShowCurve(curve, dairy.Consumo, Regional().DecimalSeparator);
}

void TChartPage::ShowValues(const std::optional<TIntakeCurve>& curve) {
    if (!curve) {
        ShowValue(*FEstimate, std::nullopt, QStringLiteral("Elija un estado productivo"));
        // Without a curve the NASEM label is blank, so that only one message shows.
        ShowValue(*FNASEM, std::nullopt, {});
        return;
    }
    const TCurvePoint& own = curve->Own;
    ShowValue(*FEstimate, own.Estimate, QStringLiteral("Sin valor"));
    // Either point may lack a value; the NASEM one then shows the text of NASEMOutsideDomain.
    ShowValue(*FNASEM, own.NASEM, QString::fromUtf8(NASEMOutsideDomain));
}

void TChartPage::SaveImageClick() {
    // FChart is non-null here, since CreateChart disables the button whenever the module fails to
    // load.
    SaveChartImage(*FChart, window());
}
