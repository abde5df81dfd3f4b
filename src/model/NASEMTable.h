#pragma once

#include "model/RequirementsNASEM.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class TVeskDairy;

// The NASEM 2021 requirements in the ration's terms, beside Vesk's own daily amounts.

// The columns of the table, in order.
enum TNASEMColumn : std::size_t {
    ncRequirement,
    ncUnit,
    ncMaintenance,
    ncLactation,
    ncGestation,
    ncGrowth,
    ncTotal,
    ncAbsorption,
    ncInRation,
    ncConcentration,
    ncVesk,
    ncRatio,
    NASEMColumnCount
};

inline constexpr std::array<std::string_view, NASEMColumnCount> NASEMColumnTitles{
    "Requerimiento", "Unidad",    "Mantenimiento", "Lactación",     "Gestación", "Crecimiento",
    "Total",         "Absorción", "En la ración",  "Concentración", "Vesk",      "Vesk / NASEM"};

// One requirement in the ration's terms. A cell that does not apply to the requirement is empty:
// energy and protein have no absorption, protein no amount of Vesk's (Vesk's is crude protein),
// and a concentration needs an intake above 0.
struct TNASEMRow {
    TNASEMNutrient Nutrient;
    TNASEMRequirement Requirement;
    // The coefficient of absorption in the ration, and the requirement in the ration (g/day).
    std::optional<double> Absorption;
    std::optional<double> InRation;
    // In the dry matter: Mcal/kg of energy, % of the others.
    std::optional<double> Concentration;
    // Vesk's own daily amount in the unit of the row, and Vesk's amount in % of NASEM's in the
    // ration (energy's total).
    std::optional<double> Vesk;
    std::optional<double> Ratio;
};

using TNASEMTable = std::array<TNASEMRow, NASEMNutrientCount>;

// Vesk's own daily amounts (Requerido) in the units of the table: Mcal/day of energy, g/day of
// the four minerals; none of protein.
using TVeskAmounts = std::array<std::optional<double>, NASEMNutrientCount>;

// The daily amounts of a model that Calculate has run on.
TVeskAmounts VeskAmounts(const TVeskDairy& calculated);
// The daily amounts that Calculate gives model's inputs, on a copy; none where it fails.
TVeskAmounts CalculateVeskAmounts(const TVeskDairy& model);

// The table of requirements, for the intake (Consumo) and the absorption coefficients of model's
// inputs, beside Vesk's amounts.
TNASEMTable NASEMTableOf(const TRequirementsNASEM& requirements, const TVeskDairy& model,
                         const TVeskAmounts& vesk);
// The table of model's animal, calculated at its inputs; none where EstimateRequirementsNASEM
// gives none. The model is not changed.
std::optional<TNASEMTable> NASEMTable(const TVeskDairy& model);

// The title of a row, its unit, and the cells of a row as text in the order of the columns:
// amounts with 2 decimals in Mcal and 1 in g, coefficients 2, concentrations 4, the ratio none;
// an empty text where the row has no value.
std::string_view NASEMRowTitle(TNASEMNutrient nutrient);
std::string_view NASEMRowUnit(TNASEMNutrient nutrient);
std::array<std::string, NASEMColumnCount> NASEMRowTexts(const TNASEMRow& row,
                                                        char decimalSeparator);

// Below and above these percentages Vesk's amount departs from NASEM's.
inline constexpr double NASEMRatioLow = 90;
inline constexpr double NASEMRatioHigh = 110;
