#include "exchange/herd/HerdLimits.h"

#include "model/AnimalInputs.h"
#include "model/InputRules.h"
#include "model/NASEMTable.h"
#include "model/OfferedBand.h"
#include "model/ReportText.h"
#include "model/UVesk.h"
#include "platform/error_text.h"

#include <exception>

namespace {

using TKind = THerdCell::TKind;

constexpr std::string_view OutsideBand = "Consumo ofrecido fuera de rango";
const std::string BothWarnings = std::string(OutsideBand) + "; " + std::string(NASEMOutsideDomain);

// The first columns of intakes and of limits.
constexpr std::size_t FirstIntake = 2;
constexpr std::size_t FirstLimit = 5;
constexpr std::size_t LimitColumns = 2 * RestrictionOrder.size();

THerdCell TextCell(std::string_view text) {
    return text.empty() ? THerdCell{} : THerdCell{TKind::Text, text};
}

THerdCell IntakeCell(double intake) {
    return {TKind::Intake, {}, intake};
}

// The base titles of the NASEM requirements' columns, with their units after them.
constexpr std::array<std::string_view, NASEMNutrientCount> NASEMTitles{
    "ENL NASEM 2021 (Mcal/kg MS)", "PM NASEM 2021 (% MS)",       "Calcio NASEM 2021 (% MS)",
    "Fósforo NASEM 2021 (% MS)",   "Magnesio NASEM 2021 (% MS)", "Potasio NASEM 2021 (% MS)"};

// The concentration of each NASEM requirement in the offered dry matter.
std::array<std::optional<double>, NASEMNutrientCount>
NASEMConcentrations(const TVeskDairy& calculated) {
    std::array<std::optional<double>, NASEMNutrientCount> concentrations{};
    if (const std::optional<TRequirementsNASEM> requirements =
            EstimateRequirementsNASEM(calculated)) {
        const TNASEMTable table = NASEMTableOf(*requirements, calculated, VeskAmounts(calculated));
        for (std::size_t i = 0; i < NASEMNutrientCount; ++i)
            concentrations[i] = table[i].Concentration;
    }
    return concentrations;
}

// A maximum of a restriction that has none stays empty.
THerdCell LimitCell(const THerdResults& results, std::size_t limit) {
    if (limit % 2 == 1 && !RestrictionOrder[limit / 2].HasMax)
        return {};
    return {TKind::Limit, {}, 0, results.Limits[limit]};
}

THerdCell AvisoCell(const THerdResults& results) {
    if (!results.ConsumoNASEM)
        return TextCell(results.OutsideBand ? std::string_view(BothWarnings) : NASEMOutsideDomain);
    return results.OutsideBand ? TextCell(OutsideBand) : THerdCell{};
}

// What the last row calculated left in the scratch model: a state without formulas calculates
// its limits from the estimate and the daily amounts as they are.
void ClearOutputs(TVeskDairy& model) {
    model.ConsumoEstimado = 0;
    model.ConsumoNASEM.reset();
    for (const TRestrictionSlot& slot : RestrictionOrder) {
        TRestriccion& record = model.*slot.Record;
        record.Requerido = record.Min = record.Max = TFixed();
    }
}

} // namespace

std::span<const std::size_t> HerdColumnOrder(bool nasem) {
    static constexpr std::array<std::size_t, HerdColumns> Plain = [] {
        std::array<std::size_t, HerdColumns> order{};
        for (std::size_t cell = 0; cell < HerdColumns; ++cell)
            order[cell] = cell;
        return order;
    }();
    return nasem ? std::span<const std::size_t>(HerdNASEMOrder)
                 : std::span<const std::size_t>(Plain);
}

void CalculateHerdAnimal(THerdRow& row, TVeskDairy& model, const THerdOptions& options) {
    row.Texts.Erase(THerdRowTexts::TKind::CalculationFailure, 0);
    THerdResults& results = row.Results;
    results = THerdResults();
    if (!RowError(row).empty())
        return;
    ClearOutputs(model);
    SetRowInputs(row, model);
    try {
        if (!options.Raw)
            ApplyInputRules(model);
        // The calculation's own estimate is the live one but for a heifer's, whose energy term
        // it takes rounded to four decimals; hers is made apart, before it.
        const bool heifer = model.Tipo == tpVaquilla;
        float estimate = 0;
        if (heifer) {
            model.EstimateIntake();
            estimate = model.ConsumoEstimado;
        }
        model.Calculate();
        if (!heifer)
            estimate = model.ConsumoEstimado;
        model.EstimateIntakeNASEM();
        results.OutsideBand = estimate != 0 && OfferedOutsideBand(estimate, model.Consumo);
    } catch (const std::exception& failure) {
        row.Texts.Set(THerdRowTexts::TKind::CalculationFailure, 0, ErrorReportText(failure.what()));
    }
    for (std::size_t i = 0; i < AnimalInputCount; ++i)
        results.ChangedByRules[i] = InputValue(AnimalInputs[i], model) != row.Values[i];
    if (!RowError(row).empty())
        return;
    results.Tipo = model.Tipo;
    results.Consumo = model.Consumo;
    results.ConsumoEstimado = model.ConsumoEstimado;
    results.ConsumoNASEM = model.ConsumoNASEM;
    for (std::size_t i = 0; i < RestrictionOrder.size(); ++i) {
        const TRestriccion& record = model.*RestrictionOrder[i].Record;
        results.Limits[2 * i] = record.Min.Count;
        results.Limits[2 * i + 1] = record.Max.Count;
    }
    if (options.NASEM)
        results.NASEM = NASEMConcentrations(model);
}

std::array<std::string, HerdCellCount> HerdTitles(const TVeskDairy& named) {
    std::array<std::string, HerdCellCount> titles;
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
    for (std::size_t i = 0; i < NASEMNutrientCount; ++i)
        titles[HerdFirstNASEM + i] = NASEMTitles[i];
    return titles;
}

THerdCell::TKind HerdColumnKind(std::size_t cell) {
    if (cell >= FirstIntake && cell < FirstLimit)
        return TKind::Intake;
    if (cell >= FirstLimit && cell < FirstLimit + LimitColumns)
        return TKind::Limit;
    return cell >= HerdFirstNASEM ? TKind::Concentration : TKind::Text;
}

THerdCell HerdCell(const THerdRow& row, std::size_t cell) {
    return HerdCells(row)[cell];
}

std::array<THerdCell, HerdCellCount> HerdCells(const THerdRow& row) {
    std::array<THerdCell, HerdCellCount> cells;
    cells[0] = TextCell(row.Name);
    const std::string_view error = RowError(row);
    cells[HerdColumns - 1] = TextCell(error);
    if (!error.empty())
        return cells;
    const THerdResults& results = row.Results;
    cells[1] = TextCell(StateName(results.Tipo));
    cells[FirstIntake] = IntakeCell(results.Consumo);
    cells[FirstIntake + 1] = IntakeCell(results.ConsumoEstimado);
    if (results.ConsumoNASEM)
        cells[FirstIntake + 2] = IntakeCell(*results.ConsumoNASEM);
    for (std::size_t limit = 0; limit < LimitColumns; ++limit)
        cells[FirstLimit + limit] = LimitCell(results, limit);
    cells[HerdAvisoColumn] = AvisoCell(results);
    for (std::size_t i = 0; i < NASEMNutrientCount; ++i)
        if (results.NASEM[i])
            cells[HerdFirstNASEM + i] = {TKind::Concentration, {}, *results.NASEM[i]};
    return cells;
}
