/*
 * Builds and runs the program's main window. The constructor makes the actions first, because the
 * toolbars, the pages and the menu all take those action pointers. The host-link, spreadsheet and
 * herd-run controllers need the restrictions page, so they are made after CreatePages. They share
 * the document's restrictions table and the window's sheet opener. The enabled state of the
 * actions is refreshed through UpdateActions whenever the event loop is about to wait. FormCreate
 * runs last, once every part exists, and loads the names and the starting animal.
 */
#include "ui/mainwindow/TfrmVeskIn.h"

#include "model/AnimalInputs.h"
#include "platform/program_file.h"
#include "ui/herdwindow/THerdWindow.h"
#include "ui/mainwindow/ChartModule.h"
#include "ui/mainwindow/TAnimalPage.h"
#include "ui/mainwindow/TChartPage.h"
#include "ui/mainwindow/THerdRunController.h"
#include "ui/mainwindow/THostLinkController.h"
#include "ui/mainwindow/TNASEMPage.h"
#include "ui/mainwindow/TReportPage.h"
#include "ui/mainwindow/TRestrictionsPage.h"
#include "ui/mainwindow/TSpreadsheetController.h"
#include "ui/widgets/ActionTable.h"
#include "ui/widgets/AltChords.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/SuppressToolTip.h"
#include "ui/widgets/ToolBars.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

// The program's revision, shown in the caption in four hexadecimal digits.
constexpr int Revision = 8498;
// The client area in pixels; the window's fixed height adds the menu bar's height to this.
constexpr QSize ClientSize(749, 489);
constexpr QSize MainButtonSize(39, 38);

} // namespace

TfrmVeskIn::TfrmVeskIn(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vesk: Cálculo del consumo máximo de materia seca"));
    setWindowIcon(WindowIcon());
    setFont(SansFont(8, true));
    // The order matters: CreateToolbars, CreatePages and CreateMenu all read the action pointers
    // that CreateActions fills.
    CreateActions();
    CreateToolbars();
    CreatePages();
    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("sb"));
    sb->setFixedHeight(20);
    sb->setSizeGripEnabled(false);
    CreateMenu();
    // Both controllers take tsGird, which exists only after CreatePages.
    FHostLink = std::make_unique<THostLinkController>(FDocument.Restrictions(), *tsGird);
    FSpreadsheet = std::make_unique<TSpreadsheetController>(FDocument.Restrictions(), *tsGird,
                                                            FSheetOpener, logicalDpiY());
    FHerdRun = std::make_unique<THerdRunController>(this, FSheetOpener);
    // Sets the actions once before the event loop first blocks; this needs tsRes, which is why it
    // runs after CreatePages.
    UpdateActions();
    // The menu bar lies above the client area, as window frames elsewhere draw it.
    setFixedSize(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    // Centres the window on the primary screen's area free of taskbars; with no screen, the window
    // keeps its position.
    if (const QScreen* desktop = QGuiApplication::primaryScreen())
        move(desktop->availableGeometry().center() - rect().center());
    // Runs last because it uses FHostLink and FDocument, which are set up above.
    FormCreate();
}

TfrmVeskIn::~TfrmVeskIn() {
    // Deleting a null pointer does nothing, so a herd window that was never opened needs no check.
    delete FHerdWindow;
}

// A failing step is reported and skips the rest; the window opens all the same. The document
// exists before it reads its names, so that a failure while reading them still leaves the
// window an animal to work on.
void TfrmVeskIn::FormCreate() {
    try {
        // For example, 8498 becomes 2132 in upper-case hexadecimal; rightJustified pads shorter
        // values with leading zeros, so 255 would give 00FF.
        const QString revision = QString::number(Revision, 16).toUpper().rightJustified(4, u'0');
        setWindowTitle(windowTitle() + QStringLiteral(" (Rev. %1)").arg(revision));
        FDocument.LoadNames(ProgramFile());
        // The host's offered intake is shown at once; the folder's failure skips the last
        // showing, which a start without the host needs.
        const bool linked = FHostLink->LinkHost();
        // Every animal loaded through this lambda first gets the defaults, and when the host is
        // linked its Consumo is replaced by the host's offered intake.
        const auto startAnimal = [this, linked](TVeskDairy& animal) {
            SetDefaultAnimal(animal);
            if (linked)
                animal.Consumo = FHostLink->OfferedIntake();
        };
        // This first load runs before PrepareModelDir, so a linked start already shows the host's
        // intake if preparing the folder throws.
        if (linked)
            FDocument.Load(startAnimal);
        PrepareModelDir();
        FDocument.Load(startAnimal);
    } catch (const std::exception& failure) {
        // A std::exception from any step lands here; the constructor still finishes and the window
        // opens.
        ShowException(failure);
    }
}

