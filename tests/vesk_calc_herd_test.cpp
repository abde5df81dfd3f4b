#include "exchange/ModelFile.h"
#include "model/InputRules.h"
#include "model/UVesk.h"
#include "platform/number_text.h"

#include "herd_readback.h"
#include "vesk_calc_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Titles =
    "Nombre;Estado;Consumo;Consumo estimado;Consumo NASEM 2021;Proteína cruda Mínimo;"
    "Proteína cruda Máximo;"
    "Energía neta de lactación Mínimo;Energía neta de lactación Máximo;"
    "Fibra detergente neutra Mínimo;Fibra detergente neutra Máximo;Calcio Mínimo;Calcio Máximo;"
    "Fósforo Mínimo;Fósforo Máximo;Magnesio Mínimo;Magnesio Máximo;Potasio Mínimo;"
    "Potasio Máximo;Aviso;Error\n";

// The cells of a line, quotes around a cell that holds the separator removed.
std::vector<std::string> Cells(const std::string& line, char separator) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            cells.back() += line[++i];
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == separator && !quoted)
            cells.emplace_back();
        else
            cells.back() += line[i];
    }
    return cells;
}

class VeskCalcHerd : public VeskCalcRunTest {
protected:
    TRun Herd(const std::string& table, std::vector<std::string> options = {}) {
        options.insert(options.begin(), {"--herd", File("lote.csv", table)});
        return Run(options);
    }
};

// The worked examples of the model, as rows of one herd: the limits come from the counts of the
// daily amounts, the estimate is Calculate's and the warning the window's band around the
// estimate of EstimateIntake.
TEST_F(VeskCalcHerd, WorkedExamples) {
    const TRun run = Herd("Nombre;Tipo;Consumo;Peso;Lactacion;Leche;Grasa;Proteina;DIM;"
                          "Temperatura;GDP;ADG;Freshenning\n"
                          "Vaca 450;0;10;450;1;10;3.5;3.2;60;20;0;0;0\n"
                          "Vaca 450 con 12,5;0;12.5;450;1;10;3.5;3.2;60;20;0;0;0\n"
                          "Vaca 600;0;10;600;2;30;3.8;3.1;30;30;0.2;0;0\n"
                          "Seca 650;1;12;650;2;;;;60;;0;;10\n"
                          "Seca 650 con 30 días;1;10;650;2;;;;30;;0;;10\n"
                          "Vaquilla 350;2;8;350;;;;;;;0.8;0.8;\n"
                          "Vaquilla 450;2;10;450;;;;;;;0.8;0.8;\n",
                          {"--raw", "--decimal-separator", "."});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0] + "\n", Titles);
    // Rows whose every limit the model's examples give.
    // The NASEM intake of the load defaults, condition 3 and mature weight 700.
    EXPECT_EQ(lines[1], "Vaca 450;Vaca en producción;10.00;11.15;13.57;15.1720;18.2064;1.6080;"
                        "1.6080;31.2188;;0.5460;0.7800;0.3120;0.4044;0.2790;0.4185;1.1150;;;");
    EXPECT_EQ(lines[4], "Seca 650;Vaca en seca;12.00;9.32;11.81;10.9958;13.1950;1.2015;1.2015;"
                        "23.3039;;0.3933;0.5625;0.2250;0.2914;1.2425;1.8638;5.0492;;"
                        "Consumo ofrecido fuera de rango;");
    EXPECT_EQ(lines[6], "Vaquilla 350;Vaquilla/Vaquillona;8.00;8.01;8.27;12.8512;15.4215;1.3784;"
                        "1.3784;30.0547;;0.4288;0.6125;0.2450;0.3176;1.6025;2.4038;6.5112;;;");
    // The same cow offered 12.5 kg: the concentrations fall.
    const std::vector<std::string> offered = Cells(lines[2], ';');
    EXPECT_EQ(offered[5], "12.1376");
    EXPECT_EQ(offered[6], "14.5651");
    EXPECT_EQ(offered[7], "1.2864");
    EXPECT_EQ(offered[9], "24.9751");
    // The cow of 600 kg with 30 days in milk at 30 °C: the daily amounts of the model's example
    // over 10 kg; the energy's 27599.5 is a tie, stored even.
    const std::vector<std::string> big = Cells(lines[3], ';');
    EXPECT_EQ(big[3], "17.19");
    EXPECT_EQ(big[5], "31.8490");
    EXPECT_EQ(big[7], "2.7600");
    EXPECT_EQ(big[11], "1.3090");
    EXPECT_EQ(big[13], "0.7480");
    EXPECT_EQ(big[15], "0.4300");
    EXPECT_EQ(big[17], "2.0630");
    // The dry cow with 30 days in milk: 46.0980 Mcal over 10 kg.
    EXPECT_EQ(Cells(lines[5], ';')[7], "4.6098");
    // The heifer above 400 kg: 13.3147 Mcal and 0.5757 kg of protein over 10 kg.
    const std::vector<std::string> heavy = Cells(lines[7], ';');
    EXPECT_EQ(heavy[3], "9.94");
    EXPECT_EQ(heavy[5], "5.7570");
    EXPECT_EQ(heavy[7], "1.3315");
}

