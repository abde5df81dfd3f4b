/*
 * Turns one animal's model inputs into the NASEM 2021 daily requirements for energy, metabolizable
 * protein and four minerals, each split into maintenance, lactation, gestation and growth.
 * Estimate checks the state and weights, AnimalOf copies the inputs, and EstimateOf computes the
 * result. EstimateOf works out gestation first, then energy, then protein, then minerals. Protein
 * must follow energy because a heifer's protein minimum needs the summed metabolizable energy. The
 * public entry points put the result in an optional, which is left empty when the state or weights
 * are out of range or any total is not finite.
 */
#include "model/RequirementsNASEM.h"

#include "model/NASEMEquations.h"
#include "model/UVesk.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The animal as the equations see it.
struct TAnimal {
    bool Heifer;
    double Weight;
    double MatureWeight;
    double Intake;
    double Ndf;
    double Milk;
    double Fat;
    double TrueProtein;
    int DaysInMilk;
    int DaysPregnant;
    double FrameGain;
    double ReserveGain;
};

// Lactation inputs stay zero unless the cow is lactating, so a dry cow or heifer gets zero milk
// terms. Intake is not set here; Estimate sets it.
TAnimal AnimalOf(const TVeskDairy& model) {
    const bool lactating = model.Tipo == tpProduccion;
    const bool heifer = model.Tipo == tpVaquilla;
    TAnimal animal{};
    animal.Heifer = heifer;
    animal.Weight = model.Peso;
    animal.MatureWeight = model.PesoAdulto;
    animal.Ndf = model.FDNRacion;
    if (lactating) {
        animal.Milk = model.Leche;
        animal.Fat = model.Grasa;
        animal.TrueProtein = model.Proteina;
        animal.DaysInMilk = model.DIM;
    }
    // A dry cow's days pregnant count back from calving. With a length of 280, Freshenning 60
    // gives 220. Freshenning 300 gives −20, which the clamp raises to 0.
    const long long pregnant =
        model.Tipo == tpSeca ? NASEM::GestationLength - static_cast<long long>(model.Freshenning)
                             : model.DiasGestacion;
    animal.DaysPregnant =
        static_cast<int>(std::clamp<long long>(pregnant, 0, NASEM::GestationLength));
    // A heifer's frame gain comes from ADG, and she has no reserve gain. A cow uses GDP and
    // GananciaReservas.
    animal.FrameGain = heifer ? model.ADG : model.GDP;
    animal.ReserveGain = heifer ? 0 : model.GananciaReservas;
    return animal;
}

// The gravid uterus's weight and its daily gain.
struct TGestation {
    double GravidUterus;
    double Gain;
};

// The calf's birth weight sets the uterus and gravid-uterus weights at calving. The weights for
// the day follow from DaysPregnant and DaysInMilk, and the gravid uterus's gain builds on the
// uterus's own gain.
TGestation GestationOf(const TAnimal& a) {
    const bool parous = !a.Heifer;
    const double calf = NASEM::CalfBirthWeight(a.MatureWeight, parous);
    const double uterus =
        NASEM::UterusWeight(parous, a.DaysPregnant, a.DaysInMilk, NASEM::UterusAtCalving(calf));
    const double gravid =
        NASEM::GravidUterusWeight(a.DaysPregnant, uterus, NASEM::GravidUterusAtCalving(calf));
    const double uterusGain = NASEM::UterusGain(a.DaysPregnant, a.DaysInMilk, uterus);
    return {gravid, NASEM::GravidUterusGain(a.DaysPregnant, a.DaysInMilk, gravid, uterusGain)};
}

// The metabolizable energy of each part; energy's parts are their net energy of lactation.
std::array<double, NASEMPartCount> EnergyOf(const TAnimal& a, const TGestation& gestation,
                                            double emptyFrameGain) {
    // Frame energy uses fat and protein per kg of empty-body gain. Reserve energy applies the same
    // protein fraction to the reserve gain itself.
    const double frameNE = NASEM::RetainedEnergy(
        NASEM::FrameFatPerGain(a.Weight, a.MatureWeight) * emptyFrameGain,
        NASEM::FrameProteinPerGain(a.Weight, a.MatureWeight) * emptyFrameGain);
    const double reserveNE =
        NASEM::RetainedEnergy(NASEM::ReserveFat(a.ReserveGain),
                              NASEM::FrameProteinPerGain(a.Weight, a.MatureWeight) * a.ReserveGain);
    std::array<double, NASEMPartCount> me{};
    me[npMaintenance] = NASEM::MaintenanceNE(a.Weight) / NASEM::MaintenanceEfficiency(a.Heifer);
    me[npLactation] = NASEM::LactationME(
        a.Milk * NASEM::MilkEnergy(a.Fat, a.TrueProtein, NASEM::MilkLactosePercent));
    me[npGestation] = NASEM::GestationME(NASEM::GestationRetainedEnergy(gestation.Gain));
    // The reserve efficiency depends on milk and reserve gain, so a negative reserve gain can give
    // a credit here.
    me[npGrowth] =
        NASEM::FrameME(frameNE) + reserveNE / NASEM::ReserveEfficiency(a.Milk, a.ReserveGain);
    return me;
}