// The window's commands; the report page and the restrictions page run those without a handler
// here.
void TfrmVeskIn::CreateActions() {
    al = new QActionGroup(this);
    al->setObjectName(QStringLiteral("al"));
    // With no exclusion, the group's actions stay independent, so bold and italic can be checked
    // together.
    al->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // Wraps a single key combination in the one-item shortcut list that each action entry takes.
    const auto key = [](QKeyCombination combination) { return QList{QKeySequence(combination)}; };
    const auto icon = [](TImageIndex index) { return ImageListIcon(index); };
    ::CreateActions(
        this, al,
        {
            {&FileExit1, "FileExit1", "&Salir", "Salir|Termina la aplicación", icon(iiExit),
             key(Qt::CTRL | Qt::Key_S), [this] { close(); }},
            {&FileOpen1, "FileOpen1", "&Cargar modelo...", "Abrir|Abrir un archivo de modelo",
             icon(iiOpen), key(Qt::CTRL | Qt::Key_O), [this] { FileOpen1Execute(); }},
            {&acCalc, "acCalc", "Calcula modelo",
             "Calcula modelo|Realiza los cálculos del modelo de acuerdo a la información "
             "proporcionada ",
             icon(iiCalc), key(QKeyCombination(Qt::Key_F9)), [this] { acCalcExecute(); }},
            {&FilePrintSetup1,
             "FilePrintSetup1",
             "&Configurar impresora...",
             "Configurar impresora|Permite escoger la impresora y la forma de imprimir los "
             "resultados",
             icon(iiPrint),
             {},
             {}},
            {&acPrt,
             "acPrt",
             "&Imprimir modelo/resultado",
             "Imprimir modelo/resultado|Imprime los datos del modelo y los resultados",
             icon(iiPrint),
             {},
             {}},
            {&acLote,
             "acLote",
             "Calcular lote...",
             "Calcular lote|Calcula los límites de un lote de animales desde una tabla",
             icon(iiCalc),
             {},
             [this] { acLoteExecute(); }},
            {&acAnimales, "acAnimales", "Lote de animales...",
             "Lote de animales|Abre la tabla de animales del lote para editarla y calcularla",
             icon(iiTable), key(Qt::CTRL | Qt::Key_L), [this] { acAnimalesExecute(); }},
            {&RichEditBold1,
             "RichEditBold1",
             "&Negrita",
             "Negrita",
             icon(iiBold),
             key(Qt::CTRL | Qt::Key_B),
             {}},
            {&RichEditItalic1,
             "RichEditItalic1",
             "&Itálicas",
             "Itálicas",
             icon(iiItalic),
             key(Qt::CTRL | Qt::Key_I),
             {}},
            {&FontEdit1,
             "FontEdit1",
             "&Seleccionar fuente...",
             "Seleccionar fuente|Cambiar el tipo de letra",
             icon(iiFont),
             {},
             {}},
            {&acShare,
             "acShare",
             "Enviar a Boviro",
             "Enviar a Boviro|Envia la información del resultado a Tolvan para vacas",
             icon(iiModel),
             {},
             [this] { acShareExecute(); }},
            {&acSave,
             "acSave",
             "Guardar modelo",
             "Guardar|Guardar los datos del modelo en un archivo",
             icon(iiSave),
             {},
             [this] { acSaveExecute(); }},
            {&DataSetEdit1,
             "DataSetEdit1",
             "&Modificar",
             "Editar esta restricción",
             icon(iiEdit),
             {},
             {}},
            {&DataSetPost1,
             "DataSetPost1",
             "&Aceptar",
             "Aceptar los cambios",
             icon(iiPost),
             {},
             {}},
            {&DataSetCancel1,
             "DataSetCancel1",
             "&Cancelar",
             "Cancelar las modificaciones",
             icon(iiCancel),
             {},
             {}},
            {&acExcel,
             "acExcel",
             "Enviar a Excel®",
             QString(),
             icon(iiSpreadsheet),
             {},
             [this] { acExcelExecute(); }},
        });
    // Checkable so that RichEditUpdate can show the selection's bold and italic as checked.
    RichEditBold1->setCheckable(true);
    RichEditItalic1->setCheckable(true);

    // aboutToBlock fires each time the event loop is about to wait for events, so the action
    // states are refreshed after every batch of events.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TfrmVeskIn::UpdateActions);
}

void TfrmVeskIn::UpdateActions() {
    acPrtUpdate();
    acShareUpdate();
    acExcelUpdate();
    // The report page reads the selection only once its view has been built.
    tsRes->RichEditUpdate();
}

