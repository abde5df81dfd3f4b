#include "exchange/herd/HerdRow.h"

#include "exchange/ModelFile.h"
#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdPipeline.h"
#include "exchange/herd/HerdRowCsv.h"
#include "exchange/herd/HerdRowReader.h"
#include "exchange/herd/HerdRowTexts.h"
#include "exchange/herd/HerdTable.h"
#include "model/AnimalInputs.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TKind = THerdRowTexts::TKind;
using TCells = std::map<std::string, std::string>;

// A herd table in the order the rows are written: "Nombre", every input key and "Corral"; cells
// not given are empty.
std::string Table(const std::vector<TCells>& rows, char separator = ';') {
    std::vector<std::string> titles = {"Nombre"};
    for (const TAnimalInput& input : AnimalInputs)
        titles.emplace_back(input.Key);
    titles.emplace_back("Corral");
    std::string text;
    for (std::size_t i = 0; i < titles.size(); ++i)
        text += (i ? std::string(1, separator) : "") + titles[i];
    text += '\n';
    for (const TCells& row : rows) {
        for (std::size_t i = 0; i < titles.size(); ++i) {
            const auto found = row.find(titles[i]);
            text +=
                (i ? std::string(1, separator) : "") + (found == row.end() ? "" : found->second);
        }
        if (const auto beyond = row.find("beyond"); beyond != row.end())
            text += separator + beyond->second;
        text += '\n';
    }
    return text;
}

struct TRead {
    std::vector<THerdRow> Rows;
    std::vector<std::string> OtherTitles;
};

TRead Read(const std::string& text, char decimalSeparator) {
    std::istringstream in(text);
    THerdReader reader(in, "t.csv", decimalSeparator);
    THerdRowReader rows(reader, decimalSeparator, true);
    TRead read{{}, rows.OtherTitles()};
    for (THerdRow row; rows.Next(row);)
        read.Rows.push_back(row);
    return read;
}

std::string Write(const TRead& read, char separator, char decimalSeparator) {
    std::string text;
    AppendHerdRowTitles(text, read.OtherTitles, separator);
    for (const THerdRow& row : read.Rows)
        AppendHerdRowCsv(text, row, read.OtherTitles.size(), separator, decimalSeparator);
    return text;
}

TInput Input(TInput input) {
    return input;
}

} // namespace

TEST(HerdRowTexts, KeepsEachTextInItsPlace) {
    THerdRowTexts texts;
    EXPECT_FALSE(texts.Find(TKind::Input, 0));
    texts.Set(TKind::Input, 3, "3,60");
    texts.Set(TKind::RowFailure, 9, "segunda");
    texts.Set(TKind::InputFailure, 3, "primera");
    texts.Set(TKind::Other, 3, std::string(300, 'x'));
    EXPECT_EQ(texts.Find(TKind::Input, 3), "3,60");
    EXPECT_FALSE(texts.Find(TKind::Input, 9));
    EXPECT_EQ(texts.Find(TKind::Other, 3)->size(), 300u);
    EXPECT_EQ(texts.First(TKind::InputFailure, TKind::RowFailure), "segunda");
    texts.Set(TKind::RowFailure, 9, "otra, más larga");
    EXPECT_EQ(texts.First(TKind::InputFailure, TKind::RowFailure), "otra, más larga");
    texts.Erase(TKind::RowFailure, 9);
    EXPECT_EQ(texts.First(TKind::InputFailure, TKind::RowFailure), "primera");
    texts.Set(TKind::Input, 3, "");
    EXPECT_EQ(texts.Find(TKind::Input, 3), "");
    std::vector<TKind> order;
    texts.ForEach([&](TKind kind, std::uint32_t, std::string_view) { order.push_back(kind); });
    EXPECT_EQ(order, (std::vector<TKind>{TKind::Input, TKind::InputFailure, TKind::Other}));
}

