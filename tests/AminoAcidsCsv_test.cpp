/*
 * Checks the amino-acid table writers: each format writes one fixed table, and the text must end
 * in a line end, split into the title line plus one line per amino acid, and begin with the
 * expected lines.
 */
#include "exchange/AminoAcidsCsv.h"

#include "model/AminoAcidTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Every amino acid at 1.25 g in each part, lysine 30 g of maintenance and a credit, beside 1000 g
// of metabolizable protein.
TAminoAcidsNASEM Table() {
    TAminoAcidsNASEM amino;
    amino.MetabolizableProtein = 1000;
    // 1.25 written with one decimal shows as 1,3, and 5 g of 1000 g of protein as 0,50 %; lysine's
    // 148 g gives 14,80.
    for (TNASEMRequirement& requirement : amino.AminoAcids)
        requirement = {{1.25, 1.25, 1.25, 1.25}, 5};
    amino.AminoAcids[aaLysine] = {{30, 120, -2.5, 0.5}, 148};
    return amino;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct TFormat {
    std::string (*Write)(const TAminoAcidsNASEM&, char);
    char DecimalSeparator;
    std::vector<std::string> Expected;
};

// The titles, then the nine amino acids in order; the separator follows the decimal separator, a
// cell that holds it is quoted.
TEST(AminoAcidsCsv, WritesTheTitlesAndTheNineRows) {
    // With a quote as the decimal separator every number holds a quote, so its cell is quoted with
    // the quote doubled, and the columns are split by commas.
    const TFormat formats[] = {
        {AminoAcidsCsv,
         ',',
         {"Aminoácido;Mantenimiento;Lactación;Gestación;Crecimiento;Total;% de la PM",
          "Histidina;1,3;1,3;1,3;1,3;5,0;0,50", "Isoleucina;1,3;1,3;1,3;1,3;5,0;0,50",
          "Leucina;1,3;1,3;1,3;1,3;5,0;0,50", "Lisina;30,0;120,0;-2,5;0,5;148,0;14,80",
          "Metionina;1,3;1,3;1,3;1,3;5,0;0,50", "Fenilalanina;1,3;1,3;1,3;1,3;5,0;0,50",
          "Treonina;1,3;1,3;1,3;1,3;5,0;0,50", "Triptófano;1,3;1,3;1,3;1,3;5,0;0,50",
          "Valina;1,3;1,3;1,3;1,3;5,0;0,50"}},
        {AminoAcidsCsv,
         '"',
         {"Aminoácido,Mantenimiento,Lactación,Gestación,Crecimiento,Total,% de la PM",
          "Histidina,\"1\"\"3\",\"1\"\"3\",\"1\"\"3\",\"1\"\"3\",\"5\"\"0\",\"0\"\"50\""}},
        {AminoAcidsTabText,
         '.',
         {"Aminoácido\tMantenimiento\tLactación\tGestación\tCrecimiento\tTotal\t% de la PM",
          "Histidina\t1.3\t1.3\t1.3\t1.3\t5.0\t0.50"}},
    };
    for (const TFormat& format : formats) {
        const std::string text = format.Write(Table(), format.DecimalSeparator);
        EXPECT_TRUE(text.ends_with('\n'));
        const std::vector<std::string> lines = Lines(text);
        // The decimal separator is streamed with a failure to tell the formats apart.
        ASSERT_EQ(lines.size(), 1 + AminoAcidCount) << format.DecimalSeparator;
        // Only the listed lines are compared: all ten for the first format, just the title and
        // histidine for the others.
        for (std::size_t i = 0; i < format.Expected.size(); ++i)
            EXPECT_EQ(lines[i], format.Expected[i]) << format.DecimalSeparator;
    }
}

} // namespace
