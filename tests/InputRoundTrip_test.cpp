/*
 * Checks the trip of the animal inputs from the model to their widgets and back. ShowInputTexts
 * turns each field into widget text with the given decimal separator, or into an ItemIndex for the
 * state and lactation choices. ReadInputTexts parses them back into the model in row order, only
 * for the rows the chosen state reads. RoundTripInputs on one model ends the same as showing then
 * reading, so values come back clamped to their limits and rounded to the decimals shown.
 * StoreInput and InputValue set and get any field listed in AnimalInputs as a long double.
 */
#include "model/InputRoundTrip.h"

#include "model/AnimalInputs.h"
#include "model/FloatError.h"
#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace {

// The value of the input's widget.
TInputWidgetValue& Widget(TInputTexts& inputs, TInput input) {
    // Returns a reference, so tests can set ItemIndex or Text in place as well as read them.
    return inputs[input];
}

TEST(InputRoundTrip, DefaultAnimalShowsItsDaysInMilk) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    TInputTexts inputs = ShowInputTexts(model, '.');
    EXPECT_EQ(Widget(inputs, inTipo).ItemIndex, 0);
    EXPECT_EQ(Widget(inputs, inLactacion).ItemIndex, 1);
    // Whole-number fields show no decimals and real fields show two, so 450 and 60 but 10.00 and
    // 3.50.
    EXPECT_EQ(Widget(inputs, inPeso).Text, "450");
    EXPECT_EQ(Widget(inputs, inConsumo).Text, "10.00");
    EXPECT_EQ(Widget(inputs, inLeche).Text, "10.00");
    EXPECT_EQ(Widget(inputs, inGrasa).Text, "3.50");
    EXPECT_EQ(Widget(inputs, inProteina).Text, "3.20");
    EXPECT_EQ(Widget(inputs, inDIM).Text, "60");
    EXPECT_EQ(Widget(inputs, inTemperatura).Text, "20.00");
    EXPECT_EQ(Widget(inputs, inGDP).Text, "0.00");
    EXPECT_EQ(Widget(inputs, inADG).Text, "0.00");
    EXPECT_EQ(Widget(inputs, inFreshenning).Text, "0");
    EXPECT_EQ(Widget(inputs, inCondicionCorporal).Text, "3.00");
    EXPECT_EQ(Widget(inputs, inPesoAdulto).Text, "700");
    EXPECT_EQ(Widget(inputs, inDiasGestacion).Text, "0");
    EXPECT_EQ(Widget(inputs, inGananciaReservas).Text, "0.00");
    EXPECT_EQ(Widget(inputs, inFDNRacion).Text, "30.00");
    EXPECT_EQ(Widget(inputs, inAbsorcionCa).Text, "0.40");
    EXPECT_EQ(Widget(inputs, inAbsorcionP).Text, "0.72");
    EXPECT_EQ(Widget(inputs, inAbsorcionMg).Text, "0.29");
    EXPECT_EQ(Widget(inputs, inAbsorcionK).Text, "1.00");

    // A default animal passes the round trip unchanged.
    RoundTripInputs(model, '.');
    EXPECT_EQ(model.DIM, 60);
    EXPECT_EQ(model.Proteina, 3.2f);
    EXPECT_EQ(model.Peso, 450.0f);
    EXPECT_EQ(model.Lactacion, 1);
}

// Sentinels in every input field show which rows a state reads.
class ReadInputTextsTest : public testing::Test {
protected:
    void SetUp() override {
        // Real fields start at -1 and whole fields at -99, values that none of the row texts
        // holds. A field still holding one after reading was not read in that state.
        FModel.Peso = FModel.Consumo = FModel.Leche = FModel.Grasa = -1;
        FModel.Proteina = FModel.Temperatura = FModel.GDP = FModel.ADG = -1;
        FModel.CondicionCorporal = FModel.PesoAdulto = -1;
        FModel.GananciaReservas = FModel.FDNRacion = FModel.AbsorcionCa = -1;
        FModel.DIM = FModel.Freshenning = FModel.Lactacion = FModel.DiasGestacion = -99;
        Widget(FInputs, inTipo).ItemIndex = 0;
        Widget(FInputs, inLactacion).ItemIndex = 1;
        for (const auto& [name, text] : {std::pair{inPeso, "500"},
                                         {inConsumo, "12.5"},
                                         {inLeche, "30.5"},
                                         {inGrasa, "4.5"},
                                         {inProteina, "3.1"},
                                         {inDIM, "40"},
                                         {inGDP, "0.75"},
                                         {inADG, "0.5"},
                                         {inTemperatura, "-5"},
                                         {inFreshenning, "20"},
                                         {inCondicionCorporal, "3.25"},
                                         {inPesoAdulto, "650"},
                                         {inDiasGestacion, "120"},
                                         {inGananciaReservas, "-0.25"},
                                         {inFDNRacion, "32.5"},
                                         {inAbsorcionCa, "0.45"}})
            Widget(FInputs, name).Text = text;
    }

