/*
 * Tests the amino-acid requirements against three references: hand-computed flows and parts for
 * each amino acid from one set of protein flows, the published totals of three check animals, and
 * a second computation from the inputs of 600 random animals. Each amino acid's flow is a protein
 * flow times its content. The parts divide some flows by efficiencies, and the total adds the
 * parts. Animal builds a model from a few inputs, and AminoAcids fetches its estimate, failing the
 * test when there is none.
 */
#include "model/AminoAcidsNASEM.h"

#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace {

// Protein flows (g/day) of distinct sizes, so that a content taken from the wrong row shows.
const TNASEMProteinFlows Flows{8, 240, 1350, -15, 44, 0.39, 10};

// One amino acid of Flows, by hand from the table of contents: scurf, metabolic faecal, milk,
// gestation, urinary (histidine with its 0.39 g of 3-methylhistidine) and growth, then the parts
// maintenance, lactation, gestation, growth and the total.
struct TAminoAcidCase {
    const char* Name;
    TAminoAcid AminoAcid;
    std::array<double, 6> Flows;
    std::array<double, NASEMPartCount> Parts;
    double Total;
};

// Names the parameter in failure messages by the case's Name instead of its bytes.
void PrintTo(const TAminoAcidCase& c, std::ostream* out) {
    *out << c.Name;
}

class AminoAcidTest : public testing::TestWithParam<TAminoAcidCase> {};

// The tolerance is 1e-9 of the expected value, with 1e-12 added so that an expected zero still has
// a margin.
void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-9 + 1e-12) << what;
}

TEST_P(AminoAcidTest, FlowsAreTheProteinsTimesTheirContents) {
    // Histidine's urinary flow is 44 × 3.04 % = 1.3376 g plus the 0.39 g of 3-methylhistidine,
    // 1.7276.
    const TAminoAcidFlows flows = AminoAcidFlowsOf(GetParam().AminoAcid, Flows);
    const std::array<double, 6>& expected = GetParam().Flows;
    ExpectClose(flows.Scurf, expected[0], "scurf");
    ExpectClose(flows.MetabolicFecal, expected[1], "metabolic faecal");
    ExpectClose(flows.Milk, expected[2], "milk");
    ExpectClose(flows.Gestation, expected[3], "gestation");
    ExpectClose(flows.UrinaryEndogenous, expected[4], "urinary");
    ExpectClose(flows.Growth, expected[5], "growth");
}

TEST_P(AminoAcidTest, PartsDivideByTheirEfficiencies) {
    // Histidine traced: maintenance (0.14 + 8.496) ÷ 0.75 + 1.7276 = 13.2423, lactation 39.42 ÷
    // 0.75 = 52.56, gestation −0.456 ÷ 0.33 = −1.3818, growth 0.304.
    const TNASEMRequirement requirement = AminoAcidRequirement(GetParam().AminoAcid, Flows);
    const char* names[] = {"maintenance", "lactation", "gestation", "growth"};
    for (std::size_t part = 0; part < NASEMPartCount; ++part)
        ExpectClose(requirement.Parts[part], GetParam().Parts[part], names[part]);
    ExpectClose(requirement.Total, GetParam().Total, "total");
}

