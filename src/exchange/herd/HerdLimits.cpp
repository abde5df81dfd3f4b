#include "exchange/herd/HerdLimits.h"

#include "model/AnimalInputs.h"
#include "model/InputRoundTrip.h"
#include "model/OfferedBand.h"
#include "model/ReportText.h"
#include "model/UVesk.h"
#include "platform/error_text.h"

#include <exception>

namespace {

constexpr std::string_view OutsideBand = "Consumo ofrecido fuera de rango";
const std::string BothWarnings = std::string(OutsideBand) + "; " + std::string(NASEMOutsideDomain);

// The first columns of intakes and of limits.
constexpr std::size_t FirstIntake = 2;
constexpr std::size_t FirstLimit = 5;

} // namespace

void CalculateHerdAnimal(THerdAnimal& animal, bool raw, char decimalSeparator) {
    if (!animal.Error.empty())
        return;
    TVeskDairy& model = animal.Model;
    try {
        if (!raw)
            RoundTripInputs(model, decimalSeparator);
        TVeskDairy estimate = model;
        estimate.EstimateIntake();
        model.Calculate();
        model.EstimateIntakeNASEM();
        animal.OutsideBand = estimate.ConsumoEstimado != 0 &&
                             OfferedOutsideBand(estimate.ConsumoEstimado, model.Consumo);
        animal.Estado = StateName(model.Tipo);
    } catch (const std::exception& failure) {
        animal.Error = ErrorReportText(failure.what());
    }
}

std::array<std::string, HerdColumns> HerdTitles(const TVeskDairy& named) {
    std::array<std::string, HerdColumns> titles;
    titles[0] = "Nombre";
    titles[1] = "Estado";
    titles[2] = "Consumo";
    titles[3] = EstimateTitle;
    titles[4] = NASEMTitle;
    std::size_t column = FirstLimit;
    for (const TRestrictionSlot& slot : RestrictionOrder) {
        const std::string& name = (named.*slot.Record).Nombre;
        titles[column++] = name + " Mínimo";
        titles[column++] = name + " Máximo";
    }
    titles[HerdAvisoColumn] = "Aviso";
    titles[HerdColumns - 1] = "Error";
    return titles;
}

THerdCell::TKind HerdColumnKind(std::size_t column) {
    using TKind = THerdCell::TKind;
    if (column >= FirstIntake && column < FirstLimit)
        return TKind::Intake;
    return column >= FirstLimit && column < FirstLimit + 2 * RestrictionOrder.size() ? TKind::Limit
                                                                                     : TKind::Text;
}

std::array<THerdCell, HerdColumns> HerdCells(const THerdAnimal& animal) {
    using TKind = THerdCell::TKind;
    std::array<THerdCell, HerdColumns> cells;
    const auto text = [](std::string_view value) {
        return value.empty() ? THerdCell{} : THerdCell{TKind::Text, value};
    };
    cells[0] = text(animal.Nombre);
    cells[HerdColumns - 1] = text(animal.Error);
    if (!animal.Error.empty())
        return cells;
    const TVeskDairy& model = animal.Model;
    cells[1] = text(animal.Estado);
    cells[2] = {TKind::Intake, {}, model.Consumo};
    cells[3] = {TKind::Intake, {}, model.ConsumoEstimado};
    if (model.ConsumoNASEM)
        cells[4] = {TKind::Intake, {}, *model.ConsumoNASEM};
    std::size_t column = FirstLimit;
    for (const TRestrictionSlot& slot : RestrictionOrder) {
        const TRestriccion& record = model.*slot.Record;
        cells[column++] = {TKind::Limit, {}, 0, record.Min.Count};
        if (slot.HasMax)
            cells[column] = {TKind::Limit, {}, 0, record.Max.Count};
        ++column;
    }
    if (!model.ConsumoNASEM)
        cells[HerdAvisoColumn] =
            text(animal.OutsideBand ? std::string_view(BothWarnings) : NASEMOutsideDomain);
    else if (animal.OutsideBand)
        cells[HerdAvisoColumn] = text(OutsideBand);
    return cells;
}
