/*
 * Builds the herd window: the menus, the toolbar and a status bar around a THerdTableView over a
 * THerdTableModel, whose edits all go onto the window's one QUndoStack. The constructor's order
 * matters: the actions come first, because the table, the menus and the toolbar use them; the
 * table comes before FitColumns, ShowSets and FitWindow, which read its columns; and the status
 * label exists before UpdateSelection writes into it. The undo stack's clean state sets the
 * title's modified mark, and each change of the selection turns the row commands on or off. The
 * three "Ver" toggles show or hide sets of result columns, and a close goes ahead only when
 * MaySave agrees.
 */
#include "ui/herdwindow/THerdWindow.h"

#include "model/AnimalInputs.h"
#include "model/NumericRules.h"
#include "platform/regional.h"
#include "ui/herdwindow/THerdDelegate.h"
#include "ui/herdwindow/THerdTableModel.h"
#include "ui/herdwindow/THerdTableView.h"
#include "ui/widgets/ActionTable.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/ImageList.h"
#include "ui/widgets/ToolBars.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>

#include <algorithm>

namespace {

// Rows that the window shows when it opens, beside the header: more than the ten it must show.
constexpr int RowsShown = 15;
// Blank beside a cell's text, on each side.
constexpr int CellPadding = 8;

// The desktop's keys for a standard command, with the given key first.
QList<QKeySequence> Keys(QKeySequence::StandardKey standard, const QKeySequence& given) {
    // The given key is taken out of the desktop's list and put in front, so it appears only once
    // and becomes the primary shortcut, the one that menus show.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    keys.removeAll(given);
    keys.prepend(given);
    return keys;
}

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
    // The desktop theme's icon when it has one, otherwise the style's standard pixmap.
    return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}

// The widest line of text.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
    // Titles can span several lines, so the widest line counts, not the whole text: with
    // "Peso\nkg" the width of "Peso" is used.
    int width = 0;
    for (const QString& line : text.split(u'\n'))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

} // namespace

THerdWindow::THerdWindow(const TVeskDairy& named, QString openDir, const TSheetOpener& opener,
                         TLinks links, QWidget* parent)
    : QMainWindow(parent), FTitles(HerdTitles(named)), FOpenDir(std::move(openDir)),
      FWorkbooks(opener), FLinks(std::move(links)), FUndo(new QUndoStack(this)),
      FModel(new THerdTableModel(FTitles, *FUndo, this)) {
    setObjectName(QStringLiteral("frmLote"));
    setWindowIcon(ImageListIcon(iiTable));
    CreateActions();
    CreateTable();
    CreateMenus();
    CreateToolBar();
    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("sb"));
    FSelection = new QLabel(sb);
    FSelection->setObjectName(QStringLiteral("lbSeleccion"));
    sb->addPermanentWidget(FSelection);
    // Each change of the stack between clean and changed redraws the title and its modified mark.
    connect(FUndo, &QUndoStack::cleanChanged, this, &THerdWindow::UpdateTitle);
    UpdateTitle();
    UpdateSelection();
    FitColumns();
    ShowSets();
    FitWindow();
}

// The undo stack tells of its clearing when the children go, after this window's own fields.
THerdWindow::~THerdWindow() {
    // Without this, UpdateTitle would run on a window whose fields are already gone.
    FUndo->disconnect(this);
}