// Every cell of a table written in the rows' own order comes back byte for byte: numbers in any
// notation, blanks, empty cells, failing cells, other columns and cells beyond the header.
TEST(HerdRowFile, WritesBackWhatItRead) {
    for (const char decimalSeparator : {',', '.'}) {
        const char separator = DefaultHerdSeparator(decimalSeparator);
        const std::string comma(1, decimalSeparator);
        const std::string text =
            Table({{{"Nombre", "\" Alta \"\"1\"\"\""},
                    {"Tipo", "0"},
                    {"Consumo", "22" + comma + "5"},
                    {"Peso", " 650 "},
                    {"Grasa", "3" + comma + "6"},
                    {"Proteina", "3" + comma + "10"},
                    {"Temperatura", "3" + comma + "20000004768372"},
                    {"DIM", "0x1F"},
                    {"Leche", "4" + comma + "5E1"},
                    {"Corral", "norte 2"}},
                   {{"Nombre", "Seca"}, {"Tipo", "258"}, {"Peso", "6OO"}, {"Freshenning", "+10"}},
                   {{"Nombre", "Más"}, {"GDP", "1e-05"}, {"ADG", "\t"}, {"beyond", "x"}}},
                  separator);
        const TRead read = Read(text, decimalSeparator);
        ASSERT_EQ(read.Rows.size(), 3u);
        EXPECT_EQ(Write(read, separator, decimalSeparator), text) << decimalSeparator;
        // Values that a model file or the shortest text gives back keep no text.
        const THerdRow& first = read.Rows[0];
        EXPECT_TRUE(first.ShortestTexts[Input(inConsumo)]);
        EXPECT_TRUE(first.ShortestTexts[Input(inGrasa)]);
        EXPECT_FALSE(first.Texts.Find(TKind::Input, Input(inTemperatura)));
        EXPECT_EQ(first.Texts.Find(TKind::Input, Input(inPeso)), " 650 ");
        EXPECT_TRUE(first.EmptyCells[Input(inADG)]);
        EXPECT_EQ(first.Values[Input(inPeso)], 650);
        EXPECT_EQ(first.Values[Input(inLeche)], 45);
        EXPECT_EQ(first.Values[Input(inDIM)], 31);
    }
}

// A row that fails to read keeps every cell that reads, and says why by its first failure; a
// typed value in its place takes the failure and the text away.
TEST(HerdRowFile, AFailingRowKeepsWhatCouldBeRead) {
    const TRead read = Read(Table({{{"Nombre", "A"},
                                    {"Peso", "6OO"},
                                    {"Leche", "30"},
                                    {"Grasa", "tres"},
                                    {"beyond", "x"}}}),
                            '.');
    ASSERT_EQ(read.Rows.size(), 1u);
    THerdRow row = read.Rows[0];
    EXPECT_EQ(row.Values[Input(inLeche)], 30);
    EXPECT_EQ(row.Values[Input(inPeso)], 450);
    EXPECT_TRUE(InputFails(row, Input(inPeso)));
    EXPECT_TRUE(InputFails(row, Input(inGrasa)));
    EXPECT_FALSE(InputFails(row, Input(inLeche)));
    EXPECT_EQ(RowError(row), "Línea 2, columna Peso: «6OO» no es un número.");
    EXPECT_EQ(InputCellText(row, Input(inPeso), '.'), "6OO");

    CalculateHerdRows({&row, 1});
    std::string aviso;
    for (std::size_t column = 1; column + 1 < HerdColumns; ++column)
        EXPECT_EQ(HerdCell(row, column, aviso).Kind, THerdCell::TKind::Empty) << column;
    EXPECT_EQ(HerdCell(row, HerdColumns - 1, aviso).Text, RowError(row));

    SetRowInput(row, Input(inPeso), 600);
    EXPECT_EQ(InputCellText(row, Input(inPeso), '.'), "600");
    EXPECT_EQ(RowError(row), "Línea 2, columna Grasa: «tres» no es un número.");
    SetRowInput(row, Input(inGrasa), 3.5);
    EXPECT_TRUE(RowError(row).starts_with("Línea 2, columna " +
                                          std::to_string(AnimalInputCount + 3) + ": «x» está"))
        << RowError(row);
}

