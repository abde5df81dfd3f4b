/*
 * Tests THerdReader, which reads a herd table's header and rows from a stream, together with
 * THerdRowReader, RowError, SetRowInputs and HerdTemplate. Header cases check the chosen
 * separator, the columns left unread and the refusals, which the constructor throws as EHerdError
 * after the stream's name. Cell cases read a single row into a TVeskDairy and compare it with the
 * defaults of a model file with no keys, changed by the case. Cell failures are reported per row
 * as "Línea n, columna c: …" rather than thrown.
 */
#include "exchange/herd/HerdTable.h"

#include "exchange/ModelFile.h"
#include "exchange/herd/HerdRowReader.h"
#include "model/AnimalInputs.h"

#include "model_inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a model file without any key loads: the defaults of every cell a herd leaves empty.
TVeskDairy LoadDefaults() {
    TVeskDairy model;
    // The path is not expected to exist, so only the defaults of LoadModel remain.
    LoadModel("/nonexistent/vaca.VM2", model, '.');
    return model;
}

// A row of the table as vesk-calc reads it, its inputs in a model.
struct TAnimal {
    // Line is the line the row starts on; Error is empty when every cell read.
    long Line = 0;
    std::string Nombre;
    std::string Error;
    TVeskDairy Model;
};

std::vector<TAnimal> ReadAnimals(THerdReader& reader) {
    THerdRowReader rows(reader, '.', false);
    std::vector<TAnimal> animals;
    // One THerdRow is reused for every call to Next, while each animal gets a new model.
    for (THerdRow row; rows.Next(row);) {
        TAnimal& animal = animals.emplace_back();
        animal.Line = row.Line;
        animal.Nombre = row.Name;
        // RowError gives the row's reported failure, or an empty string when there is none.
        animal.Error = RowError(row);
        SetRowInputs(row, animal.Model);
    }
    return animals;
}

// Ignored lists, in order and as titled after trimming, the columns that hold no key and are not
// Nombre.
struct THeaderCase {
    const char* Name;
    std::string Text;
    char Separator;
    std::vector<std::string> Ignored;
    // The refusal, after "t.csv: "; empty when the header is a herd's.
    std::string Error;
};

void PrintTo(const THeaderCase& c, std::ostream* os) {
    *os << c.Name;
}

class HerdHeader : public testing::TestWithParam<THeaderCase> {};

TEST_P(HerdHeader, NamesTheColumnsOrIsRefused) {
    const THeaderCase& c = GetParam();
    std::istringstream in(c.Text);
    try {
        // The constructor reads the header and throws on refusal, so the checks below run only for
        // accepted headers.
        THerdReader reader(in, "t.csv", '.');
        EXPECT_EQ(c.Error, "");
        EXPECT_EQ(reader.Separator(), c.Separator);
        EXPECT_EQ(reader.IgnoredColumns(), c.Ignored);
    } catch (const EHerdError& error) {
        EXPECT_EQ(error.what(), "t.csv: " + c.Error);
    }
}

const std::string NoKey = "no es una tabla de lote, su cabecera no tiene ninguna de las columnas "
                          "Tipo, Consumo, Peso, Lactacion, Leche, Grasa, Proteina, DIM, "
                          "Temperatura, GDP, ADG, Freshenning, CondicionCorporal, PesoAdulto, "
                          "DiasGestacion, GananciaReservas, FDNRacion, AbsorcionCa, AbsorcionP, "
                          "AbsorcionMg, AbsorcionK.";

