/*
 * Tests RunHerd, which pulls rows from a THerdRowReader in batches, formats each row into text,
 * hands batch and text to a THerdOutput, and counts animals and failed rows. A recording output
 * checks the order, the batching and that a refused write stops the run. The progress hook gets
 * the input position after each batch and can cancel. The CSV output must write titles before
 * rows. The last test checks that ReadHerdRows, CalculateHerdRows and WriteHerdRows give the same
 * CSV as one streamed RunHerd.
 */
#include "exchange/herd/HerdCsvOutput.h"
#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdPipeline.h"
#include "exchange/herd/HerdRowReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Keeps what the pipeline writes: each call's rows and text.
class TRecordingOutput : public THerdOutput {
public:
    // Each row formats as its name on a line, so Text gathers the formatted text and Names the
    // rows themselves; the first test expects the two to match.
    void Format(const THerdRow& row, std::string& text) const override { text += row.Name + "\n"; }
    // Returning false stops the run: with RefuseAt at 3, the third call returns false and no
    // fourth call follows.
    bool Write(std::span<THerdRow> rows, const std::string& text) override {
        for (const THerdRow& row : rows)
            Names += row.Name + "\n";
        Text += text;
        ++Writes;
        return Writes < RefuseAt;
    }
    std::string Names;
    std::string Text;
    int Writes = 0;
    // High enough that the output never refuses unless a test lowers it.
    int RefuseAt = 1 << 30;
};

// Rows are named 0 to rows-1. Every index that is 3 mod 7 gets the weight x, which fails to read,
// so 10000 rows give 1429 failures (indices 3, 10, …, 9996). The extra text follows the weight.
std::string Herd(int rows, const std::string& extra = "") {
    std::string table = "Nombre;Peso\n";
    for (int i = 0; i < rows; ++i)
        table += std::to_string(i) + ";" + (i % 7 == 3 ? "x" : "500") + extra + "\n";
    return table;
}

TEST(HerdPipeline, WritesEveryRowInOrderAndCountsTheFailures) {
    const std::string table = Herd(10000);
    std::istringstream in(table);
    THerdReader reader(in, "lote", '.');
    THerdRowReader rows(reader, '.', false);
    TRecordingOutput output;
    std::vector<std::uint64_t> positions;
    // The hook receives the bytes read so far after each batch; returning true lets the run go on.
    const THerdRun run = RunHerd(rows, output, {false, false}, [&](std::uint64_t position, auto) {
        positions.push_back(position);
        return true;
    });
    EXPECT_TRUE(run.Complete);
    EXPECT_EQ(run.Animals, 10000u);
    EXPECT_EQ(run.Failed, 1429u);
    std::string names;
    for (int i = 0; i < 10000; ++i)
        names += std::to_string(i) + "\n";
    EXPECT_EQ(output.Names, names);
    EXPECT_EQ(output.Text, names);
    // 10000 rows make ceil(10000 / HerdBatchRows) batches and as many hook calls. The last
    // position equals the table's size because the whole input is consumed.
    ASSERT_EQ(positions.size(), (10000 + HerdBatchRows - 1) / HerdBatchRows)
        << "one call after each batch";
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(positions.back(), table.size());
}

// Rows of a megabyte each make batches of few rows, so that memory stays bounded.
TEST(HerdPipeline, WideRowsMakeSmallBatches) {
    // Each row gets a 1 MiB third cell beyond the two-column header, which both widens it and
    // makes it fail.
    std::istringstream in(Herd(40, ";" + std::string(1 << 20, 'a')));
    THerdReader reader(in, "lote", '.');
    THerdRowReader rows(reader, '.', false);
    TRecordingOutput output;
    int batches = 0;
    const THerdRun run = RunHerd(rows, output, {true, false}, [&](auto, auto) {
        ++batches;
        return true;
    });
    EXPECT_EQ(run.Animals, 40u);
    EXPECT_EQ(run.Failed, 40u) << "each row has a cell too many";
    // Three or more batches for only 40 rows means batches are also cut by their size in bytes.
    EXPECT_GE(batches, 3);
}

