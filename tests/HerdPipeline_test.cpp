#include "exchange/herd/HerdCsvOutput.h"
#include "exchange/herd/HerdPipeline.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Keeps what the pipeline writes: each call's rows and text.
class TRecordingOutput : public THerdOutput {
public:
    void Format(const THerdAnimal& animal, std::string& text) const override {
        text += animal.Nombre + "\n";
    }
    bool Write(std::span<const THerdAnimal> animals, const std::string& text) override {
        for (const THerdAnimal& animal : animals)
            Names += animal.Nombre + "\n";
        Text += text;
        ++Writes;
        return Writes < RefuseAt;
    }
    std::string Names;
    std::string Text;
    int Writes = 0;
    int RefuseAt = 1 << 30;
};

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
    TRecordingOutput output;
    std::vector<std::uint64_t> positions;
    const THerdRun run = RunHerd(reader, output, false, '.', [&](std::uint64_t position, auto) {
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
    ASSERT_EQ(positions.size(), 3u) << "one call after each batch";
    EXPECT_LE(positions[0], positions[1]);
    EXPECT_EQ(positions[2], table.size());
}

// Rows of a megabyte each make batches of few rows, so that memory stays bounded.
TEST(HerdPipeline, WideRowsMakeSmallBatches) {
    std::istringstream in(Herd(40, ";" + std::string(1 << 20, 'a')));
    THerdReader reader(in, "lote", '.');
    TRecordingOutput output;
    int batches = 0;
    const THerdRun run = RunHerd(reader, output, true, '.', [&](auto, auto) {
        ++batches;
        return true;
    });
    EXPECT_EQ(run.Animals, 40u);
    EXPECT_EQ(run.Failed, 40u) << "each row has a cell too many";
    EXPECT_GE(batches, 3);
}

TEST(HerdPipeline, TheHookCancelsAndTheOutputStopsTheRun) {
    {
        std::istringstream in(Herd(10000));
        THerdReader reader(in, "lote", '.');
        TRecordingOutput output;
        const THerdRun run = RunHerd(reader, output, false, '.', [](auto, auto) { return false; });
        EXPECT_FALSE(run.Complete);
        EXPECT_EQ(run.Animals, 4096u);
        EXPECT_EQ(output.Writes, 2);
    }
    std::istringstream in(Herd(10000));
    THerdReader reader(in, "lote", '.');
    TRecordingOutput output;
    output.RefuseAt = 3;
    EXPECT_FALSE(RunHerd(reader, output, false, '.').Complete);
    EXPECT_EQ(output.Writes, 3);
}

// The CSV output writes the titles first, then the rows as AppendHerdCsvRow makes them.
TEST(HerdPipeline, CsvOutputWritesTitlesThenRows) {
    std::istringstream in("Nombre,Peso\nA,500\nB,x\n");
    THerdReader reader(in, "lote", '.');
    std::array<std::string, HerdColumns> titles;
    titles.fill("t");
    std::string written;
    THerdCsvOutput csv(titles, reader.Separator(), '.', [&](const std::string& text) {
        written += text;
        return true;
    });
    const THerdRun run = RunHerd(reader, csv, true, '.');
    EXPECT_TRUE(run.Complete);
    EXPECT_EQ(run.Failed, 1u);
    const std::vector<std::string> expectedStarts = {"t,t,", "A,Vaca en producción,10.00,", "B,,,"};
    std::istringstream lines(written);
    std::string line;
    for (const std::string& start : expectedStarts) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_TRUE(line.starts_with(start)) << line;
    }
    EXPECT_TRUE(line.ends_with(",\"Línea 3, columna Peso: «x» no es un número.\"")) << line;
}

} // namespace