// Cows past day 52, above 700 kg, 45 kg of milk or 5 % fat keep their values through the window's
// inputs: a cow of 600 kg with 30 kg of milk on day 150 and a Holstein of 750 kg with 55 kg at
// 5.5 % fat.
TEST_F(VeskCalcHerd, CowsBeyondTheFormerLimitsCalculateAsTheyAre) {
    const TRun run = Herd("Nombre;Peso;Leche;Grasa;Proteina;DIM;Lactacion\n"
                          "Vaca 600;600;30;3.6;3.1;150;1\n"
                          "Holstein;750;55;5.5;3.2;150;1\n",
                          {"--decimal-separator", "."});
    EXPECT_EQ(run.ExitCode, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string> cow = Cells(lines[1], ';');
    EXPECT_EQ(cow[3], "20.49");
    EXPECT_EQ(cow[4], "21.39");
    const std::vector<std::string> holstein = Cells(lines[2], ';');
    EXPECT_EQ(holstein[3], "36.12");
    // Offered 10 kg, far below either estimate, and nothing changed by the window's rules.
    for (const std::vector<std::string>& row : {cow, holstein})
        EXPECT_EQ(row[19], "Consumo ofrecido fuera de rango");
}

// One random animal's keys as the same texts in a herd row and in a model file.
struct TAnimalText {
    std::vector<std::string> Values;
};

const char* const Keys[] = {"Tipo",
                            "Consumo",
                            "Peso",
                            "Lactacion",
                            "Leche",
                            "Grasa",
                            "Proteina",
                            "DIM",
                            "Temperatura",
                            "GDP",
                            "ADG",
                            "Freshenning",
                            "CondicionCorporal",
                            "PesoAdulto"};

// Animals around and beyond the window's limits, some that fail (days in milk below 7, a
// negative weight, nothing offered) and states beyond the three.
TAnimalText RandomAnimal(std::mt19937& random) {
    const auto real = [&](double low, double high) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f",
                      std::uniform_real_distribution<double>(low, high)(random));
        return std::string(text);
    };
    const auto whole = [&](int low, int high) {
        return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
    };
    return {{whole(0, 3), random() % 20 == 0 ? "0" : real(-1, 50), real(-20, 800), whole(-1, 3),
             real(-5, 60), real(0, 7), real(0, 25), whole(0, 90), real(-50, 50), real(0, 2),
             real(0, 12), whole(-5, 320), real(-1, 7), real(-100, 1200)}};
}

// The NASEM 2021 intake of the model file, through the window's inputs unless raw.
std::optional<double> NASEMOf(const std::string& file, bool raw) {
    TVeskDairy model;
    LoadModel(file, model, '.');
    if (!raw)
        ApplyInputRules(model);
    model.EstimateIntakeNASEM();
    return model.ConsumoNASEM;
}

// Every row of a random herd is what vesk-calc reports for the same animal as a model file, with
// and without the window's inputs: the state's name and every limit, or the failure's message;
// and the NASEM intake the model gives, or the warning that the animal lies outside its equation.
TEST_F(VeskCalcHerd, EveryRowIsTheReportOfItsAnimal) {
    std::mt19937 random(2024);
    std::vector<TAnimalText> animals;
    std::string table = "Nombre";
    for (const char* key : Keys)
        table += std::string(";") + key;
    table += "\n";
    std::vector<std::string> files;
    for (int i = 0; i < 150; ++i) {
        animals.push_back(RandomAnimal(random));
        table += "Animal " + std::to_string(i);
        std::string model;
        for (size_t k = 0; k < std::size(Keys); ++k) {
            table += ";" + animals.back().Values[k];
            model += std::string(Keys[k]) + "=" + animals.back().Values[k] + "\r\n";
        }
        table += "\n";
        files.push_back(ModelFile(std::to_string(i) + ".VM2", model));
    }
    for (const bool raw : {false, true}) {
        std::vector<std::string> options = {"--decimal-separator", "."};
        if (raw)
            options.push_back("--raw");
        const TRun herd = Herd(table, options);
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), files.begin(), files.end());
        const TRun reports = Run(arguments);

        const std::vector<std::string> rows = Lines(herd.Out);
        ASSERT_EQ(rows.size(), animals.size() + 1);
        std::vector<std::string> report;
        std::stringstream stream(reports.Out + "\f\n");
        std::string line;
        bool failed = false;
        for (size_t i = 0; i < animals.size(); ++i) {
            report.clear();
            while (std::getline(stream, line) && line != "\f")
                report.push_back(line);
            const std::vector<std::string> row = Cells(rows[i + 1], ';');
            ASSERT_EQ(row.size(), 21u) << rows[i + 1];
            EXPECT_EQ(row[0], "Animal " + std::to_string(i));
            if (report.empty()) {
                // Its message follows the file's name on standard error.
                failed = true;
                EXPECT_NE(reports.Err.find(files[i] + ": " + row[20] + "\n"), std::string::npos)
                    << row[20];
                EXPECT_TRUE(std::all_of(row.begin() + 1, row.end() - 1,
                                        [](const std::string& cell) { return cell.empty(); }));
                continue;
            }
            EXPECT_EQ(row[20], "");
            EXPECT_EQ("Etapa productiva:           " + row[1], report[11]) << rows[i + 1];
            const std::optional<double> nasem = NASEMOf(files[i], raw);
            EXPECT_EQ(row[4], nasem ? FormatFixed(*nasem, 2, '.') : "") << rows[i + 1];
            EXPECT_EQ(row[19].ends_with(NASEMOutsideDomain), !nasem) << rows[i + 1];
            std::vector<std::string> limits;
            for (size_t l = report.size() - 7; l < report.size(); ++l) {
                std::vector<std::string> words;
                std::stringstream amounts(report[l]);
                for (std::string word; amounts >> word;)
                    words.push_back(word);
                const bool hasMax = l != report.size() - 5 && l != report.size() - 1;
                limits.push_back(hasMax ? words[words.size() - 2] : words.back());
                limits.push_back(hasMax ? words.back() : "");
            }
            EXPECT_EQ(std::vector<std::string>(row.begin() + 5, row.begin() + 19), limits)
                << rows[i + 1] << (raw ? " raw" : "");
        }
        EXPECT_TRUE(failed) << "no failing animal in the herd";
        EXPECT_EQ(herd.ExitCode, 1);
    }
}

