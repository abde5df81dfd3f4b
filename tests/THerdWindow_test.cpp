#include "ui/herdwindow/THerdWindow.h"

#include "environment.h"
#include "exchange/herd/HerdLimits.h"
#include "herd_corpus.h"
#include "herd_csv_run.h"
#include "herd_readback.h"
#include "modal_answer.h"
#include "model/AnimalInputs.h"
#include "temp_folder.h"
#include "ui/herdwindow/THerdTableModel.h"
#include "ui/herdwindow/THerdTableView.h"
#include "ui/widgets/ImageList.h"
#include "window_test.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TModel = THerdTableModel;

int Column(TInput input) {
    return TModel::InputColumn(input);
}

// The lines of a text, each split at the separator; no cell may be quoted.
std::vector<QStringList> Lines(const std::string& text, char separator) {
    std::vector<QStringList> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(QString::fromStdString(line).split(QChar::fromLatin1(separator)));
    return lines;
}

// A herd in the order a saved herd writes its columns, with a comma for decimals: a lactating
// cow whose days in milk the window clamps, a dry cow offered too much, a heifer, and a row whose
// weight does not read.
std::string Header() {
    std::string header = "Nombre";
    for (const TAnimalInput& input : AnimalInputs) {
        header += ';';
        header += input.Key;
    }
    header += '\n';
    return header;
}

std::string Row(const std::string& name,
                const std::vector<std::pair<std::string, std::string>>& cells) {
    std::string row = name;
    for (const TAnimalInput& input : AnimalInputs) {
        row += ';';
        for (const auto& [key, value] : cells)
            if (key == input.Key)
                row += value;
    }
    return row + "\n";
}

const std::string FourAnimals =
    Header() +
    Row("Alta", {{"Tipo", "0"},
                 {"Consumo", "19,5"},
                 {"Peso", "650"},
                 {"Leche", "30"},
                 {"Grasa", "3,6"},
                 {"DIM", "60"}}) +
    Row("Seca", {{"Tipo", "1"}, {"Consumo", "30"}, {"Peso", "700"}, {"Freshenning", "20"}}) +
    Row("Vaquilla", {{"Tipo", "2"}, {"Consumo", "8"}, {"Peso", "350"}, {"ADG", "0,8"}}) +
    Row("Mala", {{"Tipo", "0"}, {"Peso", "6OO"}});

// The main window and its herd window, driven by their widgets' names, with a comma for decimals.
class THerdWindowTest : public TWindowTest {
protected:
    void SetUp() override {
        SetVariable(TemporaryFolderVariable, FTemp.Path());
        Create(',');
        FWindow->SetSheetOpener([this](const std::string& path) {
            FOpened.push_back(path);
            return true;
        });
        Show();
    }
    void TearDown() override {
        FWindow.reset();
        RemoveVariable(TemporaryFolderVariable);
        TWindowTest::TearDown();
    }

