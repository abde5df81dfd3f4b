/*
 * Tests the NASEM intake equations of TVeskDairy for lactating cows, dry cows and heifers,
 * checking them against published and computed values. Domain tests cover inputs outside each
 * equation's range and results that are not finite and positive, and both leave ConsumoNASEM
 * empty. The builders set only the fields an equation reads on a default-constructed model, and
 * Nasem runs EstimateIntakeNASEM on a copy. The last tests check that an unknown state clears an
 * earlier value, and that the NASEM call leaves the estimate and restriction limits from Calculate
 * unchanged.
 */
#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Sets only the fields the lactating equation reads; everything else keeps its default value.
TVeskDairy LactatingCow(float peso, float leche, float grasa, float proteina, int32_t dim,
                        float condicion, int32_t lactacion) {
    TVeskDairy model;
    model.Tipo = tpProduccion;
    model.Peso = peso;
    model.Leche = leche;
    model.Grasa = grasa;
    model.Proteina = proteina;
    model.DIM = dim;
    model.CondicionCorporal = condicion;
    model.Lactacion = lactacion;
    return model;
}

// Freshenning is the number of days before calving; the cases use 0 for the calving day and
// negative values for days past the due date.
TVeskDairy DryCow(float peso, int32_t freshenning) {
    TVeskDairy model;
    model.Tipo = tpSeca;
    model.Peso = peso;
    model.Freshenning = freshenning;
    return model;
}

TVeskDairy Heifer(float peso, float pesoAdulto) {
    TVeskDairy model;
    model.Tipo = tpVaquilla;
    model.Peso = peso;
    model.PesoAdulto = pesoAdulto;
    return model;
}

// Takes the model by value so that a case's stored model is never changed.
std::optional<double> Nasem(TVeskDairy model) {
    model.EstimateIntakeNASEM();
    return model.ConsumoNASEM;
}

struct TNasemCase {
    const char* Name;
    TVeskDairy Model;
    double Expected;
    // Tolerance is set per case, matching how many digits its expected value carries.
    double Tolerance;
};

void PrintTo(const TNasemCase& c, std::ostream* out) {
    *out << c.Name;
}

class NasemIntakeTest : public testing::TestWithParam<TNasemCase> {};

TEST_P(NasemIntakeTest, PredictsTheIntake) {
    const std::optional<double> intake = Nasem(GetParam().Model);
    // Asserted first so the dereference below never reads an empty value.
    ASSERT_TRUE(intake);
    EXPECT_NEAR(*intake, GetParam().Expected, GetParam().Tolerance);
}

