/*
 * Picks the Spanish message for a failed intake estimate. The first-week case is tested first,
 * from the model's inputs. Otherwise the message names the math error by its dynamic type.
 */
#include "model/EstimateFailure.h"

#include "model/FloatError.h"
#include "model/UVesk.h"

std::string EstimateFailureReason(const TVeskDairy& model, const EMathError& failure) {
    // The early-lactation factor takes the logarithm of the whole weeks in milk.
    if (model.Tipo == tpProduccion && model.DIM / 7 == 0)
        return "La fórmula del consumo no tiene valor en la primera semana de lactación "
               "(días 1 a 6).";
    // Kept for EOverflow and any other EMathError that is neither subclass.
    const char* what = "un desbordamiento";
    if (dynamic_cast<const EZeroDivide*>(&failure))
        what = "una división por cero";
    else if (dynamic_cast<const EInvalidOp*>(&failure))
        what = "una operación no válida";
    return std::string("La fórmula del consumo no tiene valor con estos datos: da ") + what + ".";
}
