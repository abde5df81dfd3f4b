#pragma once

#include "model/Extended.h"
#include "model/NumericRules.h"
#include "model/UVesk.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

// A set of productive states, one bit per value of Tipo.
using TStates = unsigned;
inline constexpr TStates ForProduccion = 1u << tpProduccion;
inline constexpr TStates ForSeca = 1u << tpSeca;
inline constexpr TStates ForVaquilla = 1u << tpVaquilla;
inline constexpr TStates ForEveryState = ForProduccion | ForSeca | ForVaquilla;

// Whether states holds the state tipo; a Tipo beyond the heifer is in no set.
constexpr bool HasState(TStates states, int tipo) {
    return tipo >= 0 && tipo < 3 && (states & (1u << tipo)) != 0;
}

// The model field an input fills. Tipo keeps the low 8 bits of a whole number, the other whole
// inputs 32 bits, the reals single precision.
using TInputField = std::variant<uint8_t TVeskDairy::*, int32_t TVeskDairy::*, float TVeskDairy::*>;

// The inputs of an animal, named in code by their place in AnimalInputs: the order in which model
// files write their keys.
enum TInput : std::size_t {
    inTipo,
    inConsumo,
    inPeso,
    inLactacion,
    inLeche,
    inGrasa,
    inProteina,
    inDIM,
    inTemperatura,
    inGDP,
    inADG,
    inFreshenning,
    inCondicionCorporal,
    inPesoAdulto,
    inDiasGestacion,
    inGananciaReservas,
    inFDNRacion,
    inAbsorcionCa,
    inAbsorcionP,
    inAbsorcionMg,
    inAbsorcionK,
    InputCount
};

// One input of an animal, as the model, its files and herd tables meet it: the key of model
// files and herd tables, the model field, the values it starts with, its limits and the states
// that use it. How the window shows it lives with the window.
struct TAnimalInput {
    std::string_view Key;
    TInputField Field;
    // The window's start-up animal; none where the start-up keeps the model's own value.
    std::optional<float> WindowDefault;
    // A model file's value when the key is missing or its text does not parse.
    float LoadDefault;
    // A number's kind, limits, step and decimals; unused by a choice.
    TNumericSpec Limits;
    // A choice's items, in the order of the values they stand for; empty for a number.
    std::span<const std::string_view> Items;
    // The states whose reading of the animal page copies the input into the model: a state that
    // does not read it keeps the model's value.
    TStates ReadFor;
    // The states in which the animal page shows the input and lets it be edited.
    TStates UsedBy;
};

inline constexpr std::array<std::string_view, 3> TipoItems{"Vaca en producción", "Vaca en seca",
                                                           "Vaquillas/Vaquillonas"};
inline constexpr std::array<std::string_view, 3> LactacionItems{"Primera lactación",
                                                                "Segunda lactación", "De 3 a más"};

