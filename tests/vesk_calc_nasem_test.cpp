/*
 * Checks the built program's --nasem output against a table computed in the test's own process.
 * For each parameterised animal, the model is built from the case's data, options and decimal
 * separator. The program then runs with the arguments that this building left. Its standard output
 * must be a header of column titles plus six rows equal to the in-process rows, and some lines are
 * also pinned to literal text. The other tests cover exit 1 with a message for an animal without
 * equations or an unreadable file, and exit 2 with the usage for arguments that --nasem does not
 * take.
 */
#include "model/AnimalInputs.h"
#include "model/NASEMTable.h"
#include "model/UVesk.h"

#include "vesk_calc_animal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using VeskCalcNasem = VeskCalcAnimalTest;

// The rows the model gives, cell by cell, joined by separator.
std::vector<std::string> ModelLines(const TVeskDairy& model, char separator, char decimal) {
    std::vector<std::string> lines;
    const TNASEMTable table = *NASEMTable(model);
    for (const TNASEMRow& row : table) {
        std::string line;
        for (const std::string& cell : NASEMRowTexts(row, decimal))
            line += (line.empty() ? "" : std::string(1, separator)) + cell;
        lines.push_back(line);
    }
    return lines;
}

// One animal of the parameterised test. Name also becomes the test's name, so it may hold only
// letters, digits or underscores.
struct TNasemCase {
    const char* Name;
    // The model file's data; none for the default animal.
    std::optional<std::string> Data;
    std::vector<std::string> Options;
    char DecimalSeparator;
    // Lines of the output, counted from the header, that must read as given.
    std::vector<std::pair<std::size_t, std::string>> Known;
};

// GoogleTest prints a parameter through PrintTo in its messages, so only the case's name appears
// there instead of all its fields.
void PrintTo(const TNasemCase& c, std::ostream* os) {
    *os << c.Name;
}

class VeskCalcNasemCases : public VeskCalcNasem, public testing::WithParamInterface<TNasemCase> {};

TEST_P(VeskCalcNasemCases, PrintsTheTableOfTheAnimal) {
    const TNasemCase& c = GetParam();
    std::vector<std::string> arguments = {"--nasem"};
    // arguments is handed to AnimalOfRun before the run, so the program gets whatever it holds
    // afterwards. model is the in-process animal that the rows are compared with.
    const TVeskDairy model = AnimalOfRun(c.Data, c.Options, c.DecimalSeparator, arguments);

    const TRun run = Run(arguments);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    // One header line and six rows; the indices in Known, which go up to 6, rely on this count.
    ASSERT_EQ(lines.size(), 7u);
    // The cell separator follows the decimal one: ',' decimals give ';' between cells, as in
    // "12,87;0,00", and any other decimal gives ','.
    const char separator = c.DecimalSeparator == ',' ? ';' : ',';
    std::string header;
    for (const std::string_view title : NASEMColumnTitles)
        header += (header.empty() ? "" : std::string(1, separator)) + std::string(title);
    EXPECT_EQ(lines[0], header);
    // Rows 1 to 6 must match the in-process table joined the same way, so the program and the
    // model code in the test cannot drift apart.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              ModelLines(model, separator, c.DecimalSeparator));
    // Known adds fixed values on top, which catch a change that the program and the in-process
    // model would share; index labels the failing line.
    for (const auto& [index, text] : c.Known)
        EXPECT_EQ(lines.at(index), text) << index;
}

