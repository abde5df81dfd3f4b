/*
 * Turns an amino-acid result into the texts of its table. Titles are looked up by the enum's
 * value. The share of metabolizable protein and the lysine–methionine ratio are optionals, left
 * empty when their divisor is not above zero. Row cells are formatted with the caller's decimal
 * separator.
 */
#include "model/AminoAcidTable.h"

#include "platform/number_text.h"

namespace {

// These are in the order of TAminoAcid, so the enum's value indexes its title; AminoAcidTitle does
// no range check.
constexpr std::array<std::string_view, AminoAcidCount> Titles{
    "Histidina",    "Isoleucina", "Leucina",    "Lisina", "Metionina",
    "Fenilalanina", "Treonina",   "Triptófano", "Valina"};

} // namespace

std::string_view AminoAcidTitle(TAminoAcid aminoAcid) {
    return Titles[aminoAcid];
}

std::optional<double> ShareOfProtein(const TAminoAcidsNASEM& amino, TAminoAcid aminoAcid) {
    // Written as !(x > 0) so that a NaN is refused as well as zero and negatives.
    if (!(amino.MetabolizableProtein > 0))
        return std::nullopt;
    // For example, a lysine total of 150 g/day over 2000 g/day of protein gives 7.5.
    return amino.AminoAcids[aminoAcid].Total / amino.MetabolizableProtein * 100;
}

std::optional<double> LysineMethionineRatio(const TAminoAcidsNASEM& amino) {
    const double methionine = amino.AminoAcids[aaMethionine].Total;
    if (!(methionine > 0))
        return std::nullopt;
    return amino.AminoAcids[aaLysine].Total / methionine;
}

std::array<std::string, AminoAcidColumnCount>
AminoAcidRowTexts(const TAminoAcidsNASEM& amino, TAminoAcid aminoAcid, char decimalSeparator) {
    const TNASEMRequirement& requirement = amino.AminoAcids[aminoAcid];
    const auto grams = [&](double value) { return FormatFixed(value, 1, decimalSeparator); };
    const std::optional<double> share = ShareOfProtein(amino, aminoAcid);
    // The cells follow TAminoAcidColumn's order; a missing share is an empty last cell, so the row
    // always has seven cells.
    return {std::string(AminoAcidTitle(aminoAcid)),
            grams(requirement.Parts[npMaintenance]),
            grams(requirement.Parts[npLactation]),
            grams(requirement.Parts[npGestation]),
            grams(requirement.Parts[npGrowth]),
            grams(requirement.Total),
            share ? FormatFixed(*share, 2, decimalSeparator) : std::string()};
}

std::string LysineMethionineText(const TAminoAcidsNASEM& amino, char decimalSeparator) {
    const std::optional<double> ratio = LysineMethionineRatio(amino);
    // For example, a ratio of 3.1 with ',' gives "3,10 : 1".
    return ratio ? FormatFixed(*ratio, 2, decimalSeparator) + " : 1" : std::string();
}
