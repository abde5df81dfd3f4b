/*
 * Tests the intake curve that IntakeCurve builds from one animal's inputs. Each state has its own
 * axis: days in milk, days to calving or live weight. Each point holds the Vesk estimate and the
 * NASEM intake, and a cow's points also hold milk and the energy and protein densities. Tests
 * start from a default animal made by Animal and read points by their axis value through At. The
 * random test works out every point again with CowOnDay and checks that the animal's own point
 * equals what the model gives today. The last test checks the offered band's edges against
 * OfferedOutsideBand.
 */
#include "model/IntakeCurve.h"

#include "model/AnimalInputs.h"
#include "model/FloatError.h"
#include "model/MilkCurve.h"
#include "model/OfferedBand.h"
#include "model/RequirementsNASEM.h"
#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace {

// Starts from SetDefaultAnimal so each test sets only the fields it checks; tipo picks the state,
// including values that have no formulas.
TVeskDairy Animal(uint8_t tipo) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    model.Tipo = tipo;
    return model;
}

// The point of the curve at the axis value, which must be one of its points.
const TCurvePoint& At(const TIntakeCurve& curve, double axis) {
    // The axis value is compared exactly, so callers pass a value the curve holds, such as a whole
    // day; a missing value throws rather than returning a reference to nothing.
    for (const TCurvePoint& point : curve.Points)
        if (point.Axis == axis)
            return point;
    throw std::out_of_range("no point at " + std::to_string(axis));
}

// One state's expected axis: its title, the first two values, which show the step and direction,
// the last value and the number of points.
struct TAxisCase {
    uint8_t Tipo;
    const char* Title;
    double First;
    double Second;
    double Last;
    std::size_t Count;
};

// Names each instance by its state number alone.
void PrintTo(const TAxisCase& c, std::ostream* os) {
    *os << int{c.Tipo};
}

class CurveAxisTest : public testing::TestWithParam<TAxisCase> {};

TEST_P(CurveAxisTest, RunsOverTheStatesRange) {
    const TAxisCase& c = GetParam();
    const std::optional<TIntakeCurve> curve = IntakeCurve(Animal(c.Tipo));
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->Axis.Title, c.Title);
    // Asserted first so the indexed reads below never run on a shorter vector.
    ASSERT_EQ(curve->Points.size(), c.Count);
    EXPECT_EQ(curve->Points[0].Axis, c.First);
    EXPECT_EQ(curve->Points[1].Axis, c.Second);
    EXPECT_EQ(curve->Points.back().Axis, c.Last);
}

// Lactating runs from day 1 to 305 in steps of one; dry counts down from 60 to 0 days before
// calving, 61 points; heifer weight runs from 100 to 700 kg in steps of 10 kg, so (700 − 100) / 10
// + 1 = 61 points.
INSTANTIATE_TEST_SUITE_P(States, CurveAxisTest,
                         testing::Values(TAxisCase{0, "Días de lactación", 1, 2, 305, 305},
                                         TAxisCase{1, "Días para el parto", 60, 59, 0, 61},
                                         TAxisCase{2, "Peso vivo (kg)", 100, 110, 700, 61}));

// The lactating cow of the worked example, 450 kg with 10 kg of milk at 3.5 % fat and 20 °C, on
// day 40 of her second lactation.
TEST(IntakeCurve, LactatingCowsIntakesFollowHerMilkAndHaveNoEstimateInTheFirstWeek) {
    TVeskDairy model = Animal(tpProduccion);
    model.DIM = 40;
    const TIntakeCurve curve = *IntakeCurve(model);
    for (int dim = 1; dim <= 6; ++dim) {
        EXPECT_FALSE(At(curve, dim).Estimate) << dim;
        EXPECT_TRUE(At(curve, dim).NASEM) << dim;
    }
    ASSERT_TRUE(curve.Yield);
    EXPECT_EQ(curve.Yield->PeakDay, 65);
    // The milk curve passes through the recorded 10 kg on her own day 40, rises to the peak on day
    // 65 and is lower on day 305 than on day 100.
    EXPECT_EQ(*At(curve, 40).Milk, 10);
    EXPECT_GT(*At(curve, 65).Milk, 10);
    EXPECT_LT(*At(curve, 305).Milk, *At(curve, 100).Milk);
    // Past day 70, where Vesk's early-lactation factor ends, its estimate falls with the milk.
    EXPECT_LT(*At(curve, 305).Estimate, *At(curve, 100).Estimate);
    // The animal's own point is its day 40, and the model keeps what it held.
    EXPECT_EQ(curve.Own.Axis, 40);
    EXPECT_EQ(curve.Own.Estimate, At(curve, 40).Estimate);
    EXPECT_EQ(curve.Own.NASEM, At(curve, 40).NASEM);
    // IntakeCurve leaves the caller's model as it was: its day stays 40 and its intake fields stay
    // unset.
    EXPECT_EQ(model.DIM, 40);
    EXPECT_EQ(model.ConsumoEstimado, 0);
    EXPECT_FALSE(model.ConsumoNASEM);
}

