/*
 * Runs the built vesk-calc end to end and compares what it prints with reports assembled in the
 * test. Expected reports come from ExpectedReport, given the animal's data lines and the limit
 * lines, joined line by line. One test takes the limit lines from a model calculated in process
 * instead. The cases cover the default animal both raw and through the window's inputs, model
 * files for each productive state and both decimal separators. They also cover computation
 * failures and unreadable files with exit 1, wrong arguments with exit 2 and the usage, help and
 * version with exit 0, and many files in one run matching one run per file.
 */
#include "model/AnimalInputs.h"
#include "model/ReportText.h"
#include "model/UVesk.h"

#include "report_lines.h"
#include "vesk_calc_run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using VeskCalcTest = VeskCalcRunTest;

// Ends every line, the last included, with "\n", as the program's output reads once Run has turned
// its line ends into LF. No lines give an empty text.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

std::string Report(const std::vector<std::string>& data, const std::vector<std::string>& limits) {
    return Join(ExpectedReport(data, limits));
}

TEST_F(VeskCalcTest, RawDefaultAnimalIsTheWorkedExample) {
    const TRun run = Run({"--raw"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, Report(DefaultAnimalData("60"),
                              {
                                  "Proteína cruda     %           15.1720   18.2064",
                                  "Energía Neta Lact  MCal/Kg      1.6080    1.6080",
                                  "Fibra Det. Neutra  %           31.2188",
                                  "Calcio             %            0.5460    0.7800",
                                  "Fósforo            %            0.3120    0.4044",
                                  "Magnesio           %            0.2790    0.4185",
                                  "Potasio            %            1.1150",
                              }));
}

TEST_F(VeskCalcTest, DefaultAnimalPassesThroughTheInputs) {
    TVeskDairy model;
    // The same animal, calculated in process. The lines of its report from index 24 on are the
    // limit lines the program must print, while the lines before come from DefaultAnimalData, as
    // in the raw test.
    SetDefaultAnimal(model);
    model.Calculate();
    const std::vector<std::string> lines = ReportLines(model, '.');
    const TRun run = Run({});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, Report(DefaultAnimalData("60"), {lines.begin() + 24, lines.end()}));
    // The estimate of 11.149581 kg that the window shows, as 28 % of the 10 kg offered.
    EXPECT_NE(run.Out.find("Fibra Det. Neutra  %           31.2188\n"), std::string::npos);
}

// A Holstein of 750 kg giving 55 kg of milk at 5.5 % fat on day 150 passes through the window's
// inputs as she is: her report is the raw one, and offered 28 kg the fibre's 28 % minimum is her
// estimate of 36.124 kg.
TEST_F(VeskCalcTest, CowBeyondTheFormerLimitsCalculatesAsSheIs) {
    const std::string file =
        ModelFile("holstein.VM2", "Peso=750\r\nLeche=55\r\nGrasa=5.5\r\nDIM=150\r\nConsumo=28\r\n");
    const TRun run = Run({"--decimal-separator", ".", file});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, Run({"--raw", "--decimal-separator", ".", file}).Out);
    // Her values print as read: the weight with one decimal, milk and fat with two, and the days
    // as a whole number.
    for (const char* line :
         {"Peso de la vaca:            750.0 Kg.\n", "Producción diaria de leche: 55.00 Kg.\n",
          "Porcentaje de grasa:        5.50 %\n", "Días de lactación:          150 día(s)\n",
          "Fibra Det. Neutra  %           36.1240\n"})
        EXPECT_NE(run.Out.find(line), std::string::npos) << line;
}

TEST_F(VeskCalcTest, DryCowModelFile) {
    const std::string file =
        ModelFile("seca.VM2", "Tipo=1\r\nPeso=650\r\nFreshenning=10\r\n"
                              "GDP=0\r\nLactacion=2\r\nDIM=60\r\nConsumo=12\r\n");
    const TRun run = Run({file});
    EXPECT_EQ(run.ExitCode, 0);
    // The dry cow's data lines name no milk, fat or days of lactation, even though the file sets
    // DIM=60.
    EXPECT_EQ(run.Out, Report({"Peso de la vaca:            650.0 Kg.",
                               "Consumo diario de alimento: 12.0 Kg. Materia seca",
                               "Etapa productiva:           Vaca en seca",
                               "Número de lactación:        De 3 a más",
                               "Ganancia diaria de peso:    0.00 g."},
                              {
                                  "Proteína cruda     %           10.9958   13.1950",
                                  "Energía Neta Lact  MCal/Kg      1.2015    1.2015",
                                  "Fibra Det. Neutra  %           23.3039",
                                  "Calcio             %            0.3933    0.5625",
                                  "Fósforo            %            0.2250    0.2914",
                                  "Magnesio           %            1.2425    1.8638",
                                  "Potasio            %            5.0492",
                              }));
}