    // Ctrl+L in the main window; the herd window it shows, active.
    THerdWindow* HerdWindow() {
        Activate();
        QTest::keyClick(FWindow.get(), Qt::Key_L, Qt::ControlModifier);
        THerdWindow* herd = Herd();
        EXPECT_NE(herd, nullptr);
        if (herd) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(herd));
        }
        return herd;
    }
    // The herd window, when there is one.
    static THerdWindow* Herd() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("frmLote") && widget->isVisible())
                return qobject_cast<THerdWindow*>(widget);
        return nullptr;
    }
    template <class T> T* In(const char* name) const {
        T* child = Herd() ? Herd()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    THerdTableView* Table() const { return In<THerdTableView>("tvLote"); }
    QAbstractItemModel* Model() const { return Table()->model(); }
    QString Cell(int row, int column, int role = Qt::DisplayRole) const {
        return Model()->index(row, column).data(role).toString();
    }
    QStringList Names() const {
        QStringList names;
        for (int row = 0; row < Model()->rowCount(); ++row)
            names << Cell(row, TModel::NameColumn);
        return names;
    }
    // Every cell of the table as shown, with its tooltip.
    std::vector<QStringList> Shown() const {
        std::vector<QStringList> rows;
        for (int row = 0; row < Model()->rowCount(); ++row) {
            QStringList& cells = rows.emplace_back();
            for (int column = 0; column < Model()->columnCount(); ++column)
                cells << Cell(row, column) << Cell(row, column, Qt::ToolTipRole);
        }
        return rows;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Herd()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Herd()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Herd(), key,
                        modifiers);
    }

    // Chooses the file in a file dialog as the user types its path. Typing into the focused name
    // field drops the file that the dialog started on; the Windows build's offscreen dialog never
    // has the focus, so the test drops it.
    static std::function<void(QFileDialog&)> Choose(const std::string& path) {
        return [path](QFileDialog& dialog) {
            dialog.findChild<QListView*>(QStringLiteral("listView"))->clearSelection();
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromStdString(path));
            static_cast<QDialog&>(dialog).accept();
        };
    }
    // Runs the action, which shows a file dialog, and answers it with answer.
    void WithDialog(const char* action, const std::function<void(QFileDialog&)>& answer) {
        EXPECT_TRUE(AnswerDialog<QFileDialog>([&] { In<QAction>(action)->trigger(); }, answer))
            << action;
    }
    std::string Store(const std::string& name, const std::string& text) {
        const std::string path = FTables.Path() + "/" + name;
        StoreFile(path, text);
        return path;
    }
    // Opens the herd file in the herd window through its dialog.
    void Open(const std::string& path) {
        if (!Herd())
            HerdWindow();
        WithDialog("acAbrir", Choose(path));
    }

    // Clicks the cell, in the view that shows it, with the modifiers.
    void Click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!Herd()->isActiveWindow()) {
            Herd()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Herd()));
        }
        THerdTableView* table = Table();
        QTableView* view = column == TModel::NameColumn ? table->NameView() : table;
        const QModelIndex index = Model()->index(row, column);
        table->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(index).center());
    }
    // Clicks the cell and types text into it as the user does, then Enter.
    void TypeInto(int row, int column, const QString& text) {
        Click(row, column);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The editor hands its value over once the key has been handled.
        QCoreApplication::processEvents();
    }

    // The result columns of the sets show in the order of vesk-calc --herd with options, with its
    // titles and the texts of its rows.
    void ExpectShownAsTheHerdTable(const std::string& path, THerdColumnSets sets,
                                   const std::vector<std::string>& options) {
        const std::vector<QStringList> table = Lines(HerdCsv(path, ',', options), ';');
        ASSERT_EQ(static_cast<int>(table.size()), Model()->rowCount() + 1);
        const std::span<const std::size_t> order = HerdColumnOrder(sets);
        ASSERT_EQ(order.size(), static_cast<std::size_t>(table[0].size()));
        for (std::size_t place = HerdFirstResult; place < order.size(); ++place) {
            const int column = TModel::ResultColumn(order[place]);
            EXPECT_FALSE(Table()->isColumnHidden(column)) << place;
            EXPECT_EQ(Model()->headerData(column, Qt::Horizontal).toString(), table[0][int(place)]);
            for (int row = 0; row < Model()->rowCount(); ++row)
                EXPECT_EQ(Cell(row, column), table[row + 1][int(place)]) << row << " " << place;
        }
    }

    TTempFolder FTemp{"herd_window"};
    TTempFolder FTables{"lotes"};
    std::vector<std::string> FOpened;
};

