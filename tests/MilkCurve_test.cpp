/*
 * The lactation curve model is checked here: MilkCurve builds a curve from a cow's lactation
 * number, days in milk and milk, MilkOn reads one day's milk from it, LactationYield sums days 1
 * to 305 and finds the peak, and LactationYieldText writes that summary. Fixed cases pin the shape
 * constants, the level, a cow with no milk and a day before calving. Then 500 random cows are
 * checked against a second computation in long double logarithms. The expected curve is level ×
 * day^B × e^(−C·day), fitted to pass through the cow's milk on her own day.
 */
#include "model/MilkCurve.h"

#include "model/AnimalInputs.h"
#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

namespace {

// Starts from SetDefaultAnimal's values, so only the lactation number, days in milk and milk
// differ between cases.
TVeskDairy Cow(int32_t lactacion, int32_t dim, float leche) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    model.Lactacion = lactacion;
    model.DIM = dim;
    model.Leche = leche;
    return model;
}

// One lactation number with the B and C its curve must take and the day its peak must fall on.
struct TShapeCase {
    int32_t Lactacion;
    double B;
    double C;
    int PeakDay;
};

// Lets gtest show a failing case by its lactation number rather than as raw bytes.
void PrintTo(const TShapeCase& c, std::ostream* os) {
    *os << c.Lactacion;
}

class MilkCurveShape : public testing::TestWithParam<TShapeCase> {};

// The shape of each lactation number, and no selection as the first; the peak falls where the
// published shape puts it.
TEST_P(MilkCurveShape, IsThePublishedMeanWithTheParityEffect) {
    const TShapeCase& c = GetParam();
    // Day 60 and 35 kg are held fixed, so only the lactation number changes between cases.
    const std::optional<TMilkCurve> curve = MilkCurve(Cow(c.Lactacion, 60, 35));
    ASSERT_TRUE(curve);
    EXPECT_NEAR(curve->B, c.B, 1e-12);
    EXPECT_NEAR(curve->C, c.C, 1e-12);
    // Lactation 0's 0.2433 ÷ 0.002445 ≈ 99.5 puts the peak at day 100; lactation 1's 0.2350 ÷
    // 0.003642 ≈ 64.5 puts it at day 65.
    EXPECT_EQ(LactationYield(*curve).PeakDay, c.PeakDay);
}

// Lactation −1 takes lactation 0's shape and 5 takes lactation 2's, so these numbers are held to
// the nearest of 0 to 2.
INSTANTIATE_TEST_SUITE_P(Lactations, MilkCurveShape,
                         testing::Values(TShapeCase{0, 0.2433, 0.002445, 100},
                                         TShapeCase{1, 0.2350, 0.003642, 65},
                                         TShapeCase{2, 0.2627, 0.004041, 65},
                                         TShapeCase{-1, 0.2433, 0.002445, 100},
                                         TShapeCase{5, 0.2627, 0.004041, 65}));

struct TYieldCase {
    int32_t Lactacion;
    double Yield;
    double PeakMilk;
    int PeakDay;
};

void PrintTo(const TYieldCase& c, std::ostream* os) {
    *os << c.Lactacion;
}

class MilkCurveYield : public testing::TestWithParam<TYieldCase> {};

// A cow of 35 kg on day 60 in each lactation.
TEST_P(MilkCurveYield, MatchesTheCheckValues) {
    const TYieldCase& c = GetParam();
    // Dereferenced without a check, as day 60 gives a curve in each lactation, which the shape
    // test asserts.
    const TLactationYield yield = LactationYield(*MilkCurve(Cow(c.Lactacion, 60, 35)));
    // The yield is met within 0.05 kg and the peak within 0.005 kg, half a unit of the last digit
    // the check values are given to.
    EXPECT_NEAR(yield.Yield, c.Yield, 0.05);
    EXPECT_NEAR(yield.PeakMilk, c.PeakMilk, 0.005);
    EXPECT_EQ(yield.PeakDay, c.PeakDay);
}

INSTANTIATE_TEST_SUITE_P(Lactations, MilkCurveYield,
                         testing::Values(TYieldCase{0, 9988.6, 35.94, 100},
                                         TYieldCase{1, 8951.4, 35.02, 65},
                                         TYieldCase{2, 8803.2, 35.03, 65}));

TEST(MilkCurve, LevelPassesThroughTheCowsOwnMilk) {
    const TMilkCurve curve = *MilkCurve(Cow(0, 60, 35));
    // For lactation 0 at day 60, 60^0.2433 × e^(−0.002445 × 60) ≈ 2.3383, and 35 ÷ 2.3383 ≈ 14.968
    // is the level A.
    EXPECT_NEAR(curve.A, 14.9677, 5e-5);
    EXPECT_NEAR(MilkOn(curve, 60), 35, 1e-12);
}

