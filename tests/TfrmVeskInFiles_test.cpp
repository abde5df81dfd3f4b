/*
 * Tests of the window's model files: saving the inputs under the name in Modelo into a folder
 * under the test home's documents, loading them through the file dialog or straight through
 * FileOpen1Accept, and what start-up does with that folder. Each test builds the window with
 * TWindowTest's Create and a decimal separator. TearDown destroys the window before it removes
 * Documents and .config from the home, so the next start-up makes the model folder again. Files
 * are written with StoreFile and read back with FileContents. Message boxes are caught by a
 * TModalAnswer that lives while the action runs.
 */
#include "ui/mainwindow/TfrmVeskIn.h"

#include "environment.h"
#include "modal_answer.h"
#include "model/FloatError.h"
#include "model_inputs.h"
#include "platform/regional.h"
#include "temp_folder.h"
#include "ui/widgets/TNumericEdit.h"
#include "ui/widgets/TRadioGroup.h"
#include "window_calculation.h"
#include "window_test.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include "run_unprivileged.h"
#endif

namespace fs = std::filesystem;

namespace {

std::string Documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

// The home that gui_test_main gave the test program; Qt's own on Windows is the account's.
std::string Home() {
    return std::getenv(HomeVariable);
}

} // namespace

// The window with its models in the documents folder of the test program's own home.
class TfrmVeskInFilesTest : public TWindowTest {
protected:
    void SetUp() override { Create('.'); }
    // The window goes first, so nothing of it is still using the folders when they are removed.
    // The error_code keeps a missing folder from throwing. Removing .config also drops the
    // user-dirs file that one test writes.
    void TearDown() override {
        FWindow.reset();
        std::error_code ignored;
        fs::remove_all(Home() + "/Documents", ignored);
        fs::remove_all(Home() + "/.config", ignored);
        TWindowTest::TearDown();
    }

    QLineEdit* Modelo() const { return Find<QLineEdit>("Modelo"); }
    std::string ModelName() const { return Modelo()->text().toStdString(); }
    std::string ModelPath(const std::string& name) const { return FModelDir + "/" + name; }
    int Tipo() const { return Find<TRadioGroup>("rgTipo")->ItemIndex(); }

    // Puts the name into Modelo and presses the save button; gives the message boxes shown.
    std::vector<TModalAnswer::TBox> Save(const QString& name) {
        Modelo()->setText(name);
        TModalAnswer answer;
        Press("tbTipo", "acSave");
        return answer.Boxes();
    }
    // Runs "Cargar modelo..." and hands its dialog to answer, which closes it.
    void Open(const std::function<void(QFileDialog&)>& answer) {
        // AnswerDialog's result is checked, so a trigger that shows no dialog fails the test.
        EXPECT_TRUE(
            AnswerDialog<QFileDialog>([&] { Find<QAction>("FileOpen1")->trigger(); }, answer));
    }
    // Types name (a path, or a name in the dialog's folder) into the dialog and accepts it.
    void Open(const QString& name) {
        Open([&](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            // QFileDialog hides accept() as protected; calling it through QDialog still reaches
            // the file dialog's own override.
            static_cast<QDialog&>(dialog).accept();
        });
    }
    // Loads a path without any dialog, as an accepted dialog would.
    void Accept(const std::string& path) { FWindow->FileOpen1Accept(QString::fromStdString(path)); }
    // Loads an animal whose every field differs from the defaults and survives the inputs,
    // with the current separator; ADG and Freshenning are not read from the inputs of a
    // lactating cow, so a save writes them as loaded.
    void LoadAnimal(char separator = '.');

    // Computed when the fixture is constructed, before SetUp, from the documents location Qt
    // reports at that moment.
    std::string FModelDir = Documents() + "/Vesk/Modelos";
};

