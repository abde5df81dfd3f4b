#include "model/InputRules.h"

#include "fuzz/input_text_path.h"
#include "model/AnimalInputs.h"
#include "model/FloatError.h"
#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The value of the input's widget.
TInputWidgetValue& Widget(TInputValues& inputs, TInput input) {
    return inputs[input];
}

// The text that the widget of the input shows of its value.
struct TShownText {
    std::string Text;
};

TShownText Shown(const TInputValues& inputs, TInput input) {
    return {WriteNumericValue(inputs[input].Value, AnimalInputs[input].Limits, '.')};
}

TEST(InputRules, DefaultAnimalShowsItsDaysInMilk) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    TInputValues inputs = ShownInputs(model);
    EXPECT_EQ(Widget(inputs, inTipo).ItemIndex, 0);
    EXPECT_EQ(Widget(inputs, inLactacion).ItemIndex, 1);
    EXPECT_EQ(Shown(inputs, inPeso).Text, "450");
    EXPECT_EQ(Shown(inputs, inConsumo).Text, "10.00");
    EXPECT_EQ(Shown(inputs, inLeche).Text, "10.00");
    EXPECT_EQ(Shown(inputs, inGrasa).Text, "3.50");
    EXPECT_EQ(Shown(inputs, inProteina).Text, "3.20");
    EXPECT_EQ(Shown(inputs, inDIM).Text, "60");
    EXPECT_EQ(Shown(inputs, inTemperatura).Text, "20.00");
    EXPECT_EQ(Shown(inputs, inGDP).Text, "0.00");
    EXPECT_EQ(Shown(inputs, inADG).Text, "0.00");
    EXPECT_EQ(Shown(inputs, inFreshenning).Text, "0");
    EXPECT_EQ(Shown(inputs, inCondicionCorporal).Text, "3.00");
    EXPECT_EQ(Shown(inputs, inPesoAdulto).Text, "700");
    EXPECT_EQ(Shown(inputs, inDiasGestacion).Text, "0");
    EXPECT_EQ(Shown(inputs, inGananciaReservas).Text, "0.00");
    EXPECT_EQ(Shown(inputs, inFDNRacion).Text, "30.00");
    EXPECT_EQ(Shown(inputs, inAbsorcionCa).Text, "0.40");
    EXPECT_EQ(Shown(inputs, inAbsorcionP).Text, "0.72");
    EXPECT_EQ(Shown(inputs, inAbsorcionMg).Text, "0.29");
    EXPECT_EQ(Shown(inputs, inAbsorcionK).Text, "1.00");

    ApplyInputRules(model);
    EXPECT_EQ(model.DIM, 60);
    EXPECT_EQ(model.Proteina, 3.2f);
    EXPECT_EQ(model.Peso, 450.0f);
    EXPECT_EQ(model.Lactacion, 1);
}

// Sentinels in every input field show which rows a state reads.
class ReadInputValuesTest : public testing::Test {
protected:
    void SetUp() override {
        FModel.Peso = FModel.Consumo = FModel.Leche = FModel.Grasa = -1;
        FModel.Proteina = FModel.Temperatura = FModel.GDP = FModel.ADG = -1;
        FModel.CondicionCorporal = FModel.PesoAdulto = -1;
        FModel.GananciaReservas = FModel.FDNRacion = FModel.AbsorcionCa = -1;
        FModel.DIM = FModel.Freshenning = FModel.Lactacion = FModel.DiasGestacion = -99;
        Widget(FInputs, inTipo).ItemIndex = 0;
        Widget(FInputs, inLactacion).ItemIndex = 1;
        for (const auto& [name, value] : {std::pair{inPeso, 500.0L},
                                          {inConsumo, 12.5L},
                                          {inLeche, 30.5L},
                                          {inGrasa, 4.5L},
                                          {inProteina, 3.1L},
                                          {inDIM, 40.0L},
                                          {inGDP, 0.75L},
                                          {inADG, 0.5L},
                                          {inTemperatura, -5.0L},
                                          {inFreshenning, 20.0L},
                                          {inCondicionCorporal, 3.25L},
                                          {inPesoAdulto, 650.0L},
                                          {inDiasGestacion, 120.0L},
                                          {inGananciaReservas, -0.25L},
                                          {inFDNRacion, 32.5L},
                                          {inAbsorcionCa, 0.45L}})
            Widget(FInputs, name).Value = value;
    }

    TVeskDairy FModel;
    TInputValues FInputs;
};

