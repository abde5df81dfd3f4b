/*
 * GoogleTest cases that drive the window's "Calcular lote..." action from end to end. Each case
 * stores a herd table, answers the file dialog, and records the message boxes and any progress
 * dialog. It then compares the workbook given to the sheet opener with HerdCsv for the same file
 * and separator. The fixture points the temporary-folder variable at its own folder before the
 * window is built, so workbooks land there and Workbooks() can count them. CreateShown may run
 * again inside a case to rebuild the window with another decimal separator.
 */
#include "environment.h"
#include "herd_csv_run.h"
#include "herd_readback.h"
#include "modal_answer.h"
#include "model_inputs.h"
#include "run_program.h"
#include "temp_folder.h"
#include "window_calculation.h"
#include "window_test.h"
#ifdef __linux__
#include "mapped_library.h"
#endif

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The window with its workbooks in a folder of the test, and an opener that records what it was
// given to show.
class TfrmVeskInHerdTest : public TWindowTest {
protected:
    void SetUp() override {
        // Set before the window is created, and removed only after TearDown has destroyed it.
        SetVariable(TemporaryFolderVariable, FTemp.Path());
        CreateShown('.');
    }
    void TearDown() override {
        // The window goes first, while the variable still names the folder, and only then does the
        // base class tear down.
        FWindow.reset();
        RemoveVariable(TemporaryFolderVariable);
        TWindowTest::TearDown();
    }
    void CreateShown(char separator) {
        Create(separator);
        // The opener records each path and answers true, so nothing is opened and the case reads
        // the workbook from disk. FOpened keeps growing across runs in one case, which is why a
        // second run is checked at index 1.
        FWindow->SetSheetOpener([this](const std::string& path) {
            FOpened.push_back(path);
            return true;
        });
        Show();
    }

    // Runs "Calcular lote..." and hands its dialog to answer; gives the message boxes shown, each
    // answered with button.
    std::vector<TModalAnswer::TBox>
    CalculateHerd(const std::function<void(QFileDialog&)>& answer,
                  QMessageBox::StandardButton button = QMessageBox::Ok) {
        // Built before the action runs, so every message box raised during it is answered with
        // button; Boxes() gives them in the order shown.
        const TModalAnswer boxes(button);
        Activate();
        // AnswerDialog reports whether a QFileDialog appeared; the expectation fails the case if
        // the action showed none.
        EXPECT_TRUE(AnswerDialog<QFileDialog>([&] { Find<QAction>("acLote")->trigger(); }, answer));
        return boxes.Boxes();
    }
    // Chooses the file in the dialog as the user types its path.
    static std::function<void(QFileDialog&)> Choose(const std::string& path) {
        return [path](QFileDialog& dialog) {
            // Qt's own dialog keeps its name field under this object name. Typing the path there
            // and accepting chooses the file as a user would.
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromStdString(path));
            static_cast<QDialog&>(dialog).accept();
        };
    }
    // The files of the workbook folders under the test's temporary directory.
    std::vector<std::string> Workbooks() const {
        std::vector<std::string> files;
        // Only one level deep: files directly inside each subfolder of the temporary folder count,
        // and loose files in the folder itself do not.
        for (const auto& folder : fs::directory_iterator(FTemp.Path()))
            if (folder.is_directory())
                for (const auto& file : fs::directory_iterator(folder.path()))
                    files.push_back(file.path().string());
        return files;
    }

    // Where the window writes its workbooks.
    TTempFolder FTemp{"herd"};
    // Input tables live apart from FTemp, so Workbooks() sees only what the window wrote.
    TTempFolder FTables{"tablas"};
    // Paths given to the opener, in the order the runs produced them.
    std::vector<std::string> FOpened;
};

