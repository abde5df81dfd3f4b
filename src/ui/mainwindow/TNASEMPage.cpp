#include "ui/mainwindow/TNASEMPage.h"

#include "exchange/NASEMCsv.h"
#include "model/IntakeCurve.h"
#include "model/NASEMTable.h"
#include "model/UVesk.h"
#include "platform/regional.h"
#include "ui/chart/TChartFactory.h"
#include "ui/chart/TLactationChart.h"
#include "ui/chart/TNASEMChart.h"
#include "ui/document/InputLabels.h"
#include "ui/document/TAnimalDocument.h"
#include "ui/mainwindow/ChartImageDialog.h"
#include "ui/mainwindow/ChartModule.h"
#include "ui/mainwindow/TInputWidgets.h"
#include "ui/mainwindow/TNASEMTableModel.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/TNumericEdit.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <optional>
#include <string_view>

namespace {

// The widths of the page's inputs: narrower than on "Modelo", so that the chart has room beside
// them; a coefficient's two decimals need less.
constexpr int InputWidth = 72;
constexpr int CoefficientWidth = 58;

QGroupBox* Group(const char* name, const QString& caption, QWidget* parent) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    return group;
}

QGridLayout* GridOf(QGroupBox* group) {
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

QPushButton* Button(const char* name, const QString& caption, const QString& hint,
                    QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    return button;
}

} // namespace

// The page is built when it is shown, before the window reads the inputs for it.
TNASEMPage::TNASEMPage(TAnimalDocument& document, TInputWidgets& inputs, QWidget* parent)
    : TTabSheet(parent), FDocument(document), FInputs(inputs) {
    setObjectName(QStringLiteral("tsNASEM"));
    ConnectReported(this, &TTabSheet::shown, this, &TNASEMPage::PageShow);
    ConnectReported(&FDocument, &TAnimalDocument::changed, this, &TNASEMPage::UpdateTable);
}

TNASEMPage::~TNASEMPage() = default;

void TNASEMPage::CreateContents() {
    QBoxLayout* page = CreateContentsLayout(QBoxLayout::TopToBottom);
    page->setContentsMargins(6, 4, 6, 4);
    page->setSpacing(4);
    auto* top = new QWidget(this);
    auto* columns = new QHBoxLayout(top);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(8);
    columns->addWidget(CreateInputs());
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    if (QWidget* charts = CreateCharts())
        right->addWidget(charts, 1);
    else
        right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FCopyTable = Button("CopyTable", QStringLiteral("Copiar tabla"),
                        QStringLiteral("Copia la tabla al portapapeles, para pegarla en una hoja "
                                       "de cálculo"),
                        top);
    ConnectReported(FCopyTable, &QPushButton::clicked, this, &TNASEMPage::CopyTableClick);
    buttons->addWidget(FCopyTable);
    if (FSaveImage)
        buttons->addWidget(FSaveImage);
    right->addLayout(buttons);
    columns->addLayout(right, 1);

    FNoTable = new QLabel(this);
    FNoTable->setObjectName(QStringLiteral("NoTable"));
    FNoTable->hide();
    QWidget* table = CreateTable();
    page->addWidget(top, 1);
    page->addWidget(FNoTable);
    page->addWidget(table);
    ShowContents({top, table});
}

TNumericEdit* TNASEMPage::AddInput(QGridLayout* grid, int row, int column, TInput input, int width,
                                   bool noUnit) {
    const TInputLabel& label = InputLabels[input];
    QWidget* parent = grid->parentWidget();
    auto* caption = new QLabel(QString::fromUtf8(label.Caption), parent);
    TNumericEdit* edit =
        FInputs.CreateNumber(input, parent, InputValue(AnimalInputs[input], FDocument.Dairy()));
    edit->setFixedWidth(width);
    caption->setBuddy(edit);
    FInputWidgets.emplace_back(input, edit);
    grid->addWidget(caption, row, column);
    grid->addWidget(edit, row, column + 1);
    if (!noUnit && !label.Unit.empty())
        grid->addWidget(new QLabel(QString::fromUtf8(label.Unit), parent), row, column + 2);
    return edit;
}

// The animal's inputs above the ration's; the four coefficients two by two, their common unit
// said once.
QWidget* TNASEMPage::CreateInputs() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QGroupBox* animal = Group("gbNASEMAnimal", QStringLiteral("Animal"), column);
    QGridLayout* animalGrid = GridOf(animal);
    int row = 0;
    for (const TInput input : {inDiasGestacion, inGananciaReservas, inPesoAdulto})
        AddInput(animalGrid, row++, 0, input, InputWidth);
    animalGrid->setColumnStretch(3, 1);
    layout->addWidget(animal);

    QGroupBox* ration = Group("gbRacion", QStringLiteral("Ración"), column);
    QGridLayout* rationGrid = GridOf(ration);
    AddInput(rationGrid, 0, 0, inFDNRacion, InputWidth);
    rationGrid->addWidget(new QLabel(QStringLiteral("Coeficientes de absorción:"), ration), 1, 0, 1,
                          4);
    const TInput coefficients[] = {inAbsorcionCa, inAbsorcionP, inAbsorcionMg, inAbsorcionK};
    for (int i = 0; i < 4; ++i)
        AddInput(rationGrid, 2 + i / 2, 2 * (i % 2), coefficients[i], CoefficientWidth, true);
    layout->addWidget(ration);
    layout->addStretch(1);
    return column;
}