TEST_F(ReadInputValuesTest, LactatingCowReadsMilkRowsAndGain) {
    Widget(FInputs, inTipo).ItemIndex = 0;
    ReadInputValues(FInputs, FModel);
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
    EXPECT_EQ(FModel.ADG, -1.0f);
    EXPECT_EQ(FModel.Freshenning, -99);
    EXPECT_EQ(FModel.CondicionCorporal, 3.25f);
    EXPECT_EQ(FModel.PesoAdulto, 650.0f);
    EXPECT_EQ(FModel.DiasGestacion, 120);
    EXPECT_EQ(FModel.GananciaReservas, -0.25f);
    EXPECT_EQ(FModel.FDNRacion, 32.5f);
    EXPECT_EQ(FModel.AbsorcionCa, 0.45f);
}

class OtherStateTest : public ReadInputValuesTest, public testing::WithParamInterface<int> {};

TEST_P(OtherStateTest, ReadsGainsAndDaysToCalving) {
    Widget(FInputs, inTipo).ItemIndex = GetParam();
    ReadInputValues(FInputs, FModel);
    EXPECT_EQ(FModel.Tipo, static_cast<uint8_t>(GetParam()));
    EXPECT_EQ(FModel.Peso, 500.0f);
    EXPECT_EQ(FModel.Consumo, 12.5f);
    EXPECT_EQ(FModel.GDP, 0.75f);
    EXPECT_EQ(FModel.ADG, 0.5f);
    EXPECT_EQ(FModel.Freshenning, 20);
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
    EXPECT_EQ(FModel.DiasGestacion, GetParam() == 1 ? -99 : 120);
    EXPECT_EQ(FModel.GananciaReservas, GetParam() == 1 ? -0.25f : -1.0f);
    EXPECT_EQ(FModel.FDNRacion, 32.5f);
    EXPECT_EQ(FModel.AbsorcionCa, 0.45f);
}

// -1 is a group with nothing selected: it stores 255.
INSTANTIATE_TEST_SUITE_P(States, OtherStateTest, testing::Values(1, 2, -1));

TEST_F(ReadInputValuesTest, NoLactationSelectedStoresMinusOne) {
    Widget(FInputs, inLactacion).ItemIndex = -1;
    ReadInputValues(FInputs, FModel);
    EXPECT_EQ(FModel.Lactacion, -1);
}

TEST_F(ReadInputValuesTest, ConversionErrorKeepsRowsBeforeIt) {
    Widget(FInputs, inDIM).Value = 99999999999.0L;
    EXPECT_THROW(ReadInputValues(FInputs, FModel), EConvertError);
    EXPECT_EQ(FModel.Proteina, 3.1f);
    EXPECT_EQ(FModel.DIM, -99);
    EXPECT_EQ(FModel.Temperatura, -1.0f);
    EXPECT_EQ(FModel.GDP, -1.0f);
}

TEST_F(ReadInputValuesTest, RealBeyondSinglePrecisionOverflowsWhenStored) {
    Widget(FInputs, inConsumo).Value = 1e39L;
    EXPECT_THROW(ReadInputValues(FInputs, FModel), EOverflow);
    EXPECT_EQ(FModel.Lactacion, 1);
    EXPECT_EQ(FModel.Consumo, -1.0f);
    EXPECT_EQ(FModel.Leche, -1.0f);
}

struct TIndexCase {
    int Stored;
    int Shown;
    int ReadBack;
};

void PrintTo(const TIndexCase& c, std::ostream* os) {
    *os << c.Stored;
}

class TipoRulesTest : public testing::TestWithParam<TIndexCase> {};

