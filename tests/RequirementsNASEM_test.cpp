#include "model/RequirementsNASEM.h"

#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

TVeskDairy Cow(float peso, float adulto, float consumo, float fdn) {
    TVeskDairy model;
    model.Tipo = tpProduccion;
    model.Peso = peso;
    model.PesoAdulto = adulto;
    model.Consumo = consumo;
    model.FDNRacion = fdn;
    return model;
}

TVeskDairy Lactating(float peso, float adulto, float consumo, float fdn, float leche, float grasa,
                     float proteina, int32_t dim, int32_t gestacion, float gdp, float reservas) {
    TVeskDairy model = Cow(peso, adulto, consumo, fdn);
    model.Leche = leche;
    model.Grasa = grasa;
    model.Proteina = proteina;
    model.DIM = dim;
    model.DiasGestacion = gestacion;
    model.GDP = gdp;
    model.GananciaReservas = reservas;
    return model;
}

TVeskDairy Dry(float peso, float adulto, float consumo, float fdn, int32_t freshenning) {
    TVeskDairy model = Cow(peso, adulto, consumo, fdn);
    model.Tipo = tpSeca;
    model.Freshenning = freshenning;
    return model;
}

TVeskDairy Heifer(float peso, float adulto, float consumo, float fdn, int32_t gestacion,
                  float adg) {
    TVeskDairy model = Cow(peso, adulto, consumo, fdn);
    model.Tipo = tpVaquilla;
    model.DiasGestacion = gestacion;
    model.ADG = adg;
    return model;
}

TRequirementsNASEM Requirements(const TVeskDairy& model) {
    const std::optional<TRequirementsNASEM> requirements = EstimateRequirementsNASEM(model);
    EXPECT_TRUE(requirements);
    return requirements.value_or(TRequirementsNASEM{});
}

// A whole animal of the published integration cases, entered as Vesk's inputs, with its published
// totals (NEL Mcal/day; MP, Ca, P, Mg, K g/day). A total left out (NaN) is one the published case
// finds another way: the fresh cow's and the late-lactation cow's phosphorus from a predicted
// milk protein where Vesk takes the input, the heifer's protein from the energy of her ration.
struct TWholeAnimal {
    const char* Name;
    TVeskDairy Model;
    std::array<double, NASEMNutrientCount> Totals;
};

void PrintTo(const TWholeAnimal& c, std::ostream* out) {
    *out << c.Name;
}

class NASEMWholeAnimalTest : public testing::TestWithParam<TWholeAnimal> {};

TEST_P(NASEMWholeAnimalTest, MeetsThePublishedTotalsWithinTwoPerThousand) {
    const TRequirementsNASEM requirements = Requirements(GetParam().Model);
    for (std::size_t i = 0; i < NASEMNutrientCount; ++i) {
        const double expected = GetParam().Totals[i];
        if (!std::isnan(expected)) {
            EXPECT_NEAR(requirements[i].Total, expected, std::abs(expected) * 0.002)
                << "requirement " << i;
        }
    }
}

TEST_P(NASEMWholeAnimalTest, TotalIsTheSumOfItsParts) {
    for (const TNASEMRequirement& requirement : Requirements(GetParam().Model)) {
        double sum = 0;
        for (const double part : requirement.Parts)
            sum += part;
        EXPECT_DOUBLE_EQ(requirement.Total, sum);
    }
}

constexpr double None = NAN;