// The window's commands; the undo stack makes its own two. A toolbar button shows no "..." either.
void THerdWindow::CreateActions() {
    const auto icon = [](TImageIndex index) { return ImageListIcon(index); };
    // Supr alone deletes rows: the desktops' other delete keys erase a character of a text, and
    // Linux desktops' Ctrl+D belongs to "Duplicar" here.
    ::CreateActions(
        this, this,
        {
            {&acNuevo, "acNuevo", QStringLiteral("&Nuevo"),
             QStringLiteral("Nuevo|Empieza un lote vacío"), icon(iiSheet),
             Keys(QKeySequence::New, Qt::CTRL | Qt::Key_N), [this] { acNuevoExecute(); }},
            {&acAbrir, "acAbrir", QStringLiteral("&Abrir..."),
             QStringLiteral("Abrir|Abre una tabla de lote"), icon(iiOpen),
             Keys(QKeySequence::Open, Qt::CTRL | Qt::Key_O), [this] { acAbrirExecute(); }},
            {&acGuardar, "acGuardar", QStringLiteral("&Guardar"),
             QStringLiteral("Guardar|Guarda el lote en su tabla"), icon(iiSave),
             Keys(QKeySequence::Save, Qt::CTRL | Qt::Key_S), [this] { acGuardarExecute(); }},
            {&acGuardarComo, "acGuardarComo", QStringLiteral("Guardar co&mo..."),
             QStringLiteral("Guardar como|Guarda el lote en otra tabla"), QIcon(),
             Keys(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S),
             [this] { acGuardarComoExecute(); }},
            {&acAnadirActual,
             "acAnadirActual",
             QStringLiteral("&Añadir animal actual"),
             QStringLiteral("Añadir animal actual|Añade al lote el animal de la ventana principal"),
             icon(iiNote),
             {Qt::CTRL | Qt::SHIFT | Qt::Key_A},
             [this] { acAnadirActualExecute(); }},
            {&acDuplicar,
             "acDuplicar",
             QStringLiteral("&Duplicar"),
             QStringLiteral("Duplicar|Copia las filas seleccionadas"),
             ThemeIcon("edit-copy", QStyle::SP_FileDialogNewFolder),
             {Qt::CTRL | Qt::Key_D},
             [this] { acDuplicarExecute(); }},
            {&acEliminar,
             "acEliminar",
             QStringLiteral("&Eliminar"),
             QStringLiteral("Eliminar|Quita del lote las filas seleccionadas"),
             icon(iiCancel),
             {Qt::Key_Delete},
             [this] { acEliminarExecute(); }},
            {&acLlevarModelo,
             "acLlevarModelo",
             QStringLiteral("&Llevar al modelo"),
             QStringLiteral("Llevar al modelo|Pone los datos de la fila en la ventana principal"),
             icon(iiModel),
             {Qt::Key_Return, Qt::Key_Enter},
             [this] { acLlevarModeloExecute(); }},
            {&acComparar,
             "acComparar",
             QStringLiteral("Co&mparar"),
             QStringLiteral("Comparar|Compara cada fila con la primera fila seleccionada"),
             icon(iiPost),
             {Qt::CTRL | Qt::Key_K},
             [this] { acCompararExecute(); }},
            {&acVerDiferencias,
             "acVerDiferencias",
             QStringLiteral("&Ver diferencias"),
             QStringLiteral("Ver diferencias|Muestra las diferencias con la fila de referencia en "
                            "lugar de los valores"),
             icon(iiEdit),
             {},
             {}},
            {&acVerNASEM,
             "acVerNASEM",
             QStringLiteral("&Requerimientos NASEM 2021"),
             QStringLiteral("Requerimientos NASEM 2021|Muestra las concentraciones en la ración "
                            "de los requerimientos NASEM 2021 de cada animal"),
             icon(iiChart),
             {},
             {}},
            {&acVerLactacion,
             "acVerLactacion",
             QStringLiteral("Curva de &lactación"),
             QStringLiteral("Curva de lactación|Muestra la leche a 305 días y el pico de leche de "
                            "cada vaca en producción"),
             icon(iiChart),
             {},
             {}},
            {&acVerAminoacidos,
             "acVerAminoacidos",
             QStringLiteral("&Aminoácidos NASEM 2021"),
             QStringLiteral("Aminoácidos NASEM 2021|Muestra la lisina, la metionina y la "
                            "histidina NASEM 2021 de cada animal"),
             icon(iiNASEM),
             {},
             {}},
            {&acExcel,
             "acExcel",
             QStringLiteral("Enviar a Excel®"),
             QStringLiteral("Enviar a Excel®|Muestra los resultados del lote en un libro de hoja "
                            "de cálculo"),
             icon(iiSpreadsheet),
             {},
             [this] { acExcelExecute(); }},
            {&acCerrar, "acCerrar", QStringLiteral("&Cerrar"),
             QStringLiteral("Cerrar|Cierra la ventana del lote"), icon(iiExit),
             Keys(QKeySequence::Close, Qt::CTRL | Qt::Key_W), [this] { close(); }},
        });
    for (QAction* action : {acNuevo, acAbrir, acGuardar, acGuardarComo, acAnadirActual, acDuplicar,
                            acEliminar, acLlevarModelo, acComparar, acVerDiferencias, acVerNASEM,
                            acVerLactacion, acVerAminoacidos, acExcel, acCerrar})
        action->setIconText(action->iconText().remove(QStringLiteral("...")));
    // A widget shortcut fires only while a view that holds the action has focus, not an open cell
    // editor, so there Supr still erases a character and Return still ends the edit.
    acEliminar->setShortcutContext(Qt::WidgetShortcut);
    acLlevarModelo->setShortcutContext(Qt::WidgetShortcut);
    acVerDiferencias->setCheckable(true);
    // The toggle goes straight to the model, which then redraws the result cells of the other
    // rows.
    connect(acVerDiferencias, &QAction::toggled, FModel, &THerdTableModel::SetShowDifferences);
    // Each toggle reruns ShowSets, which reads all three checks again, so no toggle needs to know
    // which set it belongs to.
    for (QAction* set : {acVerNASEM, acVerLactacion, acVerAminoacidos}) {
        set->setCheckable(true);
        connect(set, &QAction::toggled, this, &THerdWindow::ShowSets);
    }

    // The stack's own actions turn on and off as undo and redo become possible, and their text
    // names the command that comes next.
    acDeshacer = FUndo->createUndoAction(this, QStringLiteral("Deshacer"));
    acDeshacer->setObjectName(QStringLiteral("acDeshacer"));
    acDeshacer->setIcon(ThemeIcon("edit-undo", QStyle::SP_ArrowBack));
    acDeshacer->setShortcuts(Keys(QKeySequence::Undo, Qt::CTRL | Qt::Key_Z));
    acDeshacer->setStatusTip(QStringLiteral("Deshace el último cambio del lote"));
    acRehacer = FUndo->createRedoAction(this, QStringLiteral("Rehacer"));
    acRehacer->setObjectName(QStringLiteral("acRehacer"));
    acRehacer->setIcon(ThemeIcon("edit-redo", QStyle::SP_ArrowForward));
    acRehacer->setShortcuts(Keys(QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    acRehacer->setStatusTip(QStringLiteral("Rehace el último cambio deshecho"));
    addActions({acDeshacer, acRehacer});
}

void THerdWindow::CreateMenus() {
    QMenuBar* bar = menuBar();
    QMenu* archivo = bar->addMenu(QStringLiteral("&Archivo"));
    archivo->addActions({acNuevo, acAbrir, acGuardar, acGuardarComo});
    archivo->addSeparator();
    archivo->addAction(acExcel);
    archivo->addSeparator();
    archivo->addAction(acCerrar);
    QMenu* edicion = bar->addMenu(QStringLiteral("&Edición"));
    edicion->addActions({acDeshacer, acRehacer});
    edicion->addSeparator();
    edicion->addActions({acAnadirActual, acDuplicar, acEliminar});
    edicion->addSeparator();
    edicion->addAction(acLlevarModelo);
    QMenu* comparar = bar->addMenu(QStringLiteral("&Comparar"));
    comparar->addActions({acComparar, acVerDiferencias});
    QMenu* ver = bar->addMenu(QStringLiteral("&Ver"));
    ver->addActions({acVerNASEM, acVerLactacion, acVerAminoacidos});
}

THerdColumnSets THerdWindow::ShownSets() const {
    return SetIf(acVerNASEM->isChecked(), hsNASEM) |
           SetIf(acVerLactacion->isChecked(), hsLactation) |
           SetIf(acVerAminoacidos->isChecked(), hsAminoAcids);
}

// Every set of columns is calculated with every row; its columns are shown when asked for.
void THerdWindow::ShowSets() {
    // Each cell of a set maps to its column through ResultColumn, and that column hides while its
    // set is missing from ShownSets().
    for (const THerdSetCells& set : HerdSets)
        for (std::size_t cell = set.First; cell < set.First + set.Count; ++cell)
            FTable->setColumnHidden(THerdTableModel::ResultColumn(cell), !(ShownSets() & set.Set));
}

void THerdWindow::CreateToolBar() {
    QToolBar* bar = ::CreateToolBar(this, "tbLote", Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(20, 20));
    bar->addActions({acNuevo, acAbrir, acGuardar});
    bar->addSeparator();
    bar->addActions({acDeshacer, acRehacer});
    bar->addSeparator();
    bar->addActions({acAnadirActual, acDuplicar, acEliminar, acLlevarModelo});
    bar->addSeparator();
    bar->addActions({acComparar, acVerDiferencias});
    bar->addSeparator();
    bar->addAction(acExcel);
    addToolBar(Qt::TopToolBarArea, bar);
}

// Double clicks edit, but on a name they take the row to the main window; typing starts an edit.
void THerdWindow::CreateTable() {
    FTable = new THerdTableView(this);
    FTable->setObjectName(QStringLiteral("tvLote"));
    FTable->setItemDelegate(new THerdDelegate(FTable));
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A fixed row height, one line of text plus 8 pixels, which FitWindow also uses to count rows.
    FTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    FTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The model is set after the selection settings and the row height, because
    // THerdTableView::setModel copies them to the name view at that moment.
    FTable->setModel(FModel);
    FTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    QTableView* names = FTable->NameView();
    // The name view has no double-click trigger, so a double click on a name reaches the
    // doubleClicked connection below instead of opening an editor.
    names->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The indicator is cleared before sorting is enabled, since enabling it sorts at once by the
    // indicator's section; the rows keep the order they were given.
    FTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    FTable->setSortingEnabled(true);
    // Both views take the two widget shortcuts, since either of them can hold the focus.
    for (QWidget* view : {static_cast<QWidget*>(FTable), static_cast<QWidget*>(names)})
        view->addActions({acEliminar, acLlevarModelo});
    connect(names, &QAbstractItemView::doubleClicked, this,
            [this] { Reported([this] { acLlevarModeloExecute(); }); });
    connect(FTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &THerdWindow::UpdateSelection);
    connect(FTable->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &THerdWindow::UpdateSelection);
    // A reset or removed rows change the row count that acExcel depends on, and can drop rows from
    // the selection, so the status and the commands are refreshed then too.
    connect(FModel, &QAbstractItemModel::modelReset, this, &THerdWindow::UpdateSelection);
    connect(FModel, &QAbstractItemModel::rowsRemoved, this, &THerdWindow::UpdateSelection);
    setCentralWidget(FTable);
}

void THerdWindow::FitColumns() {
    // Each column is made wide enough for the larger of two things: its widest content plus a
    // padding on each side, or its widest title line plus three paddings. Example: content 70 and
    // title 90 give max(86, 114) = 114.
    const QFontMetrics cells = FTable->fontMetrics();
    const QFontMetrics titles = FTable->horizontalHeader()->fontMetrics();
    const char separator = Regional().DecimalSeparator;
    for (int column = 0; column < FModel->columnCount(); ++column) {
        // A column that holds neither an input nor a result, the name, is sized for this sample
        // text.
        int content = cells.horizontalAdvance(QStringLiteral("Vaca en producción"));
        // A choice is sized by its widest item as the table writes it; a number by its two limits
        // written with the regional decimal separator, the wider of the two.
        if (const auto input = THerdTableModel::ColumnInput(column)) {
            const TAnimalInput& key = AnimalInputs[*input];
            content = 0;
            if (IsChoice(key))
                for (int item = 0; item < static_cast<int>(key.Items.size()); ++item)
                    content = std::max(content, cells.horizontalAdvance(
                                                    THerdTableModel::ChoiceText(*input, item)));
            else
                for (const long double value : {key.Limits.MinValue, key.Limits.MaxValue})
                    content =
                        std::max(content, cells.horizontalAdvance(QString::fromStdString(
                                              WriteNumericValue(value, key.Limits, separator))));
        } else if (const auto cell = THerdTableModel::ColumnResult(column)) {
            // Text results get room for 32 average characters; numbers get room for a sample
            // signed value with four decimals.
            content = HerdColumnFormat(*cell).Kind == THerdCell::TKind::Text
                          ? cells.averageCharWidth() * 32
                          : cells.horizontalAdvance(QStringLiteral("-000,0000"));
        }
        const QString title = FModel->headerData(column, Qt::Horizontal).toString();
        // Room for the sort indicator beside the title.
        FTable->setColumnWidth(column, std::max(content + 2 * CellPadding,
                                                TextWidth(titles, title) + 3 * CellPadding));
    }
}

// The inputs and ten rows, and the whole toolbar, as far as the screen holds them. The row
// numbers are given room for a herd of thousands.
void THerdWindow::FitWindow() {
    const QToolBar* bar = findChild<QToolBar*>(QStringLiteral("tbLote"));
    // The width covers a row header with room for five digits, the vertical scroll bar, both
    // frames and every column from the name to the last input; it is never narrower than the
    // toolbar.
    int width = FTable->verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                2 * CellPadding + FTable->verticalScrollBar()->sizeHint().width() +
                2 * FTable->frameWidth();
    for (int column = 0; column < THerdTableModel::InputColumn(AnimalInputCount); ++column)
        width += FTable->columnWidth(column);
    width = std::max(width, bar->sizeHint().width());
    // The height covers the menu bar, the toolbar, the header, RowsShown + 1 rows, the horizontal
    // scroll bar, the frames and the status bar.
    const int height = menuBar()->sizeHint().height() + bar->sizeHint().height() +
                       FTable->horizontalHeader()->sizeHint().height() +
                       (RowsShown + 1) * FTable->verticalHeader()->defaultSectionSize() +
                       FTable->horizontalScrollBar()->sizeHint().height() +
                       2 * FTable->frameWidth() + statusBar()->sizeHint().height();
    QSize size(width, height);
    if (const QScreen* desktop = QGuiApplication::primaryScreen())
        size = size.boundedTo(desktop->availableGeometry().size() * 0.95);
    resize(size);
}

void THerdWindow::UpdateTitle() {
    // The [*] in the title is turned into a mark by Qt while the window is modified, that is,
    // while the undo stack is not clean; with no path the window is untitled.
    const QString name =
        FPath.isEmpty() ? QStringLiteral("Lote sin título") : QFileInfo(FPath).fileName();
    setWindowTitle(QStringLiteral("%1[*] - Lote de animales").arg(name));
    setWindowModified(!FUndo->isClean());
}

void THerdWindow::UpdateSelection() {
    const std::size_t selected = SelectedRows().size();
    // The count shows only from two rows on; one selected row or none leaves the label empty.
    FSelection->setText(selected >= 2 ? QStringLiteral("%1 filas seleccionadas").arg(selected)
                                      : QString());
    for (QAction* action : {acDuplicar, acEliminar, acComparar})
        action->setEnabled(selected > 0);
    // Taking a row to the model needs only a current cell, which can exist without any selection.
    acLlevarModelo->setEnabled(FTable->currentIndex().isValid());
    acExcel->setEnabled(FModel->rowCount() > 0);
}

std::vector<int> THerdWindow::SelectedRows() const {
    std::vector<int> rows;
    // Row selection gives one index per selected row; the rows are sorted because the selection
    // keeps the order of the clicks.
    for (const QModelIndex& index : FTable->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void THerdWindow::SelectRows(int first, int last) {
    // The rows from first to last are selected across all columns, replacing the old selection.
    // The current index moves to the first row's name without changing that selection, and the
    // scroll to a name cell leaves the sideways scrolling as it was.
    const QModelIndex top = FModel->index(first, 0);
    FTable->selectionModel()->select(
        QItemSelection(top, FModel->index(last, FModel->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
    FTable->selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
    FTable->scrollTo(top);
}

void THerdWindow::closeEvent(QCloseEvent* event) {
    // The close goes ahead only when MaySave returns true; otherwise the event is ignored and the
    // window stays open.
    if (MaySave())
        event->accept();
    else
        event->ignore();
}
