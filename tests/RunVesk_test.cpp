/*
 * Runs the program's entry point in-process with made-up command lines, then checks either the
 * window it brings up or the usage, help and version text it prints. RunWith puts the program name
 * first and builds a null-terminated argv. It hands RunVesk a callback that finds the visible main
 * window, lets the test inspect it and then queues a quit so RunVesk can return its exit code. The
 * start cases check the window's fields after no argument, a model file or a missing file. The
 * usage cases capture both standard streams and check that no top-level widget is left behind.
 */
#include "ui/app/RunVesk.h"

#include "temp_folder.h"
#include "ui/mainwindow/TfrmVeskIn.h"
#include "ui/widgets/TNumericEdit.h"
#include "ui/widgets/TRadioGroup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The window the program shows, once it is up.
TfrmVeskIn* ShownWindow() {
    // Returns the first visible TfrmVeskIn among the top-level widgets; hidden ones are skipped,
    // so nullptr means none is shown.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TfrmVeskIn*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Runs the program with the arguments after its name; look sees its window once it is shown,
// before the program ends.
int RunWith(std::vector<std::string> arguments, const std::function<void(TfrmVeskIn&)>& look) {
    // The program name becomes argv[0], so the arguments the usage cases list start at argv[1].
    arguments.insert(arguments.begin(), "vesk");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // argv points into the strings of arguments, a by-value copy that lives until RunWith returns;
    // the trailing nullptr makes argv[argc] null and is not counted in argc.
    argv.push_back(nullptr);
    // RunVesk's exit code is returned as it comes; the lambda expects a shown window and passes it
    // to look only when one is found.
    return RunVesk(static_cast<int>(arguments.size()), argv.data(), [&] {
        TfrmVeskIn* window = ShownWindow();
        EXPECT_NE(window, nullptr);
        if (window)
            look(*window);
        // The quit is queued with a zero timer, so it takes effect once control is back in the
        // event loop; nothing else here ends the loop and lets RunVesk return.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    });
}

// What the window shows after its start-up with one argument or none.
struct TStartCase {
    const char* Name;
    // The model file's name in a temporary folder, or "" for no argument.
    const char* File;
    // Its contents; nullptr leaves the file missing.
    const char* Contents;
    // Expected both as the rgTipo item index and as the dairy's Tipo, so the radio group and the
    // model must agree.
    int Tipo;
    const char* Modelo;
    // Compared as the text the ilPeso edit shows, so it is written as a string such as "450".
    const char* Peso;
    // 10 kg after the start-up, 15 after a load that finds no milk yield.
    float Leche;
    // Whether the gbProd group box is visible; among the cases it is hidden only for the file with
    // Tipo=2.
    bool ProductionShown;
};

class RunVeskStart : public testing::TestWithParam<TStartCase> {
protected:
    // Each test gets its own temporary folder for the model files it writes.
    TTempFolder FFolder{"run_vesk"};
};

TEST_P(RunVeskStart, ShowsTheModelOfTheFileNamed) {
    const TStartCase& c = GetParam();
    std::vector<std::string> arguments;
    // An empty File means no argument at all; a name with nullptr Contents is passed but never
    // written, as in MissingFile.
    if (*c.File) {
        arguments.push_back(FFolder.Path() + "/" + c.File);
        if (c.Contents)
            StoreFile(arguments.back(), c.Contents);
    }
    // looked shows the callback ran; if no window were found, every check inside the lambda would
    // be skipped without failing.
    bool looked = false;
    EXPECT_EQ(RunWith(arguments,
                      [&](TfrmVeskIn& window) {
                          looked = true;
                          EXPECT_EQ(window.findChild<TRadioGroup*>("rgTipo")->ItemIndex(), c.Tipo);
                          EXPECT_EQ(window.Dairy().Tipo, c.Tipo);
                          EXPECT_EQ(window.findChild<QLineEdit*>("Modelo")->text().toStdString(),
                                    c.Modelo);
                          EXPECT_EQ(window.findChild<TNumericEdit*>("ilPeso")->text().toStdString(),
                                    c.Peso);
                          EXPECT_EQ(window.Dairy().Leche, c.Leche);
                          EXPECT_EQ(window.findChild<QGroupBox*>("gbProd")->isVisible(),
                                    c.ProductionShown);
                      }),
              0);
    EXPECT_TRUE(looked);
}

// Heifer stores Tipo=2 and Peso=380, so the window shows Tipo 2, model "novilla" without the
// extension, weight "380", Leche 15 since the file has no milk yield, and no production group;
// MissingFile keeps the defaults but still takes the name "nueva" and the 15 of a load.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunVeskStart,
    testing::Values(TStartCase{"NoArgument", "", nullptr, 0, "", "450", 10, true},
                    TStartCase{"Heifer", "novilla.vm2",
                               "[Data]\r\nTipo=2\r\nPeso=380\r\nADG=0.8\r\n", 2, "novilla", "380",
                               15, false},
                    TStartCase{"MissingFile", "nueva.VM2", nullptr, 0, "nueva", "450", 15, true}),
    [](const testing::TestParamInfo<TStartCase>& info) { return info.param.Name; });

// The usage text as a wrong command line prints it on standard error, and what went to standard
// output.
struct TUsage {
    int ExitCode;
    std::string Out;
    std::string Err;
    // Whether the window callback ran at all.
    bool Shown;
};

// Both streams are captured around the whole run, and each Get call ends its own capture.
TUsage RunCaptured(const std::vector<std::string>& arguments) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool shown = false;
    const int exitCode = RunWith(arguments, [&](TfrmVeskIn&) { shown = true; });
    std::string out = testing::internal::GetCapturedStdout();
    return {exitCode, out, testing::internal::GetCapturedStderr(), shown};
}

class RunVeskUsage : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(RunVeskUsage, IsOnStandardErrorBeforeAnyWindow) {
    const TUsage run = RunCaptured(GetParam());
    // Exit code 2 is required of every wrong command line listed below.
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(run.Err.starts_with("Uso: vesk [ARCHIVO]\n     vesk --help | --version\n"))
        << run.Err;
    EXPECT_FALSE(run.Shown);
    // No top-level widget is left after the run, on top of the callback never running.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// Each vector is a wrong command line: two files, an empty file name, --help or --version joined
// with another argument, the short -h, and -platform offscreen, which is not accepted either.
INSTANTIATE_TEST_SUITE_P(Arguments, RunVeskUsage,
                         testing::Values(std::vector<std::string>{"vaca.VM2", "toro.VM2"},
                                         std::vector<std::string>{""},
                                         std::vector<std::string>{"--help", "vaca.VM2"},
                                         std::vector<std::string>{"--version", "--help"},
                                         std::vector<std::string>{"-h"},
                                         std::vector<std::string>{"-platform", "offscreen"}));

TEST(RunVeskInformation, HelpPrintsTheUsageOnStandardOutput) {
    const TUsage help = RunCaptured({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    // --help prints on standard output the same text that a wrong command line, here -h, prints on
    // standard error.
    EXPECT_EQ(help.Out, RunCaptured({"-h"}).Err);
    EXPECT_NE(help.Out.find("  --version  muestra la versión y termina\n"), std::string::npos);
    EXPECT_EQ(help.Err, "");
    EXPECT_FALSE(help.Shown);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(RunVeskInformation, VersionIsThePackagesVersion) {
    const TUsage version = RunCaptured({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    // VESK_VERSION is joined to the surrounding literals by string literal concatenation, so it
    // must expand to a string literal.
    EXPECT_EQ(version.Out, "vesk " VESK_VERSION "\n");
    EXPECT_EQ(version.Err, "");
    EXPECT_FALSE(version.Shown);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

} // namespace