// "Aviso" says why an animal has no NASEM intake after the warning of the offered intake; through
// the window's inputs the condition score and the mature weight are clamped into the equations.
// The cow of the load defaults gives 15 kg of milk: 12.64 kg estimated.
TEST_F(VeskCalcHerd, NASEMIntakeOrWhyThereIsNone) {
    const std::string table = "Nombre;Tipo;Consumo;CondicionCorporal;PesoAdulto\n"
                              "Lejos y fuera;0;2;0;\n"
                              "Fuera;0;12;0;\n"
                              "Vaquilla fuera;2;8;;0\n"
                              "Lejos;0;2;3;\n"
                              "Sin las claves;0;12;;\n";
    const std::vector<std::string> raw =
        Lines(Herd(table, {"--raw", "--decimal-separator", "."}).Out);
    ASSERT_EQ(raw.size(), 6u);
    const auto cells = [](const std::string& line) {
        const std::vector<std::string> all = Cells(line, ';');
        return std::vector<std::string>{all.at(3), all.at(4), all.at(19)};
    };
    const std::string band = "Consumo ofrecido fuera de rango";
    const std::string domain = "Fuera del dominio de la ecuación NASEM";
    EXPECT_EQ(cells(raw[1]), (std::vector<std::string>{"12.64", "", band + "; " + domain}));
    EXPECT_EQ(cells(raw[2]), (std::vector<std::string>{"12.64", "", domain}));
    EXPECT_EQ(cells(raw[3]), (std::vector<std::string>{"8.60", "", domain}));
    EXPECT_EQ(cells(raw[4]), (std::vector<std::string>{"12.64", "14.63", band}));
    EXPECT_EQ(cells(raw[5]), (std::vector<std::string>{"12.64", "14.63", ""}));
    // The two warnings hold the table's separator: the cell is quoted.
    EXPECT_NE(raw[1].find(";\"" + band + "; " + domain + "\";"), std::string::npos);

    const std::vector<std::string> clamped = Lines(Herd(table, {"--decimal-separator", "."}).Out);
    ASSERT_EQ(clamped.size(), 6u);
    for (std::size_t line = 1; line < clamped.size(); ++line)
        EXPECT_NE(cells(clamped[line])[1], "") << clamped[line];
    // Clamped into the equations, and told so after the other warning.
    EXPECT_EQ(cells(clamped[1])[2], band + "; CondicionCorporal: 0 → 1");
    EXPECT_EQ(cells(clamped[3])[2], "PesoAdulto: 0 → 300");
}

