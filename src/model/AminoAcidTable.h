#pragma once

#include "model/AminoAcidsNASEM.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The table of the NASEM 2021 essential amino acids as people and files read it.

// The columns of the table, in order.
enum TAminoAcidColumn : std::size_t {
    acAminoAcid,
    acMaintenance,
    acLactation,
    acGestation,
    acGrowth,
    acTotal,
    acShareOfProtein,
    AminoAcidColumnCount
};

inline constexpr std::array<std::string_view, AminoAcidColumnCount> AminoAcidColumnTitles{
    "Aminoácido", "Mantenimiento", "Lactación", "Gestación", "Crecimiento", "Total", "% de la PM"};

inline constexpr std::string_view LysineMethionineTitle = "Lisina : Metionina";

std::string_view AminoAcidTitle(TAminoAcid aminoAcid);

// The amino acid's total in % of the metabolizable protein's; none where that is not above 0.
std::optional<double> ShareOfProtein(const TAminoAcidsNASEM& amino, TAminoAcid aminoAcid);
// Lysine's total over methionine's; none where methionine's is not above 0.
std::optional<double> LysineMethionineRatio(const TAminoAcidsNASEM& amino);

// The cells of an amino acid's row in the order of the columns: the title, the parts and the
// total in g/day with one decimal, the share of the protein with two; empty where it has none.
std::array<std::string, AminoAcidColumnCount>
AminoAcidRowTexts(const TAminoAcidsNASEM& amino, TAminoAcid aminoAcid, char decimalSeparator);
// The ratio of lysine to methionine as "3,10 : 1", two decimals; empty where it has none.
std::string LysineMethionineText(const TAminoAcidsNASEM& amino, char decimalSeparator);
