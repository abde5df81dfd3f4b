#pragma once

#include "exchange/herd/HerdRowTexts.h"
#include "model/AnimalInputs.h"
#include "model/RequirementsNASEM.h"
#include "model/UVesk.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The numbers that the sets of columns of a limits table add when asked for: the concentrations of
// the six NASEM 2021 requirements in the ration, a lactating cow's 305-day milk, peak milk and
// peak day, and the totals of three NASEM 2021 amino acids.
inline constexpr std::size_t HerdSetNumbers = NASEMNutrientCount + 3 + 3;

// What the last calculation of a herd row gave: the cells of its limits table after the name,
// as plain values.
struct THerdResults {
    using TInputSet = std::bitset<AnimalInputCount>;

    // The state whose formulas calculated it.
    std::uint8_t Tipo = 0;
    // The offered intake lies outside the band that colours the window's offered intake red.
    bool OutsideBand = false;
    // The inputs that the window's rules changed for the calculation (clamped or rounded), and
    // those of them that they clamped, read in the row's state, which "Aviso" names.
    TInputSet ChangedByRules;
    TInputSet ClampedByRules;
    double Consumo = 0;
    double ConsumoEstimado = 0;
    std::optional<double> ConsumoNASEM;
    // Each restriction's minimum and maximum, in the order of RestrictionOrder, as counts of
    // ten-thousandths.
    std::array<std::int64_t, 2 * RestrictionOrder.size()> Limits{};
    // The numbers of the sets of columns asked for, in the order of their cells (HerdSets); NaN,
    // taking less room than an optional, where a number has no value (the animal outside the
    // NASEM equations, a state without a lactation) and in a set not asked for.
    std::array<double, HerdSetNumbers> SetNumbers = [] {
        std::array<double, HerdSetNumbers> none{};
        none.fill(std::numeric_limits<double>::quiet_NaN());
        return none;
    }();
};

// One animal or scenario of a herd, as read from a table or typed in the herd window, and once
// calculated with its results: the one row that vesk-calc, the batch action and the herd window
// pass through the herd engine. Kept small: a herd may hold many thousands.
struct THerdRow {
    using TInputSet = THerdResults::TInputSet;

    // Names the row for the edits that come back to it; given by whoever holds the rows.
    std::uint32_t Id = 0;
    // The line of its table on which its row starts, or its row of a sheet, counted from 1; 0
    // for a row that was typed.
    long Line = 0;
    std::string Name;
    // Each input as its model field holds it, by TInput.
    std::array<double, AnimalInputCount> Values{};
    // Inputs whose cell was empty, and inputs whose cell held the shortest text of their value:
    // neither needs its text kept to be written back as it was read.
    TInputSet EmptyCells;
    TInputSet ShortestTexts;
    // The texts of the cells that their values do not give back, and why cells or the
    // calculation failed.
    THerdRowTexts Texts;
    THerdResults Results;
};

// A row holding the inputs of model under name, as typed values.
THerdRow HerdRowOf(const TVeskDairy& model, std::string name);

// Stores the row's inputs into the input fields of model.
void SetRowInputs(const THerdRow& row, TVeskDairy& model);

// Sets a typed value of the input, which the field holds exactly: the text its cell held and the
// failure to read it are gone.
void SetRowInput(THerdRow& row, TInput input, double value);
// Sets a typed name; a failure to read the name's cell is gone.
void SetRowName(THerdRow& row, std::string name);

// Why the row fails: the first cell that failed to read, or else its calculation; empty while
// it does not.
std::string_view RowError(const THerdRow& row);
// The cell of the input failed to read: the row then holds its text as read and the input's
// load default.
bool InputFails(const THerdRow& row, TInput input);

// The text of the input's cell as a herd table holds it: as read, or for a typed value as a
// model file writes it.
std::string InputCellText(const THerdRow& row, TInput input, char decimalSeparator);