// Bad tables and bad outputs, each with the run's end: a failing row has its Error cell and exit
// code 1; a table that is no herd, cannot be read or an output that cannot be written end with 2
// and their message, leaving nothing behind. Good variants give the reference's limits table.
TEST_F(VeskCalcHerd, BadInputs) {
    const std::string reference = "Nombre;Peso;Grasa\nA;450;3.5\nB;600;4\n";
    const TRun good = Herd(reference);
    ASSERT_EQ(good.ExitCode, 0);
    ASSERT_EQ(Lines(good.Out).size(), 3u);
    const std::string rowA = Lines(good.Out)[1] + "\n";
    const std::string rowB = Lines(good.Out)[2] + "\n";
    const auto withSeparator = [](std::string text, char separator) {
        std::replace(text.begin(), text.end(), ';', separator);
        return text;
    };
    // With the comma as decimal separator every number has a comma.
    std::string commaDecimals = good.Out;
    std::replace(commaDecimals.begin(), commaDecimals.end(), '.', ',');
    const auto failing = [](const std::string& name, const std::string& error) {
        return name + ";;;;;;;;;;;;;;;;;;;;" + error + "\n";
    };
    const struct {
        const char* Name;
        std::string Table; // empty: the file is missing
        std::vector<std::string> Options;
        int ExitCode;
        std::string Out;
        std::string Err;
    } cases[] = {
        {"unterminated quote",
         "Nombre;Peso;Grasa\nA;450;3.5\n\"B;600;4\n",
         {},
         1,
         Titles + rowA +
             failing("\"B;600;4\n\"",
                     "\"Línea 3, columna Nombre: «B;600;4\n» no cierra sus comillas.\""),
         ""},
        {"bad number",
         "Nombre;Peso;Grasa\nA;450;3.5\nB;6OO;4\n",
         {},
         1,
         Titles + rowA + failing("B", "Línea 3, columna Peso: «6OO» no es un número."),
         ""},
        {"extra cells",
         "Nombre;Peso;Grasa\nA;450;3.5;x\nB;600;4\n",
         {},
         1,
         Titles +
             failing("A", "Línea 2, columna 4: «x» está de más, la cabecera tiene 3 columnas.") +
             rowB,
         ""},
        {"empty file",
         "",
         {},
         2,
         "",
         "/lote.csv: no es una tabla de lote, no tiene ninguna línea.\n"},
        {"header only", "Nombre;Peso;Grasa\n", {}, 0, Titles, ""},
        {"no herd",
         "Arete;Corral\n1;2\n",
         {},
         2,
         "",
         "/lote.csv: no es una tabla de lote, su cabecera"},
        {"byte order mark", "\xEF\xBB\xBF" + reference, {}, 0, good.Out, ""},
        {"CRLF", "Nombre;Peso;Grasa\r\nA;450;3.5\r\nB;600;4\r\n", {}, 0, good.Out, ""},
        {"no line end at the end", "Nombre;Peso;Grasa\nA;450;3.5\nB;600;4", {}, 0, good.Out, ""},
        {"tab", withSeparator(reference, '\t'), {}, 0, withSeparator(good.Out, '\t'), ""},
        {"comma", withSeparator(reference, ','), {}, 0, withSeparator(good.Out, ','), ""},
        {"comma decimals where the point is in force",
         "Nombre;Peso;Grasa\nA;450;3,5\nB;600;4\n",
         {},
         1,
         Titles + failing("A", "Línea 2, columna Grasa: «3,5» no es un número.") + rowB,
         "Los números de la tabla parecen usar la coma decimal"},
        {"comma decimals",
         "Nombre;Peso;Grasa\nA;450;3,5\nB;600;4\n",
         {"--decimal-separator", ","},
         0,
         commaDecimals,
         ""},
        {"missing file", "", {}, 2, "", "/falta.csv: no se puede leer.\n"},
    };
    for (const auto& c : cases) {
        std::string path = FFolder.Path() + "/falta.csv";
        if (std::string(c.Name) != "missing file")
            path = File("lote.csv", c.Table);
        std::vector<std::string> arguments = {"--herd", path};
        arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
        const TRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Name;
        EXPECT_EQ(run.Out, c.Out) << c.Name;
        EXPECT_EQ(run.Err.empty(), c.Err.empty()) << c.Name << ": " << run.Err;
        EXPECT_NE(run.Err.find(c.Err), std::string::npos) << c.Name << ": " << run.Err;
    }
    // A directory is no readable table either, and a full output ends the run with 2.
    EXPECT_EQ(Run({"--herd", FFolder.Path()}).ExitCode, 2);
    const TRun full = Run({"--herd", File("lote.csv", reference)}, "", UnwritableOutput);
    EXPECT_EQ(full.ExitCode, 2);
    EXPECT_EQ(full.Err, "No se puede escribir en la salida estándar.\n");
}

// A herd of several batches keeps its order: line k is animal k, as the animal's own herd of one
// row gives it.
TEST_F(VeskCalcHerd, LargeHerdKeepsItsOrder) {
    const char* const animals[] = {"0;10;450;1;10;3.5;3.2;60;20;0;0;0",
                                   "0;10;600;2;30;3.8;3.1;3",
                                   "1;12;650;2;;;;60;;0;;10",
                                   "2;8;350;;;;;;;0.8;0.8;",
                                   "2;10;450;;;;;;;0.8;0.8;",
                                   "0;0;450",
                                   "1;9;-5"};
    const std::string header = "Nombre;Tipo;Consumo;Peso;Lactacion;Leche;Grasa;Proteina;DIM;"
                               "Temperatura;GDP;ADG;Freshenning\n";
    std::vector<std::string> alone;
    for (const char* animal : animals) {
        const std::vector<std::string> lines = Lines(Herd(header + "x;" + animal + "\n").Out);
        ASSERT_EQ(lines.size(), 2u);
        alone.push_back(lines[1].substr(1));
    }
    std::string table = header;
    const int rows = 10000;
    for (int i = 0; i < rows; ++i)
        table += std::to_string(i) + ";" + animals[i % std::size(animals)] + "\n";
    const TRun run = Herd(table);
    EXPECT_EQ(run.ExitCode, 1);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), rows + 1u);
    for (int i = 0; i < rows; ++i)
        ASSERT_EQ(lines[i + 1], std::to_string(i) + alone[i % std::size(animals)]) << i;
}

