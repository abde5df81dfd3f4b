#pragma once

// The equations of the NASEM 2021 dairy requirements (National Academies, "Nutrient Requirements
// of Dairy Cattle", 8th revised edition, 2021) that Vesk sets beside its own amounts, one function
// per equation of the book, in double precision and the book's units: kg and kg/day for weights
// and gains, Mcal for energy, g/day for protein and minerals, % for milk and ration contents.
// Days pregnant count from conception; an animal is pregnant from day 1 to the end of gestation.
namespace NASEM {

inline constexpr int GestationLength = 280;
// Milk lactose, which Vesk's inputs do not hold, at its usual content (%).
inline constexpr double MilkLactosePercent = 4.85;
// Metabolizable to net protein of the gravid uterus's gain; its absorbed amino acids take it too.
inline constexpr double GestationProteinEfficiency = 0.33;

// Gestation.

// Whether an animal daysPregnant days after conception carries a calf.
bool Pregnant(int daysPregnant);
// The calf's weight at birth (kg): a share of the mother's mature weight, smaller for a heifer's
// first calf.
double CalfBirthWeight(double matureWeight, bool parous);
// The uterus and the gravid uterus at calving (kg), from the calf's birth weight.
double UterusAtCalving(double calfBirthWeight);
double GravidUterusAtCalving(double calfBirthWeight);
// The empty uterus (kg): growing while pregnant, shrinking back to its resting 0.204 kg over the
// first 100 days in milk of an open cow, never below that resting weight once the animal has
// calved. daysInMilk is 0 for an animal that is not milking.
double UterusWeight(bool parous, int daysPregnant, int daysInMilk, double atCalving);
// The uterus with its calf, fluids and membranes (kg), at least the empty uterus.
double GravidUterusWeight(int daysPregnant, double uterus, double gravidAtCalving);
// The daily change of the empty uterus (kg/day), negative while it shrinks after calving.
double UterusGain(int daysPregnant, int daysInMilk, double uterus);
// The daily change of the gravid uterus (kg/day): its growth while pregnant, the empty uterus's
// change while it shrinks after calving, nothing otherwise.
double GravidUterusGain(int daysPregnant, int daysInMilk, double gravidUterus, double uterusGain);

// Body composition.

// The share of the body weight (0 to 1) that the gut's contents make: 0.18 in cows, 0.15 in
// heifers.
double GutFill(bool heifer);
// The weight without the gut's contents (kg); the gravid uterus has none.
double EmptyBodyWeight(double weight, double gravidUterus, double gutFill);
// The empty body weight of the mature animal (kg).
double MatureEmptyWeight(double matureWeight);
// A gain of body weight without its gut fill (kg/day).
double EmptyGain(double gain, double gutFill);
// Fat and crude protein in a kg of empty frame gain (kg/kg): the nearer to its mature weight,
// the fatter the gain. The protein share is also the crude protein of the body reserves.
double FrameFatPerGain(double weight, double matureWeight);
double FrameProteinPerGain(double weight, double matureWeight);
// Fat in a gain of body reserves (kg/day).
double ReserveFat(double reserveGain);
// Net (true) protein in a gain of body reserves (kg/day).
double ReserveNetProtein(double reserveGain);
// The net protein of an amount of body crude protein.
double NetProtein(double crudeProtein);
// The energy retained in a gain of fat and crude protein (Mcal).
double RetainedEnergy(double fat, double crudeProtein);

// Energy (Mcal/day).

// Net energy of maintenance, for animals without grazing, walking or heat stress.
double MaintenanceNE(double weight);
// Metabolizable energy to net energy of maintenance: 0.66 in cows, 0.63 in heifers.
double MaintenanceEfficiency(bool heifer);
// Net energy in a kg of milk (Mcal/kg) from its fat, true protein and lactose (%).
double MilkEnergy(double fatPercent, double trueProteinPercent, double lactosePercent);
// Metabolizable energy of milk's net energy.
double LactationME(double milkNE);
// Energy retained in the gravid uterus's gain, and the metabolizable energy that retains it:
// efficiency 0.14 for a gain, 0.89 for a loss, whose energy returns.
double GestationRetainedEnergy(double gravidUterusGain);
double GestationEfficiency(double retainedEnergy);
double GestationME(double retainedEnergy);
// Metabolizable energy of the frame's net energy.
double FrameME(double frameNE);
// Metabolizable energy to retained energy in body reserves: 0.75 while milking, 0.60 dry, 0.89
// for reserves lost.
double ReserveEfficiency(double milk, double reserveGain);
// Net energy of lactation worth an amount of metabolizable energy.
double NetEnergyLactation(double metabolizableEnergy);

// Metabolizable protein (g/day).

// Faecal endogenous crude protein, from the ration's NDF (% of dry matter) and the dry-matter
// intake (kg/day); its net protein.
double FecalEndogenousCP(double ndfPercent, double dryMatterIntake);
double FecalEndogenousNP(double crudeProtein);
// Crude protein lost in scurf (hair and skin).
double ScurfCP(double weight);
// Metabolizable to net protein of maintenance: 0.66 in heifers, 0.69 in cows.
double MaintenanceProteinEfficiency(bool heifer);
// The metabolizable protein of a faecal or scurf loss: a heifer's counts its crude protein, a
// cow's its net protein.
double EndogenousMP(double crudeProtein, double netProtein, bool heifer, double efficiency);
// Urinary endogenous nitrogen, and the protein it stands for, as metabolizable protein.
double UrinaryEndogenousN(double weight);
double UrinaryEndogenousMP(double nitrogen);
// Net protein in the milk, from its yield (kg/day) and true protein (%), and its metabolizable
// protein.
double MilkNetProtein(double milk, double trueProteinPercent);
double LactationMP(double milkNetProtein);
// Crude protein deposited in the gravid uterus's gain (kg/day), and the metabolizable protein of
// its net protein: a loss is a credit as it is.
double GestationCP(double gravidUterusGain);
double GestationMP(double netProtein);
// Metabolizable to net protein of growth: a heifer's falls as she nears her mature empty weight,
// to a floor; a cow's is 0.69.
double GrowthProteinEfficiency(bool heifer, double emptyWeight, double matureEmptyWeight);
// The metabolizable protein of a net protein gain, plus the share of a heifer's minimum that her
// gains leave uncovered.
double GrowthMP(double netProtein, double efficiency, double uncovered);
// The least metabolizable protein of a heifer, from the metabolizable energy she uses; a cow's
// requirement has no floor.
double MinimumMP(bool heifer, double requirement, double weight, double matureWeight,
                 double metabolizableEnergy);

// Absorbed essential amino acids (g/day).

// The body protein whose amino acids the urine loses each day, and the 3-methylhistidine lost
// beside it, which counts as histidine.
double UrinaryEndogenousBodyProtein(double weight);
double UrinaryMethylHistidine(double weight);

// Absorbed minerals (g/day). G is the daily gain of frame and reserves; growth terms scale with
// (mature weight ÷ weight)^0.22.

double CalciumMaintenance(double dryMatterIntake);
double CalciumLactation(double milk, double trueProteinPercent);
double CalciumGestation(int daysPregnant, double weight);
double CalciumGrowth(double weight, double matureWeight, double gain);

double PhosphorusUrinary(double weight);
double PhosphorusFecal(double dryMatterIntake, bool parous);
double PhosphorusLactation(double milk, double trueProteinPercent);
double PhosphorusGestation(int daysPregnant, double weight);
double PhosphorusGrowth(double weight, double matureWeight, double gain);

double MagnesiumUrinary(double weight);
double MagnesiumFecal(double dryMatterIntake);
double MagnesiumLactation(double milk);
double MagnesiumGestation(int daysPregnant, double weight);
double MagnesiumGrowth(double gain);

// A milking cow loses more potassium in her urine than a dry animal.
double PotassiumUrinary(double weight, bool milking);
double PotassiumFecal(double dryMatterIntake);
double PotassiumLactation(double milk);
double PotassiumGestation(int daysPregnant, double weight);
double PotassiumGrowth(double gain);

} // namespace NASEM