// Titles are trimmed of blanks and tabs and matched whatever their case, but ignored ones keep
// their spelling, as "Arete". A single title gives the ',' default. An empty first line is taken
// as the header and refused for having no key. Untitled columns are ignored with an empty title. A
// key repeated in another case is named as it is written the second time.
const THeaderCase HeaderCases[] = {
    {"Semicolon", "Peso;Leche\n", ';', {}, ""},
    {"AnyCaseAndBlanks", "  peso ,LECHE,Arete, Corral \n", ',', {"Arete", "Corral"}, ""},
    {"TabsAroundTitles", "\tpeso ;Leche\t\n", ';', {}, ""},
    {"Tab", "Nombre\tTipo\n", '\t', {}, ""},
    {"QuotedTitles", "\"Nombre\";\"Peso\"\r\n", ';', {}, ""},
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "Tipo,Peso\n",
     ',',
     {},
     ""},
    {"UntitledColumnsAreIgnored", "Peso;;Leche;\n", ';', {"", ""}, ""},
    {"OneColumnTakesTheDefaultSeparator", "Peso\n", ',', {}, ""},
    {"NoKey", "Arete;Corral\n", ';', {}, NoKey},
    {"NombreIsNoKey", "Nombre\n", ',', {}, NoKey},
    {"FirstLineEmpty", "\nPeso;Leche\n", ',', {}, NoKey},
    {"Empty", "", ',', {}, "no es una tabla de lote, no tiene ninguna línea."},
    {"ByteOrderMarkOnly",
     "\xEF\xBB\xBF",
     ',',
     {},
     "no es una tabla de lote, no tiene ninguna línea."},
    {"KeyTwice", "Peso;Leche;peso\n", ';', {}, "la columna peso aparece dos veces en la cabecera."},
    {"NombreTwice",
     "Nombre;Peso;NOMBRE\n",
     ';',
     {},
     "la columna NOMBRE aparece dos veces en la cabecera."},
    {"UnterminatedQuote",
     "Peso;\"Leche\n1;2\n",
     ';',
     {},
     "faltan las comillas de cierre en la cabecera."},
};

