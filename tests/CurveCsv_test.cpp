#include "exchange/CurveCsv.h"

#include "model/IntakeCurve.h"
#include "model/UVesk.h"

#include <gtest/gtest.h>

namespace {

// A curve of two points along the axis of the state tipo, the second without any value.
TIntakeCurve TwoPoints(int tipo) {
    TIntakeCurve curve;
    curve.Axis = *CurveAxis(tipo);
    TCurvePoint point;
    point.Axis = 150;
    point.Milk = 30.125;
    point.Estimate = 20.495f;
    point.NASEM = 21.3949;
    point.Energy = 1.5586;
    point.Protein = 9.125;
    curve.Points = {point, TCurvePoint{}};
    curve.Points[1].Axis = 151;
    return curve;
}

struct TCsvCase {
    int Tipo;
    char DecimalSeparator;
    const char* Expected;
};

void PrintTo(const TCsvCase& c, std::ostream* os) {
    *os << c.Tipo << " " << c.DecimalSeparator;
}

class CurveCsvTest : public testing::TestWithParam<TCsvCase> {};

// Each state's columns, halves away from zero, and an empty cell for a value that is missing.
TEST_P(CurveCsvTest, WritesTheColumnsOfTheStatesAxis) {
    EXPECT_EQ(CurveCsv(TwoPoints(GetParam().Tipo), GetParam().DecimalSeparator),
              GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    States, CurveCsvTest,
    testing::Values(
        TCsvCase{tpProduccion, '.',
                 "Días de lactación,Leche,Consumo estimado,Consumo NASEM 2021,ENL NASEM "
                 "2021 (Mcal/kg MS),PM NASEM 2021 (% MS)\n"
                 "150,30.13,20.50,21.39,1.559,9.13\n"
                 "151,,,,,\n"},
        TCsvCase{tpSeca, ',',
                 "Días para el parto;Consumo estimado;Consumo NASEM 2021;ENL NASEM "
                 "2021 (Mcal/kg MS);PM NASEM 2021 (% MS)\n"
                 "150;20,50;21,39;1,559;9,13\n"
                 "151;;;;\n"},
        TCsvCase{tpVaquilla, '.',
                 "Peso vivo (kg),Consumo estimado,Consumo NASEM 2021\n"
                 "150,20.50,21.39\n"
                 "151,,\n"}));

} // namespace
