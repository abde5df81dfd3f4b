#pragma once

#include "model/NumericRules.h"
#include "model/UVesk.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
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

// One input of an animal, as every part of the program meets it: the key of model files and herd
// tables, the model field, the values it starts with, the widget of the animal page that edits it
// and the states that use it.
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
    // The caption of the widget's label (its group's caption for a choice), access letter marked
    // with "&", and the unit shown beside it.
    std::string_view Caption;
    std::string_view Unit;
    // The caption shortened to one or two words, for a column that holds the input.
    std::string_view ShortCaption;
    std::string_view WidgetName;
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

// The inputs of an animal in the order in which model files write their keys.
inline constexpr std::array<TAnimalInput, 12> AnimalInputs{{
    {"Tipo",
     &TVeskDairy::Tipo,
     0,
     0,
     {},
     TipoItems,
     "Estado productivo",
     "",
     "Estado",
     "rgTipo",
     ForEveryState,
     ForEveryState},
    {"Consumo",
     &TVeskDairy::Consumo,
     10,
     10,
     {TValueType::vtFloat, 0, 45, 0.5L, 2},
     {},
     "&Consumo ofrecido, Kgs",
     "",
     "Consumo",
     "ilCons",
     ForEveryState,
     ForEveryState},
    {"Peso",
     &TVeskDairy::Peso,
     450,
     450,
     {TValueType::vtInteger, 100, 700, 10, 0},
     {},
     "&Peso de la vaca:",
     "Kgs.",
     "Peso",
     "ilPeso",
     ForEveryState,
     ForEveryState},
    {"Lactacion",
     &TVeskDairy::Lactacion,
     1,
     1,
     {},
     LactacionItems,
     "Número de &Lactación",
     "",
     "Lactación",
     "rgLact",
     ForEveryState,
     ForProduccion | ForSeca},
    {"Leche",
     &TVeskDairy::Leche,
     10,
     15,
     {TValueType::vtFloat, 0, 45, 0.5L, 2},
     {},
     "Producción diaria de &leche",
     "Kg.",
     "Leche",
     "ilLeche",
     ForProduccion,
     ForProduccion},
    {"Grasa",
     &TVeskDairy::Grasa,
     3.5f,
     3.5f,
     {TValueType::vtFloat, 0, 5, 0.5L, 2},
     {},
     "Porcentaje de &grasa en la leche:",
     "%",
     "Grasa",
     "ilGrasa",
     ForProduccion,
     ForProduccion},
    {"Proteina",
     &TVeskDairy::Proteina,
     3.2f,
     3.2f,
     {TValueType::vtFloat, 0, 20, 0.5L, 2},
     {},
     "Porcentaje de &proteina en la leche:",
     "%",
     "Proteína",
     "ilProt",
     ForProduccion,
     ForProduccion},
    {"DIM",
     &TVeskDairy::DIM,
     60,
     60,
     {TValueType::vtInteger, 1, 52, 1, 0},
     {},
     "&Días de lactación",
     "",
     "DIM",
     "ilSem",
     ForProduccion,
     ForProduccion},
    {"Temperatura",
     &TVeskDairy::Temperatura,
     20,
     20,
     {TValueType::vtFloat, -40, 40, 1, 2},
     {},
     "Temperatura del medio ambiente",
     "°C",
     "Temperatura",
     "ilTemp",
     ForProduccion,
     ForProduccion},
    {"GDP",
     &TVeskDairy::GDP,
     0,
     0,
     {TValueType::vtFloat, 0, 100, 0.05L, 2},
     {},
     "Ganancia de peso deseada",
     "Kg./día",
     "GDP",
     "ilGDP",
     ForEveryState,
     ForProduccion | ForSeca},
    {"ADG",
     &TVeskDairy::ADG,
     0,
     0,
     {TValueType::vtFloat, 0, 10, 0.05L, 2},
     {},
     "Ganancia diaria promedio",
     "Kg/día.",
     "ADG",
     "ilADG",
     ForSeca | ForVaquilla,
     ForVaquilla},
    {"Freshenning",
     &TVeskDairy::Freshenning,
     std::nullopt,
     0,
     {TValueType::vtInteger, 0, 300, 1, 0},
     {},
     "Días para el parto",
     "días",
     "Días al parto",
     "sePF",
     ForSeca | ForVaquilla,
     ForSeca},
}};

inline constexpr std::size_t AnimalInputCount = AnimalInputs.size();

// The input whose widget is named widgetName; std::out_of_range when there is none.
const TAnimalInput& InputNamed(std::string_view widgetName);
// The position of that input in AnimalInputs.
std::size_t InputIndex(std::string_view widgetName);

// A choice (radio group) rather than a number.
constexpr bool IsChoice(const TAnimalInput& input) {
    return !input.Items.empty();
}

// Whether the input's field holds a whole number rather than a real.
bool IsWhole(const TAnimalInput& input);

// The input's value in model, widened exactly.
long double InputValue(const TAnimalInput& input, const TVeskDairy& model);

// Stores value into the input's field, converted as the field's type converts it (a whole Tipo to
// its low byte); a real to single precision, raising EOverflow beyond its range.
void StoreInput(const TAnimalInput& input, long double value, TVeskDairy& model);

// Stores the input's load default into model.
void SetLoadDefault(const TAnimalInput& input, TVeskDairy& model);

// Puts the animal that the window starts with into the model's inputs: a lactating cow of 450 kg
// in her second lactation. Inputs without a window default, the estimate and the records keep
// their values.
void SetDefaultAnimal(TVeskDairy& model);
