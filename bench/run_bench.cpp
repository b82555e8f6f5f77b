#include <benchmark/benchmark.h>

#include "calc/plain_controls.h"
#include "calc/run.h"
#include "model/format.h"
#include "model/numbers.h"

namespace {

// One whole computation run, texts and report included, on the two-panel example glider.
void BM_ComputationRun(benchmark::State& state) {
    model::PanelTable wing;
    wing.v = {{{2, 0, 0, 0, 0}, {0, 600, 220, 200, 10}, {0, 400, 200, 140, 40}}};
    model::PanelTable stab;
    stab.v = {{{1, 0, 0, 0, 0}, {0, 300, 120, 90, 20}}};
    calc::PlainControls controls;
    controls.distance = "900";
    controls.mass = "1000";
    calc::Results results;
    calc::RunValues values;
    for (auto _ : state) {
        calc::RunComputation(wing, stab, controls, results, values);
        benchmark::DoNotOptimize(controls.report.data());
    }
}
BENCHMARK(BM_ComputationRun);

// The two conversions a run makes most often.
void BM_TextToReal(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(model::TextToReal("1000"));
}
BENCHMARK(BM_TextToReal);

void BM_FormatGeneral(benchmark::State& state) {
    double value = 91.416596514;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::FormatGeneral(value, 3));
        value += 1e-9;
    }
}
BENCHMARK(BM_FormatGeneral);

}  // namespace