namespace {

TEST_F(TfrmVeskInHerdTest, CommandFollowsTheTwoActionsWithItsHintAndTheCalculationIcon) {
    QMenu* acciones = nullptr;
    for (QAction* item : FWindow->menuBar()->actions())
        if (item->text() == QStringLiteral("&Acciones"))
            acciones = item->menu();
    ASSERT_NE(acciones, nullptr);
    QStringList names;
    for (const QAction* item : acciones->actions())
        names << item->objectName();
    // The herd command sits between printing and "acAnimales" in the menu.
    EXPECT_EQ(names, (QStringList{"acCalc", "acPrt", "acLote", "acAnimales"}));
    const QAction* lote = Find<QAction>("acLote");
    EXPECT_EQ(lote->text(), QStringLiteral("Calcular lote..."));
    EXPECT_EQ(lote->toolTip(), QStringLiteral("Calcular lote"));
    EXPECT_EQ(lote->statusTip(),
              QStringLiteral("Calcula los límites de un lote de animales desde una tabla"));
    EXPECT_TRUE(lote->shortcut().isEmpty());
    // QIcon has no equality, so the two icons are compared as 32-pixel images.
    EXPECT_EQ(lote->icon().pixmap(32).toImage(),
              Find<QAction>("acCalc")->icon().pixmap(32).toImage());
}

// The dialog opens where "Cargar modelo..." does, in the model folder; cancelling it does nothing.
TEST_F(TfrmVeskInHerdTest, DialogOfHerdTablesStartsInTheModelFolder) {
    // The loading dialog is only inspected for its starting folder and then rejected.
    QString modelFolder;
    EXPECT_TRUE(AnswerDialog<QFileDialog>([&] { Find<QAction>("FileOpen1")->trigger(); },
                                          [&](QFileDialog& dialog) {
                                              modelFolder = dialog.directory().absolutePath();
                                              dialog.reject();
                                          }));
    const std::vector<TModalAnswer::TBox> boxes = CalculateHerd([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Abrir tabla de lote"));
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Tablas de lote (*.csv *.txt *.xlsx *.ods)",
                                                     "Todos los archivos (*)"}));
        EXPECT_EQ(dialog.selectedNameFilter(),
                  QStringLiteral("Tablas de lote (*.csv *.txt *.xlsx *.ods)"));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.directory().absolutePath(), modelFolder);
        dialog.reject();
    });
    EXPECT_TRUE(boxes.empty());
    // A cancelled dialog raises no box and opens no workbook.
    EXPECT_TRUE(FOpened.empty());
}

// The workbook shown holds what vesk-calc --herd writes for the file, with the window's decimal
// separator; the box counts the failed rows. The window's own calculation is not touched.
TEST_F(TfrmVeskInHerdTest, HerdChosenInTheDialogGivesTheWorkbookOfItsCsv) {
    for (const char separator : {'.', ','}) {
        CreateShown(separator);
        // CreateShown does not reset FOpened, so each pass clears it to keep index 0 its own.
        FOpened.clear();
        // Four animals, and only "Mala" fails, because its weight is written with letters O. The
        // fat value uses the pass's separator, so "Vaca 1" reads well either way. The last row has
        // no name.
        const std::string table =
            separator == '.'
                ? "Nombre;Tipo;Peso;Grasa;Consumo\nVaca 1;0;450;3.5;10\nMala;0;6OO;4;12\n"
                  "Seca;1;650;;12\n;2;350;;8.25\n"
                : "Nombre;Tipo;Peso;Grasa;Consumo\nVaca 1;0;450;3,5;10\nMala;0;6OO;4;12\n"
                  "Seca;1;650;;12\n;2;350;;8,25\n";
        const std::string path = FTables.Path() + "/lote.csv";
        StoreFile(path, table);
        // Snapshot used to show that the herd run leaves the window's own inputs and results
        // untouched.
        const TVeskDairy before = Dairy();
        bool progress = false;
        std::vector<TModalAnswer::TBox> boxes;
        // The outer answer only notes whether a progress dialog appeared; its result is left
        // unchecked because none is expected.
        AnswerDialog<QProgressDialog>([&] { boxes = CalculateHerd(Choose(path)); },
                                      [&](QProgressDialog&) { progress = true; });
        EXPECT_FALSE(progress) << "a small herd shows no progress";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Title, QStringLiteral("Calcular lote"));
        EXPECT_EQ(boxes[0].Text, QStringLiteral("1 de los 4 animales del lote no se pudo calcular. "
                                                "La columna Error del libro dice por qué."));
        EXPECT_EQ(boxes[0].Icon, QMessageBox::Warning);
        ASSERT_EQ(FOpened.size(), 1u);
        EXPECT_EQ(fs::path(FOpened[0]).filename(), "lote.xlsx");
        // The workbook sits in a subfolder of FTemp: its grandparent is the temporary folder.
        EXPECT_EQ(fs::path(FOpened[0]).parent_path().parent_path(), fs::path(FTemp.Path()));
        ExpectHerdSheet(ReadXlsx(FOpened[0]), HerdCsv(path, separator), ';');

        ExpectInputs(Dairy(), before);
        EXPECT_EQ(Dairy().ConsumoEstimado, before.ConsumoEstimado);
        EXPECT_EQ(Dairy().ProteinaCruda.Min, before.ProteinaCruda.Min);
        // Pending events run first, so any deferred update of the actions has happened before they
        // are checked.
        Idle();
        EXPECT_FALSE(Find<QAction>("acExcel")->isEnabled()) << "the window counts as calculated";
        EXPECT_EQ(FWindow->findChild<QTextEdit*>(QStringLiteral("M")), nullptr);
        EXPECT_EQ(CurrentPage()->objectName(), QStringLiteral("tsTipo"));
    }
}