// --xlsx: the same table in the one sheet of a workbook, nothing on standard output; a workbook
// that cannot be written ends with 2 and leaves nothing behind, an earlier file included.
TEST_F(VeskCalcHerd, WorkbookHoldsTheTableOfTheCsv) {
    for (const char separator : {'.', ','}) {
        const std::string table = separator == '.'
                                      ? "Nombre;Peso;Grasa;Consumo\nA;450;3.5;10\nB;6OO;4;12\n"
                                        "C;600;4;20\n;350;;8.25\n"
                                      : "Nombre;Peso;Grasa;Consumo\nA;450;3,5;10\nB;6OO;4;12\n"
                                        "C;600;4;20\n;350;;8,25\n";
        const std::vector<std::string> options = {"--decimal-separator", std::string(1, separator)};
        const TRun csv = Herd(table, options);
        std::vector<std::string> arguments = options;
        const std::string book = FFolder.Path() + "/lote.xlsx";
        arguments.insert(arguments.end(), {"--herd", FFolder.Path() + "/lote.csv", "--xlsx", book});
        const TRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, "");
        ExpectHerdSheet(ReadXlsx(book), csv.Out, ';');
    }
    // A folder that is missing or a file, and a folder in the workbook's place, which fails the
    // rename at the end, after every row was written.
    std::filesystem::create_directory(FFolder.Path() + "/libro.xlsx");
    const long entries = FFolder.Entries();
    for (const std::string& target :
         {FFolder.Path() + "/falta/lote.xlsx", FFolder.Path() + "/lote.csv/lote.xlsx",
          FFolder.Path() + "/libro.xlsx"}) {
        const TRun run = Run({"--herd", FFolder.Path() + "/lote.csv", "--xlsx", target});
        EXPECT_EQ(run.ExitCode, 2) << target;
        EXPECT_EQ(run.Out, "") << target;
        EXPECT_TRUE(run.Err.starts_with("No se puede escribir el libro " + target + ": "))
            << run.Err;
        EXPECT_EQ(FFolder.Entries(), entries) << target;
    }
    EXPECT_TRUE(std::filesystem::is_empty(FFolder.Path() + "/libro.xlsx"));
}

// With --nasem the table gains, before "Aviso", the concentrations of the six NASEM 2021
// requirements, each equal to that animal's "Concentración" of vesk-calc --nasem, in the workbook
// as numbers; a row that fails keeps them empty.
TEST_F(VeskCalcHerd, NASEMRequirementsStandBeforeTheWarnings) {
    const std::vector<std::string> keys = {"Tipo",
                                           "Consumo",
                                           "Peso",
                                           "Leche",
                                           "Grasa",
                                           "Proteina",
                                           "DIM",
                                           "GDP",
                                           "ADG",
                                           "Freshenning",
                                           "PesoAdulto",
                                           "DiasGestacion",
                                           "GananciaReservas",
                                           "FDNRacion",
                                           "AbsorcionCa"};
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>> animals = {
        {"Alta",
         {{"Tipo", "0"},
          {"Consumo", "22"},
          {"Peso", "650"},
          {"Leche", "40"},
          {"Grasa", "3.6"},
          {"Proteina", "3.1"},
          {"DIM", "45"},
          {"GDP", "0.1"},
          {"DiasGestacion", "120"},
          {"GananciaReservas", "-0.4"},
          {"FDNRacion", "28"}}},
        {"Seca",
         {{"Tipo", "1"},
          {"Consumo", "12"},
          {"Peso", "700"},
          {"Freshenning", "10"},
          {"AbsorcionCa", "0.6"}}},
        {"Vaquilla",
         {{"Tipo", "2"},
          {"Consumo", "8"},
          {"Peso", "350"},
          {"ADG", "0.8"},
          {"PesoAdulto", "650"},
          {"DiasGestacion", "90"}}},
    };
    std::string table = "Nombre";
    for (const std::string& key : keys)
        table += ";" + key;
    table += "\n";
    for (const auto& [name, cells] : animals) {
        std::string file;
        table += name;
        for (const std::string& key : keys) {
            const auto found = cells.find(key);
            table += ";" + (found == cells.end() ? std::string() : found->second);
            if (found != cells.end())
                file += key + "=" + found->second + "\r\n";
        }
        table += "\n";
        ModelFile(name + ".VM2", file);
    }
    table += "Mala;0;22;6OO\n";

    const TRun plain = Herd(table, {"--decimal-separator", "."});
    const TRun run = Herd(table, {"--decimal-separator", ".", "--nasem"});
    EXPECT_EQ(run.ExitCode, 1);
    const std::vector<std::string> lines = Lines(run.Out);
    const std::vector<std::string> plainLines = Lines(plain.Out);
    ASSERT_EQ(lines.size(), 5u);
    const std::vector<std::string> titles = Cells(lines[0], ';');
    ASSERT_EQ(titles.size(), 27u);
    EXPECT_EQ(std::vector<std::string>(titles.begin() + 19, titles.end()),
              (std::vector<std::string>{"ENL NASEM 2021 (Mcal/kg MS)", "PM NASEM 2021 (% MS)",
                                        "Calcio NASEM 2021 (% MS)", "Fósforo NASEM 2021 (% MS)",
                                        "Magnesio NASEM 2021 (% MS)", "Potasio NASEM 2021 (% MS)",
                                        "Aviso", "Error"}));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> cells = Cells(lines[i], ';');
        const std::vector<std::string> requirements(cells.begin() + 19, cells.begin() + 25);
        cells.erase(cells.begin() + 19, cells.begin() + 25);
        EXPECT_EQ(cells, Cells(plainLines[i], ';')) << "the other columns as without --nasem";
        if (i == 0)
            continue;
        if (i == 4) {
            EXPECT_EQ(requirements, std::vector<std::string>(6)) << "the row fails";
            continue;
        }
        const TRun nasem = Run({"--nasem", "--decimal-separator", ".",
                                FFolder.Path() + "/" + animals[i - 1].first + ".VM2"});
        ASSERT_EQ(nasem.ExitCode, 0) << nasem.Err;
        const std::vector<std::string> table = Lines(nasem.Out);
        ASSERT_EQ(table.size(), 7u);
        for (std::size_t n = 0; n < 6; ++n) {
            std::vector<std::string> row;
            std::stringstream stream(table[n + 1] + ",");
            for (std::string cell; std::getline(stream, cell, ',');)
                row.push_back(cell);
            EXPECT_EQ(requirements[n], row.at(9)) << animals[i - 1].first << " " << n;
            EXPECT_NE(requirements[n], "") << animals[i - 1].first << " " << n;
        }
    }

    const std::string book = FFolder.Path() + "/nasem.xlsx";
    const TRun workbook = Run({"--herd", FFolder.Path() + "/lote.csv", "--decimal-separator", ".",
                               "--nasem", "--xlsx", book});
    EXPECT_EQ(workbook.ExitCode, 1);
    ExpectHerdSheet(ReadXlsx(book), run.Out, ';');
}