TEST_F(THerdWindowTest, OpensFromTheActionsMenuOnceAtASizeThatShowsTheInputs) {
    QMenu* acciones = nullptr;
    for (QAction* item : FWindow->menuBar()->actions())
        if (item->text() == QStringLiteral("&Acciones"))
            acciones = item->menu();
    ASSERT_NE(acciones, nullptr);
    ASSERT_GE(acciones->actions().size(), 2);
    EXPECT_EQ(acciones->actions().at(acciones->actions().size() - 2)->objectName(),
              QStringLiteral("acLote"));
    const QAction* animales = acciones->actions().constLast();
    EXPECT_EQ(animales->objectName(), QStringLiteral("acAnimales"));
    EXPECT_EQ(animales->text(), QStringLiteral("Lote de animales..."));
    EXPECT_EQ(animales->toolTip(), QStringLiteral("Lote de animales"));
    EXPECT_EQ(animales->statusTip(),
              QStringLiteral("Abre la tabla de animales del lote para editarla y calcularla"));
    EXPECT_EQ(animales->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_EQ(animales->icon().pixmap(32).toImage(), ImageListIcon(iiTable).pixmap(32).toImage());

    THerdWindow* herd = HerdWindow();
    ASSERT_NE(herd, nullptr);
    EXPECT_EQ(herd->windowTitle(), QStringLiteral("Lote sin título[*] - Lote de animales"));
    EXPECT_FALSE(herd->isWindowModified());
    EXPECT_FALSE(herd->isModal());
    EXPECT_EQ(Model()->rowCount(), 0);
    EXPECT_EQ(HerdWindow(), herd) << "a second command shows the same window";

    // Ten rows and the input columns, unless the screen is smaller than that.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    THerdTableView* table = Table();
    const int inputsEnd = table->columnViewportPosition(Column(inFreshenning)) +
                          table->columnWidth(TModel::InputColumn(AnimalInputCount - 1));
    if (herd->width() < screen.width() * 0.9) {
        EXPECT_LE(inputsEnd, table->viewport()->width());
    }
    if (herd->height() < screen.height() * 0.9) {
        EXPECT_GE(table->viewport()->height(), 10 * table->verticalHeader()->defaultSectionSize());
    }
    EXPECT_GT(table->columnWidth(Column(inTipo)),
              table->fontMetrics().horizontalAdvance(QStringLiteral("Vaca en producción")));
}

// Each result equals the limits table that vesk-calc writes for the saved herd, after an edit; a
// row that does not read says why and marks its cell.
TEST_F(THerdWindowTest, EditedRowCalculatesAsVeskCalcDoes) {
    Open(Store("lote.csv", FourAnimals));
    ASSERT_EQ(Names(), (QStringList{"Alta", "Seca", "Vaquilla", "Mala"}));
    EXPECT_EQ(Herd()->windowTitle(), QStringLiteral("lote.csv[*] - Lote de animales"));
    EXPECT_EQ(Cell(3, Column(inPeso)), QStringLiteral("6OO"));
    EXPECT_TRUE(Model()->index(3, Column(inPeso)).data(TModel::FailedRole).toBool());
    EXPECT_EQ(Cell(3, TModel::ResultColumn(HerdColumns - 1)),
              QStringLiteral("Línea 5, columna Peso: «6OO» no es un número."));

    const int estimate = TModel::ResultColumn(HerdFirstResult);
    const QString before = Cell(1, estimate);
    TypeInto(1, Column(inPeso), QStringLiteral("600"));
    TypeInto(0, Column(inConsumo), QStringLiteral("21,5"));
    EXPECT_EQ(Cell(1, Column(inPeso)), QStringLiteral("600"));
    EXPECT_EQ(Cell(0, Column(inConsumo)), QStringLiteral("21,50"));
    EXPECT_NE(Cell(1, estimate), before);
    EXPECT_TRUE(Herd()->isWindowModified());

    const std::string saved = FTables.Path() + "/editado.csv";
    WithDialog("acGuardarComo", Choose(saved));
    const std::vector<QStringList> table = Lines(HerdCsv(saved, ','), ';');
    ASSERT_EQ(table.size(), 5u);
    for (int row = 0; row < 4; ++row)
        for (std::size_t cell = HerdFirstResult; cell < HerdColumns; ++cell)
            EXPECT_EQ(Cell(row, TModel::ResultColumn(cell)), table[row + 1][int(cell)])
                << row << " " << cell;
}

// A saved herd holds the name and the input keys, ";" between cells and "," in numbers, values read
// and never edited as they were read, the failing text as it was; reopened, the same rows.
TEST_F(THerdWindowTest, SavedHerdReopensAsTheSameRows) {
    const std::string path = Store("lote.csv", FourAnimals);
    Open(path);
    TypeInto(2, Column(inPeso), QStringLiteral("355"));
    const std::vector<QStringList> shown = Shown();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Herd()->isWindowModified());
    const std::string text = FileContents(path);
    std::vector<QStringList> expected = Lines(FourAnimals, ';');
    expected[3][Column(inPeso)] = QStringLiteral("355");
    EXPECT_EQ(Lines(text, ';'), expected);
    EXPECT_EQ(text.find('\r'), std::string::npos);

    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Model()->rowCount(), 0);
    EXPECT_EQ(Herd()->windowTitle(), QStringLiteral("Lote sin título[*] - Lote de animales"));
    Open(path);
    EXPECT_EQ(Shown(), shown);
}