TEST(IntakeCurve, LactatingCowReachesThePublishedNASEMValue) {
    TVeskDairy model = Animal(tpProduccion);
    // These are the inputs of the published first-lactation case in the NASEM tests, so the point
    // on her own day 160 must reach the same value.
    model.Peso = 700;
    model.Leche = 30;
    model.Grasa = 4.1219053f;
    model.Proteina = 3;
    model.Lactacion = 0;
    model.DIM = 160;
    EXPECT_NEAR(*At(*IntakeCurve(model), 160).NASEM, 23.8944, 5e-5);
}

TEST(IntakeCurve, DryCowDropsTwoWeeksAndThreeWeeksBeforeCalving) {
    TVeskDairy model = Animal(tpSeca);
    model.Peso = 650;
    // Freshenning 100 lies past the 60-day axis, so the points cover days 60 to 0 while Own stays
    // at 100.
    model.Freshenning = 100;
    const TIntakeCurve curve = *IntakeCurve(model);
    // The Vesk estimate is the same from day 60 down to day 14 and steps down at day 13; NASEM
    // stays level down to day 22 and starts to drop at day 21.
    EXPECT_EQ(*At(curve, 14).Estimate, 10.5927f);
    EXPECT_EQ(*At(curve, 13).Estimate, 9.321576f);
    EXPECT_EQ(*At(curve, 60).Estimate, *At(curve, 14).Estimate);
    EXPECT_DOUBLE_EQ(*At(curve, 30).NASEM, 12.8635);
    EXPECT_DOUBLE_EQ(*At(curve, 22).NASEM, 12.8635);
    EXPECT_NEAR(*At(curve, 21).NASEM, 12.6698904, 1e-6);
    EXPECT_DOUBLE_EQ(*At(curve, 0).NASEM, 7.9495);
    // Beyond the axis the animal still has its own point.
    EXPECT_EQ(curve.Own.Axis, 100);
    EXPECT_EQ(*curve.Own.Estimate, 10.5927f);
}

TEST(IntakeCurve, HeiferGrowsAtItsOwnDailyGainTowardItsMatureWeight) {
    TVeskDairy model = Animal(tpVaquilla);
    // Weight 455 lies between the axis points 450 and 460, and her own estimate falls between
    // theirs; the NASEM values at 350 and 700 equal those of Heifer(350, 700) and Heifer(700, 700)
    // in the NASEM tests.
    model.ADG = 0.8f;
    model.Peso = 455;
    const TIntakeCurve curve = *IntakeCurve(model);
    EXPECT_EQ(*At(curve, 350).Estimate, 8.014582f);
    EXPECT_EQ(*At(curve, 450).Estimate, 9.936307f);
    EXPECT_NEAR(*At(curve, 350).NASEM, 8.26959875, 1e-6);
    EXPECT_NEAR(*At(curve, 700).NASEM, 12.098531, 1e-6);
    EXPECT_EQ(curve.Own.Axis, 455);
    EXPECT_LT(*At(curve, 450).Estimate, *curve.Own.Estimate);
    EXPECT_LT(*curve.Own.Estimate, *At(curve, 460).Estimate);
}

TEST(IntakeCurve, InputsOutsideTheNASEMDomainLeaveEveryPointWithoutIt) {
    TVeskDairy cow = Animal(tpProduccion);
    // A condition score of 0 lies outside the lactating equation's range, and a mature weight of 0
    // lies outside the heifer's. NASEM and the densities are then absent at every point, yet the
    // Vesk estimate is still there.
    cow.CondicionCorporal = 0;
    TVeskDairy heifer = Animal(tpVaquilla);
    heifer.PesoAdulto = 0;
    for (const TVeskDairy& model : {cow, heifer}) {
        const TIntakeCurve curve = *IntakeCurve(model);
        EXPECT_FALSE(curve.Own.NASEM);
        for (const TCurvePoint& point : curve.Points) {
            EXPECT_FALSE(point.NASEM) << point.Axis;
            EXPECT_FALSE(point.Energy || point.Protein) << point.Axis;
        }
        EXPECT_TRUE(curve.Points.back().Estimate);
    }
}

