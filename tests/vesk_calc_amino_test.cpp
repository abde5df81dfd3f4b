/*
 * Checks vesk-calc --amino-acids against the model itself. Each case builds the animal the program
 * must have calculated, runs the program on the same file and options, and compares every output
 * line with lines built from the same table functions. A few lines are also pinned to literal
 * text, so a change inside the model shows too. Other tests cover states and inputs outside the
 * equations, an unreadable file, argument combinations rejected with the usage text, and the help
 * text.
 */
#include "model/AminoAcidTable.h"
#include "model/AnimalInputs.h"
#include "model/UVesk.h"

#include "vesk_calc_animal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using VeskCalcAmino = VeskCalcAnimalTest;

// The header and the rows the model gives, cell by cell, joined by separator.
std::vector<std::string> ModelLines(const TVeskDairy& model, char separator, char decimal) {
    // Adds separator only once the line holds text, so the first cell gets no leading separator.
    const auto join = [&](const auto& cells) {
        std::string line;
        for (const auto& cell : cells)
            line += (line.empty() ? "" : std::string(1, separator)) + std::string(cell);
        return line;
    };
    std::vector<std::string> lines = {join(AminoAcidColumnTitles)};
    // The optional is dereferenced unchecked, so only animals whose NASEM estimate exists may
    // reach this; failing animals are checked through the program in NoTableWithoutItsEquations.
    const TAminoAcidsNASEM amino = *EstimateAminoAcidsNASEM(model);
    // Row i comes from TAminoAcid(i) after the header at index 0, so Known index 4 is the row of
    // TAminoAcid(3), which the cases expect to read Lisina.
    for (std::size_t i = 0; i < AminoAcidCount; ++i)
        lines.push_back(join(AminoAcidRowTexts(amino, TAminoAcid(i), decimal)));
    return lines;
}

struct TAminoCase {
    const char* Name;
    // The model file's data; none for the default animal.
    std::optional<std::string> Data;
    std::vector<std::string> Options;
    char DecimalSeparator;
    // Lines of the output, counted from the header, that must read as given.
    std::vector<std::pair<std::size_t, std::string>> Known;
};

void PrintTo(const TAminoCase& c, std::ostream* os) {
    *os << c.Name;
}

class VeskCalcAminoCases : public VeskCalcAmino, public testing::WithParamInterface<TAminoCase> {};

TEST_P(VeskCalcAminoCases, PrintsTheTableOfTheAnimal) {
    const TAminoCase& c = GetParam();
    std::vector<std::string> arguments = {"--amino-acids"};
    // AnimalOfRun appends the options and the model file to arguments, so Run must take arguments
    // only after this call.
    const TVeskDairy model = AnimalOfRun(c.Data, c.Options, c.DecimalSeparator, arguments);

    const TRun run = Run(arguments);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    // A comma decimal gets semicolons between cells and any other decimal gets commas, so a cell
    // never holds the column separator: DryCowWithCommas expects "21,3;0,0".
    const char separator = c.DecimalSeparator == ',' ? ';' : ',';
    EXPECT_EQ(lines, ModelLines(model, separator, c.DecimalSeparator));
    // at() throws when the output has fewer lines than a pinned index. In FreshCow the check
    // values rounded to one decimal give the pinned row: 29.810 becomes 29.8, 165.375 becomes
    // 165.4, −3.552 becomes −3.6 and 0.775 becomes 0.8.
    for (const auto& [index, text] : c.Known)
        EXPECT_EQ(lines.at(index), text) << index;
}