// A file name holds any letter: "ñ" reaches the program whole, also through Windows' command line.
TEST_F(VeskCalcTest, ModelFileOfAnyName) {
    const std::string data = "Tipo=1\r\nPeso=650\r\nConsumo=12\r\n";
    const TRun named = Run({ModelFile("Añojo de la cañada.VM2", data)});
    EXPECT_EQ(named.ExitCode, 0) << named.Err;
    // The output equals that of the same data under a plain name, so the name never shows in the
    // report. Exit 0 shows the whole path reached the program.
    EXPECT_EQ(named.Out, Run({ModelFile("seca.VM2", data)}).Out);
}

TEST_F(VeskCalcTest, HeiferModelFile) {
    const std::string file =
        ModelFile("vaquilla.VM2", "Tipo=2\r\nPeso=350\r\nADG=0.8\r\nGDP=0.8\r\nConsumo=8\r\n");
    const TRun run = Run({file});
    EXPECT_EQ(run.ExitCode, 0);
    // ADG and GDP, both 0.8 in the file, each give their own data line, printed with two decimals.
    EXPECT_EQ(run.Out,
              Report({"Peso de la vaca:            350.0 Kg.",
                      "Consumo diario de alimento: 8.0 Kg. Materia seca",
                      "Etapa productiva:           Vaquilla/Vaquillona",
                      "Ganancia diaria de peso:    0.80 g.", "ADG:                        0.80 g."},
                     {
                         "Proteína cruda     %           12.8512   15.4215",
                         "Energía Neta Lact  MCal/Kg      1.3784    1.3784",
                         "Fibra Det. Neutra  %           30.0547",
                         "Calcio             %            0.4288    0.6125",
                         "Fósforo            %            0.2450    0.3176",
                         "Magnesio           %            1.6025    2.4038",
                         "Potasio            %            6.5112",
                     }));
}

TEST_F(VeskCalcTest, CommaSeparatorWritesAndReads) {
    // Comma decimals in the file are read under --decimal-separator ",". So 10,25 kg of intake
    // prints with one decimal as 10,3, and the weight the file leaves out prints as 450,0.
    const std::string file = ModelFile("coma.VM2", "Grasa=3,8\r\nConsumo=10,25\r\nDIM=40\r\n");
    const TRun run = Run({"--decimal-separator", ",", file});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_NE(run.Out.find("Peso de la vaca:            450,0 Kg.\n"), std::string::npos);
    EXPECT_NE(run.Out.find("Consumo diario de alimento: 10,3 Kg. Materia seca\n"),
              std::string::npos);
    EXPECT_NE(run.Out.find("Porcentaje de grasa:        3,80 %\n"), std::string::npos);
    EXPECT_NE(run.Out.find("Días de lactación:          40 día(s)\n"), std::string::npos);
    // Only the integer part and the comma of the energy are pinned, which checks the separator
    // without tying the test to the value's digits.
    EXPECT_NE(run.Out.find("Energía Neta Lact  MCal/Kg      1,"), std::string::npos);
}

// Each failing input ends with exit 1, nothing on standard output and only the floating-point
// message on standard error. The same file name is rewritten for every case.
TEST_F(VeskCalcTest, FailureReportsMessageWithStop) {
    const struct {
        std::vector<std::string> Arguments;
        const char* Data;
        const char* Message;
    } cases[] = {
        {{}, "Consumo=0\r\n", "Floating point division by zero.\n"},
        {{"--raw"}, "Peso=-5\r\n", "Invalid floating point operation.\n"},
        {{}, "Peso=1e39\r\n", "Floating point overflow.\n"},
    };
    for (const auto& c : cases) {
        const std::string file = ModelFile("falla.VM2", c.Data);
        std::vector<std::string> arguments = c.Arguments;
        arguments.push_back(file);
        const TRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 1) << c.Data;
        EXPECT_EQ(run.Out, "") << c.Data;
        EXPECT_EQ(run.Err, c.Message) << c.Data;
    }
}

TEST_F(VeskCalcTest, UnreadableFileIsAnError) {
    // A directory given as the model file fails like a missing one, with the same message.
    for (const std::string& file : {FFolder.Path() + "/falta.VM2", FFolder.Path()}) {
        const TRun run = Run({file});
        EXPECT_EQ(run.ExitCode, 1) << file;
        EXPECT_EQ(run.Out, "") << file;
        EXPECT_EQ(run.Err, "No se puede leer el archivo de modelo " + file + ".\n") << file;
    }
}

TEST_F(VeskCalcTest, BadArgumentsShowUsage) {
    // Unknown options, the short -r, and a separator that is missing, longer than one character, a
    // digit or a minus all end with exit 2. The last case shows that an unknown option between
    // files is refused too, not skipped.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"-r"},
        {"--decimal-separator"},
        {"--decimal-separator", ",,"},
        {"--decimal-separator", "5"},
        {"--decimal-separator", "-"},
        {"uno.VM2", "--bogus", "dos.VM2"},
    };
    for (const auto& arguments : cases) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments[0];
        EXPECT_EQ(run.Out, "") << arguments[0];
        EXPECT_TRUE(
            run.Err.starts_with("Uso: vesk-calc [--raw] [--decimal-separator C] [ARCHIVO...]\n"))
            << arguments[0];
    }
}