// The published values, within half a unit of their last digit. The first cow's 30 kg of milk at
// 3 % protein has the fat that makes 22.5 Mcal/d of milk energy.
INSTANTIATE_TEST_SUITE_P(
    Published, NasemIntakeTest,
    testing::Values(TNasemCase{"FirstLactationCow", LactatingCow(700, 30, 4.1219053f, 3, 160, 3, 0),
                               23.8944, 5e-5},
                    TNasemCase{"HeiferAboveMatureWeight", Heifer(873, 750), 13.7522, 5e-5},
                    TNasemCase{"DryCowFarFromCalving", DryCow(675, 22), 13.35825, 5e-6}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every lactation after the first, and any value other than 0, counts as a later parity.
INSTANTIATE_TEST_SUITE_P(
    Lactating, NasemIntakeTest,
    testing::Values(
        TNasemCase{"FirstLactation", LactatingCow(650, 35, 3.8f, 3.1f, 100, 3.25f, 0), 23.4853338,
                   1e-6},
        TNasemCase{"SecondLactation", LactatingCow(650, 35, 3.8f, 3.1f, 100, 3.25f, 1), 23.0925295,
                   1e-6},
        TNasemCase{"ThirdLactation", LactatingCow(650, 35, 3.8f, 3.1f, 100, 3.25f, 2), 23.0925295,
                   1e-6},
        TNasemCase{"NegativeLactation", LactatingCow(650, 35, 3.8f, 3.1f, 100, 3.25f, -1),
                   23.0925295, 1e-6},
        TNasemCase{"NoMilkCalvingDay", LactatingCow(600, 0, 3.5f, 3.2f, 0, 3.5f, 0), 11.416938,
                   1e-6},
        TNasemCase{"NegativeMilkCountsAsNone", LactatingCow(600, -5, 3.5f, 3.2f, 0, 3.5f, 0),
                   11.416938, 1e-6},
        TNasemCase{"LowestCondition", LactatingCow(600, 30, 4, 3.2f, 5, 1, 1), 19.7231124, 1e-6},
        TNasemCase{"HighestCondition", LactatingCow(600, 30, 4, 3.2f, 5, 5, 1), 12.2199982, 1e-6}),
    [](const auto& info) { return std::string(info.param.Name); });

// The close-up term applies from 21 days before calving on, and after the due date too.
INSTANTIATE_TEST_SUITE_P(
    Dry, NasemIntakeTest,
    testing::Values(TNasemCase{"ThirtyDays", DryCow(650, 30), 12.8635, 1e-9},
                    TNasemCase{"TwentyTwoDays", DryCow(650, 22), 12.8635, 1e-9},
                    TNasemCase{"TwentyOneDays", DryCow(650, 21), 12.6698904, 1e-6},
                    TNasemCase{"TenDays", DryCow(650, 10), 11.8100313, 1e-6},
                    TNasemCase{"CalvingDay", DryCow(650, 0), 7.9495, 1e-9},
                    TNasemCase{"PastTheDueDate", DryCow(650, -5), 2.25040863, 1e-6}),
    [](const auto& info) { return std::string(info.param.Name); });

// Spans light, half-grown and grown heifers up to their mature weight; the published heifer above
// it is in the first suite.
INSTANTIATE_TEST_SUITE_P(
    Heifer, NasemIntakeTest,
    testing::Values(TNasemCase{"Light", Heifer(100, 650), 3.01655666, 1e-6},
                    TNasemCase{"HalfGrown", Heifer(350, 700), 8.26959875, 1e-6},
                    TNasemCase{"Grown", Heifer(450, 600), 9.04124051, 1e-6},
                    TNasemCase{"AtMatureWeight", Heifer(700, 700), 12.098531, 1e-6}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NasemDomainTest, ConditionScoreLimitsTheLactatingCowsEquation) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The accepted range is 1 to 5 inclusive; NaN fails because every comparison with it is false.
    for (const float condicion : {0.0f, 0.99f, 5.01f, -3.0f, nan}) {
        EXPECT_FALSE(Nasem(LactatingCow(600, 30, 4, 3.2f, 60, condicion, 1))) << condicion;
    }
    for (const float condicion : {1.0f, 2.75f, 5.0f}) {
        EXPECT_TRUE(Nasem(LactatingCow(600, 30, 4, 3.2f, 60, condicion, 1))) << condicion;
    }
    // The other states do not read the condition score.
    TVeskDairy dry = DryCow(650, 30);
    TVeskDairy heifer = Heifer(350, 700);
    // Both models are set to a score of 0, which the lactating equation rejects.
    dry.CondicionCorporal = heifer.CondicionCorporal = 0;
    EXPECT_TRUE(Nasem(dry));
    EXPECT_TRUE(Nasem(heifer));
}

TEST(NasemDomainTest, MatureWeightLimitsTheHeifersEquation) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // −0.0 compares equal to 0 and is rejected as well, while 0.5 shows that any positive mature
    // weight is accepted.
    for (const float pesoAdulto : {0.0f, -0.0f, -700.0f, nan}) {
        EXPECT_FALSE(Nasem(Heifer(350, pesoAdulto))) << pesoAdulto;
    }
    EXPECT_TRUE(Nasem(Heifer(350, 0.5f)));
    // The cows' equations do not read the mature weight.
    EXPECT_TRUE(Nasem(LactatingCow(600, 30, 4, 3.2f, 60, 3, 1)));
    EXPECT_TRUE(Nasem(DryCow(650, 30)));
}

// Inputs that only --raw or another caller of the model passes: a result of zero, below zero,
// infinite or not a number is no intake.
TEST(NasemDomainTest, ResultThatIsNotFinitePositiveGivesNoValue) {
    // Each case passes the domain checks but produces a result of zero, below zero, infinite or
    // NaN.
    const struct {
        const char* Name;
        TVeskDairy Model;
    } cases[] = {
        {"HeiferWeighingNothing", Heifer(0, 700)},
        {"NegativeHeifer", Heifer(-100, 700)},
        {"CowWeighingNothing", LactatingCow(0, 0, 0, 0, 60, 5, 1)},
        {"CowOfNegativeDays", LactatingCow(600, 30, 4, 3.2f, -100000, 3, 1)},
        {"DryCowLongPastCalving", DryCow(650, -30)},
        {"DryCowOverflow", DryCow(650, std::numeric_limits<int32_t>::min())},
        {"InfiniteWeight", DryCow(std::numeric_limits<float>::infinity(), 30)},
        {"WeightNotANumber",
         LactatingCow(std::numeric_limits<float>::quiet_NaN(), 30, 4, 3.2f, 60, 3, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Nasem(c.Model)) << c.Name;
    }
}

TEST(NasemDomainTest, OtherStateClearsThePreviousValue) {
    // Each model first holds a value, so the test shows that the second call removes it instead of
    // leaving it in place.
    for (const uint8_t tipo : {3, 255}) {
        TVeskDairy model = DryCow(650, 30);
        model.EstimateIntakeNASEM();
        ASSERT_TRUE(model.ConsumoNASEM);
        model.Tipo = tipo;
        model.EstimateIntakeNASEM();
        EXPECT_FALSE(model.ConsumoNASEM) << int{tipo};
    }
}

// The second opinion stands beside the model's results and changes none of them.
TEST(NasemDomainTest, LeavesTheEstimateAndTheLimitsAsCalculated) {
    TVeskDairy model = LactatingCow(650, 35, 3.8f, 3.1f, 100, 3.25f, 1);
    model.Consumo = 20;
    model.Temperatura = 20;
    // Calculate fills ConsumoEstimado and the restriction records, and the copy keeps them for
    // comparison after the NASEM call.
    model.Calculate();
    const TVeskDairy calculated = model;
    model.EstimateIntakeNASEM();
    ASSERT_TRUE(model.ConsumoNASEM);
    EXPECT_EQ(model.ConsumoEstimado, calculated.ConsumoEstimado);
    // RestrictionOrder holds a member pointer to each restriction record, so every section's
    // required amount and limits are compared.
    for (const TRestrictionSlot& slot : RestrictionOrder) {
        const TRestriccion& record = model.*slot.Record;
        const TRestriccion& before = calculated.*slot.Record;
        EXPECT_EQ(record.Requerido, before.Requerido) << slot.Section;
        EXPECT_EQ(record.Min, before.Min) << slot.Section;
        EXPECT_EQ(record.Max, before.Max) << slot.Section;
    }
}

} // namespace
