/*
 * Checks single NASEM equations against published unit values. Each case pairs a name with a
 * captureless lambda that calls one equation with fixed inputs, the expected value and an optional
 * tolerance, and one parameterized test compares them. Six suites group the cases as gestation,
 * body composition, energy, protein, amino acids and minerals, each named through CaseName, so a
 * failure reads as suite plus case name. Several cases share one equation at different inputs:
 * NetProtein at 115, 3.2, 4.1 and 7 gives 0.86 × the input each time (98.9, 2.752, 3.526 and
 * 6.02).
 */
#include "model/NASEMEquations.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace NASEM;

// One equation at the inputs of a published unit value. Values published with all their digits
// are met within a millionth of their size, rounded ones within half a unit of their last digit.
struct TEquationCase {
    // Becomes the test's name, so it must be a valid gtest name and unique within its suite.
    const char* Name;
    // A captureless lambda converts to this plain function pointer, so each case carries its fixed
    // arguments inside the lambda body.
    double (*Value)();
    // For example, LactationMP(320) is 463.768…, that is 320 ÷ 0.69; GestationMP(582) is 582 ÷
    // 0.33 = 1763.64; CalciumMaintenance(25) is 0.9 × 25 = 22.5.
    double Expected;
    // 0 selects the relative rule; a positive value serves figures published rounded, such as 5e-5
    // for 574.1262 given to four decimals.
    double Tolerance = 0;
};

// Shows a case by its name in gtest's messages.
void PrintTo(const TEquationCase& c, std::ostream* out) {
    *out << c.Name;
}

class NASEMEquationTest : public testing::TestWithParam<TEquationCase> {};

// Every case of every suite goes through this one test; some cases pass an input straight through,
// as CowsHaveNoMinimum returns its first argument, 140.
TEST_P(NASEMEquationTest, GivesThePublishedValue) {
    const TEquationCase& c = GetParam();
    // By default, 11.555 is met within 1.1555e-5 + 1e-12; the 1e-12 floor gives an expected 0, as
    // in CalciumOpen or UterusGainAfterTerm, a band instead of none.
    const double tolerance = c.Tolerance > 0 ? c.Tolerance : std::abs(c.Expected) * 1e-6 + 1e-12;
    EXPECT_NEAR(c.Value(), c.Expected, tolerance);
}

// The test-name generator shared by all six suites; gtest rejects two cases that produce the same
// name in one suite.
std::string CaseName(const testing::TestParamInfo<TEquationCase>& info) {
    return info.param.Name;
}

// Days pregnant, days in milk and the weights at calving of the uterus (35, 5) and the gravid
// uterus. A heifer's uterus may stay below the resting 0.204 kg; one that has calved may not.
INSTANTIATE_TEST_SUITE_P(
    Gestation, NASEMEquationTest,
    testing::Values(
        TEquationCase{"UterusAtCalving", [] { return UterusAtCalving(50); }, 11.555},
        TEquationCase{"GravidUterusAtCalving", [] { return GravidUterusAtCalving(55); }, 99.88},
        TEquationCase{"CowsCalf", [] { return CalfBirthWeight(700, true); }, 44.1},
        TEquationCase{"HeifersCalf", [] { return CalfBirthWeight(700, false); }, 40.6},
        TEquationCase{"UterusOfPregnantHeifer", [] { return UterusWeight(false, 15, 150, 35); },
                      0.06605058187025042},
        TEquationCase{"UterusShrinkingAfterCalving", [] { return UterusWeight(false, 0, 50, 5); },
                      0.20421773806314086},
        TEquationCase{"UterusOfOpenCowAtRest", [] { return UterusWeight(true, 0, 110, 5); }, 0.204},
        TEquationCase{"GravidUterusOpen", [] { return GravidUterusWeight(0, 20, 0.5); }, 20},
        TEquationCase{"GravidUterusAtLeastTheUterus",
                      [] { return GravidUterusWeight(100, 20, 0.5); }, 20},
        TEquationCase{"GravidUterusLateInGestation", [] { return GravidUterusWeight(270, 0.5, 1); },
                      0.8379054609161661},
        TEquationCase{"GravidUterusAfterTerm", [] { return GravidUterusWeight(300, 20, 0.5); }, 20},
        TEquationCase{"UterusGainPregnant", [] { return UterusGain(60, 150, 5); }, 0.11041},
        TEquationCase{"UterusGainShrinking", [] { return UterusGain(0, 60, 5); }, -1},
        TEquationCase{"UterusGainAfterTerm", [] { return UterusGain(290, 150, 5); }, 0},
        TEquationCase{"GravidUterusGainPregnant", [] { return GravidUterusGain(10, 110, 12, 2); },
                      0.28866},
        TEquationCase{"GravidUterusGainAfterTerm", [] { return GravidUterusGain(300, 110, 12, 2); },
                      0},
        TEquationCase{"GravidUterusGainOpenLateInMilk",
                      [] { return GravidUterusGain(0, 120, 12, 2); }, 0},
        TEquationCase{"GravidUterusGainNotMilking", [] { return GravidUterusGain(0, 0, 12, 2); },
                      0},
        TEquationCase{"GravidUterusGainShrinking", [] { return GravidUterusGain(0, 70, 12, 2); },
                      2},
        TEquationCase{"GestationCrudeProtein", [] { return GestationCP(1.6); }, 196.8},
        TEquationCase{"GestationNetProtein", [] { return NetProtein(115); }, 98.9}),
    CaseName);

