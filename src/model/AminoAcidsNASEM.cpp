#include "model/AminoAcidsNASEM.h"

#include "model/NASEMEquations.h"

namespace {

using TContents = std::array<double, AminoAcidCount>;

// The table's g per 100 g as g per g, divided when compiling: done at run time, the divisions
// would take most of the amino acids' time.
constexpr TContents PerGram(TContents contents) {
    for (double& content : contents)
        content /= 100;
    return contents;
}

// g of each amino acid in 100 g of true protein, and the efficiency of each absorbed amino acid at
// its target supply, in the order of TAminoAcid. The body's protein is that of the gravid uterus,
// of growth and of the urinary loss. Arginine has no column: the book sets it no target, as the
// animal makes part of it.
constexpr TContents Milk = PerGram({2.92, 6.18, 10.56, 8.82, 3.03, 5.26, 4.62, 1.65, 6.90});
constexpr TContents Body = PerGram({3.04, 3.69, 8.27, 7.90, 2.37, 4.41, 4.84, 1.05, 5.15});
constexpr TContents Scurf = PerGram({1.75, 2.96, 6.93, 5.64, 1.40, 3.61, 4.01, 0.73, 4.66});
constexpr TContents MetabolicFecal =
    PerGram({3.54, 5.39, 9.19, 7.61, 1.73, 5.28, 7.36, 1.79, 7.01});
constexpr TContents TargetEfficiency{0.75, 0.71, 0.73, 0.72, 0.73, 0.60, 0.64, 0.86, 0.74};

// The work of the public functions, here where AminoAcidsOf's loop can take it in line.
TAminoAcidFlows FlowsOf(TAminoAcid aminoAcid, const TNASEMProteinFlows& protein) {
    TAminoAcidFlows flows;
    flows.Scurf = protein.Scurf * Scurf[aminoAcid];
    flows.MetabolicFecal = protein.MetabolicFecal * MetabolicFecal[aminoAcid];
    flows.Milk = protein.Milk * Milk[aminoAcid];
    flows.Gestation = protein.Gestation * Body[aminoAcid];
    flows.UrinaryEndogenous = protein.UrinaryEndogenous * Body[aminoAcid];
    if (aminoAcid == aaHistidine)
        flows.UrinaryEndogenous += protein.MethylHistidine;
    flows.Growth = protein.GrowthMP * Body[aminoAcid];
    return flows;
}

TNASEMRequirement RequirementOf(TAminoAcid aminoAcid, const TNASEMProteinFlows& protein) {
    const TAminoAcidFlows flows = FlowsOf(aminoAcid, protein);
    const double efficiency = TargetEfficiency[aminoAcid];
    TNASEMRequirement requirement;
    requirement.Parts[npMaintenance] =
        (flows.Scurf + flows.MetabolicFecal) / efficiency + flows.UrinaryEndogenous;
    requirement.Parts[npLactation] = flows.Milk / efficiency;
    // A shrinking uterus's loss is divided too, unlike the metabolizable protein's.
    requirement.Parts[npGestation] = flows.Gestation / NASEM::GestationProteinEfficiency;
    requirement.Parts[npGrowth] = flows.Growth;
    SumParts(requirement);
    return requirement;
}

// Fills amino in place, as the requirements are: copying a table just written stalls.
void Fill(TAminoAcidsNASEM& amino, const TNASEMEstimate& estimate) {
    for (std::size_t i = 0; i < AminoAcidCount; ++i)
        amino.AminoAcids[i] = RequirementOf(TAminoAcid(i), estimate.Protein);
    amino.MetabolizableProtein = estimate.Requirements[nnProtein].Total;
}

} // namespace

TAminoAcidFlows AminoAcidFlowsOf(TAminoAcid aminoAcid, const TNASEMProteinFlows& protein) {
    return FlowsOf(aminoAcid, protein);
}

TNASEMRequirement AminoAcidRequirement(TAminoAcid aminoAcid, const TNASEMProteinFlows& protein) {
    return RequirementOf(aminoAcid, protein);
}

TAminoAcidsNASEM AminoAcidsOf(const TNASEMEstimate& estimate) {
    TAminoAcidsNASEM amino;
    Fill(amino, estimate);
    return amino;
}

std::optional<TAminoAcidsNASEM> EstimateAminoAcidsNASEM(const TVeskDairy& model) {
    const std::optional<TNASEMEstimate> estimate = EstimateNASEM(model);
    std::optional<TAminoAcidsNASEM> amino;
    if (estimate)
        Fill(amino.emplace(), *estimate);
    return amino;
}