// Help and version are answered on standard output, whatever follows them; the help is the usage
// that wrong arguments print on standard error.
TEST_F(VeskCalcTest, HelpAndVersion) {
    // The usage is taken from a failing run, so --help must print exactly what errors print. In
    // the cases, the first of --help or --version decides the answer, and a wrong argument after
    // it no longer matters.
    const std::string usage = Run({"--bogus"}).Err;
    const struct {
        std::vector<std::string> Arguments;
        std::string Out;
    } cases[] = {
        {{"--help"}, usage},
        {{"--version"}, "vesk-calc " VESK_VERSION "\n"},
        {{"--raw", "--help", "--bogus"}, usage},
        {{"--version", "--help"}, "vesk-calc " VESK_VERSION "\n"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.Arguments);
        EXPECT_EQ(run.ExitCode, 0) << c.Arguments[0];
        EXPECT_EQ(run.Out, c.Out) << c.Arguments[0];
        EXPECT_EQ(run.Err, "") << c.Arguments[0];
    }
    EXPECT_NE(usage.find("\n     vesk-calc --help | --version\n"), std::string::npos);
    EXPECT_NE(usage.find("\n  --version                muestra la versión y termina\n"),
              std::string::npos);
}

// An argument met before --help is still checked.
TEST_F(VeskCalcTest, HelpAfterAWrongArgumentIsTheUsageError) {
    const TRun run = Run({"--bogus", "--help"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(run.Err.starts_with("Uso: vesk-calc "));
}

TEST_F(VeskCalcTest, HelpThatCannotBeWrittenFails) {
    for (const char* argument : {"--help", "--version"}) {
        // Standard output goes to /dev/full, where every write fails on Linux. The answer cannot
        // be written, so the run must end with exit 2 and its own message; Out stays empty because
        // Run is given an output path.
        const TRun run = Run({argument}, "/dev/null", "/dev/full");
        EXPECT_EQ(run.ExitCode, 2) << argument;
        EXPECT_EQ(run.Err, "No se puede escribir en la salida estándar.\n") << argument;
    }
}

// Many files in one run give what one run per file gives: the reports in order, each after a
// form feed line but the first, a failing file's report left empty and its message on standard
// error after its name, exit 1 when any file failed.
TEST_F(VeskCalcTest, ManyFilesGiveTheReportOfEachInOrder) {
    const std::string seca = ModelFile("seca.VM2", "Tipo=1\r\nPeso=650\r\nFreshenning=10\r\n");
    const std::string vaquilla = ModelFile("vaquilla.VM2", "Tipo=2\r\nPeso=350\r\nADG=0.8\r\n");
    const std::string vaca = ModelFile("vaca.VM2", "Grasa=3,8\r\nConsumo=12\r\nDIM=40\r\n");
    const std::string falla = ModelFile("falla.VM2", "Consumo=0\r\n");
    const std::string falta = FFolder.Path() + "/falta.VM2";
    // A hundred reports cycling through three files, enough to need more than one buffer of
    // output.
    std::vector<std::string> hundred;
    for (int i = 0; i < 100; ++i) {
        hundred.push_back(i % 3 == 0 ? seca : i % 3 == 1 ? vaquilla : vaca);
    }
    const struct {
        const char* Name;
        std::vector<std::string> Options;
        std::vector<std::string> Files;
    } cases[] = {
        {"each state", {}, {seca, vaquilla, vaca}},
        {"raw with comma", {"--raw", "--decimal-separator", ","}, {vaca, seca, vaca}},
        {"a missing file between", {}, {seca, falta, vaquilla}},
        {"failures first and last", {}, {falla, vaca, FFolder.Path()}},
        {"only failures", {"--raw"}, {falta, falla}},
        {"more than one buffer of output", {}, hundred},
    };
    for (const auto& c : cases) {
        std::string out;
        std::string err;
        int exitCode = 0;
        // Each distinct file runs alone once; repeats, as in the hundred-file case, reuse the
        // stored result.
        std::map<std::string, TRun> single;
        for (std::size_t i = 0; i < c.Files.size(); ++i) {
            if (!single.contains(c.Files[i])) {
                std::vector<std::string> arguments = c.Options;
                arguments.push_back(c.Files[i]);
                single[c.Files[i]] = Run(arguments);
            }
            const TRun& one = single[c.Files[i]];
            // A form feed line goes before every report but the first, including failed ones,
            // whose report is empty.
            out += (i > 0 ? "\f\n" : "") + one.Out;
            if (one.ExitCode != 0) {
                // Each failure's message is prefixed by its path and a colon. exitCode keeps the
                // last failing code, which is 1 for every failing file here.
                err += c.Files[i] + ": " + one.Err;
                exitCode = one.ExitCode;
            }
        }
        std::vector<std::string> arguments = c.Options;
        arguments.insert(arguments.end(), c.Files.begin(), c.Files.end());
        // The single run with all files must reproduce the assembled streams and exit code
        // exactly.
        const TRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, exitCode) << c.Name;
        EXPECT_EQ(run.Out, out) << c.Name;
        EXPECT_EQ(run.Err, err) << c.Name;
    }
}

} // namespace
