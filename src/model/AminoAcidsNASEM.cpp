#include "model/AminoAcidsNASEM.h"

#include "model/NASEMEquations.h"

namespace {

using TContents = std::array<double, AminoAcidCount>;

// g of each amino acid in 100 g of true protein, and the efficiency of each absorbed amino acid at
// its target supply, in the order of TAminoAcid. The body's protein is that of the gravid uterus,
// of growth and of the urinary loss.
constexpr TContents Milk{2.92, 6.18, 10.56, 8.82, 3.03, 5.26, 4.62, 1.65, 6.90};
constexpr TContents Body{3.04, 3.69, 8.27, 7.90, 2.37, 4.41, 4.84, 1.05, 5.15};
constexpr TContents Scurf{1.75, 2.96, 6.93, 5.64, 1.40, 3.61, 4.01, 0.73, 4.66};
constexpr TContents MetabolicFecal{3.54, 5.39, 9.19, 7.61, 1.73, 5.28, 7.36, 1.79, 7.01};
constexpr TContents TargetEfficiency{0.75, 0.71, 0.73, 0.72, 0.73, 0.60, 0.64, 0.86, 0.74};

double AminoAcidIn(double protein, double content) {
    return protein * content / 100;
}

} // namespace

TAminoAcidFlows AminoAcidFlowsOf(TAminoAcid aminoAcid, const TNASEMProteinFlows& protein) {
    TAminoAcidFlows flows;
    flows.Scurf = AminoAcidIn(protein.Scurf, Scurf[aminoAcid]);
    flows.MetabolicFecal = AminoAcidIn(protein.MetabolicFecal, MetabolicFecal[aminoAcid]);
    flows.Milk = AminoAcidIn(protein.Milk, Milk[aminoAcid]);
    flows.Gestation = AminoAcidIn(protein.Gestation, Body[aminoAcid]);
    flows.UrinaryEndogenous = AminoAcidIn(protein.UrinaryEndogenous, Body[aminoAcid]);
    if (aminoAcid == aaHistidine)
        flows.UrinaryEndogenous += protein.MethylHistidine;
    flows.Growth = AminoAcidIn(protein.GrowthMP, Body[aminoAcid]);
    return flows;
}

TNASEMRequirement AminoAcidRequirement(TAminoAcid aminoAcid, const TNASEMProteinFlows& protein) {
    const TAminoAcidFlows flows = AminoAcidFlowsOf(aminoAcid, protein);
    const double efficiency = TargetEfficiency[aminoAcid];
    TNASEMRequirement requirement;
    requirement.Parts[npMaintenance] =
        (flows.Scurf + flows.MetabolicFecal) / efficiency + flows.UrinaryEndogenous;
    requirement.Parts[npLactation] = flows.Milk / efficiency;
    requirement.Parts[npGestation] = NASEM::GestationAA(flows.Gestation);
    requirement.Parts[npGrowth] = flows.Growth;
    SumParts(requirement);
    return requirement;
}

TAminoAcidsNASEM AminoAcidsOf(const TNASEMEstimate& estimate) {
    TAminoAcidsNASEM amino;
    for (std::size_t i = 0; i < AminoAcidCount; ++i)
        amino.AminoAcids[i] = AminoAcidRequirement(TAminoAcid(i), estimate.Protein);
    amino.MetabolizableProtein = estimate.Requirements[nnProtein].Total;
    return amino;
}

std::optional<TAminoAcidsNASEM> EstimateAminoAcidsNASEM(const TVeskDairy& model) {
    const std::optional<TNASEMEstimate> estimate = EstimateNASEM(model);
    if (!estimate)
        return std::nullopt;
    return AminoAcidsOf(*estimate);
}
