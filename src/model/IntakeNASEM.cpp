#include "model/NASEMEquations.h"
#include "model/UVesk.h"

#include <cmath>
#include <optional>

// The NASEM 2021 intake equations, evaluated in double precision. Unlike the model's own
// estimate they raise no floating-point error: a value outside an equation's domain gives no
// intake at all.

namespace {

// Net energy in the milk, Mcal/day, with the milk protein input taken as true protein.
double MilkEnergy(const TVeskDairy& model) {
    if (model.Leche <= 0)
        return 0;
    return NASEM::MilkEnergy(model.Grasa, model.Proteina, NASEM::MilkLactosePercent) * model.Leche;
}

// Lactating cow (NASEM 2021, Eq. 2-1); the equation holds for condition scores 1 to 5 only.
std::optional<double> LactatingIntake(const TVeskDairy& model) {
    const double condition = model.CondicionCorporal;
    if (!(condition >= 1 && condition <= 5))
        return std::nullopt;
    // P − 1: 0 in the first lactation, 1 in any later one.
    const double laterParity = model.Lactacion == 0 ? 0 : 1;
    const double animal = 3.7 + 5.7 * laterParity + 0.305 * MilkEnergy(model) + 0.022 * model.Peso +
                          (-0.689 - 1.87 * laterParity) * condition;
    return animal * (1 - (0.212 + 0.136 * laterParity) * std::exp(-0.053 * model.DIM));
}

// Dry cow (Hayirli et al. 2003): intake falls over the last three weeks before calving.
double DryIntake(const TVeskDairy& model) {
    const double peso = model.Peso;
    const double closeUp =
        model.Freshenning <= 21 ? peso * (-0.756 * std::exp(-0.154 * model.Freshenning)) / 100 : 0;
    return 0.01979 * peso + closeUp;
}

// Heifer (NASEM 2021, Eq. 2-3, animal factors); a mature weight of 0 or below has no meaning.
std::optional<double> HeiferIntake(const TVeskDairy& model) {
    const double adult = model.PesoAdulto;
    if (!(adult > 0))
        return std::nullopt;
    return 0.022 * adult * (1 - std::exp(-1.54 * model.Peso / adult));
}

std::optional<double> StateIntake(const TVeskDairy& model) {
    switch (model.Tipo) {
    case tpProduccion:
        return LactatingIntake(model);
    case tpSeca:
        return DryIntake(model);
    case tpVaquilla:
        return HeiferIntake(model);
    default:
        return std::nullopt;
    }
}

} // namespace

void TVeskDairy::EstimateIntakeNASEM() {
    const std::optional<double> intake = StateIntake(*this);
    ConsumoNASEM = intake && std::isfinite(*intake) && *intake > 0 ? intake : std::nullopt;
}