INSTANTIATE_TEST_SUITE_P(
    Animals, VeskCalcAminoCases,
    testing::Values(
        // The default animal after the window's inputs: day 52 of lactation, open.
        TAminoCase{"DefaultLactatingCow",
                   std::nullopt,
                   {"--decimal-separator", "."},
                   '.',
                   {{0, "Aminoácido,Mantenimiento,Lactación,Gestación,Crecimiento,Total,% de la "
                        "PM"}}},
        // The check animals, as they are: lysine 29.810, 165.375, −3.552, 0.775, total 192.409.
        TAminoCase{"FreshCow",
                   "Tipo=0\r\nPeso=700\r\nPesoAdulto=700\r\nDIM=15\r\nLeche=45\r\nGrasa=4\r\n"
                   "Proteina=3\r\nDiasGestacion=0\r\nConsumo=22\r\nFDNRacion=26.01\r\nGDP=0.08\r\n"
                   "GananciaReservas=0\r\n",
                   {"--raw", "--decimal-separator", "."},
                   '.',
                   {{4, "Lisina,29.8,165.4,-3.6,0.8,192.4,7.55"}}},
        TAminoCase{"DryCowWithCommas",
                   "Tipo=1\r\nPeso=750\r\nPesoAdulto=750\r\nFreshenning=10\r\nConsumo=13\r\n"
                   "FDNRacion=40\r\nGDP=0\r\nGananciaReservas=0\r\n",
                   {"--raw", "--decimal-separator", ","},
                   ',',
                   {{0, "Aminoácido;Mantenimiento;Lactación;Gestación;Crecimiento;Total;% de la "
                        "PM"},
                    {4, "Lisina;21,3;0,0;32,2;0,0;53,5;5,94"}}},
        TAminoCase{"PregnantHeifer",
                   "Tipo=2\r\nPeso=450\r\nPesoAdulto=700\r\nADG=0.8\r\nDiasGestacion=150\r\n"
                   "Consumo=9\r\nFDNRacion=40\r\n",
                   {"--decimal-separator", "."},
                   '.',
                   {{4, "Lisina,14.4,0.0,2.6,32.3,49.4,5.93"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(VeskCalcAmino, NoTableWithoutItsEquations) {
    const struct {
        const char* Data;
        const char* Message;
    } cases[] = {
        {"Tipo=3\r\n", "El estado productivo 3 no tiene requerimientos NASEM 2021.\n"},
        {"Tipo=2\r\nPesoAdulto=0\r\n", "Fuera del dominio de la ecuación NASEM.\n"},
    };
    for (const auto& c : cases) {
        // --raw keeps Tipo=3 and PesoAdulto=0 as written; the window's rules could change them
        // (the curve tests show a mature weight of 0 clamped to 300). Either way the run ends with
        // 1 and writes nothing to standard output.
        const TRun run = Run({"--amino-acids", "--raw", ModelFile("otro.VM2", c.Data)});
        EXPECT_EQ(run.ExitCode, 1) << c.Data;
        EXPECT_EQ(run.Out, "") << c.Data;
        EXPECT_EQ(run.Err, c.Message) << c.Data;
    }
}

TEST_F(VeskCalcAmino, UnreadableFileIsAnError) {
    // Nothing creates this name in the test's own folder, so reading it fails and the message must
    // quote the full path.
    const std::string missing = FFolder.Path() + "/falta.VM2";
    const TRun run = Run({"--amino-acids", missing});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "No se puede leer el archivo de modelo " + missing + ".\n");
}

// With a herd it adds the herd's columns; with anything else but a model file it is no command.
TEST_F(VeskCalcAmino, TakesOneAnimalAndNothingElse) {
    const std::string file = ModelFile("vaca.VM2", "Tipo=0\r\n");
    // Each combination must end with 2 and the usage text, whatever the order of the options; the
    // failure message shows only the first two arguments, which tell the cases apart.
    const std::vector<std::vector<std::string>> cases = {
        {"--amino-acids", file, file},        {"--amino-acids", "--nasem"},
        {"--nasem", "--amino-acids", file},   {"--amino-acids", "--curve"},
        {"--curve", "--amino-acids"},         {"--amino-acids", "--herd-template"},
        {"--amino-acids", "--xlsx", "x.xlsx"}};
    for (const auto& arguments : cases) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments[0] << " " << arguments[1];
        EXPECT_EQ(run.Out, "") << arguments[0] << " " << arguments[1];
        EXPECT_TRUE(run.Err.starts_with("Uso: vesk-calc")) << arguments[0] << " " << arguments[1];
    }
}

TEST_F(VeskCalcAmino, HelpNamesIt) {
    const TRun run = Run({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    // The synopsis is matched as one whole line, newline included.
    EXPECT_NE(run.Out.find("vesk-calc --amino-acids [--raw] [--decimal-separator C] [ARCHIVO]\n"),
              std::string::npos);
}

} // namespace
