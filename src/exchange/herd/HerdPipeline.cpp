#include "exchange/herd/HerdPipeline.h"

#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdRowReader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <thread>

namespace {

// A batch ends early once its records hold this many bytes, so that wide rows take no more
// memory.
constexpr std::size_t BatchBytes = std::size_t(16) << 20;

// One batch: the rows as taken, with their records where a table gives them.
struct TBatch {
    std::vector<THerdRow> Rows;
    std::vector<TCsvRecord> Records;
    std::size_t Count = 0;
};

// The bytes a record holds in memory.
std::size_t RecordBytes(const TCsvRecord& record) {
    std::size_t bytes = sizeof(TCsvRecord);
    for (std::size_t i = 0; i < record.Count; ++i)
        bytes += sizeof(std::string) + record.Cells[i].size();
    return bytes;
}

// What one thread works with.
struct TWorker {
    const THerdRowSource& Source;
    const THerdOutput& Output;
    const THerdOptions& Options;
    TVeskDairy Scratch;
    std::string Text;

    // Reads, calculates and formats the rows [first, last) of batch; gives how many failed.
    std::size_t Work(TBatch& batch, std::size_t first, std::size_t last) {
        std::size_t failed = 0;
        for (std::size_t i = first; i < last; ++i) {
            THerdRow& row = batch.Rows[i];
            Source.Read(batch.Records[i], row, Scratch);
            CalculateHerdAnimal(row, Scratch, Options);
            failed += !RowError(row).empty();
            Output.Format(row, Text);
        }
        return failed;
    }
};

// The herd window calculates through its inputs, with every set of columns, which it shows when
// asked.
constexpr THerdOptions WindowOptions{false, HerdEverySet};

// Rows in memory, each moved out to be calculated and given back to the same place.
class TRowsInPlace : public THerdRowSource, public THerdOutput {
public:
    explicit TRowsInPlace(std::span<THerdRow> rows) : FRows(rows) {}

    bool Take(THerdRow& row, TCsvRecord&) override {
        if (FTaken == FRows.size())
            return false;
        row = std::move(FRows[FTaken++]);
        return true;
    }
    void Read(const TCsvRecord&, THerdRow&, TVeskDairy&) const override {}
    std::uint64_t Position() const override { return FTaken; }
    std::uint64_t Size() const override { return FRows.size(); }

    bool Write(std::span<THerdRow> rows, const std::string&) override {
        for (THerdRow& row : rows)
            FRows[FGiven++] = std::move(row);
        return true;
    }

private:
    std::span<THerdRow> FRows;
    std::size_t FTaken = 0;
    std::size_t FGiven = 0;
};

// Keeps every calculated row, a batch at a time, until they go into one vector of their number.
class TRowCollector : public THerdOutput {
public:
    bool Write(std::span<THerdRow> rows, const std::string&) override {
        std::vector<THerdRow>& part = FParts.emplace_back();
        part.reserve(rows.size());
        std::move(rows.begin(), rows.end(), std::back_inserter(part));
        FCount += rows.size();
        return true;
    }

    std::vector<THerdRow> Rows() {
        std::vector<THerdRow> rows;
        rows.reserve(FCount);
        for (std::vector<THerdRow>& part : FParts) {
            std::move(part.begin(), part.end(), std::back_inserter(rows));
            std::vector<THerdRow>().swap(part);
        }
        return rows;
    }

private:
    std::vector<std::vector<THerdRow>> FParts;
    std::size_t FCount = 0;
};

} // namespace

THerdRun RunHerd(THerdRowSource& source, THerdOutput& output, const THerdOptions& options,
                 const THerdProgress& progress) {
    std::array<TBatch, 2> batches;
    // Once the source ended it is not asked again: a terminal would wait for more.
    bool ended = false;
    // A batch grows to the rows it takes, so that a run of a few rows stays small.
    const auto take = [&](TBatch& batch) {
        batch.Count = 0;
        for (std::size_t bytes = 0; !ended && batch.Count < HerdBatchRows && bytes < BatchBytes;) {
            if (batch.Count == batch.Rows.size()) {
                batch.Rows.emplace_back();
                batch.Records.emplace_back();
            }
            if (source.Take(batch.Rows[batch.Count], batch.Records[batch.Count]))
                bytes += RecordBytes(batch.Records[batch.Count++]);
            else
                ended = true;
        }
        return batch.Count;
    };
    THerdRun run;
    if (!output.Begin())
        return run;
    TWorker start{source, output, options, {}, {}};
    TWorker end{source, output, options, {}, {}};
    for (std::size_t index = 0, count = take(batches[0]); count > 0; ++index) {
        TBatch& batch = batches[index % 2];
        // Less than half for this thread, which takes the next batch as well; a lone row is
        // calculated here.
        const std::size_t split = count == 1 ? 1 : count * 9 / 20;
        std::size_t endFailed = 0;
        std::size_t next = 0;
        if (split == count) {
            run.Failed += start.Work(batch, 0, count);
            next = take(batches[(index + 1) % 2]);
        } else {
            const std::jthread helper([&] { endFailed = end.Work(batch, split, count); });
            run.Failed += start.Work(batch, 0, split);
            next = take(batches[(index + 1) % 2]);
        }
        run.Failed += endFailed;
        run.Animals += count;
        const std::span<THerdRow> done(batch.Rows.data(), count);
        if (!output.Write(done.first(split), start.Text) ||
            !output.Write(done.subspan(split), end.Text))
            return run;
        start.Text.clear();
        end.Text.clear();
        if (progress && !progress(source.Position(), source.Size()))
            return run;
        count = next;
    }
    run.Complete = true;
    return run;
}

std::vector<THerdRow> ReadHerdRows(THerdRowReader& rows) {
    TRowCollector collector;
    RunHerd(rows, collector, WindowOptions);
    return collector.Rows();
}

void CalculateHerdRows(std::span<THerdRow> rows) {
    TRowsInPlace inPlace(rows);
    RunHerd(inPlace, inPlace, WindowOptions);
}

// The output may move from the rows it is given, so it is given copies of a batch.
THerdRun WriteHerdRows(std::span<const THerdRow> rows, THerdOutput& output) {
    THerdRun run;
    if (!output.Begin())
        return run;
    std::vector<THerdRow> batch;
    std::string text;
    for (std::size_t first = 0; first < rows.size(); first += batch.size()) {
        const std::span<const THerdRow> part =
            rows.subspan(first, std::min(HerdBatchRows, rows.size() - first));
        batch.assign(part.begin(), part.end());
        text.clear();
        for (const THerdRow& row : batch) {
            run.Failed += !RowError(row).empty();
            output.Format(row, text);
        }
        if (!output.Write(batch, text))
            return run;
        run.Animals += batch.size();
    }
    run.Complete = true;
    return run;
}