// The main window's animal comes in under its model's name, or "Animal N"; copies stand below
// their rows; every step undoes and redoes.
TEST_F(THerdWindowTest, AddDuplicateDeleteUndoAndRedo) {
    Type("ilPeso", "520");
    Find<QLineEdit>("Modelo")->setText(QStringLiteral("Vaca A"));
    HerdWindow();
    Key(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Names(), QStringList{"Vaca A"});
    EXPECT_EQ(Cell(0, Column(inPeso)), QStringLiteral("520"));
    EXPECT_EQ(Cell(0, TModel::ResultColumn(HerdFirstResult)), QString::fromStdString(Estimate()));
    Find<QLineEdit>("Modelo")->clear();
    Key(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Names(), (QStringList{"Vaca A", "Animal 2"}));
    EXPECT_TRUE(Herd()->isWindowModified());

    Click(0, TModel::NameColumn);
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Names(), (QStringList{"Vaca A", "Vaca A (copia)", "Animal 2"}));
    EXPECT_EQ(Cell(1, Column(inPeso)), QStringLiteral("520"));
    Click(2, Column(inPeso));
    Key(Qt::Key_Delete);
    EXPECT_EQ(Names(), (QStringList{"Vaca A", "Vaca A (copia)"}));

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Names(), (QStringList{"Vaca A", "Vaca A (copia)", "Animal 2"}));
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Names(), QStringList{"Vaca A"});
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Model()->rowCount(), 0);
    EXPECT_FALSE(Herd()->isWindowModified());
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Names(), (QStringList{"Vaca A", "Vaca A (copia)"}));
}

// The first row selected becomes the reference; the others show their differences in their
// tooltips and, asked to, in place of their values. A click on a header sorts, and the herd is
// saved in the order shown.
TEST_F(THerdWindowTest, CompareTwoRowsAndSort) {
    const std::string path = Store("lote.csv", FourAnimals);
    Open(path);
    Click(2, TModel::NameColumn);
    Click(0, Column(inPeso), Qt::ControlModifier);
    EXPECT_EQ(In<QLabel>("lbSeleccion")->text(), QStringLiteral("2 filas seleccionadas"));
    Key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(Model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("Ref."));
    const int estimate = TModel::ResultColumn(HerdFirstResult);
    EXPECT_TRUE(
        Cell(2, estimate, Qt::ToolTipRole).startsWith(QStringLiteral("Diferencia con «Alta»: ")));
    EXPECT_EQ(Cell(0, estimate, Qt::ToolTipRole), QString());
    const QString value = Cell(2, estimate);
    In<QAction>("acVerDiferencias")->trigger();
    EXPECT_EQ(Cell(2, estimate),
              Cell(2, estimate, Qt::ToolTipRole).section(QStringLiteral(": "), 1));
    EXPECT_NE(Cell(2, estimate), value);
    EXPECT_TRUE(Cell(2, estimate).startsWith(u'-'));

    QHeaderView* header = Table()->horizontalHeader();
    const auto clickHeader = [&](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    };
    Table()->scrollTo(Model()->index(0, Column(inPeso)));
    clickHeader(Column(inPeso));
    EXPECT_EQ(Names(), (QStringList{"Vaquilla", "Mala", "Alta", "Seca"}));
    clickHeader(Column(inPeso));
    EXPECT_EQ(Names(), (QStringList{"Seca", "Alta", "Mala", "Vaquilla"}));
    EXPECT_EQ(Model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("Ref."));
    Key(Qt::Key_S, Qt::ControlModifier);
    QStringList saved;
    for (const QStringList& line : Lines(FileContents(path), ';'))
        saved << line.front();
    EXPECT_EQ(saved, (QStringList{"Nombre", "Seca", "Alta", "Mala", "Vaquilla"}));
}