void TfrmVeskIn::CreateToolbars() {
    tb = CreateToolBar(this, "tb", Qt::ToolButtonIconOnly);
    // A height of 42 fits the 39×38 buttons with a small margin.
    tb->setFixedHeight(42);
    AddButton(tb, FileExit1, MainButtonSize);
    tb->addSeparator();
    AddButton(tb, acCalc, MainButtonSize);
    tb->addSeparator();
    AddButton(tb, acPrt, MainButtonSize);
    tb->addSeparator();
    auto* Label13 = new QLabel(QStringLiteral("  MODELO: "), tb);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tb->addWidget(Label13);
    Modelo = new QLineEdit(tb);
    Modelo->setObjectName(QStringLiteral("Modelo"));
    Modelo->setFixedWidth(327);
    // The model name is limited to 50 characters.
    Modelo->setMaxLength(50);
    Modelo->setFont(SansFont(10, false));
    // Gives the field the label's text without its padding spaces, so screen readers announce it.
    Modelo->setAccessibleName(Label13->text().trimmed());
    RefuseAltChords(Modelo);
    // Every edit of the field renames the document at once; ShowName below handles the document's
    // own name changes.
    connect(Modelo, &QLineEdit::textChanged, this,
            [this](const QString& name) { FDocument.SetName(name); });
    tb->addWidget(Modelo);
    addToolBar(Qt::TopToolBarArea, tb);

    tbTipo = CreateToolBar(this, "tbTipo", Qt::ToolButtonTextBesideIcon);
    tbTipo->setOrientation(Qt::Vertical);
    // The 126-pixel buttons fit inside the toolbar's fixed width of 130.
    tbTipo->setFixedWidth(130);
    tbTipo->setFont(SansFont(8, false));
    for (QAction* action : {FileOpen1, acSave, acShare, acExcel})
        AddButton(tbTipo, action, QSize(126, 38));
    // The export has no hint, so its button shows no tooltip either.
    SuppressToolTip(tbTipo->widgetForAction(acExcel));
    addToolBar(Qt::RightToolBarArea, tbTipo);
}

void TfrmVeskIn::CreatePages() {
    pc = new QTabWidget(this);
    pc->setObjectName(QStringLiteral("pc"));
    pc->setDocumentMode(true);
    pc->setIconSize(ToolBarIconSize);
    // Tabs drawn as flat buttons that light up under the mouse.
    pc->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { border: 1px solid transparent; border-radius: 2px; margin: 2px 1px; "
        "padding: 1px 8px; }"
        "QTabBar::tab:hover { border-color: palette(mid); background: palette(light); }"
        "QTabBar::tab:selected { border-color: palette(dark); background: palette(midlight); }"));
    tsTipo = new TAnimalPage(FDocument, FInputs, pc);
    pc->addTab(tsTipo, ImageListIcon(iiModel), QStringLiteral("Modelo"));
    // The five actions are given in the order of the fields of TReportPage::TActions.
    tsRes =
        new TReportPage({RichEditBold1, RichEditItalic1, FontEdit1, FilePrintSetup1, acPrt}, pc);
    pc->addTab(tsRes, ImageListIcon(iiResult), QStringLiteral("Resultado"));
    // The three actions are given in the order of the fields of TRestrictionsPage::TActions.
    tsGird = new TRestrictionsPage(FDocument, {DataSetEdit1, DataSetPost1, DataSetCancel1}, pc);
    pc->addTab(tsGird, ImageListIcon(iiTable), QStringLiteral("Restricciones"));
    // The chart page is added only when the chart module is present; the loop below skips
    // tsGrafico when it is null.
    if (HasChartModule()) {
        tsGrafico = new TChartPage(FDocument, FInputs, pc);
        pc->addTab(tsGrafico, ImageListIcon(iiChart), QStringLiteral("Gráfico"));
    }
    tsNASEM = new TNASEMPage(FDocument, FInputs, pc);
    pc->addTab(tsNASEM, ImageListIcon(iiNASEM), QStringLiteral("NASEM 2021"));
    // The window opens on the Modelo page.
    pc->setCurrentWidget(tsTipo);
    setCentralWidget(pc);
    // A page that shows the animal reads the inputs when it is shown, after it is built: the
    // offered intake may have changed since the last reading.
    for (TTabSheet* page : std::initializer_list<TTabSheet*>{tsTipo, tsGrafico, tsNASEM})
        if (page)
            ConnectReported(page, &TTabSheet::shown, this, &TfrmVeskIn::ReadInputs);
    connect(&FDocument, &TAnimalDocument::nameChanged, this, &TfrmVeskIn::ShowName);
    // Unlike nameChanged, calculated is connected through ConnectReported, as the action handlers
    // are.
    ConnectReported(&FDocument, &TAnimalDocument::calculated, this, &TfrmVeskIn::ShowCalculation);
}

void TfrmVeskIn::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Menus use the desktop's regular font, not the window's bold one.
    bar->setFont(QApplication::font());
    // Sistema holds the printer set-up and exit; Acciones holds the calculations and printing.
    QMenu* Sistema = bar->addMenu(QStringLiteral("&Sistema"));
    Sistema->addAction(FilePrintSetup1);
    Sistema->addSeparator();
    Sistema->addAction(FileExit1);
    QMenu* Acciones = bar->addMenu(QStringLiteral("&Acciones"));
    Acciones->addAction(acCalc);
    Acciones->addAction(acPrt);
    // acLote and acAnimales are on no toolbar, so this menu is where they are shown.
    Acciones->addAction(acLote);
    Acciones->addAction(acAnimales);
}