// The lactation's three columns stand before "Aviso", after NASEM's when both are asked for: a
// lactating cow's 305-day milk, peak and peak day by the curve through her own test day, empty for
// the other states and for a failing row; numbers in the workbook too.
TEST_F(VeskCalcHerd, LactationStandsAfterNASEMBeforeTheWarnings) {
    const std::string table = "Nombre;Tipo;Lactacion;Leche;DIM;Consumo\n"
                              "Primera;0;0;35;60;20\n"
                              "Segunda;0;1;35;60;20\n"
                              "Tercera;0;2;35;60;20\n"
                              "Seca;1;1;;;12\n"
                              "Vaquilla;2;;;;8\n"
                              "Mala;0;0;3S;60;20\n";
    const TRun plain = Herd(table, {"--decimal-separator", "."});
    const TRun run = Herd(table, {"--decimal-separator", ".", "--lactation"});
    EXPECT_EQ(run.ExitCode, 1);
    const std::vector<std::string> lines = Lines(run.Out);
    const std::vector<std::string> plainLines = Lines(plain.Out);
    ASSERT_EQ(lines.size(), 7u);
    const std::vector<std::string> titles = Cells(lines[0], ';');
    ASSERT_EQ(titles.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(titles.begin() + 19, titles.end()),
              (std::vector<std::string>{"Leche a 305 días (kg)", "Pico de leche (kg/día)",
                                        "Día del pico", "Aviso", "Error"}));
    const std::vector<std::vector<std::string>> expected = {{"9988.6", "35.94", "100"},
                                                            {"8951.4", "35.02", "65"},
                                                            {"8803.2", "35.03", "65"},
                                                            {"", "", ""},
                                                            {"", "", ""},
                                                            {"", "", ""}};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> cells = Cells(lines[i], ';');
        const std::vector<std::string> lactation(cells.begin() + 19, cells.begin() + 22);
        EXPECT_EQ(lactation, expected[i - 1]) << lines[i];
        cells.erase(cells.begin() + 19, cells.begin() + 22);
        EXPECT_EQ(cells, Cells(plainLines[i], ';')) << "the other columns as without it";
    }

    const TRun both = Herd(table, {"--decimal-separator", ".", "--nasem", "--lactation"});
    const std::vector<std::string> bothTitles = Cells(Lines(both.Out)[0], ';');
    ASSERT_EQ(bothTitles.size(), 30u);
    EXPECT_EQ(bothTitles[19], "ENL NASEM 2021 (Mcal/kg MS)");
    EXPECT_EQ(bothTitles[25], "Leche a 305 días (kg)");
    EXPECT_EQ(bothTitles[28], "Aviso");

    const std::string book = FFolder.Path() + "/lactancia.xlsx";
    const TRun workbook = Run({"--herd", FFolder.Path() + "/lote.csv", "--decimal-separator", ".",
                               "--lactation", "--xlsx", book});
    EXPECT_EQ(workbook.ExitCode, 1);
    ExpectHerdSheet(ReadXlsx(book), run.Out, ';');
}