// Weights, gains and gut fills as published; the empty body weights are the whole animals'
// (heifer, fresh cow, cow in late gestation), rounded to four decimals.
INSTANTIATE_TEST_SUITE_P(
    BodyComposition, NASEMEquationTest,
    testing::Values(
        TEquationCase{"FrameProteinAboveMatureWeight", [] { return FrameProteinPerGain(738, 700); },
                      0.1156028571, 5e-11},
        TEquationCase{"FrameProtein", [] { return FrameProteinPerGain(800, 750); }, 0.1146},
        TEquationCase{"FrameFat", [] { return FrameFatPerGain(570, 750); }, 0.352},
        TEquationCase{"EmptyGain", [] { return EmptyGain(1.5, 0.6); }, 0.6},
        TEquationCase{"EmptyGainOfMoreFill", [] { return EmptyGain(1.5, 0.7); }, 0.45},
        TEquationCase{"FrameNetProtein", [] { return NetProtein(3.2); }, 2.752},
        TEquationCase{"FrameNetProteinAgain", [] { return NetProtein(4.1); }, 3.526},
        TEquationCase{"ReserveNetProteinPerKg", [] { return ReserveNetProtein(1); }, 0.05848},
        TEquationCase{"ReserveFat", [] { return ReserveFat(13); }, 8.086},
        TEquationCase{"MatureEmptyWeight", [] { return MatureEmptyWeight(750); }, 615},
        TEquationCase{"HeifersGutFill", [] { return GutFill(true); }, 0.15},
        TEquationCase{"CowsGutFill", [] { return GutFill(false); }, 0.18},
        TEquationCase{"HeifersEmptyWeight",
                      [] { return EmptyBodyWeight(420, 1.1077759, GutFill(true)); }, 357.1662,
                      5e-5},
        TEquationCase{"FreshCowsEmptyWeight",
                      [] { return EmptyBodyWeight(700, 0.7012488, GutFill(false)); }, 574.1262,
                      5e-5},
        TEquationCase{"PregnantCowsEmptyWeight",
                      [] { return EmptyBodyWeight(745, 67.1041616, GutFill(false)); }, 622.9787,
                      5e-5}),
    CaseName);

