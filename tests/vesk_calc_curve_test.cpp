#include "exchange/ModelFile.h"
#include "model/AnimalInputs.h"
#include "model/InputRules.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "platform/number_text.h"

#include "vesk_calc_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using VeskCalcCurve = VeskCalcRunTest;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines the model gives point by point: the axis value, then each intake with two decimals
// or nothing.
std::vector<std::string> ModelLines(const TVeskDairy& model, char separator, char decimal) {
    std::vector<std::string> lines;
    const TIntakeCurve curve = *IntakeCurve(model);
    for (const TCurvePoint& point : curve.Points) {
        std::string line = std::to_string(static_cast<int>(point.Axis)) + separator;
        if (point.Estimate)
            line += FormatFixed(*point.Estimate, 2, decimal);
        line += separator;
        if (point.NASEM)
            line += FormatFixed(*point.NASEM, 2, decimal);
        lines.push_back(line);
    }
    return lines;
}

struct TCurveCase {
    const char* Name;
    // The model file's data; none for the default animal.
    std::optional<std::string> Data;
    std::vector<std::string> Options;
    char DecimalSeparator;
    const char* Header;
    // Lines of the output, counted from the header, that must read as given.
    std::vector<std::pair<std::size_t, std::string>> Known;
};

void PrintTo(const TCurveCase& c, std::ostream* os) {
    *os << c.Name;
}

class VeskCalcCurveCases : public VeskCalcCurve, public testing::WithParamInterface<TCurveCase> {};

TEST_P(VeskCalcCurveCases, PrintsTheModelPointByPoint) {
    const TCurveCase& c = GetParam();
    std::vector<std::string> arguments = {"--curve"};
    arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
    TVeskDairy model;
    if (c.Data) {
        const std::string file = ModelFile("animal.VM2", *c.Data);
        arguments.push_back(file);
        LoadModel(file, model, c.DecimalSeparator);
    } else {
        SetDefaultAnimal(model);
    }
    const bool raw = std::find(c.Options.begin(), c.Options.end(), "--raw") != c.Options.end();
    if (!raw)
        ApplyInputRules(model);

    const TRun run = Run(arguments);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.Header);
    const char separator = c.DecimalSeparator == ',' ? ';' : ',';
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              ModelLines(model, separator, c.DecimalSeparator));
    for (const auto& [index, text] : c.Known) {
        ASSERT_LT(index, lines.size());
        EXPECT_EQ(lines[index], text) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, VeskCalcCurveCases,
    testing::Values(
        // The default animal: Vesk's estimate fails in the first six days of lactation.
        TCurveCase{"DefaultLactatingCow",
                   std::nullopt,
                   {"--decimal-separator", "."},
                   '.',
                   "Días de lactación,Consumo estimado,Consumo NASEM 2021",
                   {{1, "1,,9.23"}, {6, "6,,10.28"}, {7, "7,7.78,10.46"}, {60, "60,11.15,13.57"}}},
        TCurveCase{"DryCowWithCommas",
                   "Tipo=1\r\nPeso=650\r\nFreshenning=30\r\n",
                   {"--decimal-separator", ","},
                   ',',
                   "Días para el parto;Consumo estimado;Consumo NASEM 2021",
                   {{1, "60;10,59;12,86"},
                    {47, "14;10,59;12,29"},
                    {48, "13;9,32;12,20"},
                    {61, "0;9,32;7,95"}}},
        TCurveCase{"HeiferAtItsDailyGain",
                   "Tipo=2\r\nPeso=350\r\nADG=0.8\r\nPesoAdulto=700\r\n",
                   {"--decimal-separator", "."},
                   '.',
                   "Peso vivo (kg),Consumo estimado,Consumo NASEM 2021",
                   {{26, "350,8.01,8.27"}, {61, "700,13.84,12.10"}}},
        // Through the window's inputs the mature weight of 0 is clamped to 300; raw, it lies
        // outside the heifer's equation and leaves every NASEM cell empty.
        TCurveCase{"HeiferMatureWeightClamped",
                   "Tipo=2\r\nPeso=350\r\nADG=0.8\r\nPesoAdulto=0\r\n",
                   {"--decimal-separator", "."},
                   '.',
                   "Peso vivo (kg),Consumo estimado,Consumo NASEM 2021",
                   {}},
        TCurveCase{"HeiferRawOutsideTheDomain",
                   "Tipo=2\r\nPeso=350\r\nADG=0.8\r\nPesoAdulto=0\r\n",
                   {"--raw", "--decimal-separator", "."},
                   '.',
                   "Peso vivo (kg),Consumo estimado,Consumo NASEM 2021",
                   {{1, "100,3.22,"}, {61, "700,13.84,"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(VeskCalcCurve, StateWithoutFormulasHasNoChart) {
    const TRun run = Run({"--curve", "--raw", ModelFile("otro.VM2", "Tipo=3\r\n")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "El estado productivo 3 no tiene gráfico.\n");
}

TEST_F(VeskCalcCurve, UnreadableFileIsAnError) {
    const std::string missing = FFolder.Path() + "/falta.VM2";
    const TRun run = Run({"--curve", missing});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "No se puede leer el archivo de modelo " + missing + ".\n");
}

TEST_F(VeskCalcCurve, TakesOneAnimalAndNoHerd) {
    const std::string file = ModelFile("vaca.VM2", "Tipo=0\r\n");
    const std::vector<std::vector<std::string>> cases = {
        {"--curve", file, file},
        {"--curve", "--herd", file},
        {"--curve", "--herd-template"},
        {"--curve", "--xlsx", "x.xlsx"},
    };
    for (const auto& arguments : cases) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments[1];
        EXPECT_EQ(run.Out, "") << arguments[1];
        EXPECT_TRUE(run.Err.starts_with("Uso: vesk-calc")) << arguments[1];
    }
}

} // namespace
