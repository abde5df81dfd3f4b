/*
 * Covers reading and writing a cow's model file, an INI-style text with a [Data] section of
 * key=value lines. FormatModelReal writes each real to 15 significant digits with the chosen
 * decimal separator. SaveModel writes every input through it and keeps the other lines and
 * sections already in the file. LoadModel reads the keys back with the same separator; a completed
 * load leaves keys that are missing or do not parse at fixed defaults, and a value beyond float
 * stops it with EOverflow. Each fixture test works on vaca.VM2 in its own temporary folder.
 */
#include "exchange/ModelFile.h"

#include "model/FloatError.h"
#include "model/UVesk.h"

#include "model_inputs.h"
#include "temp_folder.h"
#include "two_animals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// One float with the separator and the exact text it must be written as.
struct TRealCase {
    float Value;
    char Separator;
    const char* Text;
};

// Names a case in gtest's output by its expected text.
void PrintTo(const TRealCase& c, std::ostream* os) {
    *os << c.Text;
}

class ModelReal : public testing::TestWithParam<TRealCase> {};

// The cases show plain notation from 0.001 up to 999999986991104. They show the E form, with no
// plus sign or leading zeros in the exponent, for the float nearest 1e-4, which lies just below
// it, and from 1e16 up. Trailing zeros are dropped and −0 is written as 0.
TEST_P(ModelReal, HasFifteenSignificantDigits) {
    EXPECT_EQ(FormatModelReal(GetParam().Value, GetParam().Separator), GetParam().Text);
}

// The float nearest 3.2 is 3.2000000476837…, so 15 significant digits give 3.20000004768372, and
// 1e15f is not exactly 10^15, so it stays plain as 999999986991104.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelReal,
    testing::Values(
        TRealCase{3.2f, '.', "3.20000004768372"}, TRealCase{3.2f, ',', "3,20000004768372"},
        TRealCase{0.05f, '.', "0.0500000007450581"}, TRealCase{1e-4f, '.', "9.99999974737875E-5"},
        TRealCase{1e-4f, ',', "9,99999974737875E-5"}, TRealCase{0.001f, '.', "0.00100000004749745"},
        TRealCase{450, '.', "450"}, TRealCase{-5, '.', "-5"}, TRealCase{0, '.', "0"},
        TRealCase{-0.0f, '.', "0"}, TRealCase{3.5f, '.', "3.5"}, TRealCase{20.5f, ',', "20,5"},
        TRealCase{-0.25f, '.', "-0.25"}, TRealCase{1e10f, '.', "10000000000"},
        TRealCase{1e15f, '.', "999999986991104"}, TRealCase{1e16f, '.', "1.00000002725642E16"},
        TRealCase{std::numeric_limits<float>::max(), '.', "3.40282346638529E38"},
        TRealCase{std::numeric_limits<float>::denorm_min(), '.', "1.40129846432482E-45"}));

// The values a completed load gives any key that is absent or does not parse, as the load cases
// expect; each differs from FirstAnimal's value for the same key.
TVeskDairy Defaults() {
    TVeskDairy m;
    m.Tipo = 0;
    m.Consumo = 10;
    m.Peso = 450;
    m.Lactacion = 1;
    m.Leche = 15;
    m.Grasa = 3.5f;
    m.Proteina = 3.2f;
    m.DIM = 60;
    m.Temperatura = 20;
    m.GDP = 0;
    m.ADG = 0;
    m.Freshenning = 0;
    m.CondicionCorporal = 3;
    m.PesoAdulto = 700;
    m.DiasGestacion = 0;
    m.GananciaReservas = 0;
    m.FDNRacion = 30;
    m.AbsorcionCa = 0.40f;
    m.AbsorcionP = 0.72f;
    m.AbsorcionMg = 0.29f;
    m.AbsorcionK = 1;
    return m;
}

// Each test gets a fresh temporary folder with vaca.VM2 as its path; Store and Contents write and
// read that file whole.
class ModelFile : public testing::Test {
protected:
    void Store(const std::string& text) { StoreFile(FPath, text); }
    std::string Contents() const { return FileContents(FPath); }