// Closing with unsaved changes asks; Cancelar keeps everything, Descartar closes, Guardar saves
// and closes. Quitting the program asks the same.
TEST_F(THerdWindowTest, UnsavedChangesAskBeforeClosing) {
    const std::string path = Store("lote.csv", FourAnimals);
    Open(path);
    TypeInto(0, Column(inPeso), QStringLiteral("610"));
    {
        const TModalAnswer answer(QMessageBox::Cancel);
        Key(Qt::Key_W, Qt::ControlModifier);
        ASSERT_EQ(answer.Boxes().size(), 1u);
        EXPECT_EQ(answer.Boxes()[0].Text,
                  QStringLiteral("El lote tiene cambios sin guardar. ¿Desea guardarlos?"));
        EXPECT_EQ(answer.Boxes()[0].Buttons,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    }
    ASSERT_NE(Herd(), nullptr);
    EXPECT_EQ(Cell(0, Column(inPeso)), QStringLiteral("610"));
    {
        const TModalAnswer answer(QMessageBox::Cancel);
        FWindow->close();
        EXPECT_EQ(answer.Boxes().size(), 1u);
    }
    EXPECT_TRUE(FWindow->isVisible());
    ASSERT_NE(Herd(), nullptr);
    {
        const TModalAnswer answer(QMessageBox::Save);
        Key(Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(answer.Boxes().size(), 1u);
    }
    EXPECT_EQ(Herd(), nullptr);
    EXPECT_NE(FileContents(path).find("Alta;0;19,5;610;"), std::string::npos);

    Open(path);
    TypeInto(0, Column(inPeso), QStringLiteral("620"));
    {
        const TModalAnswer answer(QMessageBox::Discard);
        FWindow->close();
        EXPECT_EQ(answer.Boxes().size(), 1u);
    }
    EXPECT_EQ(Herd(), nullptr);
    EXPECT_FALSE(FWindow->isVisible());
    EXPECT_NE(FileContents(path).find("Alta;0;19,5;610;"), std::string::npos);
}

// A save that fails (here, the process may write no file as long) says why, leaves the old file as
// it was and nothing beside it, and keeps the changes. Windows has no limit of a file's size.
#ifndef _WIN32
TEST_F(THerdWindowTest, FailingSaveKeepsTheOldFileAndTheChanges) {
    const std::string path = Store("lote.csv", FourAnimals);
    Open(path);
    TypeInto(1, Column(inPeso), QStringLiteral("640"));
    std::vector<TModalAnswer::TBox> boxes;
    {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        const TModalAnswer answer;
        Key(Qt::Key_S, Qt::ControlModifier);
        boxes = answer.Boxes();
        setrlimit(RLIMIT_FSIZE, &before);

        std::signal(SIGXFSZ, handler);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(
        boxes[0].Text.startsWith(QString::fromStdString("No se puede guardar " + path + ": ")))
        << boxes[0].Text.toStdString();
    EXPECT_TRUE(boxes[0].Text.endsWith(u'.'));
    EXPECT_EQ(boxes[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(FileContents(path), FourAnimals);
    EXPECT_EQ(FTables.Entries(), 1);
    EXPECT_TRUE(Herd()->isWindowModified());
    EXPECT_EQ(Cell(1, Column(inPeso)), QStringLiteral("640"));
}
#endif

// A file that cannot be read as a herd gives the reader's message and leaves the herd as it was.
TEST_F(THerdWindowTest, FileThatIsNoHerdLeavesTheWindowAsItWas) {
    Open(Store("lote.csv", FourAnimals));
    const std::vector<QStringList> shown = Shown();
    const QString title = Herd()->windowTitle();
    for (const char* table : {"Arete;Corral\n1;2\n", ""}) {
        const std::string path = Store("arete.csv", table);
        const TModalAnswer answer;
        Open(path);
        ASSERT_EQ(answer.Boxes().size(), 1u);
        EXPECT_TRUE(answer.Boxes()[0].Text.startsWith(
            QString::fromStdString(path + ": no es una tabla de lote")))
            << answer.Boxes()[0].Text.toStdString();
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Herd()->windowTitle(), title);
    }
}

// Enter on a row, or a double click on its name, fills the main window's inputs as loading a model
// file does, without a calculation, and brings the main window to the front.
TEST_F(THerdWindowTest, BringToModelFillsTheMainWindowsInputs) {
    Open(Store("lote.csv", FourAnimals));
    Click(1, Column(inConsumo));
    Key(Qt::Key_Return);
    EXPECT_EQ(Find<TRadioGroup>("rgTipo")->ItemIndex(), 1);
    EXPECT_EQ(Text("ilPeso"), "700");
    EXPECT_EQ(Text("sePF"), "20");
    EXPECT_EQ(Text("ilCons"), "30,00");
    EXPECT_EQ(Find<QLineEdit>("Modelo")->text(), QStringLiteral("Seca"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
    Idle();
    EXPECT_FALSE(Find<QAction>("acExcel")->isEnabled()) << "nothing was calculated";

    Herd()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Herd()));
    QTableView* names = Table()->NameView();
    const QPoint name = names->visualRect(Model()->index(2, TModel::NameColumn)).center();
    // The press before the double click, as the desktop sends them.
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, name);
    EXPECT_EQ(Find<TRadioGroup>("rgTipo")->ItemIndex(), 2);
    EXPECT_EQ(Text("ilADG"), "0,80");
    EXPECT_EQ(Find<QLineEdit>("Modelo")->text(), QStringLiteral("Vaquilla"));
    EXPECT_EQ(Cell(2, TModel::NameColumn), QStringLiteral("Vaquilla")) << "no edit of the name";
}

// The workbook holds what "Calcular lote..." writes for the same herd.
TEST_F(THerdWindowTest, SendToExcelWritesTheHerdsWorkbook) {
    const std::string path = Store("lote.csv", FourAnimals);
    Open(path);
    In<QAction>("acExcel")->trigger();
    ASSERT_EQ(FOpened.size(), 1u);
    EXPECT_EQ(fs::path(FOpened[0]).filename(), "lote.xlsx");
    ExpectHerdSheet(ReadXlsx(FOpened[0]), HerdCsv(path, ','), ';');
}

// "Ver" -> "Requerimientos NASEM 2021" shows, before the warnings, the six columns that
// vesk-calc --herd --nasem gives, and "Enviar a Excel®" then sends them too.
TEST_F(THerdWindowTest, NASEMRequirementsShowWhenAskedFor) {
    const std::string path = Store("lote.csv", FourAnimals);
    Open(path);
    for (std::size_t cell = HerdFirstNASEM; cell < HerdFirstNASEM + NASEMNutrientCount; ++cell)
        EXPECT_TRUE(Table()->isColumnHidden(TModel::ResultColumn(cell))) << cell;
    QAction* shown = In<QAction>("acVerNASEM");
    ASSERT_TRUE(shown->isCheckable());
    shown->trigger();
    ExpectShownAsTheHerdTable(path, hsNASEM, {"--nasem"});
    In<QAction>("acExcel")->trigger();
    ASSERT_EQ(FOpened.size(), 1u);
    ExpectHerdSheet(ReadXlsx(FOpened[0]), HerdCsv(path, ',', {"--nasem"}), ';');
    shown->trigger();
    EXPECT_TRUE(Table()->isColumnHidden(TModel::ResultColumn(HerdFirstNASEM)));
}

// "Ver" -> "Curva de lactación" shows, before the warnings, the three columns that
// vesk-calc --herd --lactation gives, after NASEM's when both are shown; "Enviar a Excel®" sends
// the columns shown.
TEST_F(THerdWindowTest, LactationShowsWhenAskedFor) {
    const std::string path = Store("lote.csv", FourAnimals);
    Open(path);
    for (std::size_t cell = HerdFirstLactation; cell < HerdFirstLactation + 3; ++cell)
        EXPECT_TRUE(Table()->isColumnHidden(TModel::ResultColumn(cell))) << cell;
    QAction* shown = In<QAction>("acVerLactacion");
    ASSERT_TRUE(shown->isCheckable());
    shown->trigger();
    In<QAction>("acVerNASEM")->trigger();
    ExpectShownAsTheHerdTable(path, hsNASEM | hsLactation, {"--nasem", "--lactation"});
    EXPECT_FALSE(Cell(0, TModel::ResultColumn(HerdFirstLactation)).isEmpty()) << "a lactating cow";
    In<QAction>("acVerNASEM")->trigger();
    In<QAction>("acExcel")->trigger();
    ASSERT_EQ(FOpened.size(), 1u);
    ExpectHerdSheet(ReadXlsx(FOpened[0]), HerdCsv(path, ',', {"--lactation"}), ';');
    shown->trigger();
    EXPECT_TRUE(Table()->isColumnHidden(TModel::ResultColumn(HerdFirstLactation)));
}

// "Ver" -> "Aminoácidos NASEM 2021" shows the three columns of vesk-calc --herd --amino-acids.
TEST_F(THerdWindowTest, AminoAcidsShowWhenAskedFor) {
    const std::string path = Store("lote.csv", FourAnimals);
    Open(path);
    EXPECT_TRUE(Table()->isColumnHidden(TModel::ResultColumn(HerdFirstAminoAcid)));
    In<QAction>("acVerAminoacidos")->trigger();
    ExpectShownAsTheHerdTable(path, hsAminoAcids, {"--amino-acids"});
    In<QAction>("acExcel")->trigger();
    ASSERT_EQ(FOpened.size(), 1u);
    ExpectHerdSheet(ReadXlsx(FOpened[0]), HerdCsv(path, ',', {"--amino-acids"}), ';');
}

// A table written with the point for decimals, opened with the regional comma, asks once: read
// as it is, its decimals fail; read with the point, they are numbers, and saving keeps the point.
TEST_F(THerdWindowTest, PointDecimalsAreReadSoWhenTheUserSaysYes) {
    const std::string path = Store("punto.csv", "Nombre,Tipo,Consumo,Peso,Leche,Grasa,DIM\n"
                                                "Alta,0,19.5,650,30,3.6,60\n"
                                                "Seca,1,12,700,,,\n");
    const QString question =
        QStringLiteral("Los números de este archivo usan el punto decimal. ¿Leerlo así?");
    {
        const TModalAnswer no(QMessageBox::No);
        Open(path);
        ASSERT_EQ(no.Boxes().size(), 1u);
        EXPECT_EQ(no.Boxes()[0].Text, question);
        EXPECT_TRUE(Model()->index(0, Column(inGrasa)).data(TModel::FailedRole).toBool());
        EXPECT_EQ(Cell(0, Column(inGrasa)), QStringLiteral("3.6"));
    }
    const TModalAnswer yes(QMessageBox::Yes);
    Open(path);
    ASSERT_EQ(yes.Boxes().size(), 1u);
    EXPECT_EQ(yes.Boxes()[0].Text, question);
    for (const TInput input : {inConsumo, inGrasa})
        EXPECT_FALSE(Model()->index(0, Column(input)).data(TModel::FailedRole).toBool());
    EXPECT_EQ(Cell(0, Column(inGrasa)), QStringLiteral("3,60"));
    EXPECT_EQ(Cell(0, TModel::ResultColumn(HerdColumns - 1)), QString());
    // As vesk-calc reads the table with the point; the window shows the regional comma.
    const std::vector<QStringList> table = Lines(HerdCsv(path, '.'), ',');
    ASSERT_EQ(table.size(), 3u);
    for (int row = 0; row < 2; ++row)
        for (std::size_t cell = HerdFirstResult; cell < HerdColumns; ++cell)
            EXPECT_EQ(Cell(row, TModel::ResultColumn(cell)),
                      QString(table[row + 1][int(cell)]).replace(u'.', u','))
                << row << " " << cell;

    TypeInto(1, Column(inPeso), QStringLiteral("690"));
    Key(Qt::Key_S, Qt::ControlModifier);
    const std::vector<QStringList> saved = Lines(FileContents(path), ',');
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1][Column(inConsumo)], QStringLiteral("19.5"));
    EXPECT_EQ(saved[1][Column(inGrasa)], QStringLiteral("3.6"));
    EXPECT_EQ(saved[2][Column(inPeso)], QStringLiteral("690"));
    EXPECT_EQ(yes.Boxes().size(), 1u) << "asked once";
}

// A workbook opens as vesk-calc reads it and is never overwritten: saving offers a CSV file of its
// name beside it. A text that is no UTF-8 is said so in the status bar.
TEST_F(THerdWindowTest, WorkbooksAndWindows1252TablesOpenToo) {
    const std::string book = VESK_SOURCE_DIR "/tests/data/lote.xlsx";
    Open(book);
    const std::vector<QStringList> table = Lines(HerdCsv(book, ','), ';');
    ASSERT_EQ(static_cast<int>(table.size()), Model()->rowCount() + 1);
    for (int row = 0; row < Model()->rowCount(); ++row)
        for (std::size_t cell = HerdFirstResult; cell < HerdColumns; ++cell)
            EXPECT_EQ(Cell(row, TModel::ResultColumn(cell)), table[row + 1][int(cell)])
                << row << " " << cell;
    EXPECT_EQ(Herd()->windowTitle(), QStringLiteral("lote.xlsx[*] - Lote de animales"));
    const std::vector<QStringList> shown = Shown();

    const std::string saved = FTables.Path() + "/copia.csv";
    QString offered;
    EXPECT_TRUE(AnswerDialog<QFileDialog>([&] { Key(Qt::Key_S, Qt::ControlModifier); },
                                          [&](QFileDialog& dialog) {
                                              offered = dialog.selectedFiles().value(0);
                                              Choose(saved)(dialog);
                                          }));
    EXPECT_EQ(offered, QStringLiteral(VESK_SOURCE_DIR "/tests/data/lote.csv"));
    EXPECT_EQ(Herd()->windowTitle(), QStringLiteral("copia.csv[*] - Lote de animales"));
    Key(Qt::Key_N, Qt::ControlModifier);
    Open(saved);
    const std::vector<QStringList> reopened = Shown();
    ASSERT_EQ(reopened.size(), shown.size());
    for (std::size_t row = 0; row < shown.size(); ++row)
        for (int column = 0; column < TModel::InputColumn(AnimalInputCount); ++column)
            EXPECT_EQ(reopened[row][2 * column], shown[row][2 * column]) << row << " " << column;

    EXPECT_EQ(Herd()->statusBar()->currentMessage(),
              QStringLiteral("Columnas que no se usan: Arete."))
        << "the other column is kept";
    Open(Store("latin.csv", "Nombre;Peso;Corral\nVaca Pe\xF1"
                            "a;450;1\n"));
    EXPECT_EQ(Cell(0, TModel::NameColumn), QStringLiteral("Vaca Peña"));
    EXPECT_EQ(Herd()->statusBar()->currentMessage(),
              QStringLiteral("La tabla no está en UTF-8; se ha leído como Windows-1252. Columnas "
                             "que no se usan: Corral."));
}

// Each workbook of the corpus opens in the window as the same herd that vesk-calc reads from any
// of them.
class THerdWindowCorpus : public THerdWindowTest,
                          public testing::WithParamInterface<const char*> {};

TEST_P(THerdWindowCorpus, OpensAsTheSameHerd) {
    Open(HerdCorpusPath(GetParam()));
    const std::vector<QStringList> table =
        Lines(HerdCsv(HerdCorpusPath(HerdCorpus.front()), ','), ';');
    ASSERT_EQ(static_cast<int>(table.size()), Model()->rowCount() + 1);
    for (int row = 0; row < Model()->rowCount(); ++row) {
        EXPECT_EQ(Cell(row, TModel::NameColumn), table[row + 1][0]) << row;
        for (std::size_t cell = HerdFirstResult; cell < HerdColumns; ++cell)
            EXPECT_EQ(Cell(row, TModel::ResultColumn(cell)), table[row + 1][int(cell)])
                << row << " " << cell;
    }
    EXPECT_EQ(Herd()->statusBar()->currentMessage(),
              QStringLiteral("Columnas que no se usan: Arete."));
}

INSTANTIATE_TEST_SUITE_P(Writers, THerdWindowCorpus, testing::ValuesIn(HerdCorpus),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace
