/*
 * Builds the NASEM comparison table for a dairy model. Requirements come from
 * EstimateRequirementsNASEM and Vesk's own daily amounts from running Calculate on a copy of the
 * model. For each nutrient, the absorbed requirement becomes an amount in the ration through the
 * model's absorption coefficient, then a dry-matter concentration through the intake, then a ratio
 * beside Vesk's amount. The Kinds table gives each row its title, unit, decimals and member
 * pointers. NASEMRowTexts turns a finished row into the text of its cells.
 */
#include "model/NASEMTable.h"

#include "model/FloatError.h"
#include "model/UVesk.h"
#include "platform/number_text.h"

namespace {

// Member pointers let one loop read any nutrient's record and coefficient from a TVeskDairy; a
// null pointer leaves that row's cell empty.
struct TRowKind {
    std::string_view Title;
    std::string_view Unit;
    // Decimals of the amounts.
    int Decimals;
    // Vesk's record of the same nutrient; none for protein.
    TRestriccion TVeskDairy::*Record;
    // The absorption coefficient among the inputs; none for energy and protein.
    float TVeskDairy::*Absorption;
};

// Indexed by TNASEMNutrient, both in the loops and in NASEMRowTitle, so the entries must stay in
// the order of that enumeration.
constexpr std::array<TRowKind, NASEMNutrientCount> Kinds{{
    {"Energía neta de lactación", "Mcal/día", 2, &TVeskDairy::Energia, nullptr},
    {"Proteína metabolizable", "g/día", 1, nullptr, nullptr},
    {"Calcio absorbido", "g/día", 1, &TVeskDairy::Calcio, &TVeskDairy::AbsorcionCa},
    {"Fósforo absorbido", "g/día", 1, &TVeskDairy::Fosforo, &TVeskDairy::AbsorcionP},
    {"Magnesio absorbido", "g/día", 1, &TVeskDairy::Magnesio, &TVeskDairy::AbsorcionMg},
    {"Potasio absorbido", "g/día", 1, &TVeskDairy::Potasio, &TVeskDairy::AbsorcionK},
}};

// An absent value gives empty text, so cells that do not apply show blank.
std::string Text(const std::optional<double>& value, int decimals, char decimalSeparator) {
    return value ? FormatFixed(*value, decimals, decimalSeparator) : std::string();
}

} // namespace

TVeskAmounts VeskAmounts(const TVeskDairy& calculated) {
    TVeskAmounts amounts;
    for (std::size_t i = 0; i < NASEMNutrientCount; ++i)
        if (Kinds[i].Record) {
            // Requerido is a TFixed; minerals use its raw Count, so a Count of 255 gives 25.5
            // g/day.
            const TFixed amount = (calculated.*Kinds[i].Record).Requerido;
            // Vesk keeps its minerals in kg/day: a ten-thousandth of a kg is a tenth of a gram.
            amounts[i] = i == nnEnergy ? amount.ToDouble() : static_cast<double>(amount.Count) / 10;
        }
    return amounts;
}

// Working on a copy leaves the caller's model untouched; if Calculate throws EMathError, every
// amount is empty, so no row gets a Vesk cell or a ratio.
TVeskAmounts CalculateVeskAmounts(const TVeskDairy& model) {
    TVeskDairy calculated = model;
    try {
        calculated.Calculate();
    } catch (const EMathError&) {
        return {};
    }
    return VeskAmounts(calculated);
}

TNASEMTable NASEMTableOf(const TRequirementsNASEM& requirements, const TVeskDairy& model,
                         const TVeskAmounts& vesk) {
    const double intake = model.Consumo;
    TNASEMTable table;
    for (std::size_t i = 0; i < NASEMNutrientCount; ++i) {
        const TRowKind& kind = Kinds[i];
        TNASEMRow& row = table[i];
        row.Nutrient = TNASEMNutrient(i);
        row.Requirement = requirements[i];
        row.Vesk = vesk[i];
        // Starts as the absorbed total; for minerals it is replaced below by the amount in the
        // ration, and the concentration and ratio both use that amount.
        double amount = row.Requirement.Total;
        if (kind.Absorption) {
            row.Absorption = model.*kind.Absorption;
            // A coefficient of 0 (or less, from a file read as it is) absorbs nothing.
            if (!(*row.Absorption > 0))
                continue;
            // For example, 40 g/day absorbed at a coefficient of 0.5 needs 80 g/day in the ration.
            row.InRation = amount / *row.Absorption;
            amount = *row.InRation;
        }
        if (intake > 0)
            row.Concentration = ConcentrationInDryMatter(row.Nutrient, amount, intake);
        // Protein has no Vesk amount, so it never gets a ratio; for example, Vesk 90 against NASEM
        // 100 gives 90 %.
        if (row.Vesk && amount > 0)
            row.Ratio = *row.Vesk / amount * 100;
    }
    return table;
}

std::optional<TNASEMTable> NASEMTable(const TVeskDairy& model) {
    const std::optional<TRequirementsNASEM> requirements = EstimateRequirementsNASEM(model);
    if (!requirements)
        return std::nullopt;
    return NASEMTableOf(*requirements, model, CalculateVeskAmounts(model));
}

std::string_view NASEMRowTitle(TNASEMNutrient nutrient) {
    return Kinds[nutrient].Title;
}

std::string_view NASEMRowUnit(TNASEMNutrient nutrient) {
    return Kinds[nutrient].Unit;
}

std::array<std::string, NASEMColumnCount> NASEMRowTexts(const TNASEMRow& row,
                                                        char decimalSeparator) {
    // The row's own decimals apply only to amounts; the coefficient, concentration and ratio use
    // fixed decimals.
    const int decimals = Kinds[row.Nutrient].Decimals;
    const auto amount = [&](std::optional<double> value) {
        return Text(value, decimals, decimalSeparator);
    };
    const TNASEMRequirement& requirement = row.Requirement;
    return {std::string(NASEMRowTitle(row.Nutrient)),
            std::string(NASEMRowUnit(row.Nutrient)),
            amount(requirement.Parts[npMaintenance]),
            amount(requirement.Parts[npLactation]),
            amount(requirement.Parts[npGestation]),
            amount(requirement.Parts[npGrowth]),
            amount(requirement.Total),
            Text(row.Absorption, 2, decimalSeparator),
            amount(row.InRation),
            Text(row.Concentration, 4, decimalSeparator),
            amount(row.Vesk),
            Text(row.Ratio, 0, decimalSeparator)};
}