    TTempFolder FFolder{"model_file"};
    std::string FPath = FFolder.Path() + "/vaca.VM2";
};

// Runs the round trip once with '.' and once with ',' as the separator.
class ModelFileRoundTrip : public ModelFile, public testing::WithParamInterface<char> {};

// All 21 of FirstAnimal's saved values differ from the defaults, so a key written but not read
// back fails the comparison.
TEST_P(ModelFileRoundTrip, EveryKeyReadsBackAsSaved) {
    SaveModel(FPath, FirstAnimal(), GetParam());
    TVeskDairy loaded = Defaults();
    LoadModel(FPath, loaded, GetParam());
    ExpectInputs(loaded, FirstAnimal());
}

INSTANTIATE_TEST_SUITE_P(Separators, ModelFileRoundTrip, testing::Values('.', ','));

// The twelve keys of Vesk's own estimate as they always were, then the two of the NASEM intake and
// the seven of the NASEM requirements.
TEST_F(ModelFile, NewFileHoldsTheKeysInOrder) {
    // Lines end in CRLF, reals take the comma here, and whole values such as Tipo, DIM and
    // PesoAdulto are written without a decimal part.
    SaveModel(FPath, FirstAnimal(), ',');
    EXPECT_EQ(Contents(),
              "[Data]\r\nTipo=2\r\nConsumo=18,2999992370605\r\nPeso=612,700012207031\r\n"
              "Lactacion=2\r\nLeche=31,3999996185303\r\nGrasa=3,20000004768372\r\n"
              "Proteina=3,04999995231628\r\nDIM=145\r\nTemperatura=20,5\r\n"
              "GDP=0,25\r\nADG=9,99999974737875E-5\r\nFreshenning=-5\r\n"
              "CondicionCorporal=3,75\r\nPesoAdulto=680\r\nDiasGestacion=95\r\n"
              "GananciaReservas=-0,300000011920929\r\nFDNRacion=28,5\r\n"
              "AbsorcionCa=0,449999988079071\r\nAbsorcionP=0,699999988079071\r\n"
              "AbsorcionMg=0,25\r\nAbsorcionK=0,949999988079071\r\n");
}

// One file text and the changes from Defaults that loading it must give; Name also names the test.
struct TLoadCase {
    const char* Name;
    const char* Text;                        // nullptr: no file
    std::function<void(TVeskDairy&)> Change; // applied to the defaults
};

void PrintTo(const TLoadCase& c, std::ostream* os) {
    *os << c.Name;
}

class ModelFileLoad : public ModelFile, public testing::WithParamInterface<TLoadCase> {};

TEST_P(ModelFileLoad, ReadsKeysOrDefaults) {
    if (GetParam().Text)
        Store(GetParam().Text);
    // Loading starts from FirstAnimal rather than Defaults, so a passing case shows that each key
    // the file did not set was reset to its default.
    TVeskDairy loaded = FirstAnimal();
    LoadModel(FPath, loaded, '.');
    TVeskDairy expected = Defaults();
    GetParam().Change(expected);
    ExpectInputs(loaded, expected);
}

