#include "model/AminoAcidTable.h"

#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

using TRowTexts = std::array<std::string, AminoAcidColumnCount>;

// Amino acids of chosen sizes beside 2000 g of metabolizable protein: lysine 155.05 g with a
// credit for the shrinking uterus, methionine 50 g.
TAminoAcidsNASEM Chosen() {
    TAminoAcidsNASEM amino;
    amino.MetabolizableProtein = 2000;
    amino.AminoAcids[aaLysine] = {{29.81, 128.25, -3.06, 0.05}, 155.05};
    amino.AminoAcids[aaMethionine] = {{10, 40, 0, 0}, 50};
    return amino;
}

TEST(AminoAcidTable, TitlesInTheTablesOrder) {
    const std::array<std::string_view, AminoAcidCount> titles{
        "Histidina",    "Isoleucina", "Leucina",    "Lisina", "Metionina",
        "Fenilalanina", "Treonina",   "Triptófano", "Valina"};
    for (std::size_t i = 0; i < AminoAcidCount; ++i)
        EXPECT_EQ(AminoAcidTitle(TAminoAcid(i)), titles[i]);
}

// Grams with one decimal, the share of the protein with two, halves away from zero, the regional
// separator; a credit keeps its sign.
TEST(AminoAcidTable, WritesCellsWithTheirDecimals) {
    const TAminoAcidsNASEM amino = Chosen();
    EXPECT_EQ(AminoAcidRowTexts(amino, aaLysine, ','),
              (TRowTexts{"Lisina", "29,8", "128,3", "-3,1", "0,1", "155,1", "7,75"}));
    EXPECT_EQ(AminoAcidRowTexts(amino, aaMethionine, '.'),
              (TRowTexts{"Metionina", "10.0", "40.0", "0.0", "0.0", "50.0", "2.50"}));
    EXPECT_DOUBLE_EQ(*ShareOfProtein(amino, aaLysine), 155.05 / 20);
}

TEST(AminoAcidTable, NoShareWithoutProtein) {
    TAminoAcidsNASEM amino = Chosen();
    for (const double protein : {0.0, -10.0}) {
        amino.MetabolizableProtein = protein;
        EXPECT_FALSE(ShareOfProtein(amino, aaLysine));
        EXPECT_EQ(AminoAcidRowTexts(amino, aaLysine, '.')[acShareOfProtein], "");
        EXPECT_EQ(AminoAcidRowTexts(amino, aaLysine, '.')[acTotal], "155.1");
    }
}

TEST(AminoAcidTable, LysineOverMethionine) {
    const TAminoAcidsNASEM amino = Chosen();
    EXPECT_DOUBLE_EQ(*LysineMethionineRatio(amino), 3.101);
    EXPECT_EQ(LysineMethionineText(amino, ','), "3,10 : 1");
    EXPECT_EQ(LysineMethionineText(amino, '.'), "3.10 : 1");

    TAminoAcidsNASEM noMethionine = amino;
    for (const double methionine : {0.0, -1.0}) {
        noMethionine.AminoAcids[aaMethionine].Total = methionine;
        EXPECT_FALSE(LysineMethionineRatio(noMethionine));
        EXPECT_EQ(LysineMethionineText(noMethionine, ','), "");
    }
}

// The fresh cow of the check values: 192.409 g of lysine to 62.161 g of methionine.
TEST(AminoAcidTable, FreshCowsRatio) {
    TVeskDairy model;
    model.Tipo = tpProduccion;
    model.Peso = 700;
    model.PesoAdulto = 700;
    model.Consumo = 22;
    model.FDNRacion = 26.01f;
    model.DIM = 15;
    model.Leche = 45;
    model.Grasa = 4;
    model.Proteina = 3;
    model.GDP = 0.08f;
    const std::optional<TAminoAcidsNASEM> amino = EstimateAminoAcidsNASEM(model);
    ASSERT_TRUE(amino);
    EXPECT_EQ(LysineMethionineText(*amino, ','), "3,10 : 1");
    EXPECT_EQ(AminoAcidRowTexts(*amino, aaLysine, ',')[acTotal], "192,4");
}

} // namespace
