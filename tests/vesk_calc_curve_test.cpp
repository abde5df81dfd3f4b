/*
 * Checks vesk-calc --curve by rebuilding every line after the header from the same IntakeCurve the
 * program uses and comparing the whole output. A literal header and a few literal lines for each
 * case pin the numbers themselves. The headers show the axis: days of lactation for a lactating
 * cow, days to calving for a dry cow, live weight for a heifer. Other tests cover a state without
 * a chart, an unreadable file, and argument combinations that are rejected with the usage text.
 */
#include "model/AnimalInputs.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "platform/number_text.h"

#include "vesk_calc_animal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using VeskCalcCurve = VeskCalcAnimalTest;

// The lines the model gives point by point: the axis value, a lactating cow's milk, both intakes
// and a cow's energy and protein densities, each with its decimals or nothing.
std::vector<std::string> ModelLines(const TVeskDairy& model, char separator, char decimal) {
    std::vector<std::string> lines;
    // The optional is dereferenced unchecked, so only states with a curve may reach this; Tipo=3
    // is checked through the program in StateWithoutFormulasHasNoChart.
    const TIntakeCurve curve = *IntakeCurve(model);
    // The separator is written even when value is empty, so every line keeps its column count and
    // a missing value shows as two separators in a row: "1,4.74,,8.47,…" on day 1, where Vesk's
    // estimate fails.
    const auto cell = [&](std::string& line, std::optional<double> value, int decimals) {
        line += separator;
        if (value)
            line += FormatFixed(*value, decimals, decimal);
    };
    for (const TCurvePoint& point : curve.Points) {
        // The axis is truncated to an integer, not rounded.
        std::string line = std::to_string(static_cast<int>(point.Axis));
        // Only a lactating cow has the milk column, and a heifer lacks energy and protein, which
        // matches the three-column heifer header.
        if (model.Tipo == tpProduccion)
            cell(line, point.Milk, 2);
        // Estimate is rebuilt as an optional<double> so that both branches of the conditional have
        // one type for cell.
        cell(line, point.Estimate ? std::optional<double>(*point.Estimate) : std::nullopt, 2);
        cell(line, point.NASEM, 2);
        if (model.Tipo != tpVaquilla) {
            cell(line, point.Energy, 3);
            cell(line, point.Protein, 2);
        }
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
    const TVeskDairy model = AnimalOfRun(c.Data, c.Options, c.DecimalSeparator, arguments);

    const TRun run = Run(arguments);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    // Stops here when there is no output, so lines[0] and lines.begin() + 1 stay in range.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.Header);
    const char separator = c.DecimalSeparator == ',' ? ';' : ',';
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              ModelLines(model, separator, c.DecimalSeparator));
    for (const auto& [index, text] : c.Known) {
        // Stops the case before lines[index] could read past the end of a short output.
        ASSERT_LT(index, lines.size());
        EXPECT_EQ(lines[index], text) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, VeskCalcCurveCases,
    testing::Values(
        // The default animal: Vesk's estimate fails in the first six days of lactation; on her
        // own day 60 she gives her 10 kg and has the intakes of the window.
        TCurveCase{"DefaultLactatingCow",
                   std::nullopt,
                   {"--decimal-separator", "."},
                   '.',
                   "Días de lactación,Leche,Consumo estimado,Consumo NASEM 2021,ENL NASEM 2021 "
                   "(Mcal/kg MS),PM NASEM 2021 (% MS)",
                   {{1, "1,4.74,,8.47,1.408,4.03"},
                    {6, "6,7.09,,9.82,1.457,5.92"},
                    {7, "7,7.32,7.22,10.03,1.451,6.06"},
                    {60, "60,10.00,11.15,13.57,1.237,6.21"},
                    {305, "305,6.00,10.37,12.91,1.084,5.04"}}},
        // Past day 305 the axis runs to her own day; pregnant 150 days now, she calves on day 530.
        TCurveCase{
            "LateLactationCow",
            "DIM=400\r\nLeche=20\r\nLactacion=0\r\nDiasGestacion=150\r\n",
            {"--decimal-separator", "."},
            '.',
            "Días de lactación,Leche,Consumo estimado,Consumo NASEM 2021,ENL NASEM 2021 "
            "(Mcal/kg MS),PM NASEM 2021 (% MS)",
            {{250, "250,25.74,16.51,17.06,1.635,9.58"}, {400, "400,20.00,14.73,15.83,1.539,8.74"}}},
        TCurveCase{"DryCowWithCommas",
                   "Tipo=1\r\nPeso=650\r\nFreshenning=30\r\n",
                   {"--decimal-separator", ","},
                   ',',
                   "Días para el parto;Consumo estimado;Consumo NASEM 2021;ENL NASEM 2021 (Mcal/kg "
                   "MS);PM NASEM 2021 (% MS)",
                   {{1, "60;10,59;12,86;1,170;4,63"},
                    {47, "14;10,59;12,29;1,452;6,40"},
                    {48, "13;9,32;12,20;1,470;6,48"},
                    {61, "0;9,32;7,95;2,406;10,14"}}},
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
    // --raw keeps Tipo=3 as written, and the message differs from the one --amino-acids gives for
    // the same state.
    const TRun run = Run({"--curve", "--raw", ModelFile("otro.VM2", "Tipo=3\r\n")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "El estado productivo 3 no tiene gráfico.\n");
}

TEST_F(VeskCalcCurve, UnreadableFileIsAnError) {
    // Nothing creates this name in the test's own folder, so reading it fails and the message
    // quotes the full path.
    const std::string missing = FFolder.Path() + "/falta.VM2";
    const TRun run = Run({"--curve", missing});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "No se puede leer el archivo de modelo " + missing + ".\n");
}

TEST_F(VeskCalcCurve, TakesOneAnimalAndNoHerd) {
    const std::string file = ModelFile("vaca.VM2", "Tipo=0\r\n");
    // Each combination must end with 2 and the usage text: two model files, a herd or its
    // template, or a workbook output.
    const std::vector<std::vector<std::string>> cases = {
        {"--curve", file, file},
        {"--curve", "--herd", file},
        {"--curve", "--herd-template"},
        {"--curve", "--xlsx", "x.xlsx"},
    };
    for (const auto& arguments : cases) {
        const TRun run = Run(arguments);
        // Only arguments[1] is shown, since it alone differs between the cases.
        EXPECT_EQ(run.ExitCode, 2) << arguments[1];
        EXPECT_EQ(run.Out, "") << arguments[1];
        EXPECT_TRUE(run.Err.starts_with("Uso: vesk-calc")) << arguments[1];
    }
}

} // namespace