// A workbook is read as vesk-calc reads it; a text that is no UTF-8 is said so in the status bar.
// The libraries of workbooks are loaded then, not when the window starts (ctest runs each case in
// a process of its own).
TEST_F(TfrmVeskInHerdTest, WorkbooksAndWindows1252TablesAreHerdsToo) {
    CreateShown(',');
#ifdef __linux__
    // Before any herd run, neither workbook library is mapped into the process.
    EXPECT_FALSE(MappedLibrary("libzip"));
    EXPECT_FALSE(MappedLibrary("libxlsxwriter"));
#endif
    // VESK_SOURCE_DIR is a string literal, joined to the relative path at compile time.
    const std::string book = VESK_SOURCE_DIR "/tests/data/lote.ods";
    std::vector<TModalAnswer::TBox> boxes = CalculateHerd(Choose(book));
#ifdef __linux__
    EXPECT_TRUE(MappedLibrary("libzip"));
    EXPECT_TRUE(MappedLibrary("libxlsxwriter"));
#endif
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("1 de los 5 animales del lote no se pudo calcular. "
                                            "La columna Error del libro dice por qué."));
    ASSERT_EQ(FOpened.size(), 1u);
    ExpectHerdSheet(ReadXlsx(FOpened[0]), HerdCsv(book, ','), ';');
    // An empty status bar means the workbook was not reported as non-UTF-8 text.
    EXPECT_EQ(FWindow->statusBar()->currentMessage(), QString());

    const std::string latin = FTables.Path() + "/latin.csv";
    // 0xF1 alone is not valid UTF-8. The literal is split right after it because "\xF1a" would be
    // parsed as one longer hex escape.
    StoreFile(latin, "Nombre;Peso\nVaca Pe\xF1"
                     "a;450\n");
    boxes = CalculateHerd(Choose(latin));
    // No row fails, so no box is shown; the encoding notice goes only to the status bar.
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FWindow->statusBar()->currentMessage(),
              QStringLiteral("La tabla no está en UTF-8; se ha leído como Windows-1252."));
    ASSERT_EQ(FOpened.size(), 2u);
    // A text cell reads back from the workbook with a leading apostrophe.
    EXPECT_EQ(ReadXlsx(FOpened[1]).Cells["A2"].Value, "'Vaca Peña'");
}