// A cow later than day 305 has her own day on the axis.
TEST(IntakeCurve, LactatingAxisRunsToTheCowsOwnDayIfLater) {
    // Days 1 and 305 keep the 305-day axis, while days 306 and 999 extend it to one point per day
    // up to her own day, for example 999 points when DIM is 999.
    for (const int32_t dim : {1, 305, 306, 999}) {
        TVeskDairy model = Animal(tpProduccion);
        model.DIM = dim;
        const TIntakeCurve curve = *IntakeCurve(model);
        const int last = std::max(dim, 305);
        EXPECT_EQ(curve.Axis.To, last) << dim;
        ASSERT_EQ(curve.Points.size(), static_cast<std::size_t>(last)) << dim;
        EXPECT_EQ(curve.Points.back().Axis, last) << dim;
        EXPECT_EQ(*At(curve, dim).Milk, model.Leche) << dim;
    }
    // The state's own axis still ends at 305; only a single curve is extended.
    EXPECT_EQ(CurveAxis(tpProduccion)->To, 305);
}

// Days pregnant today, the day in milk that is today, the day asked about, and the days pregnant
// expected on that day.
struct TPregnancyCase {
    int32_t DiasGestacion;
    int32_t DIM;
    int Day;
    int32_t Expected;
};

void PrintTo(const TPregnancyCase& c, std::ostream* os) {
    *os << c.DiasGestacion << " days pregnant on day " << c.DIM << ", day " << c.Day;
}

class DaysPregnantOnTest : public testing::TestWithParam<TPregnancyCase> {};

TEST_P(DaysPregnantOnTest, CountsFromTheCowsOwnDay) {
    const TPregnancyCase& c = GetParam();
    TVeskDairy model = Animal(tpProduccion);
    model.DiasGestacion = c.DiasGestacion;
    model.DIM = c.DIM;
    EXPECT_EQ(DaysPregnantOn(model, c.Day), c.Expected);
}

// Worked with 100 days pregnant on day 150: the count is 100 + day − 150, so day 51 gives 1 and
// day 50 gives 0. Day 330 gives 280, while day 331 gives 281, which is past term, so 0. A cow with
// 0 days pregnant stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Days, DaysPregnantOnTest,
    testing::Values(TPregnancyCase{100, 150, 150, 100}, TPregnancyCase{100, 150, 51, 1},
                    TPregnancyCase{100, 150, 50, 0}, TPregnancyCase{100, 150, 1, 0},
                    TPregnancyCase{100, 150, 330, 280}, TPregnancyCase{100, 150, 331, 0},
                    TPregnancyCase{280, 60, 61, 0}, TPregnancyCase{1, 300, 299, 0},
                    TPregnancyCase{0, 60, 200, 0}, TPregnancyCase{0, 60, 60, 0}));

// The values of a cow on one day of her axis worked out apart: a lactating cow's milk by Wood's
// curve in logarithms from her own day and her days pregnant counted from today's, both intakes,
// and the requirements in the dry matter of the NASEM intake.
TCurvePoint CowOnDay(const TVeskDairy& cow, int day) {
    // CowOnDay changes a copy, so the cow's own fields keep describing today.
    TVeskDairy animal = cow;
    TCurvePoint point;
    point.Axis = day;
    if (cow.Tipo == tpProduccion) {
        // Wood's shape parameters for each lactation index; the index is clamped to 0 to 2, so −1
        // reads as 0 and values above 2 read as 2.
        const double b[] = {0.2433, 0.2350, 0.2627};
        const double c[] = {0.002445, 0.003642, 0.004041};
        const std::size_t shape = static_cast<std::size_t>(std::clamp(cow.Lactacion, 0, 2));
        // Wood's curve y = a·t^b·e^(−ct), scaled so that it passes through Leche on day DIM: log y
        // = log Leche + b(log day − log DIM) − c(day − DIM), so day = DIM returns Leche. A Leche
        // of 0 gives a log of minus infinity and milk of 0 on every day.
        const double logMilk = std::log(static_cast<double>(cow.Leche)) +
                               b[shape] * (std::log(day) - std::log(cow.DIM)) -
                               c[shape] * (day - cow.DIM);
        animal.Leche = static_cast<float>(std::exp(logMilk));
        animal.DIM = day;
        // Days pregnant move by day − DIM and are kept only when she is pregnant today and the
        // count falls between 1 and 280; otherwise she counts as open.
        const int32_t pregnant = cow.DiasGestacion + day - cow.DIM;
        animal.DiasGestacion =
            cow.DiasGestacion > 0 && pregnant > 0 && pregnant < 281 ? pregnant : 0;
        point.Milk = animal.Leche;
    } else {
        // For the dry cows in these tests, the axis value is the number of days before calving.
        animal.Freshenning = day;
    }
    // EstimateIntake can throw EMathError, and the point is then left without an estimate; NASEM
    // is only read from the optional value.
    try {
        animal.EstimateIntake();
        point.Estimate = animal.ConsumoEstimado;
    } catch (const EMathError&) {
    }
    animal.EstimateIntakeNASEM();
    point.NASEM = animal.ConsumoNASEM;
    if (point.NASEM)
        if (const auto requirements = EstimateRequirementsNASEM(animal, *point.NASEM)) {
            // Both requirement totals are divided by the NASEM intake, and protein is also divided
            // by 10, the same scaling the own-point checks below apply.
            point.Energy = (*requirements)[nnEnergy].Total / *point.NASEM;
            point.Protein = (*requirements)[nnProtein].Total / *point.NASEM / 10;
        }
    return point;
}

