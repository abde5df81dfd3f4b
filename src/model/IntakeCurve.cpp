/*
 * Builds the intake curve of an animal along the axis of its state. A copy of the model is stepped
 * through the axis values, each value is stored into the varied input, and PointOf takes Vesk's
 * estimate, the NASEM intake and, for cows, the NASEM densities at that value. Axes is indexed by
 * the state number, so its entries follow the order of the states. A lactating cow also gets, on
 * each day, the milk of her curve and the days pregnant that DaysPregnantOn gives.
 */
#include "model/IntakeCurve.h"

#include "model/AnimalInputs.h"
#include "model/FloatError.h"
#include "model/NASEMEquations.h"
#include "model/RequirementsNASEM.h"
#include "model/UVesk.h"

#include <algorithm>
#include <array>

namespace {

// Lactation day by day, so that the weekly steps of Vesk's early-lactation factor show; the last
// two months before calving day by day; the heifer's growth by the weight input's own step.
constexpr std::array<TCurveAxis, 3> Axes{{
    {"Días de lactación", inDIM, 1, StandardLactationDays, 1, true, true},
    {"Días para el parto", inFreshenning, 60, 0, -1, false, true},
    {"Peso vivo (kg)", inPeso, 100, 700, 10, false, false},
}};

// Both intakes of model, which the estimates write into, and with densities the requirements in
// the dry matter of the NASEM intake.
TCurvePoint PointOf(TVeskDairy& model, double axis, bool densities) {
    TCurvePoint point;
    point.Axis = axis;
    // An EMathError from Vesk's estimate only leaves Estimate empty; the NASEM intake and the
    // densities are still taken.
    try {
        model.EstimateIntake();
        point.Estimate = model.ConsumoEstimado;
    } catch (const EMathError&) {
    }
    model.EstimateIntakeNASEM();
    point.NASEM = model.ConsumoNASEM;
    // The densities are per kg of the NASEM intake's dry matter, so a point without that intake
    // has none.
    if (densities && point.NASEM) {
        const double intake = *point.NASEM;
        if (const std::optional<TRequirementsNASEM> requirements =
                EstimateRequirementsNASEM(model, intake)) {
            point.Energy =
                ConcentrationInDryMatter(nnEnergy, (*requirements)[nnEnergy].Total, intake);
            point.Protein =
                ConcentrationInDryMatter(nnProtein, (*requirements)[nnProtein].Total, intake);
        }
    }
    return point;
}

} // namespace

// A negative tipo, or one beyond the last axis, gives null.
const TCurveAxis* CurveAxis(int tipo) {
    return tipo >= 0 && tipo < static_cast<int>(Axes.size()) ? &Axes[static_cast<std::size_t>(tipo)]
                                                             : nullptr;
}

int32_t DaysPregnantOn(const TVeskDairy& model, int day) {
    if (model.DiasGestacion <= 0)
        return 0;
    // The sum is done in long long so it cannot overflow. A cow pregnant 100 days on day 150 has
    // 150 days on day 200 and −10 on day 40, which counts as open (0).
    const long long days = static_cast<long long>(model.DiasGestacion) + day - model.DIM;
    return days > 0 && days <= NASEM::GestationLength ? static_cast<int32_t>(days) : 0;
}

std::optional<TIntakeCurve> IntakeCurve(const TVeskDairy& model) {
    const TCurveAxis* axis = CurveAxis(model.Tipo);
    if (!axis)
        return std::nullopt;
    const TAnimalInput& input = AnimalInputs[axis->Input];
    TIntakeCurve curve;
    curve.Axis = *axis;
    TVeskDairy animal = model;
    // The own point is taken from the copy before any axis value is stored, so it is the animal as
    // entered.
    curve.Own = PointOf(animal, static_cast<double>(InputValue(input, model)), axis->Densities);
    std::optional<TMilkCurve> milk;
    if (axis->Milk) {
        // A cow past day 305, say on day 340, extends the axis to 340 so that her own day is among
        // the points.
        curve.Axis.To = std::max(axis->To, model.DIM);
        curve.Own.Milk = model.Leche;
        milk = MilkCurve(model);
        if (milk)
            curve.Yield = LactationYield(*milk);
    }
    // (To − From) ÷ Step + 1 points: 305 for days 1 to 305, and 61 for 60 down to 0 by −1.
    curve.Points.reserve(
        static_cast<std::size_t>((curve.Axis.To - curve.Axis.From) / curve.Axis.Step + 1));
    for (int value = curve.Axis.From;
         curve.Axis.Step > 0 ? value <= curve.Axis.To : value >= curve.Axis.To;
         value += curve.Axis.Step) {
        if (axis->Milk) {
            // The cow's own day is the cow as she is.
            if (value == model.DIM) {
                curve.Points.push_back(curve.Own);
                continue;
            }
            if (!milk) {
                TCurvePoint empty;
                empty.Axis = value;
                curve.Points.push_back(empty);
                continue;
            }
            // Milk and pregnancy are set before the day itself is stored, and DaysPregnantOn
            // counts from model, whose DIM is the cow's own.
            animal.Leche = static_cast<float>(MilkOn(*milk, value));
            animal.DiasGestacion = DaysPregnantOn(model, value);
        }
        StoreInput(input, value, animal);
        TCurvePoint point = PointOf(animal, value, axis->Densities);
        if (axis->Milk)
            point.Milk = animal.Leche;
        curve.Points.push_back(point);
    }
    return curve;
}
