#include "exchange/herd/HerdLimits.h"

#include "model/AminoAcidTable.h"
#include "model/AminoAcidsNASEM.h"
#include "model/AnimalInputs.h"
#include "model/InputRules.h"
#include "model/IntakeCurve.h"
#include "model/MilkCurve.h"
#include "model/NASEMTable.h"
#include "model/OfferedBand.h"
#include "model/ReportText.h"
#include "model/UVesk.h"
#include "platform/error_text.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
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

THerdCell NumberCell(double number, int decimals) {
    return {.Kind = TKind::Number, .Text = {}, .Number = number, .Decimals = decimals};
}

THerdCell IntakeCell(double intake) {
    return NumberCell(intake, 2);
}

// The decimals of the sets' numbers: the concentrations; the 305-day milk, the peak milk and its
// day; the amino acids.
constexpr std::array<int, HerdSetNumbers> SetDecimals{4, 4, 4, 4, 4, 4, 1, 2, 0, 1, 1, 1};

constexpr std::array<std::string_view, NASEMNutrientCount> NASEMTitles{
    EnergyDensityTitle,          ProteinDensityTitle,          "Calcio NASEM 2021 (% MS)",
    "Fósforo NASEM 2021 (% MS)", "Magnesio NASEM 2021 (% MS)", "Potasio NASEM 2021 (% MS)"};
constexpr std::array<std::string_view, 3> LactationTitles{"Leche a 305 días (kg)",
                                                          "Pico de leche (kg/día)", "Día del pico"};
// The amino acids that nutritionists balance first.
constexpr std::array<TAminoAcid, 3> HerdAminoAcids{aaLysine, aaMethionine, aaHistidine};

// The numbers of the sets asked for: each a value of the row's calculated animal, or NaN.
void CalculateSets(const TVeskDairy& calculated, THerdColumnSets sets, THerdResults& results) {
    double* const numbers = results.SetNumbers.data();
    if (sets & (hsNASEM | hsAminoAcids))
        if (const std::optional<TNASEMEstimate> estimate = EstimateNASEM(calculated)) {
            if (sets & hsNASEM) {
                const TNASEMTable table =
                    NASEMTableOf(estimate->Requirements, calculated, VeskAmounts(calculated));
                for (std::size_t i = 0; i < NASEMNutrientCount; ++i)
                    if (table[i].Concentration)
                        numbers[HerdFirstNASEM - HerdColumns + i] = *table[i].Concentration;
            }
            if (sets & hsAminoAcids) {
                const TAminoAcidsNASEM amino = AminoAcidsOf(*estimate);
                for (std::size_t i = 0; i < HerdAminoAcids.size(); ++i)
                    numbers[HerdFirstAminoAcid - HerdColumns + i] =
                        amino.AminoAcids[HerdAminoAcids[i]].Total;
            }
        }
    if (sets & hsLactation && calculated.Tipo == tpProduccion)
        if (const std::optional<TMilkCurve> curve = MilkCurve(calculated)) {
            const TLactationYield yield = LactationYield(*curve);
            double* const lactation = numbers + (HerdFirstLactation - HerdColumns);
            lactation[0] = yield.Yield;
            lactation[1] = yield.PeakMilk;
            lactation[2] = yield.PeakDay;
        }
}

// A maximum of a restriction that has none stays empty.
THerdCell LimitCell(const THerdResults& results, std::size_t limit) {
    if (limit % 2 == 1 && !RestrictionOrder[limit / 2].HasMax)
        return {};
    return {.Kind = TKind::Limit,
            .Text = {},
            .Number = 0,
            .Decimals = 0,
            .Count = results.Limits[limit]};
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

// A value of the row and the value the window's rules put in its place, as a herd table would
// write them.
std::string ClampedText(const TAnimalInput& input, long double value) {
    return IsWhole(input) ? std::to_string(static_cast<long long>(value))
                          : FormatShortest(static_cast<float>(value), '.');
}

// Whether the window's rules clamp the row's value of the input: a value beyond what its widget
// takes.
bool Clamped(const TAnimalInput& input, long double value) {
    if (IsChoice(input))
        return value < -1 || value >= static_cast<long double>(input.Items.size());
    return !(value >= input.Limits.MinValue && value <= input.Limits.MaxValue);
}

// The warning of the row: the offered intake outside the band, the NASEM intake outside its
// equation, then each clamped value as "Peso: 1200 → 1000", joined by "; ". Only a warning that
// names values is made in text; the others are constant.
std::string_view AvisoText(const THerdRow& row, std::string& text) {
    const THerdResults& results = row.Results;
    std::string_view constant;
    if (!results.ConsumoNASEM)
        constant = results.OutsideBand ? std::string_view(BothWarnings) : NASEMOutsideDomain;
    else if (results.OutsideBand)
        constant = OutsideBand;
    if (results.ClampedByRules.none())
        return constant;
    text.assign(constant);
    for (std::size_t i = 0; i < AnimalInputCount; ++i) {
        if (!results.ClampedByRules[i])
            continue;
        const TAnimalInput& input = AnimalInputs[i];
        if (!text.empty())
            text += "; ";
        text.append(input.Key).append(": ").append(ClampedText(input, row.Values[i]));
        text.append(" → ").append(ClampedText(input, AcceptedInputValue(input, row.Values[i])));
    }
    return text;
}

} // namespace