TEST_P(TipoRulesTest, ClampsToTheThreeStates) {
    TVeskDairy model;
    model.Tipo = static_cast<uint8_t>(GetParam().Stored);
    EXPECT_EQ(ShownInputs(model)[inTipo].ItemIndex, GetParam().Shown);
    ApplyInputRules(model);
    EXPECT_EQ(model.Tipo, GetParam().ReadBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, TipoRulesTest,
                         testing::Values(TIndexCase{0, 0, 0}, TIndexCase{2, 2, 2},
                                         TIndexCase{3, 2, 2}, TIndexCase{255, 2, 2}));

class LactacionRulesTest : public testing::TestWithParam<TIndexCase> {};

TEST_P(LactacionRulesTest, ClampsToNothingSelectedOrLastItem) {
    TVeskDairy model;
    model.Lactacion = GetParam().Stored;
    EXPECT_EQ(ShownInputs(model)[inLactacion].ItemIndex, GetParam().Shown);
    ApplyInputRules(model);
    EXPECT_EQ(model.Lactacion, GetParam().ReadBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, LactacionRulesTest,
                         testing::Values(TIndexCase{1, 1, 1}, TIndexCase{5, 2, 2},
                                         TIndexCase{-3, -1, -1}, TIndexCase{-1, -1, -1}));

TEST(InputRules, ValuesComeBackClampedAndRounded) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    model.Leche = 600;
    model.Temperatura = -50;
    model.Consumo = 10.255f;
    model.Grasa = 3.456f;
    model.Peso = 450.5f;
    ApplyInputRules(model);
    EXPECT_EQ(model.Leche, 80.0f);
    EXPECT_EQ(model.Temperatura, -40.0f);
    EXPECT_EQ(model.Consumo, 10.26f);
    EXPECT_EQ(model.Grasa, 3.46f);
    EXPECT_EQ(model.Peso, 450.0f);
}

struct TNASEMInputCase {
    int Tipo;
    float Condition;
    float Adult;
    float ConditionReadBack;
    float AdultReadBack;
};

void PrintTo(const TNASEMInputCase& c, std::ostream* os) {
    *os << int(c.Tipo) << " " << c.Condition << " " << c.Adult;
}

class NASEMInputRules : public testing::TestWithParam<TNASEMInputCase> {};

// Each comes back within its limits, with its decimals, in the state that reads it; another state
// keeps what the model holds. Every state reads the mature weight.
TEST_P(NASEMInputRules, ClampsInTheStateThatReadsIt) {
    const TNASEMInputCase& c = GetParam();
    TVeskDairy model;
    SetDefaultAnimal(model);
    model.Tipo = static_cast<uint8_t>(c.Tipo);
    model.CondicionCorporal = c.Condition;
    model.PesoAdulto = c.Adult;
    ApplyInputRules(model);
    EXPECT_EQ(model.CondicionCorporal, c.ConditionReadBack);
    EXPECT_EQ(model.PesoAdulto, c.AdultReadBack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NASEMInputRules,
    testing::Values(TNASEMInputCase{0, 0.5f, 250, 1, 300}, TNASEMInputCase{0, 6, 1200, 5, 1000},
                    TNASEMInputCase{0, 3.333f, 0, 3.33f, 300}, TNASEMInputCase{2, 0, 250, 0, 300},
                    TNASEMInputCase{2, 7, 1200, 7, 1000}, TNASEMInputCase{2, 3, 655.5f, 3, 656},
                    TNASEMInputCase{1, 0, 0, 0, 300}));

struct TRequirementInputCase {
    TInput Input;
    long double Value;
    long double ReadBack;
};

void PrintTo(const TRequirementInputCase& c, std::ostream* os) {
    *os << AnimalInputs[c.Input].Key << " " << static_cast<double>(c.Value);
}

class RequirementInputRules : public testing::TestWithParam<TRequirementInputCase> {};

// The inputs of the NASEM 2021 requirements come back within their limits and with their
// decimals, as the lactating cow reads every one of them.
TEST_P(RequirementInputRules, ClampsAndRounds) {
    const TRequirementInputCase& c = GetParam();
    const TAnimalInput& input = AnimalInputs[c.Input];
    TVeskDairy model;
    SetDefaultAnimal(model);
    StoreInput(input, c.Value, model);
    ApplyInputRules(model);
    EXPECT_EQ(InputValue(input, model), c.ReadBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, RequirementInputRules,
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
        long double Accepted;
    };
    const TCase cases[] = {
        {inGrasa, 3.456L, 3.46f},    {inGrasa, 9, 8},       {inGrasa, 1e39L, 8},
        {inPeso, 650.5L, 650},       {inPeso, 651.5L, 652}, {inDIM, 1000, 999},
        {inTemperatura, -50, -40},   {inTipo, 7, 2},        {inLactacion, -3, -1},
        {inConsumo, 0.0051L, 0.01f},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(AcceptedInputValue(AnimalInputs[c.Widget], c.Typed), c.Accepted)
            << c.Widget << " " << static_cast<double>(c.Typed);
}

// The rules apply only to the inputs the state reads, and end as the window's reading of every
// shown input does: states beyond the three, values beyond the limits and between them.
TEST(InputRules, AreTheReadingOfTheShownInputs) {
    const long double values[] = {-1e6L, -1, 0, 0.05L, 7.777L, 123.456L, 1e6L};
    for (const int tipo : {0, 1, 2, 3, 255}) {
        for (std::size_t v = 0; v < std::size(values); ++v) {
            TVeskDairy shown;
            for (std::size_t i = 0; i < AnimalInputCount; ++i)
                StoreInput(AnimalInputs[i], values[(v + i) % std::size(values)], shown);
            StoreInput(AnimalInputs[inTipo], tipo, shown);
            TVeskDairy read = shown;
            ReadInputValues(ShownInputs(shown), read);
            ApplyInputRules(shown);
            for (const TAnimalInput& input : AnimalInputs)
                EXPECT_EQ(InputValue(input, shown), InputValue(input, read))
                    << input.Key << ", state " << tipo << ", value " << v;
        }
    }
}

// The rules as arithmetic against the reference of the text they were once computed through:
// equal means the same bits of every stored field.

// Whether the fields of both models hold the same bits.
bool SameFields(const TVeskDairy& a, const TVeskDairy& b, std::string& different) {
    for (const TAnimalInput& input : AnimalInputs) {
        const bool same = std::visit(
            [&](auto field) {
                return std::memcmp(&(a.*field), &(b.*field), sizeof(a.*field)) == 0;
            },
            input.Field);
        if (!same) {
            different = std::string(input.Key) + ": " +
                        std::to_string(static_cast<double>(InputValue(input, a))) + " against " +
                        std::to_string(static_cast<double>(InputValue(input, b)));
            return false;
        }
    }
    return true;
}

// A state that reads the input, so that the rules reach it.
int ReadingState(const TAnimalInput& input) {
    for (const int tipo : {tpProduccion, tpSeca, tpVaquilla})
        if (HasState(input.ReadFor, tipo))
            return tipo;
    return tpProduccion;
}

// The animal whose input holds value and every other input its default, in a state that reads it,
// after the rules as arithmetic and after the text, with either separator.
void ExpectBothPathsAgree(const TAnimalInput& input, long double value) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    StoreInput(AnimalInputs[inTipo], ReadingState(input), model);
    if (&input != &AnimalInputs[inTipo])
        StoreInput(input, value, model);
    else
        model.Tipo = static_cast<uint8_t>(static_cast<int>(value));
    for (const char separator : {'.', ','}) {
        TVeskDairy arithmetic = model;
        TVeskDairy text = model;
        ApplyInputRules(arithmetic);
        TextPath::RoundTripInputs(text, separator);
        std::string different;
        EXPECT_TRUE(SameFields(arithmetic, text, different))
            << different << ", value " << std::hexfloat << static_cast<double>(value)
            << ", separator " << separator;
        const long double accepted = AcceptedInputValue(input, value);
        const long double reference = TextPath::AcceptedInputValue(input, value, separator);
        EXPECT_EQ(std::memcmp(&accepted, &reference, 10), 0)
            << input.Key << " accepts " << std::hexfloat << static_cast<double>(value) << " as "
            << static_cast<double>(accepted) << " against " << static_cast<double>(reference);
    }
}

// The values that matter to a real input: both ends of its range, one unit of the last place
// inside and outside them, ties at half a unit of the last decimal shown and their neighbours,
// negative values and zeros, the largest and smallest floats, infinities and NaN.
std::vector<float> RealCases(const TNumericSpec& limits) {
    const float lowest = static_cast<float>(limits.MinValue);
    const float highest = static_cast<float>(limits.MaxValue);
    std::vector<float> cases = {lowest,
                                highest,
                                std::nextafter(lowest, -INFINITY),
                                std::nextafter(lowest, INFINITY),
                                std::nextafter(highest, -INFINITY),
                                std::nextafter(highest, INFINITY),
                                lowest - 1,
                                highest + 1,
                                0.0f,
                                -0.0f,
                                -0.004f,
                                -0.005f,
                                FLT_MAX,
                                -FLT_MAX,
                                FLT_MIN,
                                -FLT_MIN,
                                FLT_TRUE_MIN,
                                -FLT_TRUE_MIN,
                                INFINITY,
                                -INFINITY,
                                std::numeric_limits<float>::quiet_NaN()};
    // A float is a tie of two decimals only as an eighth (12.5 hundredths); ties of an integer
    // input fall on halves. Decimal ties that floats cannot hold lie a little off them.
    const float step = limits.ValueType == TValueType::vtInteger ? 0.5f : 0.125f;
    for (float whole = std::floor(lowest) - 1; whole <= highest + 1; whole += whole < 0 ? 1 : 7) {
        for (float fraction = step; fraction < 1; fraction += 2 * step) {
            for (const float tie : {whole + fraction, -(whole + fraction)}) {
                cases.push_back(tie);
                cases.push_back(std::nextafter(tie, -INFINITY));
                cases.push_back(std::nextafter(tie, INFINITY));
            }
        }
        for (const float offTie : {whole + 0.005f, whole + 0.675f, whole + 0.995f})
            cases.push_back(offTie);
    }
    return cases;
}

TEST(InputRulesAgainstText, EqualOnTheCasesThatMatter) {
    for (const TAnimalInput& input : AnimalInputs) {
        if (IsChoice(input)) {
            for (const int index : {-1000, -2, -1, 0, 1, 2, 3, 254, 255, 256, 100000})
                ExpectBothPathsAgree(input, index);
        } else if (IsWhole(input)) {
            const auto lowest = static_cast<int32_t>(input.Limits.MinValue);
            const auto highest = static_cast<int32_t>(input.Limits.MaxValue);
            for (const int32_t value :
                 {lowest, highest, lowest - 1, lowest + 1, highest - 1, highest + 1, 0, -1,
                  std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()})
                ExpectBothPathsAgree(input, value);
        } else {
            for (const float value : RealCases(input.Limits))
                ExpectBothPathsAgree(input, value);
        }
    }
}

// A value of the input drawn from every kind: any bit pattern, the range and around it, and near
// the ties and the grid of the decimals shown.
long double RandomValue(const TAnimalInput& input, std::mt19937_64& random) {
    const long double lowest = input.Limits.MinValue;
    const long double highest = input.Limits.MaxValue;
    const long double margin = (highest - lowest) / 10 + 2;
    std::uniform_real_distribution<double> around(static_cast<double>(lowest - margin),
                                                  static_cast<double>(highest + margin));
    if (IsChoice(input))
        return std::uniform_int_distribution<int>(-3, 300)(random);
    if (IsWhole(input))
        return random() % 8 == 0 ? static_cast<int32_t>(random())
                                 : static_cast<int32_t>(std::lround(around(random)));
    const auto kind = random() % 10;
    if (kind == 0) {
        const auto bits = static_cast<uint32_t>(random());
        float any = 0;
        std::memcpy(&any, &bits, sizeof any);
        return any;
    }
    if (kind < 5)
        return static_cast<float>(around(random));
    // A point of the grid of the decimals shown, or half a unit off it, moved by a few units of
    // the float's last place.
    const double unit = std::pow(10.0, -input.Limits.Decimal);
    const double grid = std::round(around(random) / unit) * unit + (kind < 8 ? unit / 2 : 0);
    float value = static_cast<float>(grid);
    for (auto steps = static_cast<int>(random() % 7) - 3; steps != 0; steps += steps < 0 ? 1 : -1)
        value = std::nextafter(value, steps < 0 ? -INFINITY : INFINITY);
    return value;
}

// 100,000 random animals, every input of each drawn at random and each state in turn, on both
// decimal separators.
TEST(InputRulesAgainstText, EqualOnRandomAnimals) {
    std::mt19937_64 random(20261214);
    int failures = 0;
    for (int i = 0; i < 100000 && failures < 10; ++i) {
        TVeskDairy model;
        for (std::size_t input = 0; input < AnimalInputCount; ++input)
            StoreInput(AnimalInputs[input], RandomValue(AnimalInputs[input], random), model);
        model.Tipo = static_cast<uint8_t>(i % 3);
        for (const char separator : {'.', ','}) {
            TVeskDairy arithmetic = model;
            TVeskDairy text = model;
            ApplyInputRules(arithmetic);
            TextPath::RoundTripInputs(text, separator);
            std::string different;
            if (!SameFields(arithmetic, text, different)) {
                ADD_FAILURE() << "animal " << i << ", separator " << separator << ": " << different;
                ++failures;
            }
        }
        const std::size_t input = static_cast<std::size_t>(i) % AnimalInputCount;
        const long double typed = RandomValue(AnimalInputs[input], random);
        const long double accepted = AcceptedInputValue(AnimalInputs[input], typed);
        const long double reference =
            TextPath::AcceptedInputValue(AnimalInputs[input], typed, i % 2 ? ',' : '.');
        if (std::memcmp(&accepted, &reference, 10) != 0) {
            ADD_FAILURE() << AnimalInputs[input].Key << " accepts " << std::hexfloat
                          << static_cast<double>(typed);
            ++failures;
        }
    }
}

} // namespace