INSTANTIATE_TEST_SUITE_P(
    Published, NASEMWholeAnimalTest,
    testing::Values(TWholeAnimal{"LactatingCowDay15",
                                 Lactating(700, 700, 22, 26.01f, 45, 4, 3, 15, 0, 0.08f, 0),
                                 {47.272, 2548.0, 66.128, None, 12.076, 262.700}},
                    TWholeAnimal{"LateLactation",
                                 Lactating(745, 700, 22.364f, 30.95f, 28, 3.8f, 3.1f, 325, 270,
                                           0.15f, 0.08f),
                                 {41.376, 2294.5, 61.098, None, 10.727, 248.558}},
                    TWholeAnimal{"DryCowLateGestation",
                                 Dry(725, 700, 11.3f, 34.55f, 15),
                                 {18.862, 796.1, 19.144, 16.833, 4.202, 80.044}},
                    TWholeAnimal{"ReplacementHeifer",
                                 Heifer(420, 700, 10, 45.53f, 90, 0.8f),
                                 {13.858, None, 17.852, 13.413, 3.654, 56.400}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The parts of the late-lactation cow that the published case gives on their own: milk, gravid
// uterus, frame and reserves (NEL from their ME × 0.66).
TEST(RequirementsNASEM, PartsOfLateLactationCowAsPublished) {
    const TRequirementsNASEM r =
        Requirements(Lactating(745, 700, 22.364f, 30.95f, 28, 3.8f, 3.1f, 325, 270, 0.15f, 0.08f));
    EXPECT_NEAR(r[nnEnergy].Parts[npMaintenance], 14.2599, 5e-4);
    EXPECT_NEAR(r[nnEnergy].Parts[npLactation], 20.3265, 5e-4);
    EXPECT_NEAR(r[nnEnergy].Parts[npGestation], 0.66 * 8.0529, 5e-4);
    EXPECT_NEAR(r[nnEnergy].Parts[npGrowth], 0.66 * (1.5432 + 0.6916), 5e-4);
    EXPECT_NEAR(r[nnProtein].Parts[npMaintenance], 631.7644, 5e-3);
    EXPECT_NEAR(r[nnProtein].Parts[npGestation], 380.4032, 5e-3);
    EXPECT_NEAR(r[nnProtein].Parts[npGrowth], 17.5982 + 6.7803, 5e-3);
}

// The fresh open cow's uterus shrinks and a cow losing reserves gives their energy back: both
// parts are credits, kept in the total.
TEST(RequirementsNASEM, KeepsNegativePartsAsCredits) {
    const TRequirementsNASEM fresh =
        Requirements(Lactating(700, 700, 22, 26.01f, 45, 4, 3, 15, 0, 0.08f, 0));
    EXPECT_NEAR(fresh[nnEnergy].Parts[npGestation], -0.0988, 5e-4);
    EXPECT_NEAR(fresh[nnProtein].Parts[npGestation], -14.8356, 5e-4);

    const TRequirementsNASEM losing =
        Requirements(Lactating(650, 700, 20, 30, 40, 3.8f, 3.1f, 30, 0, 0, -0.5f));
    // 0.5 kg of reserves at 0.622 kg fat and 0.201 − 0.081 × 650/700 kg protein, returned with
    // efficiency 0.89, as net energy of lactation.
    const double reserves = 0.5 * (9.4 * 0.622 + 5.55 * (0.201 - 0.081 * 650.0 / 700));
    EXPECT_NEAR(losing[nnEnergy].Parts[npGrowth], -0.66 * reserves / 0.89, 1e-9);
    EXPECT_LT(losing[nnProtein].Parts[npGrowth], 0);
    EXPECT_LT(losing[nnCalcium].Parts[npGrowth], 0);
}

// The heifer's protein minimum takes the metabolizable energy of her own energy requirement, and
// what her parts leave uncovered goes to growth. The published case's NDF is 45.5336 %.
TEST(RequirementsNASEM, HeifersProteinMinimumGoesToGrowth) {
    const TRequirementsNASEM r = Requirements(Heifer(420, 700, 10, 45.5336f, 90, 0.8f));
    const double metabolizableEnergy = r[nnEnergy].Total / 0.66;
    EXPECT_NEAR(r[nnProtein].Total, (53 - 25 * 420.0 / 700) * metabolizableEnergy, 1e-9);
    EXPECT_NEAR(r[nnProtein].Parts[npMaintenance], 415.093, 5e-3);
    EXPECT_NEAR(r[nnProtein].Parts[npGestation], 7.8458, 5e-4);
    EXPECT_NEAR(r[nnProtein].Parts[npGrowth], r[nnProtein].Total - 415.093 - 7.8458, 5e-3);
}

// A dry cow is pregnant 280 days minus her days to calving, within the gestation; an open one has
// no gestation parts.
TEST(RequirementsNASEM, DryCowsDaysPregnantComeFromDaysToCalving) {
    const TRequirementsNASEM open = Requirements(Dry(725, 700, 11.3f, 34.55f, 300));
    for (const TNASEMRequirement& requirement : open)
        EXPECT_EQ(requirement.Parts[npGestation], 0);
    const TRequirementsNASEM due = Requirements(Dry(725, 700, 11.3f, 34.55f, 0));
    const TRequirementsNASEM overdue = Requirements(Dry(725, 700, 11.3f, 34.55f, -5));
    EXPECT_GT(due[nnEnergy].Parts[npGestation], 0);
    EXPECT_EQ(overdue[nnEnergy].Parts[npGestation], due[nnEnergy].Parts[npGestation]);
}

// Only the lactating cow milks and only cows count their reserves; the heifer's frame gain is
// ADG, the cows' GDP.
TEST(RequirementsNASEM, StatesReadTheirOwnInputs) {
    TVeskDairy dry = Dry(725, 700, 11.3f, 34.55f, 15);
    const TRequirementsNASEM base = Requirements(dry);
    dry.Leche = 30;
    dry.DiasGestacion = 100;
    dry.ADG = 1;
    EXPECT_EQ(Requirements(dry)[nnPotassium].Total, base[nnPotassium].Total);
    EXPECT_EQ(Requirements(dry)[nnEnergy].Total, base[nnEnergy].Total);

    TVeskDairy heifer = Heifer(420, 700, 10, 45.53f, 90, 0.8f);
    const TRequirementsNASEM heiferBase = Requirements(heifer);
    heifer.GananciaReservas = 1;
    heifer.GDP = 2;
    heifer.Leche = 30;
    EXPECT_EQ(Requirements(heifer)[nnCalcium].Total, heiferBase[nnCalcium].Total);
    heifer.ADG = 0.4f;
    EXPECT_LT(Requirements(heifer)[nnCalcium].Total, heiferBase[nnCalcium].Total);
}

// Outside the equations: a state without formulas, a weight or mature weight of 0 or less.
TEST(RequirementsNASEM, NoneOutsideTheEquations) {
    TVeskDairy model = Heifer(420, 700, 10, 45.53f, 90, 0.8f);
    model.Tipo = 3;
    EXPECT_FALSE(EstimateRequirementsNASEM(model));
    for (const float weight : {0.0f, -1.0f}) {
        TVeskDairy light = Heifer(weight, 700, 10, 45.53f, 90, 0.8f);
        EXPECT_FALSE(EstimateRequirementsNASEM(light));
        TVeskDairy immature = Heifer(420, weight, 10, 45.53f, 90, 0.8f);
        EXPECT_FALSE(EstimateRequirementsNASEM(immature));
    }
}

// The flows of true protein behind the metabolizable protein, by hand: scurf 0.86 × 0.20 ×
// BW^0.60, metabolic faecal 0.73 × (12 + 0.12 NDF) × DMI, milk × TP × 10, the gravid uterus's gain
// × 0.123 × 0.86 × 1000, urinary 0.010 × 6.25 × BW and (7.84 + 0.55 BW) ÷ 1000 of
// 3-methylhistidine. The fresh cow's uterus shrinks by 0.2 × (0.2311 × 44.1 − 0.204) e^−3 + 0.204
// kg a day; the dry cow gains 0.017685 × 1.816 × 47.25 e^−0.17685 kg on day 270, the heifer
// 0.020625 × 1.816 × 40.6 e^−2.68125 kg on day 150.
struct TFlowsCase {
    const char* Name;
    TVeskDairy Model;
    TNASEMProteinFlows Expected;
};

void PrintTo(const TFlowsCase& c, std::ostream* out) {
    *out << c.Name;
}

class NASEMProteinFlowsTest : public testing::TestWithParam<TFlowsCase> {};

TEST_P(NASEMProteinFlowsTest, ComeFromTheSameCalculation) {
    const std::optional<TNASEMEstimate> estimate = EstimateNASEM(GetParam().Model);
    ASSERT_TRUE(estimate);
    const TNASEMProteinFlows& flows = estimate->Protein;
    const TNASEMProteinFlows& expected = GetParam().Expected;
    EXPECT_NEAR(flows.Scurf, expected.Scurf, 1e-6);
    EXPECT_NEAR(flows.MetabolicFecal, expected.MetabolicFecal, 1e-6);
    EXPECT_NEAR(flows.Milk, expected.Milk, 1e-6);
    EXPECT_NEAR(flows.Gestation, expected.Gestation, 1e-6);
    EXPECT_NEAR(flows.UrinaryEndogenous, expected.UrinaryEndogenous, 1e-9);
    EXPECT_NEAR(flows.MethylHistidine, expected.MethylHistidine, 1e-12);
    // The requirements are those alone, to the bit, and growth is their protein's part.
    const TRequirementsNASEM alone = Requirements(GetParam().Model);
    for (std::size_t i = 0; i < NASEMNutrientCount; ++i) {
        EXPECT_EQ(estimate->Requirements[i].Parts, alone[i].Parts) << "requirement " << i;
        EXPECT_EQ(estimate->Requirements[i].Total, alone[i].Total) << "requirement " << i;
    }
    EXPECT_EQ(flows.GrowthMP, alone[nnProtein].Parts[npGrowth]);
}

INSTANTIATE_TEST_SUITE_P(
    Animals, NASEMProteinFlowsTest,
    testing::Values(TFlowsCase{"FreshCow",
                               Lactating(700, 700, 22, 26.01f, 45, 4, 3, 15, 0, 0.08f, 0),
                               {8.761678, 242.846472, 1350, -14.835621, 43.75, 0.39284}},
                    TFlowsCase{"DryCowCloseToCalving",
                               Dry(750, 750, 13, 40, 10),
                               {9.131985, 159.432, 0, 134.499697, 46.875, 0.42034}},
                    TFlowsCase{"PregnantHeifer",
                               Heifer(450, 700, 9, 40, 150, 0.8f),
                               {6.721341, 110.376, 0, 11.015071, 28.125, 0.25534}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
