#include "model/AminoAcidsNASEM.h"
#include "model/IntakeCurve.h"
#include "model/NASEMTable.h"
#include "model/RequirementsNASEM.h"
#include "model/UVesk.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

// The worked example animals of each state, with a typical offered intake.
TVeskDairy Animal(int tipo) {
    TVeskDairy model;
    model.Tipo = static_cast<uint8_t>(tipo);
    model.Consumo = 10;
    model.Peso = tipo == 2 ? 350 : 450;
    model.Leche = 10;
    model.Grasa = 3.5f;
    model.Proteina = 3.2f;
    model.DIM = 60;
    model.Temperatura = 20;
    model.Lactacion = 1;
    model.Freshenning = 10;
    model.ADG = 0.8f;
    model.GDP = 0.8f;
    model.CondicionCorporal = 3;
    model.PesoAdulto = 700;
    model.DiasGestacion = 200;
    model.GananciaReservas = 0.1f;
    model.FDNRacion = 30;
    model.AbsorcionCa = 0.4f;
    model.AbsorcionP = 0.72f;
    model.AbsorcionMg = 0.29f;
    model.AbsorcionK = 1;
    return model;
}

void BM_Calculate(benchmark::State& state) {
    TVeskDairy model = Animal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        model.Calculate();
        benchmark::DoNotOptimize(model);
    }
}

void BM_EstimateIntake(benchmark::State& state) {
    TVeskDairy model = Animal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        model.EstimateIntake();
        benchmark::DoNotOptimize(model.ConsumoEstimado);
    }
}

void BM_EstimateIntakeNASEM(benchmark::State& state) {
    TVeskDairy model = Animal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        model.EstimateIntakeNASEM();
        benchmark::DoNotOptimize(model.ConsumoNASEM);
    }
}

// Pregnant on day 200 (the dry cow on 270), so that every part of every requirement is computed.
void BM_EstimateRequirementsNASEM(benchmark::State& state) {
    const TVeskDairy model = Animal(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(EstimateRequirementsNASEM(model));
}

// The same requirements with the nine amino acids, from one calculation.
void BM_RequirementsWithAminoAcidsNASEM(benchmark::State& state) {
    const TVeskDairy model = Animal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::optional<TNASEMEstimate> estimate = EstimateNASEM(model);
        benchmark::DoNotOptimize(estimate);
        benchmark::DoNotOptimize(AminoAcidsOf(*estimate));
    }
}

// The table of the page "NASEM 2021": the requirements and Vesk's own calculation on a copy.
void BM_NASEMTable(benchmark::State& state) {
    const TVeskDairy model = Animal(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(NASEMTable(model));
}

// Both intakes at every point of the state's chart, as the chart page computes them.
void BM_IntakeCurve(benchmark::State& state) {
    const TVeskDairy model = Animal(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(IntakeCurve(model));
}

// Medians over repetitions, as the other programs on the machine make single runs noisy.
BENCHMARK(BM_Calculate)->ArgName("Tipo")->DenseRange(0, 2)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_EstimateIntake)
    ->ArgName("Tipo")
    ->DenseRange(0, 2)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_EstimateIntakeNASEM)
    ->ArgName("Tipo")
    ->DenseRange(0, 2)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_EstimateRequirementsNASEM)
    ->ArgName("Tipo")
    ->DenseRange(0, 2)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_RequirementsWithAminoAcidsNASEM)
    ->ArgName("Tipo")
    ->DenseRange(0, 2)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_NASEMTable)
    ->ArgName("Tipo")
    ->DenseRange(0, 2)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_IntakeCurve)
    ->ArgName("Tipo")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

} // namespace

BENCHMARK_MAIN();