// Lysine: scurf 8 × 5.64 % = 0.4512, faecal 240 × 7.61 % = 18.264, urinary 44 × 7.90 % = 3.476;
// maintenance (0.4512 + 18.264) ÷ 0.72 + 3.476; milk 1350 × 8.82 % ÷ 0.72; gestation −15 × 7.90 %
// ÷ 0.33; growth 10 × 7.90 %. The others alike.
INSTANTIATE_TEST_SUITE_P(
    Table, AminoAcidTest,
    testing::Values(
        TAminoAcidCase{"Histidine",
                       aaHistidine,
                       {0.14, 8.496, 39.42, -0.456, 1.7276, 0.304},
                       {13.242266666666668, 52.56, -1.3818181818181818, 0.304},
                       64.72444848484848},
        TAminoAcidCase{"Isoleucine",
                       aaIsoleucine,
                       {0.2368, 12.936, 83.43, -0.5535, 1.6236, 0.369},
                       {20.17683943661972, 117.50704225352112, -1.6772727272727272, 0.369},
                       136.3756089628681},
        TAminoAcidCase{"Leucine",
                       aaLeucine,
                       {0.5544, 22.056, 142.56, -1.2405, 3.6388, 0.827},
                       {34.61195068493151, 195.2876712328767, -3.7590909090909093, 0.827},
                       226.96753100871732},
        TAminoAcidCase{"Lysine",
                       aaLysine,
                       {0.4512, 18.264, 119.07, -1.185, 3.476, 0.79},
                       {29.469333333333335, 165.375, -3.590909090909091, 0.79},
                       192.04342424242424},
        TAminoAcidCase{"Methionine",
                       aaMethionine,
                       {0.112, 4.152, 40.905, -0.3555, 1.0428, 0.237},
                       {6.883895890410959, 56.034246575342465, -1.0772727272727274, 0.237},
                       62.0778697384807},
        TAminoAcidCase{"Phenylalanine",
                       aaPhenylalanine,
                       {0.2888, 12.672, 71.01, -0.6615, 1.9404, 0.441},
                       {23.541733333333333, 118.35, -2.0045454545454544, 0.441},
                       140.32818787878787},
        TAminoAcidCase{"Threonine",
                       aaThreonine,
                       {0.3208, 17.664, 62.37, -0.726, 2.1296, 0.484},
                       {30.23085, 97.453125, -2.2, 0.484},
                       125.967975},
        TAminoAcidCase{"Tryptophan",
                       aaTryptophan,
                       {0.0584, 4.296, 22.275, -0.1575, 0.462, 0.105},
                       {5.525255813953488, 25.901162790697676, -0.4772727272727273, 0.105},
                       31.054145877378435},
        TAminoAcidCase{"Valine",
                       aaValine,
                       {0.3728, 16.824, 93.15, -0.7725, 2.266, 0.515},
                       {25.504918918918918, 125.87837837837837, -2.340909090909091, 0.515},
                       149.5573882063882}),
    [](const auto& info) { return std::string(info.param.Name); });

// Sets only Tipo, Peso, PesoAdulto, Consumo and FDNRacion; every other input keeps the value of a
// default-constructed model.
TVeskDairy Animal(uint8_t tipo, float peso, float adulto, float consumo, float fdn) {
    TVeskDairy model;
    model.Tipo = tipo;
    model.Peso = peso;
    model.PesoAdulto = adulto;
    model.Consumo = consumo;
    model.FDNRacion = fdn;
    return model;
}

// A missing estimate fails the test but still returns an empty table, so the caller's checks run
// and report instead of stopping.
TAminoAcidsNASEM AminoAcids(const TVeskDairy& model) {
    const std::optional<TAminoAcidsNASEM> amino = EstimateAminoAcidsNASEM(model);
    EXPECT_TRUE(amino);
    return amino.value_or(TAminoAcidsNASEM{});
}

// A check animal with its lysine parts and total, and its methionine and histidine totals (g/day),
// to the published decimals.
struct TCheckAnimal {
    const char* Name;
    TVeskDairy Model;
    std::array<double, NASEMPartCount> Lysine;
    double LysineTotal;
    double MethionineTotal;
    double HistidineTotal;
};

void PrintTo(const TCheckAnimal& c, std::ostream* out) {
    *out << c.Name;
}

class AminoAcidsCheckAnimalTest : public testing::TestWithParam<TCheckAnimal> {};

TEST_P(AminoAcidsCheckAnimalTest, MeetsItsValues) {
    const TCheckAnimal& c = GetParam();
    const TAminoAcidsNASEM amino = AminoAcids(c.Model);
    const TNASEMRequirement& lysine = amino.AminoAcids[aaLysine];
    // 5e-4 is half the last published decimal, so each value must round to the published one.
    for (std::size_t part = 0; part < NASEMPartCount; ++part)
        EXPECT_NEAR(lysine.Parts[part], c.Lysine[part], 5e-4) << "part " << part;
    EXPECT_NEAR(lysine.Total, c.LysineTotal, 5e-4);
    EXPECT_NEAR(amino.AminoAcids[aaMethionine].Total, c.MethionineTotal, 5e-4);
    EXPECT_NEAR(amino.AminoAcids[aaHistidine].Total, c.HistidineTotal, 5e-4);
    // The table's metabolizable protein must equal the protein requirement's total exactly, not
    // merely closely.
    EXPECT_EQ(amino.MetabolizableProtein, EstimateRequirementsNASEM(c.Model)->at(nnProtein).Total);
}

