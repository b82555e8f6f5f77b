#include <benchmark/benchmark.h>

#include "calc/plain_controls.h"
#include "calc/polar.h"
#include "calc/run.h"
#include "model/format.h"
#include "model/numbers.h"

namespace {

// The two-panel example glider.
struct Example {
    model::PanelTable wing;
    model::PanelTable stab;
    calc::PlainControls controls;
    calc::Results results;
    calc::RunValues values;

    Example() {
        wing.v = {{{2, 0, 0, 0, 0}, {0, 600, 220, 200, 10}, {0, 400, 200, 140, 40}}};
        stab.v = {{{1, 0, 0, 0, 0}, {0, 300, 120, 90, 20}}};
        controls.distance = "900";
        controls.mass = "1000";
    }
};

// One whole computation run, texts and report included.
void BM_ComputationRun(benchmark::State& state) {
    Example e;
    for (auto _ : state) {
        calc::RunComputation(e.wing, e.stab, e.controls, e.results, e.values);
        benchmark::DoNotOptimize(e.controls.report.data());
    }
}
BENCHMARK(BM_ComputationRun);

// One position of the speed polar: the run without its texts and report.
void BM_PolarPositionRun(benchmark::State& state) {
    Example e;
    for (auto _ : state) {
        calc::RunValuesOnly(e.wing, e.stab, e.controls, e.results, e.values);
        benchmark::DoNotOptimize(e.values.performance.GlideRatio);
    }
}
BENCHMARK(BM_PolarPositionRun);

// The whole polar of an airfoil with a czmax of 5: 491 slider positions, of which 400 are run.
void BM_SpeedPolar(benchmark::State& state) {
    Example e;
    e.controls.profile = {{"P", "-3", "-0.07", "5"}};
    calc::RunComputation(e.wing, e.stab, e.controls, e.results, e.values);
    for (auto _ : state) benchmark::DoNotOptimize(calc::ComputePolar(e.wing, e.stab, e.controls).points.data());
}
BENCHMARK(BM_SpeedPolar)->Unit(benchmark::kMicrosecond);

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