// Columns missing from the table are written with their defaults, and a row whose cells would
// all be blank with its values, so that the written table reads back as the same rows.
TEST(HerdRowFile, WrittenRowsReadBackAsTheSameRows) {
    TRead read = Read("Peso;Nombre\n500;A\n;B\n", '.');
    ASSERT_EQ(read.Rows.size(), 2u);
    SetRowName(read.Rows[1], "");
    const std::string written = Write(read, ',', '.');
    const TRead again = Read(written, '.');
    ASSERT_EQ(again.Rows.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(again.Rows[i].Name, read.Rows[i].Name);
        EXPECT_EQ(again.Rows[i].Values, read.Rows[i].Values);
    }
    EXPECT_EQ(InputCellText(again.Rows[0], Input(inLeche), '.'), "15");
}

// A cell whose quotes are broken shows and writes its text as the file spells it, so that the
// written table fails to read it as the file did, with the same values.
TEST(HerdRowFile, BrokenQuotesAreWrittenBackAsSpelled) {
    const struct {
        const char* Table;
        const char* Shown;
    } cases[] = {
        {"Nombre;Peso;Leche\nA;\"4\"\"5\"350;30\n", "\"4\"\"5\"350"},
        {"Nombre;Leche;Peso\nA;30;\"450\n", "\"450\n"},
    };
    for (const auto& c : cases) {
        const TRead read = Read(c.Table, '.');
        ASSERT_EQ(read.Rows.size(), 1u) << c.Table;
        EXPECT_TRUE(InputFails(read.Rows[0], Input(inPeso))) << c.Table;
        EXPECT_EQ(InputCellText(read.Rows[0], Input(inPeso), '.'), c.Shown);
        const TRead again = Read(Write(read, ';', '.'), '.');
        ASSERT_EQ(again.Rows.size(), 1u) << c.Table;
        EXPECT_TRUE(InputFails(again.Rows[0], Input(inPeso))) << c.Table;
        EXPECT_EQ(again.Rows[0].Values, read.Rows[0].Values) << c.Table;
        EXPECT_EQ(InputCellText(again.Rows[0], Input(inPeso), '.'), c.Shown);
    }
}

// The cells of a calculated row are those of vesk-calc's limits table for its animal, whether it
// calculates, fails to calculate or fails to read, whether its cells were kept or not; the inputs
// that the window's rules change are told.
TEST(HerdRowCalculation, GivesTheCellsOfTheLimitsTable) {
    const std::string text =
        Table({{{"Nombre", "A"}, {"Peso", "650.4"}, {"DIM", "60"}, {"Grasa", "3.456"}},
               {{"Nombre", "B"}, {"Tipo", "1"}, {"Consumo", "30"}, {"Freshenning", "20"}},
               {{"Nombre", "C"}, {"Tipo", "2"}, {"Peso", "300"}, {"ADG", "0.8"}},
               {{"Nombre", "D"}, {"DIM", "3"}},
               {{"Nombre", "E"}, {"Peso", "x"}}});
    TRead read = Read(text, '.');
    CalculateHerdRows(read.Rows);

    std::istringstream in(text);
    THerdReader reader(in, "t.csv", '.');
    THerdRowReader values(reader, '.', false);
    std::vector<THerdRow> expected = ReadHerdRows(values);
    ASSERT_EQ(expected.size(), read.Rows.size());
    std::string aviso;
    std::string wantAviso;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const THerdRow& row = read.Rows[i];
        EXPECT_EQ(row.Results.OutsideBand, expected[i].Results.OutsideBand) << i;
        for (std::size_t column = 1; column < HerdColumns; ++column) {
            const THerdCell cell = HerdCell(row, column, aviso);
            const THerdCell want = HerdCell(expected[i], column, wantAviso);
            EXPECT_EQ(cell.Kind, want.Kind) << i << " " << column;
            EXPECT_EQ(cell.Text, want.Text) << i << " " << column;
            EXPECT_EQ(cell.Number, want.Number) << i << " " << column;
            EXPECT_EQ(cell.Count, want.Count) << i << " " << column;
        }
    }
    EXPECT_EQ(read.Rows.size(), 5u);
    EXPECT_NE(RowError(read.Rows[3]), "");
    THerdRow::TInputSet changed;
    changed.set(Input(inPeso)).set(Input(inGrasa));
    EXPECT_EQ(read.Rows[0].Results.ChangedByRules, changed);
    EXPECT_TRUE(read.Rows[1].Results.OutsideBand);
    EXPECT_EQ(read.Rows[4].Results.ChangedByRules, THerdRow::TInputSet());
}