TVeskDairy FreshCow() {
    // Leche 45 and Proteina 3 give milk protein 10 × 45 × 3 = 1350 g, the milk flow of Flows too,
    // so her lysine lactation part 165.375 matches the table case's.
    TVeskDairy model = Animal(tpProduccion, 700, 700, 22, 26.01f);
    model.DIM = 15;
    model.Leche = 45;
    model.Grasa = 4;
    model.Proteina = 3;
    model.GDP = 0.08f;
    return model;
}

TVeskDairy DryCow() {
    TVeskDairy model = Animal(tpSeca, 750, 750, 13, 40);
    // Dry, with Freshenning 10; her check values have no lactation or growth part and a positive
    // gestation part.
    model.Freshenning = 10;
    return model;
}

// Her protein minimum takes the metabolizable energy of her own energy requirement.
TVeskDairy PregnantHeifer() {
    // With ADG 0.8 and DiasGestacion 150, her check values have gestation and growth parts but no
    // lactation part.
    TVeskDairy model = Animal(tpVaquilla, 450, 700, 9, 40);
    model.ADG = 0.8f;
    model.DiasGestacion = 150;
    return model;
}

INSTANTIATE_TEST_SUITE_P(
    Animals, AminoAcidsCheckAnimalTest,
    testing::Values(
        TCheckAnimal{
            "FreshCow", FreshCow(), {29.810, 165.375, -3.552, 0.775}, 192.409, 62.161, 64.881},
        TCheckAnimal{
            "DryCowCloseToCalving", DryCow(), {21.270, 0, 32.198, 0}, 53.468, 14.724, 21.974},
        TCheckAnimal{"PregnantHeifer",
                     PregnantHeifer(),
                     {14.415, 0, 2.637, 32.320},
                     49.371,
                     13.898,
                     19.929}),
    [](const auto& info) { return std::string(info.param.Name); });

// A second computation of an amino acid's total, from the inputs and the metabolizable protein's
// gestation and growth parts: g per 100 g of milk, body, scurf and metabolic faecal protein, and
// the target efficiency, one amino acid a row.
struct TOwnContents {
    double Milk, Body, Scurf, Fecal, Efficiency;
};

// Rows follow the table's amino-acid order, histidine first; lysine's 8.82 milk, 5.64 scurf and
// 7.61 faecal contents are the ones the Flows example uses.
constexpr std::array<TOwnContents, AminoAcidCount> Own{{
    {2.92, 3.04, 1.75, 3.54, 0.75},
    {6.18, 3.69, 2.96, 5.39, 0.71},
    {10.56, 8.27, 6.93, 9.19, 0.73},
    {8.82, 7.90, 5.64, 7.61, 0.72},
    {3.03, 2.37, 1.40, 1.73, 0.73},
    {5.26, 4.41, 3.61, 5.28, 0.60},
    {4.62, 4.84, 4.01, 7.36, 0.64},
    {1.65, 1.05, 0.73, 1.79, 0.86},
    {6.90, 5.15, 4.66, 7.01, 0.74},
}};

