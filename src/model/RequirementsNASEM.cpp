#include "model/RequirementsNASEM.h"

#include "model/NASEMEquations.h"
#include "model/UVesk.h"

#include <algorithm>
#include <cmath>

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
    const long long pregnant =
        model.Tipo == tpSeca ? NASEM::GestationLength - static_cast<long long>(model.Freshenning)
                             : model.DiasGestacion;
    animal.DaysPregnant =
        static_cast<int>(std::clamp<long long>(pregnant, 0, NASEM::GestationLength));
    animal.FrameGain = heifer ? model.ADG : model.GDP;
    animal.ReserveGain = heifer ? 0 : model.GananciaReservas;
    return animal;
}

void Sum(TNASEMRequirement& requirement) {
    requirement.Total = 0;
    for (const double part : requirement.Parts)
        requirement.Total += part;
}

// The gravid uterus's weight and its daily gain.
struct TGestation {
    double GravidUterus;
    double Gain;
};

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
    me[npGrowth] =
        NASEM::FrameME(frameNE) + reserveNE / NASEM::ReserveEfficiency(a.Milk, a.ReserveGain);
    return me;
}

TNASEMRequirement ProteinOf(const TAnimal& a, const TGestation& gestation, double emptyFrameGain,
                            double metabolizableEnergy) {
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
    TNASEMRequirement protein;
    protein.Parts[npMaintenance] =
        NASEM::EndogenousMP(fecal, NASEM::FecalEndogenousNP(fecal), a.Heifer, km) +
        NASEM::EndogenousMP(scurf, NASEM::NetProtein(scurf), a.Heifer, km) +
        NASEM::UrinaryEndogenousMP(NASEM::UrinaryEndogenousN(a.Weight));
    protein.Parts[npLactation] = NASEM::LactationMP(NASEM::MilkNetProtein(a.Milk, a.TrueProtein));
    protein.Parts[npGestation] =
        NASEM::GestationMP(NASEM::NetProtein(NASEM::GestationCP(gestation.Gain)));
    protein.Parts[npGrowth] = NASEM::GrowthMP(growthNP, kg, 0);
    Sum(protein);
    // With no ration to take its energy from, the minimum takes the metabolizable energy of the
    // animal's own requirement.
    const double minimum =
        NASEM::MinimumMP(a.Heifer, protein.Total, a.Weight, a.MatureWeight, metabolizableEnergy);
    protein.Parts[npGrowth] = NASEM::GrowthMP(growthNP, kg, minimum - protein.Total);
    Sum(protein);
    return protein;
}

TRequirementsNASEM RequirementsOf(const TAnimal& a) {
    const TGestation gestation = GestationOf(a);
    const double emptyFrameGain = NASEM::EmptyGain(a.FrameGain, NASEM::GutFill(a.Heifer));
    const double gain = a.FrameGain + a.ReserveGain;
    const bool parous = !a.Heifer;
    const int t = a.DaysPregnant;
    TRequirementsNASEM r;

    const std::array<double, NASEMPartCount> me = EnergyOf(a, gestation, emptyFrameGain);
    double metabolizableEnergy = 0;
    for (std::size_t part = 0; part < NASEMPartCount; ++part) {
        r[nnEnergy].Parts[part] = NASEM::NetEnergyLactation(me[part]);
        metabolizableEnergy += me[part];
    }
    r[nnProtein] = ProteinOf(a, gestation, emptyFrameGain, metabolizableEnergy);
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
    r[nnPotassium].Parts = {NASEM::PotassiumUrinary(a.Weight, a.Milk > 0) +
                                NASEM::PotassiumFecal(a.Intake),
                            NASEM::PotassiumLactation(a.Milk),
                            NASEM::PotassiumGestation(t, a.Weight), NASEM::PotassiumGrowth(gain)};
    for (TNASEMRequirement& requirement : r)
        Sum(requirement);
    return r;
}

bool Finite(const TRequirementsNASEM& requirements) {
    return std::all_of(requirements.begin(), requirements.end(),
                       [](const TNASEMRequirement& r) { return std::isfinite(r.Total); });
}

} // namespace

std::optional<TRequirementsNASEM> EstimateRequirementsNASEM(const TVeskDairy& model) {
    return EstimateRequirementsNASEM(model, model.Consumo);
}

std::optional<TRequirementsNASEM> EstimateRequirementsNASEM(const TVeskDairy& model,
                                                            double dryMatterIntake) {
    if (model.Tipo > tpVaquilla || !(model.Peso > 0) || !(model.PesoAdulto > 0))
        return std::nullopt;
    TAnimal animal = AnimalOf(model);
    animal.Intake = dryMatterIntake;
    const TRequirementsNASEM requirements = RequirementsOf(animal);
    if (!Finite(requirements))
        return std::nullopt;
    return requirements;
}

double ConcentrationInDryMatter(TNASEMNutrient nutrient, double amount, double intake) {
    return nutrient == nnEnergy ? amount / intake : amount / intake / 10;
}