// The amino acids' three columns come last of the sets, each the total of its amino acid that
// vesk-calc --amino-acids gives the same animal, empty where the animal has none.
TEST_F(VeskCalcHerd, AminoAcidsComeLastOfTheSets) {
    const std::string table = "Nombre;Tipo;Consumo;Peso;Leche;DIM;PesoAdulto\n"
                              "Alta;0;22;650;40;45;700\n"
                              "Seca;1;12;700;;;700\n"
                              "Vaquilla;2;8;350;;;600\n";
    ModelFile("Alta.VM2", "Tipo=0\r\nConsumo=22\r\nPeso=650\r\nLeche=40\r\nDIM=45\r\n"
                          "PesoAdulto=700\r\n");
    ModelFile("Seca.VM2", "Tipo=1\r\nConsumo=12\r\nPeso=700\r\nPesoAdulto=700\r\n");
    ModelFile("Vaquilla.VM2", "Tipo=2\r\nConsumo=8\r\nPeso=350\r\nPesoAdulto=600\r\n");
    const TRun run =
        Herd(table, {"--decimal-separator", ".", "--nasem", "--lactation", "--amino-acids"});
    EXPECT_EQ(run.ExitCode, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> titles = Cells(lines[0], ';');
    ASSERT_EQ(titles.size(), 33u);
    EXPECT_EQ(std::vector<std::string>(titles.begin() + 28, titles.end()),
              (std::vector<std::string>{"Lisina NASEM 2021 (g/día)", "Metionina NASEM 2021 (g/día)",
                                        "Histidina NASEM 2021 (g/día)", "Aviso", "Error"}));
    for (std::size_t i = 1; i < 4; ++i) {
        const std::vector<std::string> cells = Cells(lines[i], ';');
        const TRun amino = Run({"--amino-acids", "--decimal-separator", ".",
                                FFolder.Path() + "/" + cells[0] + ".VM2"});
        ASSERT_EQ(amino.ExitCode, 0) << amino.Err;
        std::map<std::string, std::string> totals;
        for (const std::string& line : Lines(amino.Out)) {
            const std::vector<std::string> row = Cells(line, ',');
            ASSERT_EQ(row.size(), 7u) << line;
            totals[row[0]] = row[5];
        }
        EXPECT_EQ(
            std::vector<std::string>(cells.begin() + 28, cells.begin() + 31),
            (std::vector<std::string>{totals["Lisina"], totals["Metionina"], totals["Histidina"]}))
            << cells[0];
    }
    // A state without formulas, read raw, has none.
    const TRun raw = Herd("Nombre;Tipo;Consumo\nSin estado;7;8\n",
                          {"--decimal-separator", ".", "--amino-acids", "--raw"});
    const std::vector<std::string> none = Cells(Lines(raw.Out).at(1), ';');
    EXPECT_EQ(std::vector<std::string>(none.begin() + 19, none.begin() + 22),
              std::vector<std::string>(3));
    const TRun alone = Herd(table, {"--decimal-separator", ".", "--amino-acids"});
    EXPECT_EQ(Cells(Lines(alone.Out)[0], ';').at(19), "Lisina NASEM 2021 (g/día)");
}

// A value that the window's inputs clamp is told in "Aviso" after the other warnings, with the
// value read and the one used, for the inputs the row's state reads; raw rows are calculated as
// they are and say nothing of it.
TEST_F(VeskCalcHerd, ClampedValuesAreToldInTheWarnings) {
    const std::string table = "Nombre;Tipo;Consumo;Peso;Grasa;Leche;ADG;Lactacion\n"
                              "Pesada;0;25;1200;3.5;30;0;1\n"
                              "Dos;0;32;1200;9;30;0;1\n"
                              "Poco ofrecido;0;2;1200;3.5;30;0;1\n"
                              "Seca;1;9;650;9;30;0;1\n"
                              "Vaquilla;2;42;350;3.5;30;12;1\n"
                              "Redondeo;0;20;650.4;3.456;30;0;1\n";
    const TRun run = Herd(table, {"--decimal-separator", "."});
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 7u);
    const auto aviso = [&](std::size_t line) { return Cells(lines[line], ';').at(19); };
    EXPECT_EQ(aviso(1), "Peso: 1200 → 1000");
    EXPECT_EQ(aviso(2), "Peso: 1200 → 1000; Grasa: 9 → 8");
    EXPECT_EQ(aviso(3), "Consumo ofrecido fuera de rango; Peso: 1200 → 1000");
    // A dry cow does not read the milk's fat.
    EXPECT_EQ(aviso(4), "");
    EXPECT_EQ(aviso(5), "ADG: 12 → 10");
    // Rounding to the decimals shown is no clamping.
    EXPECT_EQ(aviso(6), "");
    const TRun raw = Herd(table, {"--decimal-separator", ".", "--raw"});
    const std::vector<std::string> rawLines = Lines(raw.Out);
    ASSERT_EQ(rawLines.size(), 7u);
    EXPECT_EQ(Cells(rawLines[1], ';').at(19), "");
    EXPECT_EQ(Cells(rawLines[3], ';').at(19), "Consumo ofrecido fuera de rango");
}