TEST(HerdPipeline, TheHookCancelsAndTheOutputStopsTheRun) {
    {
        std::istringstream in(Herd(10000));
        THerdReader reader(in, "lote", '.');
        THerdRowReader rows(reader, '.', false);
        TRecordingOutput output;
        // A hook that refuses at once leaves exactly one batch counted and two writes.
        const THerdRun run =
            RunHerd(rows, output, {false, false}, [](auto, auto) { return false; });
        EXPECT_FALSE(run.Complete);
        EXPECT_EQ(run.Animals, HerdBatchRows);
        EXPECT_EQ(output.Writes, 2);
    }
    std::istringstream in(Herd(10000));
    THerdReader reader(in, "lote", '.');
    THerdRowReader rows(reader, '.', false);
    TRecordingOutput output;
    // The output refuses its third write, and the run ends there as incomplete.
    output.RefuseAt = 3;
    EXPECT_FALSE(RunHerd(rows, output, {false, false}).Complete);
    EXPECT_EQ(output.Writes, 3);
}

// The CSV output writes the titles first, then the rows as AppendHerdCsvRow makes them.
TEST(HerdPipeline, CsvOutputWritesTitlesThenRows) {
    // The reader finds the comma separator itself, and the CSV output reuses it through
    // reader.Separator().
    std::istringstream in("Nombre,Peso\nA,500\nB,x\n");
    THerdReader reader(in, "lote", '.');
    THerdRowReader rows(reader, '.', false);
    std::array<std::string, HerdCellCount> titles;
    titles.fill("t");
    std::string written;
    THerdCsvOutput csv(titles, HerdColumnOrder(0), reader.Separator(), '.',
                       [&](const std::string& text) {
                           written += text;
                           return true;
                       });
    const THerdRun run = RunHerd(rows, csv, {true, false});
    EXPECT_TRUE(run.Complete);
    EXPECT_EQ(run.Failed, 1u);
    // Row A calculates, while B's weight x leaves its result cells empty; its failure goes, quoted
    // because it holds a comma, into the last cell.
    const std::vector<std::string> expectedStarts = {"t,t,", "A,Vaca en producción,10.00,", "B,,,"};
    std::istringstream lines(written);
    std::string line;
    for (const std::string& start : expectedStarts) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_TRUE(line.starts_with(start)) << line;
    }
    EXPECT_TRUE(line.ends_with(",\"Línea 3, columna Peso: «x» no es un número.\"")) << line;
}

// The herd window reads, calculates again and exports its rows through the same engine as
// vesk-calc: the limits table is the same, over more rows than one batch holds.
TEST(HerdPipeline, TheWindowsRowsCalculateAsTheCommandLines) {
    // Tipo cycles from 0 to 3 and the weight is x wherever i is 5 mod 11. This gives rows that
    // fail to read and rows whose state has no formulas.
    std::string table = "Nombre;Tipo;Peso;DIM;Consumo;Corral\n";
    for (int i = 0; i < 5000; ++i)
        table += std::to_string(i) + ";" + std::to_string(i % 4) + ";" +
                 (i % 11 == 5 ? "x" : std::to_string(300 + i % 400)) + ";" +
                 std::to_string(i % 60) + ";" + std::to_string(5 + i % 20) + ";7\n";
    // Both paths build the same output: NASEM column order, ';' separator and '.' decimals,
    // appending to the string passed in.
    const auto csv = [](std::string& text) {
        return THerdCsvOutput(HerdTitles(TVeskDairy()), HerdColumnOrder(hsNASEM), ';', '.',
                              [&text](const std::string& part) {
                                  text += part;
                                  return true;
                              });
    };
    std::string commandLine;
    std::size_t failed = 0;
    {
        std::istringstream in(table);
        THerdReader reader(in, "lote", '.');
        THerdRowReader rows(reader, '.', false);
        THerdCsvOutput output = csv(commandLine);
        const THerdRun run = RunHerd(rows, output, {false, hsNASEM});
        ASSERT_TRUE(run.Complete);
        failed = run.Failed;
    }
    std::istringstream in(table);
    THerdReader reader(in, "lote", '.');
    THerdRowReader rowReader(reader, '.', true);
    std::vector<THerdRow> rows = ReadHerdRows(rowReader);
    ASSERT_EQ(rows.size(), 5000u);
    std::string exported;
    THerdCsvOutput output = csv(exported);
    // Rows read first and written apart must fail as often and give the same bytes as the streamed
    // run.
    EXPECT_EQ(WriteHerdRows(rows, output).Failed, failed);
    EXPECT_GT(failed, 455u) << "the cells that fail to read, and the states without formulas";
    EXPECT_EQ(exported, commandLine);

    // Clearing every result and calculating again must reproduce the same text, so the results
    // come from the rows' inputs alone.
    for (THerdRow& row : rows)
        row.Results = THerdResults();
    CalculateHerdRows(rows);
    std::string again;
    THerdCsvOutput againOutput = csv(again);
    WriteHerdRows(rows, againOutput);
    EXPECT_EQ(again, commandLine);
}

} // namespace
