#pragma once

#include <array>
#include <cstddef>
#include <optional>

class TVeskDairy;

// The six daily requirements of the NASEM 2021 equations, in the order tables list them: net
// energy of lactation (Mcal/day), metabolizable protein and absorbed calcium, phosphorus,
// magnesium and potassium (g/day).
enum TNASEMNutrient : std::size_t {
    nnEnergy,
    nnProtein,
    nnCalcium,
    nnPhosphorus,
    nnMagnesium,
    nnPotassium,
    NASEMNutrientCount
};

// The parts of a requirement, in the order tables list them.
enum TNASEMPart : std::size_t { npMaintenance, npLactation, npGestation, npGrowth, NASEMPartCount };

// One requirement split into its parts, and their sum. A part may be negative: the uterus that
// shrinks after calving and the body reserves that a cow loses are credits.
struct TNASEMRequirement {
    std::array<double, NASEMPartCount> Parts{};
    double Total = 0;
};

// Sets Total to the sum of the parts, added in their order.
inline void SumParts(TNASEMRequirement& requirement) {
    requirement.Total = 0;
    for (const double part : requirement.Parts)
        requirement.Total += part;
}

using TRequirementsNASEM = std::array<TNASEMRequirement, NASEMNutrientCount>;

// The flows of true protein (g/day) that the metabolizable protein meets, as the essential amino
// acids are reckoned from them.
struct TNASEMProteinFlows {
    double Scurf = 0;
    double MetabolicFecal = 0;
    double Milk = 0;
    // Deposited in the gravid uterus's gain; negative while the uterus shrinks after calving.
    double Gestation = 0;
    // Body protein lost in the urine, and the 3-methylhistidine (g) lost beside it.
    double UrinaryEndogenous = 0;
    double MethylHistidine = 0;
    // The growth part of the metabolizable protein itself, a heifer's minimum included.
    double GrowthMP = 0;
};

// The requirements and the protein flows of one animal, from one calculation.
struct TNASEMEstimate {
    TRequirementsNASEM Requirements;
    TNASEMProteinFlows Protein;
};

// The NASEM 2021 requirements of the animal of model's inputs: weight Peso, mature weight
// PesoAdulto, the offered intake Consumo as dry-matter intake, FDNRacion as the ration's NDF;
// a lactating cow's milk (Leche, Grasa, Proteina as true protein, lactose 4.85 %) and days in
// milk; days pregnant DiasGestacion for a lactating cow or a heifer, 280 − Freshenning for a dry
// cow; frame gain GDP for cows and ADG for heifers; reserve gain GananciaReservas for cows.
// Ambient temperature does not enter. A heifer's protein is at least her minimum for the
// metabolizable energy of her energy requirement, the difference going to growth. None for a
// state beyond the heifer, for a weight or mature weight of 0 or less, and where a result is not
// a finite number. The model is not changed.
std::optional<TRequirementsNASEM> EstimateRequirementsNASEM(const TVeskDairy& model);
// The same with dryMatterIntake in place of the offered intake, for a day that has no offered
// intake of its own.
std::optional<TRequirementsNASEM> EstimateRequirementsNASEM(const TVeskDairy& model,
                                                            double dryMatterIntake);

// An amount of a requirement in each kg of an intake of dry matter: Mcal/kg of energy, % of the
// others (g/kg ÷ 10).
double ConcentrationInDryMatter(TNASEMNutrient nutrient, double amount, double intake);

// The same requirements with the protein flows behind them; none where they have none.
std::optional<TNASEMEstimate> EstimateNASEM(const TVeskDairy& model);