QWidget* TNASEMPage::CreateCharts() {
    if (!HasChartModule())
        return nullptr;
    FSaveImage = Button("NASEMSaveImage", QStringLiteral("Guardar imagen..."),
                        QStringLiteral("Guarda el gráfico como imagen PNG o SVG"), this);
    ConnectReported(FSaveImage, &QPushButton::clicked, this, &TNASEMPage::SaveImageClick);
    QString reason;
    if (TChartFactory* factory = LoadChartModule(reason)) {
        FCharts = new QTabWidget(this);
        FCharts->setObjectName(QStringLiteral("NASEMCharts"));
        FCharts->setDocumentMode(true);
        FChart = factory->CreateNASEMChart(FCharts);
        FLactationChart = factory->CreateLactationChart(FCharts);
        // Short names on the tabs, which the chart titles say whole.
        FCharts->addTab(FChart, QStringLiteral("Vesk / NASEM"));
        FCharts->addTab(FLactationChart, QString());
        ConnectReported(FCharts, &QTabWidget::currentChanged, this, &TNASEMPage::UpdateLactation);
        return FCharts;
    }
    FSaveImage->setEnabled(false);
    auto* failure = new QLabel(QStringLiteral("No se puede cargar el gráfico: ") + reason, this);
    failure->setObjectName(QStringLiteral("NASEMChartFailure"));
    failure->setAlignment(Qt::AlignCenter);
    failure->setWordWrap(true);
    return failure;
}

// Every row in view without scrolling; the unit's column takes the room that the others leave.
QWidget* TNASEMPage::CreateTable() {
    FModel = new TNASEMTableModel(this);
    FTable = new QTableView(this);
    FTable->setObjectName(QStringLiteral("NASEMTable"));
    FTable->setModel(FModel);
    FTable->setFont(SansFont(8, false));
    FTable->horizontalHeader()->setFont(SansFont(8, false));
    FTable->verticalHeader()->hide();
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionMode(QAbstractItemView::NoSelection);
    FTable->setFocusPolicy(Qt::NoFocus);
    FTable->setWordWrap(false);
    FTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = FTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ncUnit, QHeaderView::Stretch);
    header->setHighlightSections(false);
    FTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FTable->verticalHeader()->setDefaultSectionSize(FTable->fontMetrics().height() + 6);
    FTable->setFixedHeight(header->sizeHint().height() +
                           FModel->rowCount() * FTable->verticalHeader()->defaultSectionSize() +
                           2 * FTable->frameWidth());
    return FTable;
}

void TNASEMPage::PageShow() {
    if (!FModel)
        CreateContents();
}

// The inputs that the state uses can be edited, as on the page "Modelo".
void TNASEMPage::UpdateTable() {
    if (!isVisible() || !FModel)
        return;
    const TVeskDairy& dairy = FDocument.Dairy();
    for (const auto& [input, edit] : FInputWidgets)
        edit->setEnabled(HasState(AnimalInputs[input].UsedBy, dairy.Tipo));
    const std::optional<TNASEMTable> table = NASEMTable(dairy);
    const char separator = Regional().DecimalSeparator;
    FModel->Show(table, separator);
    FNoTable->setText(dairy.Tipo > tpVaquilla ? QStringLiteral("Elija un estado productivo")
                                              : QString::fromUtf8(NASEMOutsideDomain));
    FNoTable->setVisible(!table);
    FCopyTable->setEnabled(table.has_value());
    if (FChart)
        FChart->ShowTable(table, separator);
    UpdateLactation();
}

// The densities along the lactation cost a calculation per day: only a tab on screen draws them.
void TNASEMPage::UpdateLactation() {
    if (!FLactationChart)
        return;
    const TVeskDairy& dairy = FDocument.Dairy();
    const TCurveAxis* axis = CurveAxis(dairy.Tipo);
    const int tab = FCharts->indexOf(FLactationChart);
    FCharts->setTabVisible(tab, axis && axis->Densities);
    if (axis)
        FCharts->setTabText(tab, axis->Milk ? QStringLiteral("Lactación")
                                            : QStringLiteral("Hasta el parto"));
    if (FCharts->currentWidget() == FLactationChart)
        FLactationChart->ShowCurve(IntakeCurve(dairy), Regional().DecimalSeparator);
}

void TNASEMPage::SaveImageClick() {
    SaveChartImage(*static_cast<TChart*>(FCharts->currentWidget()), window());
}

void TNASEMPage::CopyTableClick() {
    if (const std::optional<TNASEMTable>& table = FModel->Table())
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(NASEMTabText(*table, Regional().DecimalSeparator)));
}