    TVeskDairy FModel;
    TInputTexts FInputs;
};

TEST_F(ReadInputTextsTest, LactatingCowReadsMilkRowsAndGain) {
    Widget(FInputs, inTipo).ItemIndex = 0;
    ReadInputTexts(FInputs, FModel, '.');
    EXPECT_EQ(FModel.Tipo, 0);
    EXPECT_EQ(FModel.Peso, 500.0f);
    EXPECT_EQ(FModel.Lactacion, 1);
    EXPECT_EQ(FModel.Consumo, 12.5f);
    EXPECT_EQ(FModel.Leche, 30.5f);
    EXPECT_EQ(FModel.Grasa, 4.5f);
    EXPECT_EQ(FModel.Proteina, 3.1f);
    EXPECT_EQ(FModel.DIM, 40);
    EXPECT_EQ(FModel.Temperatura, -5.0f);
    EXPECT_EQ(FModel.GDP, 0.75f);
    // ADG and Freshenning keep their sentinels, because the lactating state reads GDP and not
    // these.
    EXPECT_EQ(FModel.ADG, -1.0f);
    EXPECT_EQ(FModel.Freshenning, -99);
    EXPECT_EQ(FModel.CondicionCorporal, 3.25f);
    EXPECT_EQ(FModel.PesoAdulto, 650.0f);
    EXPECT_EQ(FModel.DiasGestacion, 120);
    EXPECT_EQ(FModel.GananciaReservas, -0.25f);
    EXPECT_EQ(FModel.FDNRacion, 32.5f);
    EXPECT_EQ(FModel.AbsorcionCa, 0.45f);
}

// Reuses the sentinels and texts, with the widget's state index as the parameter.
class OtherStateTest : public ReadInputTextsTest, public testing::WithParamInterface<int> {};

TEST_P(OtherStateTest, ReadsGainsAndDaysToCalving) {
    Widget(FInputs, inTipo).ItemIndex = GetParam();
    ReadInputTexts(FInputs, FModel, '.');
    EXPECT_EQ(FModel.Tipo, static_cast<uint8_t>(GetParam()));
    EXPECT_EQ(FModel.Peso, 500.0f);
    EXPECT_EQ(FModel.Consumo, 12.5f);
    EXPECT_EQ(FModel.GDP, 0.75f);
    EXPECT_EQ(FModel.ADG, 0.5f);
    EXPECT_EQ(FModel.Freshenning, 20);
    // Outside the lactating state, the milk rows, days in milk and temperature stay at their
    // sentinels.
    EXPECT_EQ(FModel.Leche, -1.0f);
    EXPECT_EQ(FModel.Grasa, -1.0f);
    EXPECT_EQ(FModel.Proteina, -1.0f);
    EXPECT_EQ(FModel.DIM, -99);
    EXPECT_EQ(FModel.Temperatura, -1.0f);
    // The condition score is read for a lactating cow only, days pregnant for a heifer (a dry
    // cow's come from her days to calving), the reserves for a dry cow; the mature weight and the
    // ration in every state.
    EXPECT_EQ(FModel.CondicionCorporal, -1.0f);
    EXPECT_EQ(FModel.PesoAdulto, 650.0f);
    // With parameter 1, days pregnant stay at -99 and the reserves are read. With 2 and with -1
    // (stored as 255), days pregnant are read and the reserves are left alone.
    EXPECT_EQ(FModel.DiasGestacion, GetParam() == 1 ? -99 : 120);
    EXPECT_EQ(FModel.GananciaReservas, GetParam() == 1 ? -0.25f : -1.0f);
    EXPECT_EQ(FModel.FDNRacion, 32.5f);
    EXPECT_EQ(FModel.AbsorcionCa, 0.45f);
}

