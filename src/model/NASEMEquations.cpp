/*
 * Evaluates single NASEM 2021 requirement formulas in double precision. They cover the weights and
 * daily gains of the uterus and gravid uterus through gestation and post-calving involution, the
 * composition and energy of gain, the energy and protein terms with their efficiencies, and the
 * mineral terms of maintenance, lactation, gestation and growth. Each function depends only on its
 * arguments, with no shared state; callers chain them, for example feeding UterusWeight into
 * GravidUterusWeight and UterusGain. Pregnant means 1 to GestationLength days pregnant throughout.
 */
#include "model/NASEMEquations.h"

#include <algorithm>
#include <cmath>

namespace NASEM {

namespace {

// The uterus at rest, before the first and between gestations (kg).
constexpr double RestingUterus = 0.204;
// The uterus shrinks after calving at this rate per day, for this many days in milk.
constexpr double InvolutionRate = 0.2;
// Involution applies only to an open cow on days in milk 1 to 99.
constexpr int InvolutionDays = 100;
// Net protein in body crude protein.
constexpr double NetOfCrudeProtein = 0.86;
// Crude protein per nitrogen.
constexpr double ProteinPerNitrogen = 6.25;
// Metabolizable energy retained by the frame, and net energy of lactation per metabolizable
// energy (also the efficiency of milk).
constexpr double FrameEfficiency = 0.40;
// One constant serves both directions: LactationME divides by it and NetEnergyLactation multiplies
// by it.
constexpr double NELPerME = 0.66;
// Metabolizable to net protein of lactation.
constexpr double LactationProteinEfficiency = 0.69;
// Body weight of the cow of reference of the gestation terms of minerals (kg).
constexpr double GestationReferenceWeight = 715;
// Gestation terms of magnesium and potassium count after this day.
constexpr int LateGestation = 190;

// The growth rate of a tissue of the gravid uterus at day t: its synthesis rate, slowing down
// as gestation goes on.
double Growth(double synthesis, double decay, int t) {
    // A rate per day. For the uterus (0.0242, 3.53e-5) on day 200 it is 0.0242 − 0.00706 =
    // 0.01714.
    return synthesis - decay * t;
}

// A tissue's weight at day t from its weight at calving.
double AtDay(double atCalving, double synthesis, double decay, int t) {
    // Discounts the calving weight by the day's growth rate over the days still to go. On day
    // GestationLength the exponent is 0, so the calving weight itself comes back.
    return atCalving * std::exp(-Growth(synthesis, decay, t) * (GestationLength - t));
}

bool Involuting(int daysPregnant, int daysInMilk) {
    // Only an open cow involutes; a cow pregnant again takes the gestation branch instead.
    return daysPregnant <= 0 && daysInMilk > 0 && daysInMilk < InvolutionDays;
}

// (mature weight ÷ weight)^0.22, by which mineral growth terms rise in young animals.
double Maturity(double weight, double matureWeight) {
    // A weight equal to the mature weight gives 1, and half the mature weight gives 2^0.22 ≈
    // 1.165.
    return std::pow(matureWeight / weight, 0.22);
}

// A gestation term: the day's increase of a mineral's content in the gravid uterus, whose
// content grows as a × e^((b − c t) t), for a cow of weight.
double GestationIncrease(double a, double b, double c, int t, double weight) {
    if (!Pregnant(t))
        return 0;
    const auto content = [&](double day) { return a * std::exp((b - c * day) * day); };
    // The difference in content between day t and day t − 1, scaled by weight ÷ 715. Day 1 is
    // compared with content(0) = a.
    return (content(t) - content(t - 1)) * weight / GestationReferenceWeight;
}

// A late-gestation term: amount per day for a cow of the reference weight, after day 190.
double LateGestationTerm(double amount, int t, double weight) {
    // Counts from day 191 to GestationLength and is 0 otherwise.
    return Pregnant(t) && t > LateGestation ? amount * weight / GestationReferenceWeight : 0;
}

} // namespace

bool Pregnant(int daysPregnant) {
    return daysPregnant > 0 && daysPregnant <= GestationLength;
}

double CalfBirthWeight(double matureWeight, bool parous) {
    // A mature weight of 680 kg gives 42.84 kg for a parous cow and 39.44 kg otherwise.
    return (parous ? 0.063 : 0.058) * matureWeight;
}

double UterusAtCalving(double calfBirthWeight) {
    return 0.2311 * calfBirthWeight;
}

double GravidUterusAtCalving(double calfBirthWeight) {
    return 1.816 * calfBirthWeight;
}

double UterusWeight(bool parous, int daysPregnant, int daysInMilk, double atCalving) {
    double uterus = RestingUterus;
    if (Pregnant(daysPregnant))
        uterus = AtDay(atCalving, 0.0242, 3.53e-5, daysPregnant);
    else if (Involuting(daysPregnant, daysInMilk))
        uterus =
            (atCalving - RestingUterus) * std::exp(-InvolutionRate * daysInMilk) + RestingUterus;
    // Involution decays from the calving weight toward the resting one: a calving weight of 9.9 kg
    // gives 9.696 × e^−2 + 0.204 ≈ 1.52 kg on day 10. Only a parous cow is held at or above the
    // resting weight.
    return parous ? std::max(uterus, RestingUterus) : uterus;
}

double GravidUterusWeight(int daysPregnant, double uterus, double gravidAtCalving) {
    // An open cow's gravid uterus is the uterus alone.
    if (!Pregnant(daysPregnant))
        return uterus;
    return std::max(AtDay(gravidAtCalving, 0.0243, 2.45e-5, daysPregnant), uterus);
}

double UterusGain(int daysPregnant, int daysInMilk, double uterus) {
    if (Pregnant(daysPregnant))
        return Growth(0.0242, 3.53e-5, daysPregnant) * uterus;
    if (Involuting(daysPregnant, daysInMilk))
        return -InvolutionRate * uterus;
    return 0;
}

double GravidUterusGain(int daysPregnant, int daysInMilk, double gravidUterus, double uterusGain) {
    if (Pregnant(daysPregnant))
        return Growth(0.0243, 2.45e-5, daysPregnant) * gravidUterus;
    // During involution the gravid uterus loses what the uterus loses.
    if (Involuting(daysPregnant, daysInMilk))
        return uterusGain;
    return 0;
}

double GutFill(bool heifer) {
    return heifer ? 0.15 : 0.18;
}

double EmptyBodyWeight(double weight, double gravidUterus, double gutFill) {
    // Gut fill applies to the weight outside the gravid uterus: 650 kg with a 50 kg gravid uterus
    // and a fill of 0.18 gives 650 − 0.18 × 600 = 542 kg.
    return weight - gutFill * (weight - gravidUterus);
}

double MatureEmptyWeight(double matureWeight) {
    return 0.82 * matureWeight;
}

double EmptyGain(double gain, double gutFill) {
    return gain * (1 - gutFill);
}

double FrameFatPerGain(double weight, double matureWeight) {
    // At half the mature weight, a kg of frame gain holds 0.2545 kg of fat here and 0.1605 kg of
    // protein in FrameProteinPerGain.
    return 0.067 + 0.375 * weight / matureWeight;
}

double FrameProteinPerGain(double weight, double matureWeight) {
    return 0.201 - 0.081 * weight / matureWeight;
}

double ReserveFat(double reserveGain) {
    return 0.622 * reserveGain;
}

double ReserveNetProtein(double reserveGain) {
    return NetProtein(0.068 * reserveGain);
}

double NetProtein(double crudeProtein) {
    return NetOfCrudeProtein * crudeProtein;
}

double RetainedEnergy(double fat, double crudeProtein) {
    return 9.4 * fat + 5.55 * crudeProtein;
}

double MaintenanceNE(double weight) {
    // For a 600 kg cow, 600^0.75 ≈ 121.2, which gives about 12.1.
    return 0.10 * std::pow(weight, 0.75);
}

double MaintenanceEfficiency(bool heifer) {
    return heifer ? 0.63 : 0.66;
}

double MilkEnergy(double fatPercent, double trueProteinPercent, double lactosePercent) {
    // Per kg of milk, 3.8% fat, 3.1% true protein and 4.85% lactose give 0.726.
    return (9.29 * fatPercent + 5.85 * trueProteinPercent + 3.95 * lactosePercent) / 100;
}

double LactationME(double milkNE) {
    return milkNE / NELPerME;
}

double GestationRetainedEnergy(double gravidUterusGain) {
    return 0.95 * gravidUterusGain;
}

double GestationEfficiency(double retainedEnergy) {
    // Energy laid down is used at 0.14, and negative retention at 0.89.
    return retainedEnergy >= 0 ? 0.14 : 0.89;
}

double GestationME(double retainedEnergy) {
    return retainedEnergy / GestationEfficiency(retainedEnergy);
}

double FrameME(double frameNE) {
    return frameNE / FrameEfficiency;
}

double ReserveEfficiency(double milk, double reserveGain) {
    // Lost reserves count at 0.89 whatever the milk. Gained reserves count at 0.75 in a milking
    // cow and 0.60 otherwise.
    if (reserveGain < 0)
        return 0.89;
    return milk > 0 ? 0.75 : 0.60;
}

double NetEnergyLactation(double metabolizableEnergy) {
    return NELPerME * metabolizableEnergy;
}

double FecalEndogenousCP(double ndfPercent, double dryMatterIntake) {
    // NDF of 30% with 20 kg of intake gives (12 + 3.6) × 20 = 312.
    return (12 + 0.12 * ndfPercent) * dryMatterIntake;
}

double FecalEndogenousNP(double crudeProtein) {
    return 0.73 * crudeProtein;
}

double ScurfCP(double weight) {
    return 0.20 * std::pow(weight, 0.60);
}

double MaintenanceProteinEfficiency(bool heifer) {
    return heifer ? 0.66 : 0.69;
}

double EndogenousMP(double crudeProtein, double netProtein, bool heifer, double efficiency) {
    // A heifer divides the crude protein, a cow the net protein.
    return (heifer ? crudeProtein : netProtein) / efficiency;
}

double UrinaryEndogenousN(double weight) {
    return 0.053 * weight;
}

double UrinaryEndogenousMP(double nitrogen) {
    return ProteinPerNitrogen * nitrogen;
}

double MilkNetProtein(double milk, double trueProteinPercent) {
    // Milk in kg × % × 10 gives grams: 30 kg at 3.1% is 930 g.
    return milk * trueProteinPercent * 10;
}

double LactationMP(double milkNetProtein) {
    return milkNetProtein / LactationProteinEfficiency;
}

double GestationCP(double gravidUterusGain) {
    return gravidUterusGain * 0.123 * 1000;
}

double GestationMP(double netProtein) {
    // A loss passes through without an efficiency.
    return netProtein > 0 ? netProtein / GestationProteinEfficiency : netProtein;
}

double GrowthProteinEfficiency(bool heifer, double emptyWeight, double matureEmptyWeight) {
    if (!heifer)
        return 0.69;
    constexpr double floor = 0.394 * NetOfCrudeProtein;
    // Falls as the empty weight nears the mature empty weight: at half of it, (0.64 − 0.15) × 0.86
    // ≈ 0.421, which is above the floor of 0.3388.
    const double efficiency = NetProtein(0.64 - 0.3 * emptyWeight / matureEmptyWeight);
    return efficiency < floor ? NetProtein(floor) : efficiency;
}

double GrowthMP(double netProtein, double efficiency, double uncovered) {
    return netProtein / efficiency + uncovered;
}

double MinimumMP(bool heifer, double requirement, double weight, double matureWeight,
                 double metabolizableEnergy) {
    if (!heifer)
        return requirement;
    // A heifer's protein is at least (53 − 25 × weight ÷ mature weight) per unit of metabolizable
    // energy, which is 40.5 at half her mature weight.
    return std::max(requirement, (53 - 25 * weight / matureWeight) * metabolizableEnergy);
}

double UrinaryEndogenousBodyProtein(double weight) {
    return 0.010 * ProteinPerNitrogen * weight;
}

double UrinaryMethylHistidine(double weight) {
    return (7.84 + 0.55 * weight) / 1000;
}

double CalciumMaintenance(double dryMatterIntake) {
    return 0.9 * dryMatterIntake;
}

double CalciumLactation(double milk, double trueProteinPercent) {
    return (0.295 + 0.239 * trueProteinPercent) * milk;
}

double CalciumGestation(int daysPregnant, double weight) {
    // Calcium and phosphorus of gestation follow the content curve of GestationIncrease, while
    // magnesium and potassium are flat amounts after day 190.
    return GestationIncrease(0.0245, 0.05581, 7e-5, daysPregnant, weight);
}

double CalciumGrowth(double weight, double matureWeight, double gain) {
    return 9.83 * Maturity(weight, matureWeight) * gain;
}

double PhosphorusUrinary(double weight) {
    return 0.0006 * weight;
}

double PhosphorusFecal(double dryMatterIntake, bool parous) {
    // Per kg of intake: 1.0 for a parous cow and 0.8 otherwise.
    return (parous ? 1.0 : 0.8) * dryMatterIntake;
}

double PhosphorusLactation(double milk, double trueProteinPercent) {
    return (0.48 + 0.13 * trueProteinPercent) * milk;
}

double PhosphorusGestation(int daysPregnant, double weight) {
    return GestationIncrease(0.02743, 0.05527, 7.5e-5, daysPregnant, weight);
}

double PhosphorusGrowth(double weight, double matureWeight, double gain) {
    return (1.2 + 4.635 * Maturity(weight, matureWeight)) * gain;
}

double MagnesiumUrinary(double weight) {
    return 0.0007 * weight;
}

double MagnesiumFecal(double dryMatterIntake) {
    return 0.3 * dryMatterIntake;
}

double MagnesiumLactation(double milk) {
    return 0.11 * milk;
}

double MagnesiumGestation(int daysPregnant, double weight) {
    return LateGestationTerm(0.3, daysPregnant, weight);
}

double MagnesiumGrowth(double gain) {
    return 0.45 * gain;
}

// The factor is 0.2 per kg of weight while milking and 0.07 otherwise.
double PotassiumUrinary(double weight, bool milking) {
    return (milking ? 0.2 : 0.07) * weight;
}

double PotassiumFecal(double dryMatterIntake) {
    return 2.5 * dryMatterIntake;
}

double PotassiumLactation(double milk) {
    return 1.5 * milk;
}

double PotassiumGestation(int daysPregnant, double weight) {
    return LateGestationTerm(1.03, daysPregnant, weight);
}

double PotassiumGrowth(double gain) {
    return 2.5 * gain;
}

} // namespace NASEM