namespace {

// Replaces every '.' in the text, which in SavedAnimal occurs only in numbers; with ',' the line
// "Consumo=12.5" becomes "Consumo=12,5".
std::string Separated(std::string text, char separator) {
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

// The keys in the order a save writes them, each line ended by CRLF. Grasa and Proteina are floats
// printed to 15 digits, so 3.2 held as a float comes back as 3.20000004768372.
const std::string SavedAnimal =
    "Tipo=0\r\nConsumo=12.5\r\nPeso=600\r\nLactacion=2\r\nLeche=32.5\r\n"
    "Grasa=3.20000004768372\r\nProteina=3.04999995231628\r\nDIM=40\r\n"
    "Temperatura=20.5\r\nGDP=0.25\r\nADG=0.75\r\nFreshenning=120\r\n"
    "CondicionCorporal=3.75\r\nPesoAdulto=650\r\n"
    "DiasGestacion=95\r\nGananciaReservas=-0.25\r\nFDNRacion=32.5\r\nAbsorcionCa=0.5\r\n"
    "AbsorcionP=0.75\r\nAbsorcionMg=0.25\r\nAbsorcionK=0.5\r\n";

} // namespace

// The file is kept outside the model folder, so loading it adds nothing to what the tests count
// there.
void TfrmVeskInFilesTest::LoadAnimal(char separator) {
    TTempFolder folder("animal");
    const std::string path = folder.Path() + "/animal.VM2";
    StoreFile(path, "[Data]\r\n" + Separated(SavedAnimal, separator));
    Accept(path);
}

namespace {

TEST_F(TfrmVeskInFilesTest, StartUpCreatesTheModelFolderInTheDocuments) {
    EXPECT_TRUE(fs::is_directory(FModelDir));
}

// A Spanish session names the documents folder in its user-dirs file, as Linux desktops do.
#ifndef _WIN32
TEST_F(TfrmVeskInFilesTest, DocumentsFolderOfTheSessionTakesTheModels) {
    // The user-dirs file must exist before Create, because the window built there reads it at
    // start-up.
    fs::create_directories(Home() + "/.config");
    StoreFile(Home() + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
    Create('.');
    EXPECT_TRUE(Save(QStringLiteral("vaca")).empty());
    EXPECT_TRUE(fs::is_regular_file(Home() + "/Documentos/Vesk/Modelos/vaca.VM2"));
    // TearDown removes only Documents, so the Spanish folder is removed here.
    fs::remove_all(Home() + "/Documentos");
}
#endif

class TfrmVeskInFilesSeparator : public TfrmVeskInFilesTest,
                                 public testing::WithParamInterface<char> {
protected:
    void SetUp() override { Create(GetParam()); }
};

// Opening "nueva" between the save and the reload resets the inputs to their defaults (Peso 450),
// so the last comparison proves the file was read and is not leftover state. rgLact at index 2
// comes from Lactacion=2.
TEST_P(TfrmVeskInFilesSeparator, SavedAnimalLoadsBackThroughTheDialog) {
    LoadAnimal(GetParam());
    const TVeskDairy loaded = Dairy();
    EXPECT_TRUE(Save(QStringLiteral("vaca")).empty());
    EXPECT_EQ(FileContents(ModelPath("vaca.VM2")),
              "[Data]\r\n" + Separated(SavedAnimal, GetParam()));

    Open(QStringLiteral("nueva"));
    EXPECT_EQ(Dairy().Peso, 450.0f);
    Open(QString::fromStdString(ModelPath("vaca.VM2")));
    ExpectInputs(Dairy(), loaded);
    EXPECT_EQ(ModelName(), "vaca");
    EXPECT_EQ(Find<TRadioGroup>("rgLact")->ItemIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(Separators, TfrmVeskInFilesSeparator, testing::Values('.', ','));

// The saved file keeps its comment, the foreign sections and the unknown key Nota. The section
// named "[data]" in lowercase is taken as the data section: Peso is replaced in place, the other
// keys are appended after it before the blank line, and "[Fin]" follows untouched. A single file
// in the folder shows that the two saves leave no extra file behind.
TEST_F(TfrmVeskInFilesTest, SavingKeepsWhatWasAddedByHand) {
    StoreFile(ModelPath("vaca.VM2"), "; notas\r\n[Otra]\r\nx=1\r\n[data]\r\nNota=hola\r\nPeso=1\r\n"
                                     "\r\n[Fin]\r\ny=2\r\n");
    LoadAnimal();
    Save(QStringLiteral("vaca"));
    Type("ilPeso", "500");
    Save(QStringLiteral("vaca"));
    EXPECT_EQ(FileContents(ModelPath("vaca.VM2")),
              "; notas\r\n[Otra]\r\nx=1\r\n[data]\r\nNota=hola\r\nPeso=500\r\nTipo=0\r\n"
              "Consumo=12.5\r\nLactacion=2\r\nLeche=32.5\r\nGrasa=3.20000004768372\r\n"
              "Proteina=3.04999995231628\r\nDIM=40\r\nTemperatura=20.5\r\nGDP=0.25\r\nADG=0.75\r\n"
              "Freshenning=120\r\nCondicionCorporal=3.75\r\nPesoAdulto=650\r\nDiasGestacion=95\r\n"
              "GananciaReservas=-0.25\r\nFDNRacion=32.5\r\nAbsorcionCa=0.5\r\nAbsorcionP=0.75\r\n"
              "AbsorcionMg=0.25\r\nAbsorcionK=0.5\r\n\r\n[Fin]\r\ny=2\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(FModelDir), fs::directory_iterator()), 1);
}

// Blanks are cut neither from the file name nor from Modelo.
TEST_F(TfrmVeskInFilesTest, NameKeepsItsBlanksInTheFileName) {
    Save(QStringLiteral("  vaca  "));
    EXPECT_TRUE(fs::is_regular_file(ModelPath("  vaca  .VM2")));
    EXPECT_EQ(fs::directory_iterator(FModelDir)->path().filename(), "  vaca  .VM2");
    EXPECT_EQ(ModelName(), "  vaca  ");
}

class TfrmVeskInFilesNoName : public TfrmVeskInFilesTest,
                              public testing::WithParamInterface<const char*> {};

// Names made only of blanks or control characters, such as "\t \x01\x1f", count as no name. The
// folder stays empty.
TEST_P(TfrmVeskInFilesNoName, AsksForANameAndWritesNothing) {
    const std::vector<TModalAnswer::TBox> boxes = Save(QString::fromLatin1(GetParam()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().Title, QStringLiteral("Error"));
    EXPECT_EQ(boxes.front().Text, QStringLiteral("Debe poner un nombre al modelo."));
    EXPECT_EQ(boxes.front().Icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.front().Buttons, QMessageBox::Ok);
    EXPECT_TRUE(fs::is_empty(FModelDir));
}

INSTANTIATE_TEST_SUITE_P(Names, TfrmVeskInFilesNoName, testing::Values("", "   ", "\t \x01\x1f"));

// The folder is made at start-up only: a save into one removed since fails, as it did.
TEST_F(TfrmVeskInFilesTest, RemovedFolderReachesTheErrorReport) {
    fs::remove_all(FModelDir);
    ExpectOneErrorReport(
        Save(QStringLiteral("vaca")),
        QString::fromStdString("Unable to write to " + ModelPath("vaca.VM2") + "."));
    // The failed save does not create the folder again.
    EXPECT_FALSE(fs::exists(FModelDir));
}

// Root writes into any folder, so the save runs in a child without privileges; Linux users and
// their permission bits.
#ifndef _WIN32
TEST_F(TfrmVeskInFilesTest, ReadOnlyFolderKeepsTheOldFileWhole) {
    const std::string old = "[Data]\r\nTipo=1\r\n";
    StoreFile(ModelPath("vaca.VM2"), old);
    // Others get only search rights along the path, so the unprivileged child reaches the model
    // folder. There it may list the files but not create or replace any.
    const fs::perms reach = fs::perms::owner_all | fs::perms::others_exec;
    for (const std::string& folder : {Home(), Documents(), Documents() + "/Vesk"})
        fs::permissions(folder, reach);
    fs::permissions(FModelDir, reach | fs::perms::others_read);
    Modelo()->setText(QStringLiteral("vaca"));
    const QString expected =
        QString::fromStdString("Unable to write to " + ModelPath("vaca.VM2") + ".");
    // The check runs inside the lambda, because the save happens in the child.
    EXPECT_TRUE(RunUnprivileged([&] {
        const std::vector<TModalAnswer::TBox> boxes = Save(QStringLiteral("vaca"));
        return boxes.size() == 1 && boxes.front().Text == expected;
    }));
    // The owner's rights are given back so that the file can be read and TearDown can remove the
    // folder.
    fs::permissions(FModelDir, fs::perms::owner_all);
    EXPECT_EQ(FileContents(ModelPath("vaca.VM2")), old);
    // The save left no temporary or partial file next to the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(FModelDir), fs::directory_iterator()), 1);
}
#endif

// The model files are created before the dialog opens, so it finds them when it reads the folder.
TEST_F(TfrmVeskInFilesTest, DialogStartsInTheModelFolderAndListsSavedModels) {
    for (const char* name : {"vaca", "toro"})
        Save(QString::fromLatin1(name));
    // The lowercase extension is still matched by the "*.vm2" filter, while notas.txt is not.
    StoreFile(ModelPath("novilla.vm2"), "[Data]\r\nTipo=2\r\n");
    StoreFile(ModelPath("notas.txt"), "");
    std::set<std::string> listed;
    Open([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cargar archivo de modelo"));
        EXPECT_EQ(dialog.nameFilters(),
                  QStringList({QStringLiteral("Archivos de modelo Vesk (*.vm2)"),
                               QStringLiteral("Todos los archivos (*.*)")}));
        EXPECT_EQ(dialog.selectedNameFilter(), dialog.nameFilters().constFirst());
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("vm2"));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(FModelDir));
        auto* files = dialog.findChild<QFileSystemModel*>();
        // The dialog reads its folder in the background.
        EXPECT_TRUE(files && QTest::qWaitFor([&] {
                        listed.clear();
                        const QModelIndex folder = files->index(QString::fromStdString(FModelDir));
                        for (int row = 0; row < files->rowCount(folder); ++row) {
                            const QModelIndex file = files->index(row, 0, folder);
                            // Files that do not match the filter are listed but disabled, so only
                            // enabled entries are counted.
                            if (files->flags(file) & Qt::ItemIsEnabled)
                                listed.insert(files->fileName(file).toStdString());
                        }
                        // Stops at three entries; the final set comparison catches any extra
                        // entry.
                        return listed.size() >= 3;
                    }));
        dialog.reject();
    });
    EXPECT_EQ(listed, (std::set<std::string>{"novilla.vm2", "toro.VM2", "vaca.VM2"}));
}

// A rejected dialog changes neither the inputs nor the name.
TEST_F(TfrmVeskInFilesTest, CancelledDialogLoadsNothing) {
    LoadAnimal();
    const TVeskDairy before = Dairy();
    Modelo()->setText(QStringLiteral("vaca"));
    Open([](QFileDialog& dialog) { dialog.reject(); });
    ExpectInputs(Dairy(), before);
    EXPECT_EQ(ModelName(), "vaca");
}

// A typed name of no file loads every default and shows that name.
TEST_F(TfrmVeskInFilesTest, TypedNameOfNoFileLoadsTheDefaults) {
    LoadAnimal();
    Open(QStringLiteral("nueva"));
    const TVeskDairy& model = Dairy();
    EXPECT_EQ(ModelName(), "nueva");
    EXPECT_EQ(model.Leche, 15.0f);
    EXPECT_EQ(model.Peso, 450.0f);
    EXPECT_EQ(model.Consumo, 10.0f);
    EXPECT_EQ(model.Grasa, 3.5f);
    EXPECT_EQ(model.Lactacion, 1);
}

// File is what is stored and loaded; Name is the text expected in Modelo afterwards.
struct TNameCase {
    const char* File;
    const char* Name;
};

class TfrmVeskInFilesLoadedName : public TfrmVeskInFilesTest,
                                  public testing::WithParamInterface<TNameCase> {};

TEST_P(TfrmVeskInFilesLoadedName, IsTheFileNameWithoutItsLastExtension) {
    StoreFile(ModelPath(GetParam().File), "[Data]\r\nTipo=258\r\n");
    Accept(ModelPath(GetParam().File));
    EXPECT_EQ(ModelName(), GetParam().Name);
    // Tipo=258 is read as 2, both in the model and in rgTipo.
    EXPECT_EQ(Dairy().Tipo, 2);
    EXPECT_EQ(Tipo(), 2);
}

// Only the last extension is cut ("vaca.1.VM2" gives "vaca.1"), a name with no extension stays
// whole, and a long name is not shortened.
INSTANTIATE_TEST_SUITE_P(
    Files, TfrmVeskInFilesLoadedName,
    testing::Values(TNameCase{"vaca.1.VM2", "vaca.1"}, TNameCase{"vaca", "vaca"},
                    TNameCase{"una vaca de nombre muy largo, mucho más de cincuenta letras.VM2",
                              "una vaca de nombre muy largo, mucho más de cincuenta letras"}));

// Loading a missing file sets the defaults (Leche 15) but leaves the report in M and the export
// action as they were after the calculation.
TEST_F(TfrmVeskInFilesTest, LoadingKeepsTheReportAndTheCalculatedState) {
    Show();
    ExpectCalculates(*FWindow);
    const QString report = Find<QTextEdit>("M")->toPlainText();
    Accept(ModelPath("falta.VM2"));
    EXPECT_EQ(Dairy().Leche, 15.0f);
    EXPECT_EQ(Find<QTextEdit>("M")->toPlainText(), report);
    Idle();
    EXPECT_TRUE(Find<QAction>("acExcel")->isEnabled());
}

// A Holstein of 750 kg giving 55 kg of milk at 5.5 % fat on day 150 is loaded, shown and
// estimated as she is: no input clamps her.
TEST_F(TfrmVeskInFilesTest, ARealCowLoadsAsSheIs) {
    StoreFile(ModelPath("holstein.VM2"), "[Data]\r\nTipo=0\r\nPeso=750\r\nLeche=55\r\n"
                                         "Grasa=5.5\r\nProteina=3.2\r\nDIM=150\r\n"
                                         "Lactacion=1\r\n");
    Accept(ModelPath("holstein.VM2"));
    EXPECT_EQ(Text("ilPeso"), "750");
    EXPECT_EQ(Text("ilLeche"), "55.00");
    EXPECT_EQ(Text("ilGrasa"), "5.50");
    EXPECT_EQ(Text("ilSem"), "150");
    EXPECT_EQ(Dairy().Peso, 750.0f);
    EXPECT_EQ(Dairy().Leche, 55.0f);
    EXPECT_EQ(Dairy().Grasa, 5.5f);
    EXPECT_EQ(Dairy().DIM, 150);
    EXPECT_EQ(Estimate(), "36.12");
}

TEST_F(TfrmVeskInFilesTest, OverflowingValueStopsTheLoadBeforeTheNameAndInputs) {
    // 1E39 is beyond the largest float, about 3.4E38, so reading Peso throws EOverflow.
    StoreFile(ModelPath("vaca.VM2"), "[Data]\r\nTipo=1\r\nPeso=1E39\r\n");
    Modelo()->setText(QStringLiteral("antes"));
    EXPECT_THROW(Accept(ModelPath("vaca.VM2")), EOverflow);
    EXPECT_EQ(ModelName(), "antes");
    // Tipo, read before Peso, already reached the model, but rgTipo and the name were not updated.
    EXPECT_EQ(Dairy().Tipo, 1);
    EXPECT_EQ(Tipo(), 0);
}

// What stands in the way of the model folder in the user's home.
class TfrmVeskInFilesBlockedDocuments : public TfrmVeskInFilesTest,
                                        public testing::WithParamInterface<const char*> {
protected:
    // Each test builds its window itself, after it has placed the file in the way.
    void SetUp() override {}
};

TEST_P(TfrmVeskInFilesBlockedDocuments, StartUpReportsTheFolderAndSavesFail) {
    fs::create_directories(fs::path(Home() + GetParam()).parent_path());
    // A plain file at that path makes it impossible to create the folder there.
    StoreFile(Home() + GetParam(), "");
    {
        // Inside this block the answer catches only the box shown at start-up, before the dialog
        // and the save below.
        TModalAnswer answer;
        Create('.');
        ExpectOneErrorReport(answer.Boxes(),
                             QString::fromStdString("No se puede crear " + FModelDir + "."));
    }
    // The rest of the start-up was skipped: no state is selected.
    EXPECT_EQ(Tipo(), -1);
    Open([&](QFileDialog& dialog) {
        // The dialog does not start in the model folder, which does not exist.
        EXPECT_NE(dialog.directory().absolutePath(), QString::fromStdString(FModelDir));
        dialog.reject();
    });
    ExpectOneErrorReport(
        Save(QStringLiteral("vaca")),
        QString::fromStdString("Unable to write to " + ModelPath("vaca.VM2") + "."));
}

INSTANTIATE_TEST_SUITE_P(Blocks, TfrmVeskInFilesBlockedDocuments,
                         testing::Values("/Documents", "/Documents/Vesk",
                                         "/Documents/Vesk/Modelos"));

} // namespace
