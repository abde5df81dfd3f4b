/*
 * Checks EstimateFailureReason, which turns a model and a caught math error into a Spanish
 * sentence. The cases set the state and the days in milk and pass one of three error objects. They
 * expect the first-week sentence for a lactating cow on days 1 to 6, and otherwise a sentence
 * naming the arithmetic failure. The last test makes EstimateIntake itself throw on those days.
 */
#include "model/EstimateFailure.h"

#include "model/AnimalInputs.h"
#include "model/FloatError.h"
#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// One case: the state and days to set, which error to pass, and the exact sentence expected.
struct TFailureCase {
    int Tipo;
    int Days;
    int Failure; // 0 division by zero, 1 invalid operation, 2 overflow
    const char* Reason;
};

void PrintTo(const TFailureCase& c, std::ostream* os) {
    *os << "state " << c.Tipo << ", day " << c.Days << ", failure " << c.Failure;
}

class EstimateFailureTest : public testing::TestWithParam<TFailureCase> {};

// The first week of a lactating cow has its own reason; any other failure says what the
// arithmetic met.
TEST_P(EstimateFailureTest, SaysWhyInSpanish) {
    const TFailureCase& c = GetParam();
    TVeskDairy model;
    model.Tipo = static_cast<uint8_t>(c.Tipo);
    model.DIM = c.Days;
    const EZeroDivide zero;
    const EInvalidOp invalid;
    const EOverflow overflow;
    // Failure indexes this array, and each error is passed through the base EMathError, so the
    // reason must depend on the error's dynamic type; for example, Failure 2 passes the EOverflow.
    const EMathError* failures[] = {&zero, &invalid, &overflow};
    EXPECT_EQ(EstimateFailureReason(model, *failures[c.Failure]), c.Reason);
}

constexpr const char* FirstWeek =
    "La fórmula del consumo no tiene valor en la primera semana de lactación (días 1 a 6).";

// Days 6 and 7 bracket the end of the first week. The tpVaquilla and tpSeca cases at day 3 get the
// arithmetic sentence, not the first-week one.
INSTANTIATE_TEST_SUITE_P(
    Cases, EstimateFailureTest,
    testing::Values(
        TFailureCase{tpProduccion, 1, 0, FirstWeek}, TFailureCase{tpProduccion, 6, 0, FirstWeek},
        TFailureCase{tpProduccion, 7, 0,
                     "La fórmula del consumo no tiene valor con estos datos: da una división por "
                     "cero."},
        TFailureCase{tpProduccion, 60, 1,
                     "La fórmula del consumo no tiene valor con estos datos: da una operación no "
                     "válida."},
        TFailureCase{tpVaquilla, 3, 2,
                     "La fórmula del consumo no tiene valor con estos datos: da un "
                     "desbordamiento."},
        TFailureCase{tpSeca, 3, 0,
                     "La fórmula del consumo no tiene valor con estos datos: da una división por "
                     "cero."}));

// The window's inputs that fail the estimate give the first week's reason.
TEST(EstimateFailure, TheFirstWeekIsWhatTheEstimateMeets) {
    // Each day from 1 to 6 must make EstimateIntake throw; a day that returns is reported as a
    // test failure.
    for (int days = 1; days <= 6; ++days) {
        TVeskDairy model;
        SetDefaultAnimal(model);
        model.DIM = days;
        try {
            model.EstimateIntake();
            ADD_FAILURE() << "day " << days << " estimates";
        } catch (const EMathError& failure) {
            EXPECT_EQ(EstimateFailureReason(model, failure), FirstWeek);
        }
    }
}

} // namespace