void ExpectNear(const std::optional<double>& value, const std::optional<double>& expected,
                const char* name) {
    // Presence must match before values are compared; the tolerance is relative, so an expected 20
    // allows 1e-5 × 21 = 2.1e-4.
    ASSERT_EQ(value.has_value(), expected.has_value()) << name;
    if (expected) {
        EXPECT_NEAR(*value, *expected, 1e-5 * (1 + std::fabs(*expected))) << name;
    }
}

// Widens the float estimates so they use the same double comparison as the other values.
std::optional<double> Widened(const std::optional<float>& value) {
    return value ? std::optional<double>(*value) : std::nullopt;
}

// Random cows, lactating and dry, at every point of their axes; on her own day a cow's values are
// exactly what the pages show for her today: her milk, both intakes, and the requirements in the
// dry matter of today's NASEM intake.
TEST(IntakeCurve, RandomCowsAgreeWithASecondComputationAndTodayOnTheirOwnDay) {
    // A fixed seed keeps the 200 cows the same on every run.
    std::mt19937 random(305);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto whole = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int i = 0; i < 200; ++i) {
        // Every fourth cow is dry and the rest are lactating.
        TVeskDairy cow = Animal(i % 4 == 3 ? tpSeca : tpProduccion);
        cow.Peso = static_cast<float>(whole(30, 100) * 10);
        cow.PesoAdulto = static_cast<float>(whole(50, 100) * 10);
        // Lactation −1 exercises the clamp; milk runs from 0 to 80 kg in steps of 0.01 kg, zero
        // included.
        cow.Lactacion = whole(-1, 2);
        cow.Leche = static_cast<float>(whole(0, 8000) / 100.0);
        cow.Grasa = static_cast<float>(uniform(2, 8));
        cow.Proteina = static_cast<float>(uniform(2.5, 4.5));
        // DIM up to 999 often pushes the axis past day 305.
        cow.DIM = whole(1, 999);
        cow.Temperatura = static_cast<float>(uniform(-10, 40));
        // The condition score runs from 1 to 5 in quarters, and mature weight from 500 to 1000 kg,
        // both inside the NASEM domain.
        cow.CondicionCorporal = static_cast<float>(whole(4, 20) / 4.0);
        cow.DiasGestacion = whole(0, 280);
        cow.Freshenning = whole(0, 90);
        cow.GDP = static_cast<float>(uniform(0, 0.5));
        cow.GananciaReservas = static_cast<float>(uniform(-1, 1));
        cow.FDNRacion = static_cast<float>(uniform(20, 50));
        SCOPED_TRACE(testing::Message() << "cow " << i << ", Tipo " << int{cow.Tipo} << ", DIM "
                                        << cow.DIM << ", Leche " << cow.Leche);
        const TIntakeCurve curve = *IntakeCurve(cow);
        for (const TCurvePoint& point : curve.Points) {
            const TCurvePoint expected = CowOnDay(cow, static_cast<int>(point.Axis));
            SCOPED_TRACE(testing::Message() << "day " << point.Axis);
            ExpectNear(point.Milk, expected.Milk, "milk");
            ExpectNear(Widened(point.Estimate), Widened(expected.Estimate), "estimate");
            ExpectNear(point.NASEM, expected.NASEM, "NASEM");
            ExpectNear(point.Energy, expected.Energy, "energy");
            ExpectNear(point.Protein, expected.Protein, "protein");
        }

        // Today's values come from an unchanged copy and are compared exactly, not within a
        // tolerance.
        TVeskDairy today = cow;
        std::optional<float> estimate;
        try {
            today.EstimateIntake();
            estimate = today.ConsumoEstimado;
        } catch (const EMathError&) {
        }
        today.EstimateIntakeNASEM();
        const TCurvePoint& own = curve.Own;
        EXPECT_EQ(own.Estimate, estimate);
        EXPECT_EQ(own.NASEM, today.ConsumoNASEM);
        // The domain-safe inputs above mean NASEM should always give a value here.
        ASSERT_TRUE(today.ConsumoNASEM);
        const TRequirementsNASEM requirements =
            *EstimateRequirementsNASEM(today, *today.ConsumoNASEM);
        EXPECT_EQ(own.Energy, requirements[nnEnergy].Total / *today.ConsumoNASEM);
        EXPECT_EQ(own.Protein, requirements[nnProtein].Total / *today.ConsumoNASEM / 10);
        if (cow.Tipo == tpProduccion) {
            EXPECT_EQ(own.Milk, cow.Leche);
            // DIM is at least 1 and the axis reaches her own day, so At finds the point.
            const TCurvePoint& onHerDay = At(curve, cow.DIM);
            EXPECT_EQ(onHerDay.Milk, own.Milk);
            EXPECT_EQ(onHerDay.Estimate, own.Estimate);
            EXPECT_EQ(onHerDay.NASEM, own.NASEM);
            EXPECT_EQ(onHerDay.Energy, own.Energy);
            EXPECT_EQ(onHerDay.Protein, own.Protein);
            // The yield on the curve must equal LactationYield of the cow's own milk curve.
            EXPECT_EQ(curve.Yield->Yield, LactationYield(*MilkCurve(cow)).Yield);
        } else {
            EXPECT_FALSE(own.Milk);
            EXPECT_FALSE(curve.Yield);
        }
    }
}

