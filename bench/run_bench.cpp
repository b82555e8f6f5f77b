#include <benchmark/benchmark.h>

#include "calc/plain_controls.h"
#include "calc/run.h"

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

}  // namespace
