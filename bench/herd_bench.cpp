#include "bench_support.h"
#include "platform/program_file.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int RowCount = 1000000;

// One vesk-calc process over the whole herd, its limits table to /dev/null: a table of the
// thirteen inputs of Vesk's own estimate and of the NASEM intake, and one of all of them.
void BM_VeskCalcHerd(benchmark::State& state) {
    const auto inputs = static_cast<std::size_t>(state.range(0));
    static const TVariedHerdFile narrow("herd", RowCount, ',', '.', 13);
    static const TVariedHerdFile wide("herd", RowCount, ',', '.');
    const TVariedHerdFile& herd = inputs == 13 ? narrow : wide;
    const std::vector<std::string> arguments = {ProgramDir() + "vesk-calc", "--herd", herd.Path()};
    long peak = 0;
    if (herd.Path().empty() || RunQuiet(arguments) != 0) {
        state.SkipWithError("vesk-calc failed on the herd");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunQuiet(arguments, &peak));
    }
    state.counters["rows"] =
        benchmark::Counter(RowCount, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = double(peak) / 1024;
}
BENCHMARK(BM_VeskCalcHerd)
    ->ArgName("inputs")
    ->Arg(13)
    ->Arg(AnimalInputCount)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