TEST_F(VeskCalcHerd, StandardInputIsADash) {
    const std::string table = "Peso;Grasa\n450;3.5\n";
    const TRun fromFile = Herd(table);
    const TRun fromInput = Run({"--herd", "-"}, File("entrada.csv", table));
    EXPECT_EQ(fromInput.ExitCode, 0);
    EXPECT_EQ(fromInput.Out, fromFile.Out);
    EXPECT_EQ(Run({"--herd", "-"}).Err,
              "entrada estándar: no es una tabla de lote, no tiene ninguna línea.\n");
}

TEST_F(VeskCalcHerd, OtherColumnsAreNamedOnce) {
    const TRun run = Herd("Arete;Peso; Corral \n1;450;a\n2;500;b\n3;550;c\n");
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(Lines(run.Out).size(), 4u);
    EXPECT_EQ(run.Err, "Columnas que no se usan: Arete, Corral.\n");
}

// A table whose numbers that fail to read would all read with the other decimal separator says
// so after its limits table, naming the option that reads it; a number that fails either way, or
// no failure at all, says nothing.
TEST_F(VeskCalcHerd, NumbersOfTheOtherDecimalSeparatorAreNamed) {
    const struct {
        const char* Name;
        std::string Table;
        std::string Separator;
        std::string Note;
    } cases[] = {
        {"PointInACommaSession", "Nombre,Peso,Grasa,Leche\nA,600,3.6,30.5\nB,650,4,28\n", ",",
         "Los números de la tabla parecen usar el punto decimal: pruebe con «--decimal-separator "
         ".».\n"},
        {"CommaInAPointSession", "Nombre;Peso;Grasa\nA;600;3,6\n", ".",
         "Los números de la tabla parecen usar la coma decimal: pruebe con «--decimal-separator "
         ",».\n"},
        {"AWordAmongThem", "Nombre,Peso,Grasa\nA,600,3.6\nB,650,tres\n", ",", ""},
        {"AWholeNumberWithDecimals", "Nombre,DIM,Grasa\nA,60.5,3.6\n", ",", ""},
        {"EveryNumberReads", "Nombre,Peso,Grasa\nA,600,4\n", ",", ""},
    };
    for (const auto& c : cases) {
        const TRun run = Herd(c.Table, {"--decimal-separator", c.Separator});
        EXPECT_EQ(run.Err, c.Note) << c.Name;
        EXPECT_EQ(run.ExitCode, c.Note.empty() && std::string(c.Name) == "EveryNumberReads" ? 0 : 1)
            << c.Name;
    }
}

TEST_F(VeskCalcHerd, TemplateHoldsTheDefaultAnimal) {
    const TRun point = Run({"--herd-template", "--decimal-separator", "."});
    EXPECT_EQ(point.ExitCode, 0);
    EXPECT_EQ(point.Out,
              "Nombre,Tipo,Consumo,Peso,Lactacion,Leche,Grasa,Proteina,DIM,Temperatura,"
              "GDP,ADG,Freshenning,CondicionCorporal,PesoAdulto,DiasGestacion,"
              "GananciaReservas,FDNRacion,AbsorcionCa,AbsorcionP,AbsorcionMg,"
              "AbsorcionK\n"
              "Animal 1,0,10,450,1,10,3.5,3.2,60,20,0,0,0,3,700,0,0,30,0.4,0.72,0.29,1\n");
    const TRun comma = Run({"--herd-template", "--decimal-separator", ","});
    EXPECT_EQ(Lines(comma.Out).at(1),
              "Animal 1;0;10;450;1;10;3,5;3,2;60;20;0;0;0;3;700;0;0;30;0,4;0,72;0,29;1");
    // As a herd it calculates as the default animal of vesk-calc does.
    const std::vector<std::string> row =
        Cells(Lines(Herd(point.Out, {"--decimal-separator", "."}).Out).at(1), ',');
    const std::vector<std::string> report = Lines(Run({"--decimal-separator", "."}).Out);
    ASSERT_EQ(report.size(), 31u);
    EXPECT_EQ(report[24], "Proteína cruda     %           " + row.at(5) + "   " + row.at(6));
}

TEST_F(VeskCalcHerd, WrongArgumentsShowTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--herd"},
        {"--herd", "a.csv", "b.VM2"},
        {"--herd", "a.csv", "--herd", "b.csv"},
        {"--xlsx", "lote.xlsx"},
        {"--herd", "a.csv", "--xlsx"},
        {"--herd", "a.csv", "--xlsx", "-"},
        {"--herd-template", "--raw"},
        {"--herd-template", "a.VM2"},
        {"--herd-template", "--herd", "a.csv"},
        {"--lactation"},
        {"--lactation", "a.VM2"},
        {"--curve", "--lactation"},
    };
    for (const auto& arguments : cases) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments.back();
        EXPECT_EQ(run.Out, "") << arguments.back();
        EXPECT_NE(run.Err.find("     vesk-calc --herd TABLA [--xlsx LIBRO]"), std::string::npos)
            << arguments.back();
    }
}

} // namespace