// These cases divide or multiply by efficiencies. LactationME(212) is 212 ÷ 0.66 = 321.21, and
// NetEnergyLactation(918) is 918 × 0.66 = 605.88. GestationME(2) is 2 ÷ 0.14 = 14.29 and
// GestationME(−3) is −3 ÷ 0.89 = −3.37, matching GestationEfficiency's 0.14 for a gain or none and
// 0.89 for a loss. MaintenanceNE(670) is 0.1 × 670^0.75 ≈ 0.1 × 131.69. The three RetainedEnergy
// cases fit 9.4 × the first argument + 5.55 × the second: 3.4 × 9.4 + 5.1 × 5.55 = 60.265.
INSTANTIATE_TEST_SUITE_P(
    Energy, NASEMEquationTest,
    testing::Values(
        TEquationCase{"HeifersMaintenance", [] { return MaintenanceNE(670); }, 13.169100197595132},
        TEquationCase{"CowsMaintenance", [] { return MaintenanceNE(550); }, 11.357219439420211},
        TEquationCase{"LactatingCowsKm", [] { return MaintenanceEfficiency(false); }, 0.66},
        TEquationCase{"HeifersKm", [] { return MaintenanceEfficiency(true); }, 0.63},
        TEquationCase{"MilkEnergy", [] { return MilkEnergy(4.1, 3.2, 4.85); }, 0.759665},
        TEquationCase{"MilkEnergyOfFreshCow", [] { return MilkEnergy(4, 3, 4.85); }, 0.7387, 5e-5},
        TEquationCase{"MilkME", [] { return LactationME(212); }, 321.2121212121212},
        TEquationCase{"GestationRetainedEnergy", [] { return GestationRetainedEnergy(7.5); },
                      7.125},
        TEquationCase{"KyOfGain", [] { return GestationEfficiency(120); }, 0.14},
        TEquationCase{"KyOfNothing", [] { return GestationEfficiency(0); }, 0.14},
        TEquationCase{"KyOfLoss", [] { return GestationEfficiency(-10); }, 0.89},
        TEquationCase{"GestationMEOfLoss", [] { return GestationME(-3); }, -3.3707865168539324},
        TEquationCase{"GestationMEOfGain", [] { return GestationME(2); }, 14.285714285714285},
        TEquationCase{"FrameRetainedEnergy", [] { return RetainedEnergy(3.4, 5.1); }, 60.265},
        TEquationCase{"ReserveRetainedEnergy", [] { return RetainedEnergy(89, 2.3); }, 849.365},
        TEquationCase{"BodyRetainedEnergy", [] { return RetainedEnergy(3.3, 5.9); }, 63.765},
        TEquationCase{"FrameME", [] { return FrameME(4); }, 10},
        TEquationCase{"KrMilkingAndGaining", [] { return ReserveEfficiency(34, 2); }, 0.75},
        TEquationCase{"KrLosing", [] { return ReserveEfficiency(50, -2.3); }, 0.89},
        TEquationCase{"KrDryAndGaining", [] { return ReserveEfficiency(0, 3); }, 0.6},
        TEquationCase{"NELOfTargetME", [] { return NetEnergyLactation(918); }, 605.88},
        TEquationCase{"NELOfME", [] { return NetEnergyLactation(393); }, 259.38}),
    CaseName);

// The published cow cases of the endogenous losses take 0.66 as their efficiency too. The heifer's
// growth efficiency above its floor is the whole heifer's: her 89.1235 g of frame net protein
// over the 228.6027 g of metabolizable protein published for it.
INSTANTIATE_TEST_SUITE_P(
    Protein, NASEMEquationTest,
    testing::Values(
        TEquationCase{"FecalEndogenousCP", [] { return FecalEndogenousCP(5, 4.67); }, 58.842},
        TEquationCase{"FecalEndogenousNP", [] { return FecalEndogenousNP(15); }, 10.95},
        TEquationCase{"CowsScurf", [] { return ScurfCP(782); }, 10.8881488, 5e-8},
        TEquationCase{"HeifersScurf", [] { return ScurfCP(624); }, 9.509129228475745},
        TEquationCase{"ScurfNP", [] { return NetProtein(7); }, 6.02},
        TEquationCase{"HeifersKmOfProtein", [] { return MaintenanceProteinEfficiency(true); },
                      0.66},
        TEquationCase{"CowsKmOfProtein", [] { return MaintenanceProteinEfficiency(false); }, 0.69},
        TEquationCase{"HeifersFecalMP", [] { return EndogenousMP(7.1, 22, true, 0.66); },
                      10.757575757575756},
        TEquationCase{"CowsFecalMP", [] { return EndogenousMP(4.7, 19.3, false, 0.66); },
                      29.242424242424242},
        TEquationCase{"HeifersScurfMP", [] { return EndogenousMP(8.1, 5.1, true, 0.66); },
                      12.272727272727272},
        TEquationCase{"CowsScurfMP", [] { return EndogenousMP(5.1, 8.9, false, 0.66); },
                      13.484848484848484},
        TEquationCase{"UrinaryEndogenousN", [] { return UrinaryEndogenousN(650); }, 34.45},
        TEquationCase{"UrinaryEndogenousMP", [] { return UrinaryEndogenousMP(167); }, 1043.75},
        TEquationCase{"MilkNetProtein", [] { return MilkNetProtein(34, 3.3); }, 1122},
        TEquationCase{"LactationMP", [] { return LactationMP(320); }, 463.768115942029},
        TEquationCase{"GestationMPOfGain", [] { return GestationMP(582); }, 1763.6363636363635},
        TEquationCase{"GestationMPOfLoss", [] { return GestationMP(-1); }, -1},
        TEquationCase{"HeifersKgAtItsFloor", [] { return GrowthProteinEfficiency(true, 600, 700); },
                      0.2914024},
        TEquationCase{"HeifersKg", [] { return GrowthProteinEfficiency(true, 357.1662, 574); },
                      0.389862, 5e-6},
        TEquationCase{"CowsKg", [] { return GrowthProteinEfficiency(false, 700, 690); }, 0.69},
        TEquationCase{"HeifersFrameMP", [] { return GrowthMP(630, 0.5, 182); }, 1442},
        TEquationCase{"CowsFrameMP", [] { return GrowthMP(630, 0.5, 0); }, 1260},
        TEquationCase{"ReserveMP", [] { return GrowthMP(582, 0.62, 0); }, 938.7096774, 5e-8},
        TEquationCase{"HeifersMinimum", [] { return MinimumMP(true, 12, 723, 750, 105); }, 3034.5},
        TEquationCase{"CowsHaveNoMinimum", [] { return MinimumMP(false, 140, 430, 750, 5); }, 140}),
    CaseName);

