#pragma once

#include "model/RequirementsNASEM.h"

#include <array>
#include <cstddef>
#include <optional>

class TVeskDairy;

// The essential amino acids of the NASEM 2021 requirements, in the order tables list them.
enum TAminoAcid : std::size_t {
    aaHistidine,
    aaIsoleucine,
    aaLeucine,
    aaLysine,
    aaMethionine,
    aaPhenylalanine,
    aaThreonine,
    aaTryptophan,
    aaValine,
    AminoAcidCount
};

// One amino acid in each protein flow (g/day): the flow times the amino acid's content in that
// protein. The urinary loss of histidine holds the 3-methylhistidine too.
struct TAminoAcidFlows {
    double Scurf = 0;
    double MetabolicFecal = 0;
    double Milk = 0;
    double Gestation = 0;
    double UrinaryEndogenous = 0;
    double Growth = 0;
};

TAminoAcidFlows AminoAcidFlowsOf(TAminoAcid aminoAcid, const TNASEMProteinFlows& protein);

// The absorbed amino acid that meets its flows (g/day): maintenance (scurf + metabolic faecal) ÷
// the amino acid's target efficiency + urinary; lactation milk ÷ that efficiency; gestation the
// uterus's ÷ 0.33, a loss too; growth as it is.
TNASEMRequirement AminoAcidRequirement(TAminoAcid aminoAcid, const TNASEMProteinFlows& protein);

// The nine amino acids of an animal, beside the total metabolizable protein (g/day) they are
// part of.
struct TAminoAcidsNASEM {
    std::array<TNASEMRequirement, AminoAcidCount> AminoAcids{};
    double MetabolizableProtein = 0;
};

TAminoAcidsNASEM AminoAcidsOf(const TNASEMEstimate& estimate);
// The amino acids of model's animal, from the inputs, rules and intake of its metabolizable
// protein; none where EstimateNASEM gives none. The model is not changed.
std::optional<TAminoAcidsNASEM> EstimateAminoAcidsNASEM(const TVeskDairy& model);