// A table written with the point for decimals, calculated with the regional comma, asks whether to
// read it so: yes gives the workbook of the table read with the point, no the failing rows.
TEST_F(TfrmVeskInHerdTest, PointDecimalsAreReadSoWhenTheUserSaysYes) {
    CreateShown(',');
    const std::string path = FTables.Path() + "/punto.csv";
    // Under the comma, "Alta" carries point decimals (19.5, 3.6), while "Seca" has whole numbers
    // only. Answering No therefore fails just one of the two rows.
    StoreFile(path, "Nombre;Tipo;Consumo;Peso;Leche;Grasa;DIM\nAlta;0;19.5;650;30;3.6;60\n"
                    "Seca;1;12;700;;;\n");
    const QString question =
        QStringLiteral("Los números de este archivo usan el punto decimal. ¿Leerlo así?");

    std::vector<TModalAnswer::TBox> boxes = CalculateHerd(Choose(path), QMessageBox::No);
    // First the question, then the report of the one failed row.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Title, QStringLiteral("Calcular lote"));
    EXPECT_EQ(boxes[0].Text, question);
    EXPECT_EQ(boxes[0].Icon, QMessageBox::Question);
    EXPECT_EQ(boxes[1].Text, QStringLiteral("1 de los 2 animales del lote no se pudo calcular. "
                                            "La columna Error del libro dice por qué."));
    ASSERT_EQ(FOpened.size(), 1u);
    ExpectHerdSheet(ReadXlsx(FOpened[0]), HerdCsv(path, ','), ';');

    boxes = CalculateHerd(Choose(path), QMessageBox::Yes);
    ASSERT_EQ(boxes.size(), 1u) << "no row fails";
    EXPECT_EQ(boxes[0].Text, question);
    ASSERT_EQ(FOpened.size(), 2u);
    // The second run writes to the same path, overwriting the first workbook, so only one file
    // exists.
    EXPECT_EQ(FOpened[1], FOpened[0]);
    ExpectHerdSheet(ReadXlsx(FOpened[1]), HerdCsv(path, '.'), ';');
    EXPECT_EQ(Workbooks().size(), 1u);
}

TEST_F(TfrmVeskInHerdTest, FileThatIsNoHerdGivesItsMessage) {
    // Two kinds of non-herd input: a header with none of the model's columns, and an empty file.
    const struct {
        const char* Table;
        const char* Message;
    } cases[] = {
        {"Arete;Corral\n1;2\n", "no es una tabla de lote, su cabecera no tiene ninguna de las "
                                "columnas Tipo, Consumo, Peso, Lactacion, Leche, Grasa, Proteina, "
                                "DIM, Temperatura, GDP, ADG, Freshenning, CondicionCorporal, "
                                "PesoAdulto, DiasGestacion, GananciaReservas, FDNRacion, "
                                "AbsorcionCa, AbsorcionP, AbsorcionMg, AbsorcionK."},
        {"", "no es una tabla de lote, no tiene ninguna línea."},
    };
    for (const auto& c : cases) {
        // Both cases reuse one path; StoreFile replaces the earlier table.
        const std::string path = FTables.Path() + "/arete.csv";
        StoreFile(path, c.Table);
        // The report names the path, then a colon, then the reason.
        ExpectOneErrorReport(CalculateHerd(Choose(path)),
                             QString::fromStdString(path + ": " + c.Message));
        EXPECT_TRUE(FOpened.empty());
        // A rejected table writes no workbook at all.
        EXPECT_TRUE(Workbooks().empty());
    }
}

// A herd that takes its time shows its progress; cancelling it writes nothing and shows nothing.
TEST_F(TfrmVeskInHerdTest, LongHerdShowsItsProgressAndItsCancelWritesNothing) {
    const std::string path = FTables.Path() + "/grande.csv";
    {
        std::string table = "Nombre;Tipo;Peso;Leche;Consumo\n";
        // Enough rows that the run lasts long enough to show its progress. Types cycle 0 to 2,
        // weights 400 to 699 and milk 0 to 39.
        for (int i = 0; i < 300000; ++i)
            table += "Vaca " + std::to_string(i) + ";" + std::to_string(i % 3) + ";" +
                     std::to_string(400 + i % 300) + ";" + std::to_string(i % 40) + ";12\n";
        StoreFile(path, table);
    }
    QString title;
    QString cancel;
    std::vector<TModalAnswer::TBox> boxes;
    EXPECT_TRUE(AnswerDialog<QProgressDialog>([&] { boxes = CalculateHerd(Choose(path)); },
                                              [&](QProgressDialog& dialog) {
                                                  title = dialog.windowTitle();
                                                  // findChild returns the first push button under the
                                                  // dialog, and its text is read only if one exists.
                                                  if (auto* button =
                                                          dialog.findChild<QPushButton*>())
                                                      cancel = button->text();
                                                  // Cancelling from the progress dialog must leave no
                                                  // box, no opened workbook and no file behind.
                                                  dialog.cancel();
                                              }));
    EXPECT_EQ(title, QStringLiteral("Calcular lote"));
    EXPECT_EQ(cancel, QStringLiteral("Cancelar"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(FOpened.empty());
    EXPECT_TRUE(Workbooks().empty());
}

} // namespace