// A missing file, an empty one and one without a [Data] section all load as the defaults with no
// exception. With '.' as the separator, Grasa=3,7 does not parse and keeps its default of 3.5.
const TLoadCase LoadCases[] = {
    {"MissingFile", nullptr, [](TVeskDairy&) {}},
    {"EmptyFile", "", [](TVeskDairy&) {}},
    {"NoSectionData", "[Otra]\r\nPeso=500\r\n", [](TVeskDairy&) {}},
    {"MissingLeche", "[Data]\r\nTipo=1\r\nPeso=500\r\n",
     [](TVeskDairy& m) {
         // Only the keys in the file change; Leche and the rest take their defaults, and the
         // absence of a key is no error.
         m.Tipo = 1;
         m.Peso = 500;
     }},
    {"CommaWhereThePointIsTheSeparator", "[Data]\r\nGrasa=3,7\r\nPeso=450\r\nLeche=22\r\n",
     [](TVeskDairy& m) { m.Leche = 22; }},
    {"TipoLowEightBits", "[Data]\r\nTipo=258\r\n", [](TVeskDairy& m) { m.Tipo = 2; }},
    {"TipoNegative", "[Data]\r\nTipo=-1\r\n", [](TVeskDairy& m) { m.Tipo = 255; }},
    {"HexWholeNumbers", "[Data]\r\nDIM=0x1F\r\nLactacion=$2\r\nFreshenning=-12\r\n",
     [](TVeskDairy& m) {
         // 0x1F and $2 are read as hexadecimal, 31 and 2, for whole-number keys. Tipo keeps only
         // its low eight bits, so 258 gives 2 and −1 gives 255. Trailing letters, an empty value,
         // a second point or an inner blank leave a key at its default.
         m.DIM = 31;
         m.Lactacion = 2;
         m.Freshenning = -12;
     }},
    {"ValuesThatDoNotParse",
     "[Data]\r\nDIM=12a\r\nPeso=abc\r\nLeche=\r\nGDP=1.5.2\r\nADG=1 000\r\n", [](TVeskDairy&) {}},
    {"ExponentAndSign", "[Data]\r\nPeso=4.5e2\r\nGDP=-2.5E-1\r\nADG=+.5\r\n",
     [](TVeskDairy& m) {
         // Reals take an exponent, a leading sign and no digit before the point: 4.5e2 is 450,
         // −2.5E−1 is −0.25 and +.5 is 0.5.
         m.Peso = 450;
         m.GDP = -0.25f;
         m.ADG = 0.5f;
     }},
    {"HandEditedFile", "; vaca de prueba\n[otra]\nPeso=1\n\n[DATA]\n  peso = \"500\" \n;Leche=1\n",
     [](TVeskDairy& m) { m.Peso = 500; }},
    {"NASEMKeys", "[Data]\r\nTipo=2\r\nCondicionCorporal=2.25\r\npesoadulto=640.5\r\n",
     [](TVeskDairy& m) {
         m.Tipo = 2;
         m.CondicionCorporal = 2.25f;
         m.PesoAdulto = 640.5f;
     }},
    {"NASEMKeysThatDoNotParse", "[Data]\r\nCondicionCorporal=tres\r\nPesoAdulto=\r\n",
     [](TVeskDairy&) {}},
    {"RequirementKeys",
     "[Data]\r\nDiasGestacion=150\r\nGananciaReservas=-0,5\r\nfdnracion=41.5\r\n"
     "AbsorcionCa=0.5\r\nAbsorcionK=uno\r\n",
     [](TVeskDairy& m) {
         // With '.' as the separator, GananciaReservas=-0,5 does not parse and stays 0, and
         // AbsorcionK=uno stays 1. Lowercase fdnracion is still read, and in the hand-edited case
         // ';' lines, LF endings, any-case section names, blanks and quotes around values are all
         // handled.
         m.DiasGestacion = 150;
         m.FDNRacion = 41.5f;
         m.AbsorcionCa = 0.5f;
     }},
    {"RealNearestSingle", "[Data]\r\nGrasa=3.2\r\nTemperatura=20.5\r\n",
     [](TVeskDairy& m) {
         // The texts 3.2 and 20.5 are read to the float nearest them, the same floats as the 3.2f
         // and 20.5f literals.
         m.Grasa = 3.2f;
         m.Temperatura = 20.5f;
     }},
};