std::span<const std::size_t> HerdColumnOrder(THerdColumnSets sets) {
    static constexpr std::array<THerdOrder, HerdEverySet + 1> Orders = [] {
        std::array<THerdOrder, HerdEverySet + 1> orders{};
        for (THerdColumnSets sets = 0; sets <= HerdEverySet; ++sets)
            orders[sets] = HerdOrder(sets);
        return orders;
    }();
    const THerdOrder& order = Orders[sets & HerdEverySet];
    return std::span<const std::size_t>(order.Cells.data(), order.Count);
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
    CalculateSets(model, options.Sets, results);
    if (options.Raw)
        return;
    const int state = std::min<int>(model.Tipo, tpVaquilla);
    for (std::size_t i = 0; i < AnimalInputCount; ++i)
        results.ClampedByRules[i] =
            HasState(AnimalInputs[i].ReadFor, state) && Clamped(AnimalInputs[i], row.Values[i]);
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
    for (std::size_t i = 0; i < LactationTitles.size(); ++i)
        titles[HerdFirstLactation + i] = LactationTitles[i];
    for (std::size_t i = 0; i < HerdAminoAcids.size(); ++i)
        titles[HerdFirstAminoAcid + i] =
            std::string(AminoAcidTitle(HerdAminoAcids[i])) + " NASEM 2021 (g/día)";
    return titles;
}

THerdColumnFormat HerdColumnFormat(std::size_t cell) {
    if (cell >= FirstIntake && cell < FirstLimit)
        return {TKind::Number, 2};
    if (cell >= FirstLimit && cell < FirstLimit + LimitColumns)
        return {TKind::Limit, 4};
    if (cell >= HerdColumns)
        return {TKind::Number, SetDecimals[cell - HerdColumns]};
    return {TKind::Text, 0};
}

namespace {

// A cell of a row that calculated, after its name and state.
THerdCell ResultCell(const THerdRow& row, std::size_t cell, std::string& aviso) {
    const THerdResults& results = row.Results;
    if (cell == FirstIntake)
        return IntakeCell(results.Consumo);
    if (cell == FirstIntake + 1)
        return IntakeCell(results.ConsumoEstimado);
    if (cell == FirstIntake + 2)
        return results.ConsumoNASEM ? IntakeCell(*results.ConsumoNASEM) : THerdCell{};
    if (cell < FirstLimit + LimitColumns)
        return LimitCell(results, cell - FirstLimit);
    if (cell == HerdAvisoColumn)
        return TextCell(AvisoText(row, aviso));
    const double number = results.SetNumbers[cell - HerdColumns];
    return std::isnan(number) ? THerdCell{} : NumberCell(number, SetDecimals[cell - HerdColumns]);
}

} // namespace

// Only the cell asked for is made: the herd window asks a cell at a time, for every paint, sort
// and tooltip.
THerdCell HerdCell(const THerdRow& row, std::size_t cell, std::string& aviso) {
    if (cell == 0)
        return TextCell(row.Name);
    const std::string_view error = RowError(row);
    if (cell == HerdColumns - 1)
        return TextCell(error);
    if (!error.empty())
        return {};
    if (cell == 1)
        return TextCell(StateName(row.Results.Tipo));
    return ResultCell(row, cell, aviso);
}

// The row's error is looked up once for the whole row.
std::array<THerdCell, HerdCellCount> HerdCells(const THerdRow& row, std::string& aviso) {
    std::array<THerdCell, HerdCellCount> cells;
    cells[0] = TextCell(row.Name);
    const std::string_view error = RowError(row);
    cells[HerdColumns - 1] = TextCell(error);
    if (!error.empty())
        return cells;
    cells[1] = TextCell(StateName(row.Results.Tipo));
    for (std::size_t cell = FirstIntake; cell < HerdCellCount; ++cell)
        if (cell != HerdColumns - 1)
            cells[cell] = ResultCell(row, cell, aviso);
    return cells;
}