INSTANTIATE_TEST_SUITE_P(Cases, HerdHeader, testing::ValuesIn(HeaderCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// With ',' as the decimal separator, a single column takes ';', so "3,5" stays one cell and reads
// as 3.5.
TEST(HerdHeaderSeparator, ASingleColumnTableWithCommaDecimalsTakesTheSemicolon) {
    std::istringstream in("Grasa\n3,5\n");
    THerdReader reader(in, "t.csv", ',');
    EXPECT_EQ(reader.Separator(), ';');
    const std::vector<TAnimal> animals = ReadAnimals(reader);
    ASSERT_EQ(animals.size(), 1u);
    EXPECT_EQ(animals[0].Error, "");
    EXPECT_EQ(animals[0].Model.Grasa, 3.5f);
}

// Nombre is the expected name cell, kept exactly as written.
struct TCellCase {
    const char* Name;
    std::string Text;
    char DecimalSeparator;
    // Applied to the load defaults; the inputs of a failing row are not compared.
    std::function<void(TVeskDairy&)> Change;
    std::string Error;
    std::string Nombre;
};

void PrintTo(const TCellCase& c, std::ostream* os) {
    *os << c.Name;
}

class HerdCells : public testing::TestWithParam<TCellCase> {};

TEST_P(HerdCells, ReadAsAModelFileReadsItsKeys) {
    const TCellCase& c = GetParam();
    std::istringstream in(c.Text);
    // The reader's decimal separator decides how the cells' numbers are read.
    THerdReader reader(in, "t.csv", c.DecimalSeparator);
    const std::vector<TAnimal> animals = ReadAnimals(reader);
    ASSERT_EQ(animals.size(), 1u);
    const TAnimal& animal = animals.front();
    EXPECT_EQ(animal.Line, 2);
    EXPECT_EQ(animal.Nombre, c.Nombre);
    EXPECT_EQ(animal.Error, c.Error);
    // The inputs are compared only when the row reads without failure.
    if (c.Error.empty()) {
        TVeskDairy expected = LoadDefaults();
        c.Change(expected);
        ExpectInputs(animal.Model, expected);
    }
}

const auto NoChange = [](TVeskDairy&) {};

// Whole numbers also take hexadecimal, "0x1F" and "$2". Tipo 258 keeps its low eight bits: 258 =
// 256 + 2, giving 2. "1e39" is out of float range and refused as such, while "1e5000" is not a
// number at all. An untitled column is named by its number, quotes are dropped from the quoted
// text, and text longer than 40 characters is cut to 40 followed by "…".
const TCellCase CellCases[] = {
    {"MissingColumnsTakeTheLoadDefaults", "Peso\n500\n", '.', [](TVeskDairy& m) { m.Peso = 500; },
     "", ""},
    {"EmptyCellsTakeTheLoadDefaults", "Nombre;Leche;Peso\nA; ;\n", '.', NoChange, "", "A"},
    {"FewerCellsThanTitles", "Nombre;Peso;Leche\nA\n", '.', NoChange, "", "A"},
    {"EveryKey",
     "tipo;CONSUMO;Peso;Lactacion;Leche;Grasa;Proteina;DIM;Temperatura;GDP;ADG;Freshenning\n"
     "1;12.5;600;2;30;3.8;3.1;30;-5.5;0.2;0.7;10\n",
     '.',
     [](TVeskDairy& m) {
         m.Tipo = 1;
         m.Consumo = 12.5f;
         m.Peso = 600;
         m.Lactacion = 2;
         m.Leche = 30;
         m.Grasa = 3.8f;
         m.Proteina = 3.1f;
         m.DIM = 30;
         m.Temperatura = -5.5f;
         m.GDP = 0.2f;
         m.ADG = 0.7f;
         m.Freshenning = 10;
     },
     "", ""},
    {"NASEMKeys", "Tipo;condicioncorporal;PesoAdulto\n2;3,25;650\n", ',',
     [](TVeskDairy& m) {
         m.Tipo = 2;
         m.CondicionCorporal = 3.25f;
         m.PesoAdulto = 650;
     },
     "", ""},
    {"BadNASEMKey", "Nombre;PesoAdulto\nA;setecientos\n", '.', NoChange,
     "Línea 2, columna PesoAdulto: «setecientos» no es un número.", "A"},
    {"HexadecimalWholeNumbers", "DIM;Lactacion;Freshenning\n0x1F;$2;-12\n", '.',
     [](TVeskDairy& m) {
         // 0x1F is 1 × 16 + 15 = 31.
         m.DIM = 31;
         m.Lactacion = 2;
         m.Freshenning = -12;
     },
     "", ""},
    {"TipoKeepsItsLowEightBits", "Tipo;Peso\n258;450\n", '.', [](TVeskDairy& m) { m.Tipo = 2; }, "",
     ""},
    {"ExponentAndSign", "GDP;ADG;Peso\n-2.5E-1;+.5;4.5e2\n", '.',
     [](TVeskDairy& m) {
         m.GDP = -0.25f;
         m.ADG = 0.5f;
     },
     "", ""},
    {"BlanksAroundNumbers", "Peso;Grasa\n 500 ;\t3.7\n", '.',
     [](TVeskDairy& m) {
         m.Peso = 500;
         m.Grasa = 3.7f;
     },
     "", ""},
    {"CommaDecimals", "Peso;Grasa\n450;3,7\n", ',', [](TVeskDairy& m) { m.Grasa = 3.7f; }, "", ""},
    {"NombreAsGiven", "Nombre;Peso\n  Vaca \"1\" ;450\n", '.', NoChange, "", "  Vaca \"1\" "},
    {"NombreQuoted", "Nombre,Peso\n\"Lote 3, \"\"altas\"\"\",450\n", '.', NoChange, "",
     "Lote 3, \"altas\""},
    {"OtherColumnsAreNotRead", "Peso;Arete\n450;abc\n", '.', NoChange, "", ""},
    {"BadNumber", "Nombre;Peso\nA;45x\n", '.', NoChange,
     "Línea 2, columna Peso: «45x» no es un número.", "A"},
    {"ColumnAsTitled", " PESO ;Nombre\n45x;A\n", '.', NoChange,
     "Línea 2, columna PESO: «45x» no es un número.", "A"},
    {"WholeNumberWithDecimals", "DIM\n6.5\n", '.', NoChange,
     "Línea 2, columna DIM: «6.5» no es un número entero.", ""},
    {"CommaDecimalWhereThePointIsInForce", "Peso;Grasa\n450;3,7\n", '.', NoChange,
     "Línea 2, columna Grasa: «3,7» no es un número.", ""},
    {"BeyondSinglePrecision", "Peso\n1e39\n", '.', NoChange,
     "Línea 2, columna Peso: «1e39» excede el rango de la precisión simple.", ""},
    {"BeyondExtendedPrecision", "Peso\n1e5000\n", '.', NoChange,
     "Línea 2, columna Peso: «1e5000» no es un número.", ""},
    {"TheFirstFailingCellNamesTheRow", "Leche;Peso\nx;y\n", '.', NoChange,
     "Línea 2, columna Leche: «x» no es un número.", ""},
    {"ExtraCell", "Nombre;Peso\nA;450;x\n", '.', NoChange,
     "Línea 2, columna 3: «x» está de más, la cabecera tiene 2 columnas.", "A"},
    {"ExtraEmptyCell", "Nombre;Peso\nA;450;\n", '.', NoChange,
     "Línea 2, columna 3: «» está de más, la cabecera tiene 2 columnas.", "A"},
    {"UntitledColumn", "Peso;;Leche\n450;\"x\"y;1\n", '.', NoChange,
     "Línea 2, columna 2: «xy» tiene texto tras las comillas de cierre.", ""},
    {"TextAfterTheClosingQuote", "Nombre;Peso\nA;\"450\"x\n", '.', NoChange,
     "Línea 2, columna Peso: «450x» tiene texto tras las comillas de cierre.", "A"},
    {"UnterminatedQuote", "Nombre;Peso\n\"A;450\n", '.', NoChange,
     "Línea 2, columna Nombre: «A;450\n» no cierra sus comillas.", "A;450\n"},
    {"LongTextIsCut", "Peso\n" + std::string(50, '9') + "x\n", '.', NoChange,
     "Línea 2, columna Peso: «" + std::string(40, '9') + "…» no es un número.", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, HerdCells, testing::ValuesIn(CellCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Rows are the non-empty lines; each names the line it starts on, quoted line breaks counted.
TEST(HerdRows, EmptyLinesAreNoAnimals) {
    std::istringstream in("Nombre;Peso\r\n\r\n\"a\nb\";1x\r\n;;\r\n  ;\r\nC;2x\r\nD;500");
    THerdReader reader(in, "t.csv", '.');
    const std::vector<TAnimal> animals = ReadAnimals(reader);
    ASSERT_EQ(animals.size(), 3u);
    EXPECT_EQ(animals[0].Nombre, "a\nb");
    EXPECT_EQ(animals[0].Error, "Línea 3, columna Peso: «1x» no es un número.");
    EXPECT_EQ(animals[1].Error, "Línea 7, columna Peso: «2x» no es un número.");
    EXPECT_EQ(animals[2].Line, 8);
    EXPECT_EQ(animals[2].Error, "");
    EXPECT_EQ(animals[2].Model.Peso, 500);
}

// Every row starts from a new model: nothing of the animal before it stays.
TEST(HerdRows, EachRowStartsFromTheDefaults) {
    // B has only a name, so its model must equal the defaults even though A set Peso and Leche.
    std::istringstream in("Nombre;Peso;Leche\nA;600;30\nB\n");
    THerdReader reader(in, "t.csv", '.');
    const std::vector<TAnimal> animals = ReadAnimals(reader);
    ASSERT_EQ(animals.size(), 2u);
    ExpectInputs(animals[1].Model, LoadDefaults());
}

TEST(HerdTemplate, HoldsTheDefaultAnimalOfTheWindow) {
    // The template's header lists Nombre and then every key, and its row is the window's default
    // animal.
    EXPECT_EQ(HerdTemplate('.'),
              "Nombre,Tipo,Consumo,Peso,Lactacion,Leche,Grasa,Proteina,DIM,Temperatura,GDP,ADG,"
              "Freshenning,CondicionCorporal,PesoAdulto,DiasGestacion,GananciaReservas,FDNRacion,"
              "AbsorcionCa,AbsorcionP,AbsorcionMg,AbsorcionK\n"
              "Animal 1,0,10,450,1,10,3.5,3.2,60,20,0,0,0,3,700,0,0,30,0.4,0.72,0.29,1\n");
    // Read back with either decimal separator, the template gives a single row with no ignored
    // column that equals SetDefaultAnimal.
    for (const char separator : {'.', ','}) {
        std::istringstream in(HerdTemplate(separator));
        THerdReader reader(in, "plantilla", separator);
        EXPECT_TRUE(reader.IgnoredColumns().empty());
        const std::vector<TAnimal> animals = ReadAnimals(reader);
        ASSERT_EQ(animals.size(), 1u);
        EXPECT_EQ(animals[0].Error, "");
        EXPECT_EQ(animals[0].Nombre, "Animal 1");
        TVeskDairy expected;
        SetDefaultAnimal(expected);
        ExpectInputs(animals[0].Model, expected);
    }
    // Only the part from the first line break is compared: with ',' decimals the cells are joined
    // by ';'.
    EXPECT_EQ(HerdTemplate(',').substr(HerdTemplate(',').find('\n')),
              "\nAnimal 1;0;10;450;1;10;3,5;3,2;60;20;0;0;0;3;700;0;0;30;0,4;0,72;0,29;1\n");
}

} // namespace

// Reading every cell goes on after a failing one: the cells that read are stored, each failure
// names its cell, and the first is the one the row reports.
TEST(HerdRowCells, ReadOnAfterAFailingCell) {
    // Seven cells against five titles: x in Leche and y in Grasa fail, 600 reads, 3 falls in the
    // ignored Corral, 9 is the first cell beyond the header and 8 after it adds no failure.
    std::istringstream in("Leche;Nombre;Peso;Grasa;Corral\nx;A;600;y;3;9;8\n");
    THerdReader reader(in, "t.csv", '.');
    TCsvRecord row;
    ASSERT_TRUE(reader.NextRow(row));
    TVeskDairy model;
    // ReadRowCells returns every failure in cell order and still stores each cell that reads into
    // the model.
    const std::vector<THerdCellFailure> failures = reader.ReadRowCells(row, model);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].Cell, 0u);
    EXPECT_EQ(failures[0].Message, "Línea 2, columna Leche: «x» no es un número.");
    EXPECT_EQ(failures[1].Cell, 3u);
    EXPECT_EQ(failures[2].Cell, 5u);
    EXPECT_EQ(failures[2].Message,
              "Línea 2, columna 6: «9» está de más, la cabecera tiene 5 columnas.");
    // Only Peso reads, so the model is the defaults with Peso set.
    TVeskDairy expected = LoadDefaults();
    expected.Peso = 600;
    ExpectInputs(model, expected);
    THerdRow read;
    // Reading the same row through THerdRowReader reports the first failure, that of Leche.
    THerdRowReader(reader, '.', false).Read(row, read, model);
    EXPECT_EQ(RowError(read), failures[0].Message);

    // ColumnContent gives a column's input id, or one of the markers for Nombre, an ignored column
    // or a column beyond the header.
    EXPECT_EQ(reader.ColumnContent(0), int(inLeche));
    EXPECT_EQ(reader.ColumnContent(1), THerdReader::NombreColumn);
    EXPECT_EQ(reader.ColumnContent(4), THerdReader::IgnoredColumn);
    EXPECT_EQ(reader.ColumnContent(5), THerdReader::BeyondHeader);
}