// -1 is a group with nothing selected: it stores 255.
INSTANTIATE_TEST_SUITE_P(States, OtherStateTest, testing::Values(1, 2, -1));

TEST_F(ReadInputTextsTest, NoLactationSelectedStoresMinusOne) {
    // Lactacion is stored as a signed int, so nothing selected keeps -1 instead of wrapping as
    // Tipo does.
    Widget(FInputs, inLactacion).ItemIndex = -1;
    ReadInputTexts(FInputs, FModel, '.');
    EXPECT_EQ(FModel.Lactacion, -1);
}

TEST_F(ReadInputTextsTest, ConversionErrorKeepsRowsBeforeIt) {
    // 99999999999 is beyond a 32-bit int, so the days-in-milk row throws EConvertError. Proteina,
    // read before it, holds 3.1, while DIM and the rows after it keep their sentinels.
    Widget(FInputs, inDIM).Text = "99999999999";
    EXPECT_THROW(ReadInputTexts(FInputs, FModel, '.'), EConvertError);
    EXPECT_EQ(FModel.Proteina, 3.1f);
    EXPECT_EQ(FModel.DIM, -99);
    EXPECT_EQ(FModel.Temperatura, -1.0f);
    EXPECT_EQ(FModel.GDP, -1.0f);
}

TEST_F(ReadInputTextsTest, RealBeyondSinglePrecisionOverflowsWhenStored) {
    // 1e39 parses but is past the float maximum of about 3.4e38, so storing it throws EOverflow.
    // Lactacion, read earlier, is 1, while Consumo and Leche stay at -1.
    Widget(FInputs, inConsumo).Text = "1e39";
    EXPECT_THROW(ReadInputTexts(FInputs, FModel, '.'), EOverflow);
    EXPECT_EQ(FModel.Lactacion, 1);
    EXPECT_EQ(FModel.Consumo, -1.0f);
    EXPECT_EQ(FModel.Leche, -1.0f);
}

// A choice's stored index, the index its widget shows, and what the round trip stores back.
struct TIndexCase {
    int Stored;
    int Shown;
    int ReadBack;
};

// Names the case in failure output by its stored index only.
void PrintTo(const TIndexCase& c, std::ostream* os) {
    *os << c.Stored;
}

class TipoRoundTripTest : public testing::TestWithParam<TIndexCase> {};

