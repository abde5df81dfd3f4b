#include "model/NASEMTable.h"

#include "model/AnimalInputs.h"
#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

// The lactating cow of Vesk's worked example (450 kg, 10 kg of milk at 3.5 % fat and 3.2 %
// protein, day 60, second lactation, 10 kg offered), whose daily amounts are 16.0805 Mcal and
// 0.0546, 0.0312, 0.0279 and 0.1115 kg of calcium, phosphorus, magnesium and potassium.
TVeskDairy WorkedExample() {
    TVeskDairy model;
    SetDefaultAnimal(model);
    return model;
}

TNASEMTable Table(const TVeskDairy& model) {
    const std::optional<TNASEMTable> table = NASEMTable(model);
    EXPECT_TRUE(table);
    return table.value_or(TNASEMTable{});
}

TEST(NASEMTable, VeskAmountsAreItsDailyAmountsInTheRowsUnits) {
    const TVeskAmounts amounts = CalculateVeskAmounts(WorkedExample());
    EXPECT_DOUBLE_EQ(*amounts[nnEnergy], 16.0805);
    EXPECT_FALSE(amounts[nnProtein]);
    EXPECT_DOUBLE_EQ(*amounts[nnCalcium], 54.6);
    EXPECT_DOUBLE_EQ(*amounts[nnPhosphorus], 31.2);
    EXPECT_DOUBLE_EQ(*amounts[nnMagnesium], 27.9);
    EXPECT_DOUBLE_EQ(*amounts[nnPotassium], 111.5);
}

// Minerals in the ration are the absorbed amount over the coefficient, their concentration that
// over the intake in % of the dry matter; energy's concentration is Mcal per kg, protein's %.
TEST(NASEMTable, PutsTheRequirementsInTheRationsTerms) {
    TVeskDairy model = WorkedExample();
    model.Consumo = 12.5f;
    model.AbsorcionP = 0.5f;
    const TNASEMTable table = Table(model);
    const TRequirementsNASEM requirements = *EstimateRequirementsNASEM(model);

    const TNASEMRow& energy = table[nnEnergy];
    EXPECT_FALSE(energy.Absorption);
    EXPECT_FALSE(energy.InRation);
    EXPECT_DOUBLE_EQ(*energy.Concentration, requirements[nnEnergy].Total / 12.5);
    EXPECT_DOUBLE_EQ(*energy.Ratio, 16.0805 / requirements[nnEnergy].Total * 100);

    const TNASEMRow& protein = table[nnProtein];
    EXPECT_DOUBLE_EQ(*protein.Concentration, requirements[nnProtein].Total / 12.5 / 10);
    EXPECT_FALSE(protein.Vesk);
    EXPECT_FALSE(protein.Ratio);

    const TNASEMRow& phosphorus = table[nnPhosphorus];
    EXPECT_DOUBLE_EQ(*phosphorus.Absorption, 0.5);
    EXPECT_DOUBLE_EQ(*phosphorus.InRation, requirements[nnPhosphorus].Total / 0.5);
    EXPECT_DOUBLE_EQ(*phosphorus.Concentration, *phosphorus.InRation / 12.5 / 10);
    EXPECT_DOUBLE_EQ(*phosphorus.Ratio, 31.2 / *phosphorus.InRation * 100);
    for (std::size_t i = 0; i < NASEMNutrientCount; ++i)
        EXPECT_EQ(table[i].Requirement.Total, requirements[i].Total);
}

// Without an intake there is no concentration, and Vesk, whose limits divide by it, has no
// amounts; the requirements stay.
TEST(NASEMTable, NothingPerKgWithoutIntake) {
    TVeskDairy model = WorkedExample();
    model.Consumo = 0;
    for (const TNASEMRow& row : Table(model)) {
        EXPECT_FALSE(row.Concentration);
        EXPECT_FALSE(row.Vesk);
        EXPECT_FALSE(row.Ratio);
        EXPECT_GT(row.Requirement.Total, 0);
    }
}

TEST(NASEMTable, NoCoefficientNoRationAmount) {
    TVeskDairy model = WorkedExample();
    model.AbsorcionMg = 0;
    const TNASEMRow magnesium = Table(model)[nnMagnesium];
    EXPECT_FALSE(magnesium.InRation);
    EXPECT_FALSE(magnesium.Concentration);
    EXPECT_FALSE(magnesium.Ratio);
    EXPECT_DOUBLE_EQ(*magnesium.Vesk, 27.9);
}

TEST(NASEMTable, NoneForAStateWithoutFormulas) {
    TVeskDairy model = WorkedExample();
    model.Tipo = 3;
    EXPECT_FALSE(NASEMTable(model));
}

// Amounts with 2 decimals in Mcal and 1 in g, coefficients 2, concentrations 4, the ratio none,
// the regional separator, empty cells where a row has no value; a negative part keeps its sign.
TEST(NASEMTable, WritesCellsWithTheirDecimals) {
    TNASEMRow energy{nnEnergy, {{10.125, 20, -0.1, 0.004}, 30.029}, {}, {}, 2.40232, 28.5, 94.9};
    EXPECT_EQ(NASEMRowTexts(energy, ','),
              (std::array<std::string, NASEMColumnCount>{"Energía neta de lactación", "Mcal/día",
                                                         "10,13", "20,00", "-0,10", "0,00", "30,03",
                                                         "", "", "2,4023", "28,50", "95"}));
    TNASEMRow calcium{nnCalcium, {{19.8, 45.54, 0, -0.7864}, 64.5536}, 0.4, 161.384, 0.73356, 54.6,
                      33.8};
    EXPECT_EQ(NASEMRowTexts(calcium, '.'),
              (std::array<std::string, NASEMColumnCount>{"Calcio absorbido", "g/día", "19.8",
                                                         "45.5", "0.0", "-0.8", "64.6", "0.40",
                                                         "161.4", "0.7336", "54.6", "34"}));
    TNASEMRow protein{nnProtein, {{596.5, 1956.5, 0, 9.8}, 2562.8}, {}, {}, {}, {}, {}};
    EXPECT_EQ(NASEMRowTexts(protein, '.')[ncConcentration], "");
    EXPECT_EQ(NASEMRowTexts(protein, '.')[ncRequirement], "Proteína metabolizable");
}

} // namespace