// Rebuilds the total from the inputs rather than from the model's flows, taking only the gestation
// and growth parts of the protein requirement from the model.
double OwnTotal(const TVeskDairy& m, const TNASEMRequirement& protein, std::size_t aminoAcid) {
    const TOwnContents& c = Own[aminoAcid];
    const double weight = m.Peso;
    const double scurf = 0.172 * std::pow(weight, 0.6);
    // For the fresh cow, 0.73 × (12 + 0.12 × 26.01) × 22 ≈ 242.8 g of metabolic faecal protein.
    const double fecal = 0.73 * (12 + 0.12 * m.FDNRacion) * m.Consumo;
    // Only the tpProduccion type has milk protein: 10 × Leche × Proteina, which is 1350 g for the
    // fresh cow.
    const double milk = m.Tipo == tpProduccion ? 10.0 * m.Leche * m.Proteina : 0;
    // Metabolizable protein takes the uterus's gain ÷ 0.33 and its loss as it is.
    const double uterus = protein.Parts[npGestation];
    // Undoes that: a gain times 0.33 is the uterus's own protein and a loss is kept; both are then
    // divided by 0.33 below as the gestation efficiency.
    const double gestation = uterus > 0 ? uterus * 0.33 : uterus;
    // Only the first amino acid, histidine, adds 3-methylhistidine, (7.84 + 0.55 × Peso) ÷ 1000 g.
    const double methylHistidine = aminoAcid == 0 ? (7.84 + 0.55 * weight) / 1000 : 0;
    // Scurf, faecal and milk share one efficiency; the endogenous urinary 0.0625 × Peso and the
    // growth part take body content with no efficiency.
    return (scurf * c.Scurf + fecal * c.Fecal + milk * c.Milk) / 100 / c.Efficiency +
           0.0625 * weight * c.Body / 100 + methylHistidine + gestation * c.Body / 100 / 0.33 +
           protein.Parts[npGrowth] * c.Body / 100;
}

// Animals of every state across the window's ranges: milking or not, open, pregnant or due,
// the uterus shrinking, reserves gained and lost.
TEST(AminoAcidsNASEM, RandomAnimalsMeetASecondComputation) {
    // A fixed seed makes every run draw the same 600 animals, so a failure repeats.
    std::mt19937 random(36);
    const auto in = [&](double low, double high) {
        return static_cast<float>(std::uniform_real_distribution<double>(low, high)(random));
    };
    const auto day = [&](int low, int high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    for (int i = 0; i < 600; ++i) {
        // i % 3 cycles Tipo through 0, 1 and 2; the ranges let intake and Leche reach zero.
        TVeskDairy model =
            Animal(static_cast<uint8_t>(i % 3), in(100, 900), in(300, 1000), in(0, 30), in(15, 70));
        model.Leche = in(0, 70);
        model.Grasa = in(2, 6);
        model.Proteina = in(2, 5);
        model.DIM = day(1, 400);
        model.DiasGestacion = day(0, 280);
        model.Freshenning = day(0, 320);
        model.GDP = in(0, 1.5);
        model.ADG = in(0, 1.5);
        model.GananciaReservas = in(-1.5, 1.5);
        const std::optional<TAminoAcidsNASEM> amino = EstimateAminoAcidsNASEM(model);
        const std::optional<TRequirementsNASEM> requirements = EstimateRequirementsNASEM(model);
        ASSERT_TRUE(amino && requirements) << i;
        const TNASEMRequirement& protein = (*requirements)[nnProtein];
        EXPECT_EQ(amino->MetabolizableProtein, protein.Total) << i;
        for (std::size_t aa = 0; aa < AminoAcidCount; ++aa) {
            const TNASEMRequirement& r = amino->AminoAcids[aa];
            // The tolerance scales with the sum of the parts' sizes, so a negative gestation part
            // that cancels others does not shrink it.
            double scale = 0;
            for (const double part : r.Parts)
                scale += std::abs(part);
            EXPECT_NEAR(r.Total, OwnTotal(model, protein, aa), scale * 1e-12) << i << " " << aa;
        }
    }
}

// Where the requirements have no equations, neither have the amino acids.
TEST(AminoAcidsNASEM, NoneOutsideTheEquations) {
    TVeskDairy model = PregnantHeifer();
    // Tipo 3 lies outside the three types the random test draws, and a zero PesoAdulto has no
    // equations either; both give no estimate.
    model.Tipo = 3;
    EXPECT_FALSE(EstimateAminoAcidsNASEM(model));
    model = PregnantHeifer();
    model.PesoAdulto = 0;
    EXPECT_FALSE(EstimateAminoAcidsNASEM(model));
}

} // namespace