// The urinary losses of a 700 kg cow: 0.0625 × 700 g of body protein and (7.84 + 385) ÷ 1000 g of
// 3-methylhistidine.
INSTANTIATE_TEST_SUITE_P(
    AminoAcids, NASEMEquationTest,
    testing::Values(TEquationCase{"UrinaryEndogenousBodyProtein",
                                  [] { return UrinaryEndogenousBodyProtein(700); }, 43.75},
                    TEquationCase{"UrinaryMethylHistidine",
                                  [] { return UrinaryMethylHistidine(700); }, 0.39284}),
    CaseName);

// The published lactation case of phosphorus passes milk true protein as the fraction 3.3, that
// is 330 %.
INSTANTIATE_TEST_SUITE_P(
    Minerals, NASEMEquationTest,
    testing::Values(
        TEquationCase{"CalciumMaintenance", [] { return CalciumMaintenance(25); }, 22.5},
        TEquationCase{"CalciumGrowth", [] { return CalciumGrowth(684, 750, 0.6); },
                      6.0187444470346145},
        TEquationCase{"CalciumGestation", [] { return CalciumGestation(129, 783); },
                      0.4158712230667302},
        TEquationCase{"CalciumOpen", [] { return CalciumGestation(0, 783); }, 0},
        TEquationCase{"CalciumLactation", [] { return CalciumLactation(30, 3.9); }, 36.813},
        TEquationCase{"PhosphorusUrinary", [] { return PhosphorusUrinary(745); }, 0.447},
        TEquationCase{"PhosphorusFecalHeifer", [] { return PhosphorusFecal(18.4, false); }, 14.72},
        TEquationCase{"PhosphorusFecalCow", [] { return PhosphorusFecal(18.4, true); }, 18.4},
        TEquationCase{"PhosphorusGrowth", [] { return PhosphorusGrowth(783, 750, 0.4); },
                      2.316519821790819},
        TEquationCase{"PhosphorusGestation", [] { return PhosphorusGestation(59, 712); },
                      0.024921222441948256},
        TEquationCase{"PhosphorusOpen", [] { return PhosphorusGestation(0, 712); }, 0},
        TEquationCase{"PhosphorusLactation", [] { return PhosphorusLactation(31, 330); },
                      1344.7799999999997},
        TEquationCase{"MagnesiumUrinary", [] { return MagnesiumUrinary(784); }, 0.5488},
        TEquationCase{"MagnesiumFecal", [] { return MagnesiumFecal(34); }, 10.2},
        TEquationCase{"MagnesiumGrowth", [] { return MagnesiumGrowth(3.7); }, 1.665},
        TEquationCase{"MagnesiumBeforeDay190", [] { return MagnesiumGestation(130, 762); }, 0},
        TEquationCase{"MagnesiumAtDay190", [] { return MagnesiumGestation(190, 762); }, 0},
        TEquationCase{"MagnesiumGestation", [] { return MagnesiumGestation(200, 762); },
                      0.3197202797, 5e-11},
        TEquationCase{"MagnesiumLactation", [] { return MagnesiumLactation(32.7); }, 3.597},
        TEquationCase{"MagnesiumWithoutMilk", [] { return MagnesiumLactation(0); }, 0},
        TEquationCase{"PotassiumUrinaryMilking", [] { return PotassiumUrinary(739, true); }, 147.8},
        TEquationCase{"PotassiumUrinaryDry", [] { return PotassiumUrinary(739, false); }, 51.73},
        TEquationCase{"PotassiumFecal", [] { return PotassiumFecal(17.5); }, 43.75},
        TEquationCase{"PotassiumGrowth", [] { return PotassiumGrowth(8.4); }, 21},
        TEquationCase{"PotassiumBeforeDay190", [] { return PotassiumGestation(100, 793); }, 0},
        TEquationCase{"PotassiumGestation", [] { return PotassiumGestation(200, 793); },
                      1.142363636, 5e-10},
        TEquationCase{"PotassiumLactation", [] { return PotassiumLactation(33.2); }, 49.8}),
    CaseName);

} // namespace