// The metabolizable protein, and the flows of true protein it meets in flows.
TNASEMRequirement ProteinOf(const TAnimal& a, const TGestation& gestation, double emptyFrameGain,
                            double metabolizableEnergy, TNASEMProteinFlows& flows) {
    const double km = NASEM::MaintenanceProteinEfficiency(a.Heifer);
    const double fecal = NASEM::FecalEndogenousCP(a.Ndf, a.Intake);
    const double scurf = NASEM::ScurfCP(a.Weight);
    const double emptyWeight =
        NASEM::EmptyBodyWeight(a.Weight, gestation.GravidUterus, NASEM::GutFill(a.Heifer));
    const double kg = NASEM::GrowthProteinEfficiency(a.Heifer, emptyWeight,
                                                     NASEM::MatureEmptyWeight(a.MatureWeight));
    const double growthNP =
        (NASEM::NetProtein(NASEM::FrameProteinPerGain(a.Weight, a.MatureWeight)) * emptyFrameGain +
         NASEM::ReserveNetProtein(a.ReserveGain)) *
        1000;
    flows.MetabolicFecal = NASEM::FecalEndogenousNP(fecal);
    flows.Scurf = NASEM::NetProtein(scurf);
    flows.Milk = NASEM::MilkNetProtein(a.Milk, a.TrueProtein);
    flows.Gestation = NASEM::NetProtein(NASEM::GestationCP(gestation.Gain));
    flows.UrinaryEndogenous = NASEM::UrinaryEndogenousBodyProtein(a.Weight);
    flows.MethylHistidine = NASEM::UrinaryMethylHistidine(a.Weight);
    TNASEMRequirement protein;
    protein.Parts[npMaintenance] = NASEM::EndogenousMP(fecal, flows.MetabolicFecal, a.Heifer, km) +
                                   NASEM::EndogenousMP(scurf, flows.Scurf, a.Heifer, km) +
                                   NASEM::UrinaryEndogenousMP(NASEM::UrinaryEndogenousN(a.Weight));
    protein.Parts[npLactation] = NASEM::LactationMP(flows.Milk);
    protein.Parts[npGestation] = NASEM::GestationMP(flows.Gestation);
    // This first pass leaves out the minimum, so that protein.Total is the bare sum the minimum is
    // measured against.
    protein.Parts[npGrowth] = NASEM::GrowthMP(growthNP, kg, 0);
    SumParts(protein);
    // With no ration to take its energy from, the minimum takes the metabolizable energy of the
    // animal's own requirement.
    const double minimum =
        NASEM::MinimumMP(a.Heifer, protein.Total, a.Weight, a.MatureWeight, metabolizableEnergy);
    // The shortfall from the first total goes into growth. For example, a total of 800 and a
    // minimum of 900 pass 100. Summing again puts the adjusted growth into Total and into
    // flows.GrowthMP.
    protein.Parts[npGrowth] = NASEM::GrowthMP(growthNP, kg, minimum - protein.Total);
    SumParts(protein);
    flows.GrowthMP = protein.Parts[npGrowth];
    return protein;
}