// The inputs of an animal, in the order of TInput: the twelve of Vesk's own estimate, the two
// that the NASEM 2021 intake reads, then the seven that only the NASEM 2021 requirements read.
inline constexpr std::array<TAnimalInput, InputCount> AnimalInputs{{
    {"Tipo", &TVeskDairy::Tipo, 0, 0, {}, TipoItems, ForEveryState, ForEveryState},
    {"Consumo",
     &TVeskDairy::Consumo,
     10,
     10,
     {TValueType::vtFloat, 0, 45, 0.5L, 2},
     {},
     ForEveryState,
     ForEveryState},
    {"Peso",
     &TVeskDairy::Peso,
     450,
     450,
     {TValueType::vtInteger, 100, 1000, 10, 0},
     {},
     ForEveryState,
     ForEveryState},
    {"Lactacion",
     &TVeskDairy::Lactacion,
     1,
     1,
     {},
     LactacionItems,
     ForEveryState,
     ForProduccion | ForSeca},
    {"Leche",
     &TVeskDairy::Leche,
     10,
     15,
     {TValueType::vtFloat, 0, 80, 0.5L, 2},
     {},
     ForProduccion,
     ForProduccion},
    {"Grasa",
     &TVeskDairy::Grasa,
     3.5f,
     3.5f,
     {TValueType::vtFloat, 0, 8, 0.5L, 2},
     {},
     ForProduccion,
     ForProduccion},
    {"Proteina",
     &TVeskDairy::Proteina,
     3.2f,
     3.2f,
     {TValueType::vtFloat, 0, 20, 0.5L, 2},
     {},
     ForProduccion,
     ForProduccion},
    {"DIM",
     &TVeskDairy::DIM,
     60,
     60,
     {TValueType::vtInteger, 1, 999, 1, 0},
     {},
     ForProduccion,
     ForProduccion},
    {"Temperatura",
     &TVeskDairy::Temperatura,
     20,
     20,
     {TValueType::vtFloat, -40, 40, 1, 2},
     {},
     ForProduccion,
     ForProduccion},
    {"GDP",
     &TVeskDairy::GDP,
     0,
     0,
     {TValueType::vtFloat, 0, 100, 0.05L, 2},
     {},
     ForEveryState,
     ForProduccion | ForSeca},
    {"ADG",
     &TVeskDairy::ADG,
     0,
     0,
     {TValueType::vtFloat, 0, 10, 0.05L, 2},
     {},
     ForSeca | ForVaquilla,
     ForVaquilla},
    {"Freshenning",
     &TVeskDairy::Freshenning,
     std::nullopt,
     0,
     {TValueType::vtInteger, 0, 300, 1, 0},
     {},
     ForSeca | ForVaquilla,
     ForSeca},
    {"CondicionCorporal",
     &TVeskDairy::CondicionCorporal,
     3,
     3,
     {TValueType::vtFloat, 1, 5, 0.25L, 2},
     {},
     ForProduccion,
     ForProduccion},
    {"PesoAdulto",
     &TVeskDairy::PesoAdulto,
     700,
     700,
     {TValueType::vtInteger, 300, 1000, 10, 0},
     {},
     ForEveryState,
     ForEveryState},
    {"DiasGestacion",
     &TVeskDairy::DiasGestacion,
     0,
     0,
     {TValueType::vtInteger, 0, 280, 1, 0},
     {},
     ForProduccion | ForVaquilla,
     ForProduccion | ForVaquilla},
    {"GananciaReservas",
     &TVeskDairy::GananciaReservas,
     0,
     0,
     {TValueType::vtFloat, -1.5L, 1.5L, 0.05L, 2},
     {},
     ForProduccion | ForSeca,
     ForProduccion | ForSeca},
    {"FDNRacion",
     &TVeskDairy::FDNRacion,
     30,
     30,
     {TValueType::vtFloat, 15, 70, 0.5L, 2},
     {},
     ForEveryState,
     ForEveryState},
    {"AbsorcionCa",
     &TVeskDairy::AbsorcionCa,
     0.40f,
     0.40f,
     {TValueType::vtFloat, 0.05L, 1, 0.01L, 2},
     {},
     ForEveryState,
     ForEveryState},
    {"AbsorcionP",
     &TVeskDairy::AbsorcionP,
     0.72f,
     0.72f,
     {TValueType::vtFloat, 0.05L, 1, 0.01L, 2},
     {},
     ForEveryState,
     ForEveryState},
    {"AbsorcionMg",
     &TVeskDairy::AbsorcionMg,
     0.29f,
     0.29f,
     {TValueType::vtFloat, 0.05L, 1, 0.01L, 2},
     {},
     ForEveryState,
     ForEveryState},
    {"AbsorcionK",
     &TVeskDairy::AbsorcionK,
     1,
     1,
     {TValueType::vtFloat, 0.05L, 1, 0.01L, 2},
     {},
     ForEveryState,
     ForEveryState},
}};

inline constexpr std::size_t AnimalInputCount = AnimalInputs.size();
// Every value of TInput has its entry.
static_assert(std::none_of(AnimalInputs.begin(), AnimalInputs.end(),
                           [](const TAnimalInput& input) { return input.Key.empty(); }));

// The window's rule for numbers is arithmetic within these bounds (ShownNumericValue).
static_assert(std::all_of(AnimalInputs.begin(), AnimalInputs.end(), [](const TAnimalInput& input) {
    return input.Limits.Decimal >= 0 && input.Limits.Decimal <= 4 &&
           input.Limits.MinValue >= -1e9L && input.Limits.MaxValue <= 1e9L;
}));

// A choice (radio group) rather than a number.
constexpr bool IsChoice(const TAnimalInput& input) {
    return !input.Items.empty();
}

// Whether the input's field holds a whole number rather than a real.
constexpr bool IsWhole(const TAnimalInput& input) {
    return !std::holds_alternative<float TVeskDairy::*>(input.Field);
}

// The input's value in model, widened exactly. Inline, as herds pass every value through it.
inline long double InputValue(const TAnimalInput& input, const TVeskDairy& model) {
    return std::visit([&](auto field) { return static_cast<long double>(model.*field); },
                      input.Field);
}

// Stores value into the input's field, converted as the field's type converts it (a whole Tipo to
// its low byte, through 32 bits); a real to single precision, raising EOverflow beyond its range.
inline void StoreInput(const TAnimalInput& input, long double value, TVeskDairy& model) {
    std::visit(
        [&](auto field) {
            using TField = std::remove_reference_t<decltype(model.*field)>;
            if constexpr (std::is_same_v<TField, float>)
                model.*field = ToSingle(value);
            else
                model.*field = static_cast<TField>(static_cast<int32_t>(value));
        },
        input.Field);
}

// Stores the input's load default into model.
void SetLoadDefault(const TAnimalInput& input, TVeskDairy& model);

// Puts the animal that the window starts with into the model's inputs: a lactating cow of 450 kg
// in her second lactation. Inputs without a window default, the estimate and the records keep
// their values.
void SetDefaultAnimal(TVeskDairy& model);
