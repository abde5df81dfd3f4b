#include "exchange/herd/HerdPipeline.h"

#include "exchange/herd/HerdLimits.h"

#include <array>
#include <span>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t BatchSize = 4096;
// A batch ends early once its rows hold this many bytes, so that wide rows take no more memory.
constexpr std::size_t BatchBytes = std::size_t(16) << 20;

// Reads the rows [first, last) into animals, calculates them and has output format them into
// text; gives how many failed.
std::size_t CalculateRows(const THerdReader& reader, const THerdOutput& output,
                          const std::vector<TCsvRecord>& rows, std::vector<THerdAnimal>& animals,
                          std::size_t first, std::size_t last, bool raw, char decimalSeparator,
                          std::string& text) {
    std::size_t failed = 0;
    for (std::size_t i = first; i < last; ++i) {
        reader.ReadRow(rows[i], animals[i]);
        CalculateHerdAnimal(animals[i], raw, decimalSeparator);
        failed += !animals[i].Error.empty();
        output.Format(animals[i], text);
    }
    return failed;
}

// The bytes a row holds in memory.
std::size_t RowBytes(const TCsvRecord& row) {
    std::size_t bytes = sizeof(TCsvRecord);
    for (std::size_t i = 0; i < row.Count; ++i)
        bytes += sizeof(std::string) + row.Cells[i].size();
    return bytes;
}

} // namespace

THerdRun RunHerd(THerdReader& reader, THerdOutput& output, bool raw, char decimalSeparator,
                 const THerdProgress& progress) {
    std::array<std::vector<TCsvRecord>, 2> batches;
    std::vector<THerdAnimal> animals(BatchSize);
    // Once the table ended it is not read again: a terminal would wait for more.
    bool ended = false;
    const auto read = [&](std::vector<TCsvRecord>& rows) {
        rows.resize(BatchSize);
        std::size_t count = 0;
        for (std::size_t bytes = 0; !ended && count < BatchSize && bytes < BatchBytes;) {
            if (reader.NextRow(rows[count]))
                bytes += RowBytes(rows[count++]);
            else
                ended = true;
        }
        return count;
    };
    THerdRun run;
    if (!output.Begin())
        return run;
    std::string start;
    std::string end;
    for (std::size_t batch = 0, count = read(batches[0]); count > 0; ++batch) {
        const std::vector<TCsvRecord>& rows = batches[batch % 2];
        // Less than half for this thread, which reads the next batch as well.
        const std::size_t split = count * 9 / 20;
        std::size_t endFailed = 0;
        std::size_t next = 0;
        {
            const std::jthread helper([&] {
                endFailed = CalculateRows(reader, output, rows, animals, split, count, raw,
                                          decimalSeparator, end);
            });
            run.Failed += CalculateRows(reader, output, rows, animals, 0, split, raw,
                                        decimalSeparator, start);
            next = read(batches[(batch + 1) % 2]);
        }
        run.Failed += endFailed;
        run.Animals += count;
        const std::span<const THerdAnimal> done(animals.data(), count);
        if (!output.Write(done.first(split), start) || !output.Write(done.subspan(split), end))
            return run;
        start.clear();
        end.clear();
        if (progress && !progress(reader.Position(), reader.Size()))
            return run;
        count = next;
    }
    run.Complete = true;
    return run;
}