TEST(MilkCurve, NoMilkIsACurveOfNothing) {
    const TMilkCurve curve = *MilkCurve(Cow(1, 150, 0));
    for (const int day : {1, 65, 150, 305, 999})
        EXPECT_EQ(MilkOn(curve, day), 0) << day;
    const TLactationYield yield = LactationYield(curve);
    EXPECT_EQ(yield.Yield, 0);
    EXPECT_EQ(yield.PeakMilk, 0);
    // A curve of nothing still reports its peak on day 1 with 0 kg, so the peak day stays a day of
    // the lactation even here.
    EXPECT_EQ(yield.PeakDay, 1);
}

// Only a file read as it is holds a day below 1.
TEST(MilkCurve, DayBeforeCalvingHasNoCurve) {
    EXPECT_FALSE(MilkCurve(Cow(1, 0, 30)));
    EXPECT_FALSE(MilkCurve(Cow(1, -5, 30)));
}

TEST(MilkCurve, YieldTextInTheRegionalNotation) {
    const TLactationYield yield = LactationYield(*MilkCurve(Cow(0, 60, 35)));
    // The 9988.6 kg yield is written as a whole 9989 and the 35.94 kg peak to one decimal, 35.9,
    // with the separator passed in.
    EXPECT_EQ(LactationYieldText(yield, ','),
              "Leche a 305 días: 9989 kg · pico de 35,9 kg el día 100");
    EXPECT_EQ(LactationYieldText(yield, '.'),
              "Leche a 305 días: 9989 kg · pico de 35.9 kg el día 100");
}

// The same curve worked out another way: in logarithms and extended precision, the yield summed
// from the last day back, the peak on one of the two whole days around b ÷ c.
TEST(MilkCurve, RandomCowsAgreeWithASecondComputation) {
    // A fixed seed draws the same 500 cows on every run, so a failure can be repeated from the
    // traced values.
    std::mt19937 random(35);
    std::uniform_int_distribution<int32_t> lactacion(-1, 2);
    std::uniform_int_distribution<int32_t> dim(1, 999);
    // Milk is drawn in hundredths of a kilo from 0 to 80 kg, so a cow may get exactly 0.
    std::uniform_int_distribution<int> centikilos(0, 8000);
    // Indexed by lactation + 1, with entries for −1, 0, 1 and 2; the first two match because −1
    // shares lactation 0's shape.
    const long double b[] = {0.247L - 0.0037L, 0.247L - 0.0037L, 0.247L - 0.012L, 0.247L + 0.0157L};
    const long double c[] = {0.003376L - 0.000931L, 0.003376L - 0.000931L, 0.003376L + 0.000266L,
                             0.003376L + 0.000665L};
    for (int i = 0; i < 500; ++i) {
        const TVeskDairy cow = Cow(lactacion(random), dim(random), centikilos(random) / 100.0f);
        // Lactation is drawn from −1 to 2 only, which keeps this index within the four entries.
        const std::size_t shape = static_cast<std::size_t>(cow.Lactacion + 1);
        const auto logShape = [&](long double day) {
            return b[shape] * std::log(day) - c[shape] * day;
        };
        // Log milk minus the shape's log at her own day makes the curve pass through her milk on
        // that day; for 0 kg the log is −∞ and every day's milk becomes 0.
        const long double logLevel =
            std::log(static_cast<long double>(cow.Leche)) - logShape(cow.DIM);
        const auto milk = [&](long double day) { return std::exp(logLevel + logShape(day)); };
        long double yield = 0;
        for (int day = 305; day >= 1; --day)
            yield += milk(day);
        const long double top = b[shape] / c[shape];
        const int below = static_cast<int>(std::floor(top));
        // b ÷ c is about 64.5, 65.0 or 99.5 for these shapes, so the clamp to days 1 to 305 leaves
        // the peak unchanged here.
        const int peak = std::clamp(milk(below + 1) > milk(below) ? below + 1 : below, 1, 305);

        const TMilkCurve curve = *MilkCurve(cow);
        const TLactationYield computed = LactationYield(curve);
        SCOPED_TRACE(testing::Message() << cow.Lactacion << " " << cow.DIM << " " << cow.Leche);
        // Tolerances scale with 1 + the value, so a cow with no milk is held to an absolute 1e-12
        // and a large value to a relative error.
        EXPECT_NEAR(MilkOn(curve, cow.DIM), cow.Leche, 1e-12 * (1 + cow.Leche));
        EXPECT_NEAR(MilkOn(curve, 200), static_cast<double>(milk(200)), 1e-9 * (1 + milk(200)));
        EXPECT_NEAR(computed.Yield, static_cast<double>(yield), 1e-9 * (1 + yield));
        // With no milk every day is 0 and the two candidate days tie, so the peak is compared only
        // when there is milk.
        if (cow.Leche > 0) {
            EXPECT_EQ(computed.PeakDay, peak);
            EXPECT_NEAR(computed.PeakMilk, static_cast<double>(milk(peak)),
                        1e-9 * (1 + milk(peak)));
        }
    }
}

} // namespace