// Names each instance by the case's Name.
INSTANTIATE_TEST_SUITE_P(Cases, ModelFileLoad, testing::ValuesIn(LoadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ModelFile, OverflowStopsTheLoadWithEarlierKeysStored) {
    // Leche=1e39 is beyond the largest float, about 3.4e38.
    Store("[Data]\r\nTipo=1\r\nPeso=500\r\nLactacion=2\r\nLeche=1e39\r\nGrasa=4\r\nConsumo=12\r\n");
    TVeskDairy loaded = FirstAnimal();
    try {
        LoadModel(FPath, loaded, '.');
        FAIL() << "no overflow";
    } catch (const EOverflow& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    // The keys before the overflow in the file (Tipo, Peso and Lactacion) are stored. Grasa and
    // Consumo, which come after it, and every key absent from the file keep the values the animal
    // had before the call; no defaults are filled in on this path.
    TVeskDairy expected = FirstAnimal();
    expected.Tipo = 1;
    expected.Peso = 500;
    expected.Lactacion = 2;
    ExpectInputs(loaded, expected);
}

TEST_F(ModelFile, SaveKeepsWhatWasAddedByHand) {
    // The comment line, the unknown key Nota and the [Otra] section survive. Peso is rewritten
    // where it stood, and the other keys follow it in save order, before the blank line that ends
    // [Data].
    Store("; nota\r\n[Data]\r\nNota=hola\r\nPeso=1\r\n\r\n[Otra]\r\nx=1\r\n");
    SaveModel(FPath, FirstAnimal(), '.');
    EXPECT_EQ(Contents(), "; nota\r\n[Data]\r\nNota=hola\r\nPeso=612.700012207031\r\nTipo=2\r\n"
                          "Consumo=18.2999992370605\r\nLactacion=2\r\nLeche=31.3999996185303\r\n"
                          "Grasa=3.20000004768372\r\nProteina=3.04999995231628\r\nDIM=145\r\n"
                          "Temperatura=20.5\r\nGDP=0.25\r\nADG=9.99999974737875E-5\r\n"
                          "Freshenning=-5\r\nCondicionCorporal=3.75\r\nPesoAdulto=680\r\n"
                          "DiasGestacion=95\r\nGananciaReservas=-0.300000011920929\r\n"
                          "FDNRacion=28.5\r\nAbsorcionCa=0.449999988079071\r\n"
                          "AbsorcionP=0.699999988079071\r\nAbsorcionMg=0.25\r\n"
                          "AbsorcionK=0.949999988079071\r\n\r\n[Otra]\r\nx=1\r\n");
}

// Saving over an existing file gives the same text as saving to a fresh one, so a second save
// updates keys in place without adding duplicates.
TEST_F(ModelFile, SavingTwiceKeepsTheSecondValues) {
    SaveModel(FPath, Defaults(), '.');
    SaveModel(FPath, FirstAnimal(), '.');
    std::string twice = Contents();
    fs::remove(FPath);
    SaveModel(FPath, FirstAnimal(), '.');
    EXPECT_EQ(twice, Contents());
}

TEST_F(ModelFile, NameWithBlanksAroundIt) {
    // Blanks at both ends of the file name are kept: the file is saved and found under exactly
    // this path.
    std::string path = FFolder.Path() + "/  vaca 1  .VM2";
    SaveModel(path, FirstAnimal(), '.');
    ASSERT_TRUE(fs::exists(path));
    TVeskDairy loaded;
    LoadModel(path, loaded, '.');
    ExpectInputs(loaded, FirstAnimal());
}

TEST_F(ModelFile, FailingSaveNamesThePathAndLeavesTheFileWhole) {
    const std::string before = "[Data]\r\nTipo=1\r\n";
    Store(before);
    // The first path is a read-only file and the second lies in a folder that does not exist; each
    // save must throw with the path in its message.
    fs::permissions(FPath, fs::perms::owner_read);
    std::string missing = FFolder.Path() + "/falta/vaca.VM2";
    for (const std::string& path : {FPath, missing}) {
        try {
            SaveModel(path, FirstAnimal(), '.');
            ADD_FAILURE() << "saved to " << path;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "Unable to write to " + path);
        }
    }
    // A failed save leaves the old text as it was and creates no folder, and the folder still
    // holds only vaca.VM2, so no other file is left behind.
    EXPECT_EQ(Contents(), before);
    EXPECT_FALSE(fs::exists(FFolder.Path() + "/falta"));
    EXPECT_EQ(FFolder.Entries(), 1);
}

} // namespace