TEST_P(TipoRoundTripTest, ClampsToTheThreeStates) {
    TVeskDairy model;
    // Tipo is a uint8_t, so only indexes above the last state can be out of range; 3 and 255 both
    // show and come back as 2.
    model.Tipo = static_cast<uint8_t>(GetParam().Stored);
    EXPECT_EQ(ShowInputTexts(model, '.')[inTipo].ItemIndex, GetParam().Shown);
    RoundTripInputs(model, '.');
    EXPECT_EQ(model.Tipo, GetParam().ReadBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, TipoRoundTripTest,
                         testing::Values(TIndexCase{0, 0, 0}, TIndexCase{2, 2, 2},
                                         TIndexCase{3, 2, 2}, TIndexCase{255, 2, 2}));

class LactacionRoundTripTest : public testing::TestWithParam<TIndexCase> {};

TEST_P(LactacionRoundTripTest, ClampsToNothingSelectedOrLastItem) {
    TVeskDairy model;
    // An index past the last item clamps to 2, and any negative index becomes -1, nothing
    // selected.
    model.Lactacion = GetParam().Stored;
    EXPECT_EQ(ShowInputTexts(model, '.')[inLactacion].ItemIndex, GetParam().Shown);
    RoundTripInputs(model, '.');
    EXPECT_EQ(model.Lactacion, GetParam().ReadBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, LactacionRoundTripTest,
                         testing::Values(TIndexCase{1, 1, 1}, TIndexCase{5, 2, 2},
                                         TIndexCase{-3, -1, -1}, TIndexCase{-1, -1, -1}));

TEST(InputRoundTrip, ValuesComeBackClampedAndRounded) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    model.Leche = 600;
    model.Temperatura = -50;
    model.Consumo = 10.255f;
    model.Grasa = 3.456f;
    model.Peso = 450.5f;
    // Leche 600 clamps to 80 and Temperatura -50 to -40. 10.255f lies slightly above 10.255 and
    // rounds to 10.26. Peso shows no decimals, so the tie 450.5 goes to the even 450. The comma
    // separator gives the same values as the point.
    RoundTripInputs(model, ',');
    EXPECT_EQ(model.Leche, 80.0f);
    EXPECT_EQ(model.Temperatura, -40.0f);
    EXPECT_EQ(model.Consumo, 10.26f);
    EXPECT_EQ(model.Grasa, 3.46f);
    EXPECT_EQ(model.Peso, 450.0f);
}

// The state, the condition score and mature weight stored, and the two values expected after the
// round trip.
struct TNASEMInputCase {
    int Tipo;
    float Condition;
    float Adult;
    float ConditionReadBack;
    float AdultReadBack;
};

// Prints the state as a number, then the two stored values.
void PrintTo(const TNASEMInputCase& c, std::ostream* os) {
    *os << int(c.Tipo) << " " << c.Condition << " " << c.Adult;
}

class NASEMInputRoundTrip : public testing::TestWithParam<TNASEMInputCase> {};

// Each comes back within its limits, with its decimals, in the state that reads it; another state
// keeps what the model holds. Every state reads the mature weight.
TEST_P(NASEMInputRoundTrip, ClampsInTheStateThatReadsIt) {
    const TNASEMInputCase& c = GetParam();
    TVeskDairy model;
    SetDefaultAnimal(model);
    model.Tipo = static_cast<uint8_t>(c.Tipo);
    model.CondicionCorporal = c.Condition;
    model.PesoAdulto = c.Adult;
    RoundTripInputs(model, ',');
    EXPECT_EQ(model.CondicionCorporal, c.ConditionReadBack);
    EXPECT_EQ(model.PesoAdulto, c.AdultReadBack);
}

// For the lactating state, 0.5 and 6 clamp to 1 and 5, 3.333 rounds to 3.33, and weights of 250, 0
// and 1200 clamp to 300 and 1000. States 1 and 2 leave a condition of 0 or 7 untouched but still
// clamp the weight, and 655.5 ties to the even 656.
INSTANTIATE_TEST_SUITE_P(
    Cases, NASEMInputRoundTrip,
    testing::Values(TNASEMInputCase{0, 0.5f, 250, 1, 300}, TNASEMInputCase{0, 6, 1200, 5, 1000},
                    TNASEMInputCase{0, 3.333f, 0, 3.33f, 300}, TNASEMInputCase{2, 0, 250, 0, 300},
                    TNASEMInputCase{2, 7, 1200, 7, 1000}, TNASEMInputCase{2, 3, 655.5f, 3, 656},
                    TNASEMInputCase{1, 0, 0, 0, 300}));

// Value and ReadBack are long double so that one type can hold any input, through StoreInput and
// InputValue.
struct TRequirementInputCase {
    TInput Input;
    long double Value;
    long double ReadBack;
};

// Names the case by the input's Key and the stored value.
void PrintTo(const TRequirementInputCase& c, std::ostream* os) {
    *os << AnimalInputs[c.Input].Key << " " << static_cast<double>(c.Value);
}

class RequirementInputRoundTrip : public testing::TestWithParam<TRequirementInputCase> {};

// The inputs of the NASEM 2021 requirements come back within their limits and with their
// decimals, as the lactating cow reads every one of them.
TEST_P(RequirementInputRoundTrip, ClampsAndRounds) {
    const TRequirementInputCase& c = GetParam();
    const TAnimalInput& input = AnimalInputs[c.Input];
    TVeskDairy model;
    SetDefaultAnimal(model);
    // Stores through the table so that the field's own type applies, whole or float.
    StoreInput(input, c.Value, model);
    RoundTripInputs(model, ',');
    EXPECT_EQ(InputValue(input, model), c.ReadBack);
}

// Days pregnant clamp to 0 and 280, the reserves to -1.5 and 1.5, and the ration's value to 15 and
// 70. AbsorcionCa has a floor of 0.05 and AbsorcionMg a ceiling of 1. The exact tie -0.125 comes
// back as -0.13, away from zero, and 0.999 shows as 1.00.
INSTANTIATE_TEST_SUITE_P(Cases, RequirementInputRoundTrip,
                         testing::Values(TRequirementInputCase{inDiasGestacion, -3, 0},
                                         TRequirementInputCase{inDiasGestacion, 300, 280},
                                         TRequirementInputCase{inGananciaReservas, -2, -1.5L},
                                         TRequirementInputCase{inGananciaReservas, -0.125L, -0.13f},
                                         TRequirementInputCase{inGananciaReservas, 1.6L, 1.5L},
                                         TRequirementInputCase{inFDNRacion, 10, 15},
                                         TRequirementInputCase{inFDNRacion, 75, 70},
                                         TRequirementInputCase{inFDNRacion, 26.006L, 26.01f},
                                         TRequirementInputCase{inAbsorcionCa, 0, 0.05f},
                                         TRequirementInputCase{inAbsorcionP, 0.725L, 0.73f},
                                         TRequirementInputCase{inAbsorcionMg, 1.5L, 1},
                                         TRequirementInputCase{inAbsorcionK, 0.999L, 1}));

// A typed value is what the widget holds after it: clamped, rounded as shown, as the field stores
// it; a choice clamped to its items.
TEST(AcceptedInputValue, IsWhatTheWidgetHolds) {
    struct TCase {
        TInput Widget;
        long double Typed;
        char Separator;
        long double Accepted;
    };
    // Grasa takes 9, and even 1e39, as its ceiling 8, with no overflow. Peso ties go to even,
    // 650.5 to 650 and 651.5 to 652. Choices clamp, 7 to state 2 and -3 to -1, and 0.0051 rounds
    // up to 0.01.
    const TCase cases[] = {
        {inGrasa, 3.456L, ',', 3.46f},    {inGrasa, 9, '.', 8},       {inGrasa, 1e39L, '.', 8},
        {inPeso, 650.5L, '.', 650},       {inPeso, 651.5L, '.', 652}, {inDIM, 1000, '.', 999},
        {inTemperatura, -50, ',', -40},   {inTipo, 7, '.', 2},        {inLactacion, -3, '.', -1},
        {inConsumo, 0.0051L, '.', 0.01f},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(AcceptedInputValue(AnimalInputs[c.Widget], c.Typed, c.Separator), c.Accepted)
            << c.Widget << " " << static_cast<double>(c.Typed);
}

// The round trip formats only the inputs the state reads, and ends as the window's reading of
// every shown input does: states beyond the three, values beyond the limits and between them.
TEST(InputRoundTrip, IsTheReadingOfTheShownInputs) {
    // Values far below, at and between, and far beyond the limits of the inputs.
    const long double values[] = {-1e6L, -1, 0, 0.05L, 7.777L, 123.456L, 1e6L};
    // 3 and 255 are states past the three, to show that both sides clamp them alike.
    for (const int tipo : {0, 1, 2, 3, 255}) {
        for (std::size_t v = 0; v < std::size(values); ++v) {
            TVeskDairy shown;
            for (std::size_t i = 0; i < AnimalInputCount; ++i)
                StoreInput(AnimalInputs[i], values[(v + i) % std::size(values)], shown);
            // Tipo is stored after the loop, so the state under test overrides the value the loop
            // gave it.
            StoreInput(AnimalInputs[inTipo], tipo, shown);
            // read starts as a copy, so fields the state does not read hold the same value on both
            // sides, and only the fields that are read can differ.
            TVeskDairy read = shown;
            // Shows and reads with the comma, the path the window's reading takes.
            ReadInputTexts(ShowInputTexts(shown, ','), read, ',');
            RoundTripInputs(shown, ',');
            for (const TAnimalInput& input : AnimalInputs)
                EXPECT_EQ(InputValue(input, shown), InputValue(input, read))
                    << input.Key << ", state " << tipo << ", value " << v;
        }
    }
}

} // namespace