// In the pinned default lines, the last column is Vesk as a percent of the ration's figure, or of
// the total where the ration's cell is empty: 16.08 / 16.78 ≈ 96 for energy, 54.6 / 49.0 ≈ 111 for
// calcium. The ration's figure is the total over the absorption, 19.6 / 0.40 = 49.0. The dry cow's
// line gives 15,45 / 16,65 ≈ 93.
INSTANTIATE_TEST_SUITE_P(
    Animals, VeskCalcNasemCases,
    testing::Values(
        // The default animal after the window's inputs: day 60 of lactation, open, so its uterus
        // still shrinks; Vesk's own energy is 16.0805 Mcal.
        TNasemCase{"DefaultLactatingCow",
                   std::nullopt,
                   {"--decimal-separator", "."},
                   '.',
                   {{0, "Requerimiento,Unidad,Mantenimiento,Lactación,Gestación,Crecimiento,Total,"
                        "Absorción,En la ración,Concentración,Vesk,Vesk / NASEM"},
                    {1, "Energía neta de lactación,Mcal/día,9.77,7.04,-0.03,0.00,16.78,,,1.6781,"
                        "16.08,96"},
                    {2, "Proteína metabolizable,g/día,323.8,463.8,-4.3,0.0,783.3,,,7.8330,,"},
                    {3, "Calcio absorbido,g/día,9.0,10.6,0.0,0.0,19.6,0.40,49.0,0.4899,54.6,111"},
                    {6, "Potasio absorbido,g/día,115.0,15.0,0.0,0.0,130.0,1.00,130.0,1.3000,"
                        "111.5,86"}}},
        TNasemCase{"DryCowInLateGestationWithCommas",
                   "Tipo=1\r\nPeso=650\r\nFreshenning=30\r\nConsumo=12\r\n",
                   {"--decimal-separator", ","},
                   ',',
                   {{1, "Energía neta de lactación;Mcal/día;12,87;0,00;3,78;0,00;16,65;;;1,3877;"
                        "15,45;93"}}},
        TNasemCase{"PregnantHeiferWithItsRation",
                   "Tipo=2\r\nPeso=420\r\nADG=0.8\r\nDiasGestacion=90\r\nConsumo=10\r\n"
                   "FDNRacion=45.53\r\nAbsorcionCa=0.5\r\n",
                   {"--decimal-separator", "."},
                   '.',
                   {}},
        // Raw, a lactating cow losing reserves beyond the window's limits and a weight above them.
        TNasemCase{"RawCowLosingReserves",
                   "Tipo=0\r\nPeso=745\r\nPesoAdulto=700\r\nLeche=28\r\nDIM=325\r\n"
                   "DiasGestacion=270\r\nGananciaReservas=-2\r\nConsumo=22.364\r\n",
                   {"--raw", "--decimal-separator", "."},
                   '.',
                   {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// With --raw the inputs reach the equations as read. So a state without equations and a zero
// mature weight each end with exit 1, an empty standard output and their own message.
TEST_F(VeskCalcNasem, NoTableWithoutItsEquations) {
    const struct {
        const char* Data;
        const char* Message;
    } cases[] = {
        {"Tipo=3\r\n", "El estado productivo 3 no tiene requerimientos NASEM 2021.\n"},
        {"Tipo=2\r\nPesoAdulto=0\r\n", "Fuera del dominio de la ecuación NASEM.\n"},
    };
    for (const auto& c : cases) {
        const TRun run = Run({"--nasem", "--raw", ModelFile("otro.VM2", c.Data)});
        EXPECT_EQ(run.ExitCode, 1) << c.Data;
        EXPECT_EQ(run.Out, "") << c.Data;
        EXPECT_EQ(run.Err, c.Message) << c.Data;
    }
    // Through the window's inputs both become a heifer with a mature weight.
    EXPECT_EQ(Run({"--nasem", ModelFile("otro.VM2", "Tipo=3\r\nPesoAdulto=0\r\n")}).ExitCode, 0);
}

// A path that cannot be read fails before any output, and the message repeats the path as it was
// given.
TEST_F(VeskCalcNasem, UnreadableFileIsAnError) {
    const std::string missing = FFolder.Path() + "/falta.VM2";
    const TRun run = Run({"--nasem", missing});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "No se puede leer el archivo de modelo " + missing + ".\n");
}

// Each list breaks the --nasem form: two files, --curve on either side, --herd-template, --xlsx,
// or a --decimal-separator lacking its character. Every one exits 2 with the usage and prints
// nothing on standard output.
TEST_F(VeskCalcNasem, TakesOneAnimalAndNothingElse) {
    const std::string file = ModelFile("vaca.VM2", "Tipo=0\r\n");
    const std::vector<std::vector<std::string>> cases = {
        {"--nasem", file, file},         {"--nasem", "--curve"},
        {"--curve", "--nasem", file},    {"--nasem", "--herd-template"},
        {"--nasem", "--xlsx", "x.xlsx"}, {"--nasem", "--decimal-separator"},
    };
    for (const auto& arguments : cases) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments[1];
        EXPECT_EQ(run.Out, "") << arguments[1];
        EXPECT_TRUE(run.Err.starts_with("Uso: vesk-calc")) << arguments[1];
    }
}

TEST_F(VeskCalcNasem, HelpNamesIt) {
    const TRun run = Run({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_NE(run.Out.find("vesk-calc --nasem [--raw] [--decimal-separator C] [ARCHIVO]\n"),
              std::string::npos);
}

} // namespace
