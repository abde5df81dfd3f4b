#include "bench_support.h"
#include "platform/program_file.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int RowCount = 1000000;

// One vesk-calc process over the whole herd, its limits table to /dev/null.
void BM_VeskCalcHerd(benchmark::State& state) {
    static const TVariedHerdFile herd("herd", RowCount, ',', '.');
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
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
