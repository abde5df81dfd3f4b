#include "model/IntakeCurve.h"

#include "model/AnimalInputs.h"
#include "model/FloatError.h"
#include "model/UVesk.h"

#include <array>

namespace {

// Lactation day by day, so that the weekly steps of Vesk's early-lactation factor show; the last
// two months before calving day by day; the heifer's growth by the weight input's own step.
constexpr std::array<TCurveAxis, 3> Axes{{
    {"Días de lactación", inDIM, 1, 305, 1},
    {"Días para el parto", inFreshenning, 60, 0, -1},
    {"Peso vivo (kg)", inPeso, 100, 700, 10},
}};

// Both intakes of model, which the estimates write into.
TCurvePoint PointOf(TVeskDairy& model, double axis) {
    TCurvePoint point;
    point.Axis = axis;
    try {
        model.EstimateIntake();
        point.Estimate = model.ConsumoEstimado;
    } catch (const EMathError&) {
    }
    model.EstimateIntakeNASEM();
    point.NASEM = model.ConsumoNASEM;
    return point;
}

} // namespace

const TCurveAxis* CurveAxis(int tipo) {
    return tipo >= 0 && tipo < static_cast<int>(Axes.size()) ? &Axes[static_cast<std::size_t>(tipo)]
                                                             : nullptr;
}

std::optional<TIntakeCurve> IntakeCurve(const TVeskDairy& model) {
    const TCurveAxis* axis = CurveAxis(model.Tipo);
    if (!axis)
        return std::nullopt;
    const TAnimalInput& input = AnimalInputs[axis->Input];
    TIntakeCurve curve;
    curve.Axis = axis;
    TVeskDairy animal = model;
    curve.Own = PointOf(animal, static_cast<double>(InputValue(input, model)));
    curve.Points.reserve(static_cast<std::size_t>((axis->To - axis->From) / axis->Step + 1));
    for (int value = axis->From; axis->Step > 0 ? value <= axis->To : value >= axis->To;
         value += axis->Step) {
        StoreInput(input, value, animal);
        curve.Points.push_back(PointOf(animal, value));
    }
    return curve;
}
