#include "model/IntakeCurve.h"

#include "model/AnimalInputs.h"
#include "model/OfferedBand.h"
#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

TVeskDairy Animal(uint8_t tipo) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    model.Tipo = tipo;
    return model;
}

// The point of the curve at the axis value, which must be one of its points.
const TCurvePoint& At(const TIntakeCurve& curve, double axis) {
    for (const TCurvePoint& point : curve.Points)
        if (point.Axis == axis)
            return point;
    throw std::out_of_range("no point at " + std::to_string(axis));
}

struct TAxisCase {
    uint8_t Tipo;
    const char* Title;
    double First;
    double Second;
    double Last;
    std::size_t Count;
};

void PrintTo(const TAxisCase& c, std::ostream* os) {
    *os << int{c.Tipo};
}

class CurveAxisTest : public testing::TestWithParam<TAxisCase> {};

TEST_P(CurveAxisTest, RunsOverTheStatesRange) {
    const TAxisCase& c = GetParam();
    const std::optional<TIntakeCurve> curve = IntakeCurve(Animal(c.Tipo));
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->Axis->Title, c.Title);
    ASSERT_EQ(curve->Points.size(), c.Count);
    EXPECT_EQ(curve->Points[0].Axis, c.First);
    EXPECT_EQ(curve->Points[1].Axis, c.Second);
    EXPECT_EQ(curve->Points.back().Axis, c.Last);
}

INSTANTIATE_TEST_SUITE_P(States, CurveAxisTest,
                         testing::Values(TAxisCase{0, "Días de lactación", 1, 2, 305, 305},
                                         TAxisCase{1, "Días para el parto", 60, 59, 0, 61},
                                         TAxisCase{2, "Peso vivo (kg)", 100, 110, 700, 61}));

// The lactating cow of the worked example, 450 kg with 10 kg of milk at 3.5 % fat and 20 °C.
TEST(IntakeCurve, LactatingCowFollowsTheWeekFactorAndHasNoEstimateInTheFirstWeek) {
    TVeskDairy model = Animal(tpProduccion);
    model.DIM = 40;
    const TIntakeCurve curve = *IntakeCurve(model);
    for (int dim = 1; dim <= 6; ++dim) {
        EXPECT_FALSE(At(curve, dim).Estimate) << dim;
        EXPECT_TRUE(At(curve, dim).NASEM) << dim;
    }
    EXPECT_EQ(*At(curve, 60).Estimate, 11.149581f);
    // Days 7 to 13 are week 1; after day 70 no factor applies, so the estimate stays.
    EXPECT_EQ(*At(curve, 7).Estimate, *At(curve, 13).Estimate);
    EXPECT_LT(*At(curve, 13).Estimate, *At(curve, 14).Estimate);
    EXPECT_LT(*At(curve, 70).Estimate, *At(curve, 71).Estimate);
    EXPECT_EQ(*At(curve, 71).Estimate, *At(curve, 305).Estimate);
    // NASEM rises over the whole lactation toward its animal factors.
    EXPECT_LT(*At(curve, 100).NASEM, *At(curve, 200).NASEM);
    // The animal's own point is its day 40, and the model keeps what it held.
    EXPECT_EQ(curve.Own.Axis, 40);
    EXPECT_EQ(curve.Own.Estimate, At(curve, 40).Estimate);
    EXPECT_EQ(curve.Own.NASEM, At(curve, 40).NASEM);
    EXPECT_EQ(model.DIM, 40);
    EXPECT_EQ(model.ConsumoEstimado, 0);
    EXPECT_FALSE(model.ConsumoNASEM);
}

TEST(IntakeCurve, LactatingCowReachesThePublishedNASEMValue) {
    TVeskDairy model = Animal(tpProduccion);
    model.Peso = 700;
    model.Leche = 30;
    model.Grasa = 4.1219053f;
    model.Proteina = 3;
    model.Lactacion = 0;
    EXPECT_NEAR(*At(*IntakeCurve(model), 160).NASEM, 23.8944, 5e-5);
}

TEST(IntakeCurve, DryCowDropsTwoWeeksAndThreeWeeksBeforeCalving) {
    TVeskDairy model = Animal(tpSeca);
    model.Peso = 650;
    model.Freshenning = 100;
    const TIntakeCurve curve = *IntakeCurve(model);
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
    cow.CondicionCorporal = 0;
    TVeskDairy heifer = Animal(tpVaquilla);
    heifer.PesoAdulto = 0;
    for (const TVeskDairy& model : {cow, heifer}) {
        const TIntakeCurve curve = *IntakeCurve(model);
        EXPECT_FALSE(curve.Own.NASEM);
        for (const TCurvePoint& point : curve.Points)
            EXPECT_FALSE(point.NASEM) << point.Axis;
        EXPECT_TRUE(curve.Points.back().Estimate);
    }
}

TEST(IntakeCurve, StateWithoutFormulasHasNoCurve) {
    for (const uint8_t tipo : {3, 255}) {
        EXPECT_FALSE(IntakeCurve(Animal(tipo))) << int{tipo};
        EXPECT_EQ(CurveAxis(tipo), nullptr);
    }
}

// The band holds the offered intakes that OfferedOutsideBand lets pass.
TEST(OfferedBand, HoldsTheOfferedIntakesThatPass) {
    for (const float estimate : {10.0f, 23.71f, -3.06f}) {
        const TOfferedBand band = OfferedBandAround(estimate);
        EXPECT_LT(band.Low, band.High);
        const double margin = std::fabs(estimate) * 1e-4;
        EXPECT_FALSE(OfferedOutsideBand(estimate, band.Low + margin)) << estimate;
        EXPECT_FALSE(OfferedOutsideBand(estimate, band.High - margin)) << estimate;
        EXPECT_TRUE(OfferedOutsideBand(estimate, band.Low - margin)) << estimate;
        EXPECT_TRUE(OfferedOutsideBand(estimate, band.High + margin)) << estimate;
    }
    EXPECT_DOUBLE_EQ(OfferedBandAround(10).Low, 8.5);
    EXPECT_DOUBLE_EQ(OfferedBandAround(10).High, 10.5);
}

} // namespace