// The requirements and the protein flows of the animal, written in place: copying results just
// written, with loads wider than their stores, stalls and would add a tenth to the time.
void EstimateOf(const TAnimal& a, TRequirementsNASEM& r, TNASEMProteinFlows& flows) {
    const TGestation gestation = GestationOf(a);
    const double emptyFrameGain = NASEM::EmptyGain(a.FrameGain, NASEM::GutFill(a.Heifer));
    const double gain = a.FrameGain + a.ReserveGain;
    const bool parous = !a.Heifer;
    const int t = a.DaysPregnant;

    // Each part's ME becomes its NEL. The ME total, including any negative credits, is what
    // ProteinOf needs for the minimum.
    const std::array<double, NASEMPartCount> me = EnergyOf(a, gestation, emptyFrameGain);
    double metabolizableEnergy = 0;
    for (std::size_t part = 0; part < NASEMPartCount; ++part) {
        r[nnEnergy].Parts[part] = NASEM::NetEnergyLactation(me[part]);
        metabolizableEnergy += me[part];
    }
    r[nnProtein] = ProteinOf(a, gestation, emptyFrameGain, metabolizableEnergy, flows);
    // The braces fill Parts in part order: maintenance, lactation, gestation, growth. Gain
    // includes the reserve gain, so a cow losing reserves lowers the growth mineral terms.
    r[nnCalcium].Parts = {
        NASEM::CalciumMaintenance(a.Intake), NASEM::CalciumLactation(a.Milk, a.TrueProtein),
        NASEM::CalciumGestation(t, a.Weight), NASEM::CalciumGrowth(a.Weight, a.MatureWeight, gain)};
    r[nnPhosphorus].Parts = {
        NASEM::PhosphorusUrinary(a.Weight) + NASEM::PhosphorusFecal(a.Intake, parous),
        NASEM::PhosphorusLactation(a.Milk, a.TrueProtein), NASEM::PhosphorusGestation(t, a.Weight),
        NASEM::PhosphorusGrowth(a.Weight, a.MatureWeight, gain)};
    r[nnMagnesium].Parts = {NASEM::MagnesiumUrinary(a.Weight) + NASEM::MagnesiumFecal(a.Intake),
                            NASEM::MagnesiumLactation(a.Milk),
                            NASEM::MagnesiumGestation(t, a.Weight), NASEM::MagnesiumGrowth(gain)};
    // The urinary potassium term changes with whether the animal gives milk.
    r[nnPotassium].Parts = {NASEM::PotassiumUrinary(a.Weight, a.Milk > 0) +
                                NASEM::PotassiumFecal(a.Intake),
                            NASEM::PotassiumLactation(a.Milk),
                            NASEM::PotassiumGestation(t, a.Weight), NASEM::PotassiumGrowth(gain)};
    // Sums every nutrient's total, including energy. Summing protein again gives the same total.
    for (TNASEMRequirement& requirement : r)
        SumParts(requirement);
}

// Checking the totals is enough, because a NaN or infinite part always makes its sum non-finite.
bool Finite(const TRequirementsNASEM& requirements) {
    return std::all_of(requirements.begin(), requirements.end(),
                       [](const TNASEMRequirement& r) { return std::isfinite(r.Total); });
}

// Fills the requirements and flows of model's animal; false where it has none. The flows are
// parts of the protein requirement's terms: finite where it is.
// The requirements of model's animal eating dryMatterIntake, and the protein flows behind them;
// false where they have no value.
bool Estimate(const TVeskDairy& model, double dryMatterIntake, TRequirementsNASEM& requirements,
              TNASEMProteinFlows& flows) {
    // !(x > 0) also rejects NaN weights.
    if (model.Tipo > tpVaquilla || !(model.Peso > 0) || !(model.PesoAdulto > 0))
        return false;
    TAnimal animal = AnimalOf(model);
    animal.Intake = dryMatterIntake;
    EstimateOf(animal, requirements, flows);
    return Finite(requirements);
}

} // namespace

// The result is built inside the optional and reset when Estimate fails.
std::optional<TNASEMEstimate> EstimateNASEM(const TVeskDairy& model) {
    std::optional<TNASEMEstimate> estimate(std::in_place);
    if (!Estimate(model, model.Consumo, estimate->Requirements, estimate->Protein))
        estimate.reset();
    return estimate;
}

std::optional<TRequirementsNASEM> EstimateRequirementsNASEM(const TVeskDairy& model) {
    return EstimateRequirementsNASEM(model, model.Consumo);
}

std::optional<TRequirementsNASEM> EstimateRequirementsNASEM(const TVeskDairy& model,
                                                            double dryMatterIntake) {
    std::optional<TRequirementsNASEM> requirements(std::in_place);
    // The flows are required by Estimate but are thrown away here.
    TNASEMProteinFlows flows;
    if (!Estimate(model, dryMatterIntake, *requirements, flows))
        requirements.reset();
    return requirements;
}

// Other nutrients are in g/day, and dividing by 10 turns g/kg into percent. For example, 100 g of
// calcium with 20 kg of intake gives 0.5 %.
double ConcentrationInDryMatter(TNASEMNutrient nutrient, double amount, double intake) {
    return nutrient == nnEnergy ? amount / intake : amount / intake / 10;
}
