#include "ui/mainwindow/TNASEMPage.h"

#include "exchange/AminoAcidsCsv.h"
#include "exchange/NASEMCsv.h"
#include "model/AminoAcidsNASEM.h"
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
#include "ui/mainwindow/TAminoAcidTableModel.h"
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

// A table of numbers to read, not to edit, every row in view without scrolling, rows padding
// pixels taller than the text.
QTableView* CompactTable(const char* name, QAbstractItemModel& model, QWidget* parent,
                         int padding) {
    auto* table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setModel(&model);
    table->setFont(SansFont(8, false));
    table->horizontalHeader()->setFont(SansFont(8, false));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setHighlightSections(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + padding);
    table->setFixedHeight(header->sizeHint().height() +
                          model.rowCount() * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth());
    return table;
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
    // The ratio of lysine to methionine stands under the amino acids' table, beside the buttons,
    // while its tab is shown.
    FRatio = new QLabel(top);
    FRatio->setObjectName(QStringLiteral("LysineMethionine"));
    FRatio->setFont(SansFont(8, false));
    FRatio->setTextFormat(Qt::RichText);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(CreateViews(), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FRatio);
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

// The charts, each made by the chart module, and the amino acids, on tabs with short names that
// the charts' titles say whole. Without the module only the amino acids' tab is there; a module
// that cannot be loaded says why on the charts' tab.
QWidget* TNASEMPage::CreateViews() {
    FViews = new QTabWidget(this);
    FViews->setObjectName(QStringLiteral("NASEMViews"));
    FViews->setDocumentMode(true);
    if (HasChartModule()) {
        FSaveImage = Button("NASEMSaveImage", QStringLiteral("Guardar imagen..."),
                            QStringLiteral("Guarda el gráfico como imagen PNG o SVG"), this);
        ConnectReported(FSaveImage, &QPushButton::clicked, this, &TNASEMPage::SaveImageClick);
        QString reason;
        if (TChartFactory* factory = LoadChartModule(reason)) {
            FChart = factory->CreateNASEMChart(FViews);
            FLactationChart = factory->CreateLactationChart(FViews);
            FViews->addTab(FChart, QStringLiteral("Vesk / NASEM"));
            FViews->addTab(FLactationChart, QString());
        } else {
            auto* failure =
                new QLabel(QStringLiteral("No se puede cargar el gráfico: ") + reason, FViews);
            failure->setObjectName(QStringLiteral("NASEMChartFailure"));
            failure->setAlignment(Qt::AlignCenter);
            failure->setWordWrap(true);
            FViews->addTab(failure, QStringLiteral("Vesk / NASEM"));
        }
    }
    FViews->addTab(CreateAminoAcids(), QStringLiteral("Aminoácidos"));
    ConnectReported(FViews, &QTabWidget::currentChanged, this, &TNASEMPage::ViewChange);
    ViewChange();
    return FViews;
}

// Every row in view without scrolling, as the requirements' table.
QWidget* TNASEMPage::CreateAminoAcids() {
    FAminoAcidsTab = new QWidget(FViews);
    QWidget* tab = FAminoAcidsTab;
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    FAminoAcids = new TAminoAcidTableModel(this);
    auto* table = CompactTable("AminoAcidTable", *FAminoAcids, tab, 2);
    table->setAccessibleName(QStringLiteral("Aminoácidos esenciales absorbidos"));
    table->horizontalHeader()->setSectionResizeMode(acAminoAcid, QHeaderView::Stretch);
    layout->addWidget(table);
    layout->addStretch(1);
    return tab;
}

// Every row in view without scrolling; the unit's column takes the room that the others leave.
QWidget* TNASEMPage::CreateTable() {
    FModel = new TNASEMTableModel(this);
    FTable = CompactTable("NASEMTable", *FModel, this, 6);
    FTable->horizontalHeader()->setSectionResizeMode(ncUnit, QHeaderView::Stretch);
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
    // One estimate of the requirements serves the table and the amino acids.
    const std::optional<TNASEMEstimate> estimate = EstimateNASEM(dairy);
    std::optional<TNASEMTable> table;
    std::optional<TAminoAcidsNASEM> amino;
    if (estimate) {
        table = NASEMTableOf(estimate->Requirements, dairy, CalculateVeskAmounts(dairy));
        amino = AminoAcidsOf(*estimate);
    }
    const char separator = Regional().DecimalSeparator;
    FModel->Show(table, separator);
    FAminoAcids->Show(amino, separator);
    FRatio->setText(amino
                        ? QStringLiteral("%1&nbsp;&nbsp;<b>%2</b>")
                              .arg(QString::fromUtf8(LysineMethionineTitle),
                                   QString::fromStdString(LysineMethionineText(*amino, separator)))
                        : QString());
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
    const int tab = FViews->indexOf(FLactationChart);
    // The tab bar is laid out again at each change of a tab: only a change of state changes it.
    const bool densities = axis && axis->Densities;
    if (FViews->isTabVisible(tab) != densities)
        FViews->setTabVisible(tab, densities);
    const QString title =
        axis && !axis->Milk ? QStringLiteral("Hasta el parto") : QStringLiteral("Lactación");
    if (FViews->tabText(tab) != title)
        FViews->setTabText(tab, title);
    if (FViews->currentWidget() == FLactationChart)
        FLactationChart->ShowCurve(IntakeCurve(dairy), Regional().DecimalSeparator);
}

// "Guardar imagen..." saves the chart of the tab shown; the amino acids' tab has none, and shows
// the ratio in its place.
void TNASEMPage::ViewChange() {
    QWidget* const shown = FViews->currentWidget();
    FRatio->setVisible(shown == FAminoAcidsTab);
    if (FSaveImage) {
        FSaveImage->setVisible(shown != FAminoAcidsTab);
        FSaveImage->setEnabled(dynamic_cast<TChart*>(shown) != nullptr);
    }
    UpdateLactation();
}

void TNASEMPage::SaveImageClick() {
    if (auto* chart = dynamic_cast<TChart*>(FViews->currentWidget()))
        SaveChartImage(*chart, window());
}

// Both tables, the requirements first, each with its titles, and the ratio under the amino acids.
void TNASEMPage::CopyTableClick() {
    const std::optional<TNASEMTable>& table = FModel->Table();
    const std::optional<TAminoAcidsNASEM>& amino = FAminoAcids->AminoAcids();
    if (!table || !amino)
        return;
    const char separator = Regional().DecimalSeparator;
    QGuiApplication::clipboard()->setText(QString::fromStdString(
        NASEMTabText(*table, separator) + "\n" + AminoAcidsTabText(*amino, separator) +
        std::string(LysineMethionineTitle) + "\t" + LysineMethionineText(*amino, separator) +
        "\n"));
}