// A heifer's curve holds her intakes only; a cow read as she is with no day in milk has no milk
// curve and so no values along her axis.
TEST(IntakeCurve, HeiferHasNoMilkNorDensitiesAndACowBeforeDayOneNoValues) {
    const TIntakeCurve heifer = *IntakeCurve(Animal(tpVaquilla));
    for (const TCurvePoint& point : heifer.Points)
        EXPECT_FALSE(point.Milk || point.Energy || point.Protein) << point.Axis;
    EXPECT_FALSE(heifer.Yield);

    TVeskDairy cow = Animal(tpProduccion);
    // With no day in milk there is no milk curve, so all 305 points are empty, while her own point
    // still has NASEM, which accepts day 0.
    cow.DIM = 0;
    const TIntakeCurve curve = *IntakeCurve(cow);
    EXPECT_FALSE(curve.Yield);
    ASSERT_EQ(curve.Points.size(), 305u);
    for (const TCurvePoint& point : curve.Points)
        EXPECT_FALSE(point.Milk || point.Estimate || point.NASEM || point.Energy) << point.Axis;
    EXPECT_TRUE(curve.Own.NASEM);
}

TEST(IntakeCurve, StateWithoutFormulasHasNoCurve) {
    // States 3 and 255 have no formulas, so there is neither a curve nor an axis.
    for (const uint8_t tipo : {3, 255}) {
        EXPECT_FALSE(IntakeCurve(Animal(tipo))) << int{tipo};
        EXPECT_EQ(CurveAxis(tipo), nullptr);
    }
}

// The band holds the offered intakes that OfferedOutsideBand lets pass.
TEST(OfferedBand, HoldsTheOfferedIntakesThatPass) {
    // A negative estimate is included so the band's order and edges hold for either sign; the
    // margin is relative, 0.001 for an estimate of 10.
    for (const float estimate : {10.0f, 23.71f, -3.06f}) {
        const TOfferedBand band = OfferedBandAround(estimate);
        EXPECT_LT(band.Low, band.High);
        const double margin = std::fabs(estimate) * 1e-4;
        EXPECT_FALSE(OfferedOutsideBand(estimate, band.Low + margin)) << estimate;
        EXPECT_FALSE(OfferedOutsideBand(estimate, band.High - margin)) << estimate;
        EXPECT_TRUE(OfferedOutsideBand(estimate, band.Low - margin)) << estimate;
        EXPECT_TRUE(OfferedOutsideBand(estimate, band.High + margin)) << estimate;
    }
    // Around 10 the band runs 1.5 below and 0.5 above.
    EXPECT_DOUBLE_EQ(OfferedBandAround(10).Low, 8.5);
    EXPECT_DOUBLE_EQ(OfferedBandAround(10).High, 10.5);
}

} // namespace
