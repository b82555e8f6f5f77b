#include "calc/polar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "../support/panel_tables.h"
#include "aero/error.h"

namespace {

using calc::PlainControls;
using calc::PolarPoint;

using testing_support::tableOf;

struct ExampleGlider : testing::Test {
    model::PanelTable wing = tableOf({{600, 220, 200, 10}, {400, 200, 140, 40}});
    model::PanelTable stab = tableOf({{300, 120, 90, 20}});
    PlainControls inputs;

    ExampleGlider() {
        inputs.distance = "900";
        inputs.mass = "1000";
        inputs.profile = {{"Clark Y", "-3.5", "-0.08", "1.2"}};
        // As the window stands after a computation: the slider's range set from the airfoil.
        calc::Results results;
        calc::RunValues values;
        calc::RunComputation(wing, stab, inputs, results, values);
    }
};

TEST_F(ExampleGlider, EveryPointIsTheRunAtThatSliderPosition) {
    const PlainControls before = inputs;
    const calc::Polar polar = calc::ComputePolar(wing, stab, inputs);
    ASSERT_EQ(inputs.liftSlider.Min, 10);
    ASSERT_EQ(inputs.liftSlider.Max, 120);
    ASSERT_EQ(polar.points.size(), 111u);
    EXPECT_EQ(polar.skipped, 0);
    for (const PolarPoint& p : polar.points) {
        SCOPED_TRACE(p.position);
        PlainControls controls = before;
        controls.liftSlider.setPosition(p.position);
        calc::Results results;
        calc::RunValues values;
        calc::RunComputation(wing, stab, controls, results, values);
        EXPECT_EQ(p.cz, p.position / 100.0);
        EXPECT_EQ(p.speedKmh, values.trim.TrueAirSpeed * 3.6);
        EXPECT_EQ(p.glideRatio, values.performance.GlideRatio);
        EXPECT_EQ(p.sinkMs, values.trim.TrueAirSpeed / values.performance.GlideRatio);
        EXPECT_EQ(p.dihedralDeg, values.trim.LongitudinalDihedral);
    }
    // Slower as the lift coefficient grows.
    EXPECT_GT(polar.points.front().speedKmh, polar.points.back().speedKmh);
    // The window's inputs are untouched, the slider's position included.
    EXPECT_EQ(inputs.liftSlider, before.liftSlider);
    EXPECT_EQ(inputs.report, before.report);
    EXPECT_EQ(inputs.texts, before.texts);
    ASSERT_TRUE(polar.current);
    EXPECT_EQ(polar.points[*polar.current].position, 70);
    ASSERT_TRUE(polar.bestGlide && polar.minSink);
    for (const PolarPoint& p : polar.points) {
        EXPECT_LE(p.glideRatio, polar.points[*polar.bestGlide].glideRatio);
        EXPECT_GE(p.sinkMs, polar.points[*polar.minSink].sinkMs);
    }
}

TEST_F(ExampleGlider, AFailingPositionIsSkippedAndCounted) {
    // Every fifth position fails as a run can: with the program's own message.
    const calc::PolarRun failingRun = [](const model::PanelTable& w, const model::PanelTable& s,
                                         calc::RunControls& c, calc::Results& r, calc::RunValues& v) {
        if (c.liftSliderPosition() % 5 == 0) throw aero::Error(aero::msg::DivisionByZero);
        calc::RunComputation(w, s, c, r, v);
    };
    const calc::Polar polar = calc::ComputePolar(wing, stab, inputs, failingRun);
    EXPECT_EQ(polar.skipped, 23);  // 10, 15, ..., 120
    EXPECT_EQ(polar.points.size(), 111u - 23u);
    EXPECT_EQ(polar.skipReasons, std::vector<std::string>{std::string(aero::msg::DivisionByZero)});
    for (const PolarPoint& p : polar.points) EXPECT_NE(p.position % 5, 0);
    EXPECT_FALSE(polar.current);  // 70 failed
}

TEST_F(ExampleGlider, WhenEveryRunFailsThereIsNoCurveAndOneReason) {
    inputs.mass = "x";
    const calc::Polar polar = calc::ComputePolar(wing, stab, inputs);
    EXPECT_TRUE(polar.points.empty());
    EXPECT_EQ(polar.skipped, 111);
    EXPECT_EQ(polar.skipReasons,
              std::vector<std::string>{"'x' n'est pas une valeur en virgule flottante correcte"});
    EXPECT_FALSE(polar.bestGlide || polar.minSink || polar.current);
}

// The reasons can be shown in any language: the errors come with them.
TEST_F(ExampleGlider, ReasonsInEveryLanguage) {
    inputs.mass = "x";
    const calc::Polar polar = calc::ComputePolar(wing, stab, inputs);
    ASSERT_EQ(polar.skipErrors.size(), 1u);
    EXPECT_EQ(polar.skipErrors[0].text(words::Language::English), "'x' is not a valid floating-point value");
    EXPECT_EQ(polar.skipErrors[0].text(words::Language::French), polar.skipReasons[0]);
}

// The polar runs each position without texts and report. Whatever the inputs, that must give what
// the whole run gives: the same values, the same writes, the same failures with the same messages.
struct PolarCase {
    const char* name;
    std::function<void(PlainControls&)> change;
};

std::vector<PolarCase> polarCases() {
    return {
        {"the example", [](PlainControls&) {}},
        {"T tail", [](PlainControls& c) { c.tail = calc::TailType::T; }},
        {"V tail", [](PlainControls& c) { c.tail = calc::TailType::V; }},
        {"V tail without an angle", [](PlainControls& c) { c.tail = calc::TailType::V, c.vAngle = "?"; }},
        {"empty mass, filled with 1", [](PlainControls& c) { c.mass = ""; }},
        {"mass 0: every balance fails", [](PlainControls& c) { c.mass = "0"; }},
        {"mass not a number", [](PlainControls& c) { c.mass = "x"; }},
        {"distance not a number", [](PlainControls& c) { c.distance = "9OO"; }},
        {"CG far back", [](PlainControls& c) { c.cgSlider.Position = 0; }},
        // The pressure centre overflows below a cz of about 1.1: the first part of the range fails.
        {"huge cm0", [](PlainControls& c) { c.profile = {{"M", "-3", "-1e306", "3"}}; }},
        {"czmax 1e6", [](PlainControls& c) { c.profile = {{"H", "-3", "-0.07", "1e6"}}; }},
        {"czmax below the slider's minimum", [](PlainControls& c) { c.profile = {{"L", "-3", "-0.07", "0.05"}}; }},
    };
}

void expectSameValues(const calc::RunValues& fast, const calc::RunValues& full) {
    const auto same = [](const auto& a, const auto& b) {
        std::vector<std::pair<std::string, double>> expected;
        forEachValue(b, [&](const char* name, double v) { expected.emplace_back(name, v); });
        std::size_t i = 0;
        forEachValue(a, [&](const char* name, double v) {
            SCOPED_TRACE(name);
            ASSERT_LT(i, expected.size());
            EXPECT_EQ(name, expected[i].first);
            EXPECT_EQ(v, expected[i++].second);
        });
    };
    same(fast.geometry, full.geometry);
    same(fast.trim, full.trim);
    same(fast.secondTrim, full.secondTrim);
    same(fast.performance, full.performance);
}

TEST_F(ExampleGlider, APositionRunWithoutTextsGivesTheWholeRunsValues) {
    const auto attempt = [this](const calc::PolarRun& run, PlainControls& controls, calc::Results& results,
                                calc::RunValues& values) -> std::string {
        try {
            run(wing, stab, controls, results, values);
        } catch (const aero::Error& e) {
            return e.what();
        }
        return "";
    };
    for (const PolarCase& c : polarCases()) {
        for (const int position : {10, 70, 300}) {
            SCOPED_TRACE(std::string(c.name) + ", position " + std::to_string(position));
            PlainControls start = inputs;
            c.change(start);
            start.liftSlider.Position = position;
            PlainControls full = start;
            PlainControls fast = start;
            calc::Results fullResults, fastResults;
            calc::RunValues fullValues, fastValues;
            EXPECT_EQ(attempt(calc::RunValuesOnly, fast, fastResults, fastValues),
                      attempt(calc::RunComputation, full, fullResults, fullValues));
            const auto resultsOf = [](const calc::Results& r) {
                std::vector<double> v;
                forEachValue(r, [&v](const char*, double x) { v.push_back(x); });
                return v;
            };
            EXPECT_EQ(resultsOf(fastResults), resultsOf(fullResults));
            expectSameValues(fastValues, fullValues);
            EXPECT_EQ(fast.liftSlider, full.liftSlider);
            EXPECT_EQ(fast.mass, full.mass);
            EXPECT_EQ(fast.gauge, full.gauge);
            EXPECT_EQ(fast.runControlsEnabled, full.runControlsEnabled);
            // Only the texts and the report are left as they were.
            EXPECT_EQ(fast.texts, start.texts);
            EXPECT_TRUE(fast.report.empty());
        }
    }
}

TEST_F(ExampleGlider, APolarWithoutTextsIsTheWholeRunsPolar) {
    for (const PolarCase& c : polarCases()) {
        SCOPED_TRACE(c.name);
        PlainControls controls = inputs;
        c.change(controls);
        const calc::Polar fast = calc::ComputePolar(wing, stab, controls);
        const calc::Polar full = calc::ComputePolar(wing, stab, controls, calc::RunComputation);
        ASSERT_EQ(fast.points.size(), full.points.size());
        for (std::size_t i = 0; i < fast.points.size(); ++i) {
            SCOPED_TRACE(full.points[i].position);
            EXPECT_EQ(fast.points[i].position, full.points[i].position);
            EXPECT_EQ(fast.points[i].cz, full.points[i].cz);
            EXPECT_EQ(fast.points[i].speedKmh, full.points[i].speedKmh);
            EXPECT_EQ(fast.points[i].sinkMs, full.points[i].sinkMs);
            EXPECT_EQ(fast.points[i].glideRatio, full.points[i].glideRatio);
            EXPECT_EQ(fast.points[i].dihedralDeg, full.points[i].dihedralDeg);
        }
        EXPECT_EQ(fast.skipped, full.skipped);
        EXPECT_EQ(fast.skipReasons, full.skipReasons);
        EXPECT_EQ(fast.current, full.current);
        EXPECT_EQ(fast.bestGlide, full.bestGlide);
        EXPECT_EQ(fast.minSink, full.minSink);
    }
}

TEST(PolarPositions, AFewHundredEvenlySpreadWhateverTheRange) {
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    struct Case {
        const char* name;
        calc::ScrollBar slider;
        std::size_t count;  // positions expected
    };
    const Case cases[] = {
        {"narrow: every position", {10, 120, 70}, 111},
        {"one position", {5, 5, 5}, 1},
        {"exactly the most", {0, calc::MaxPolarPositions - 1, 0}, calc::MaxPolarPositions},
        {"one past the most, slider on a sampled end",
         {0, calc::MaxPolarPositions, 0},
         calc::MaxPolarPositions},
        {"czmax 1e6", {-300, 100'000'000, 70}, calc::MaxPolarPositions + 1},
        {"up to an int's end", {-300, intMax, 13}, calc::MaxPolarPositions + 1},
        {"the whole of an int", {intMin, intMax, intMax}, calc::MaxPolarPositions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> positions = calc::PolarPositions(c.slider);
        ASSERT_EQ(positions.size(), c.count);
        EXPECT_EQ(positions.front(), c.slider.Min);
        EXPECT_EQ(positions.back(), c.slider.Max);
        EXPECT_NE(std::find(positions.begin(), positions.end(), c.slider.Position), positions.end());
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
        EXPECT_EQ(std::adjacent_find(positions.begin(), positions.end()), positions.end());
        // Evenly spread: leaving the slider's own position aside, the gaps differ by one at most.
        std::vector<std::int64_t> gaps;
        std::int64_t last = positions.front();
        for (std::size_t i = 1; i < positions.size(); ++i) {
            const bool own = positions[i] == c.slider.Position && i + 1 < positions.size() &&
                             c.count > static_cast<std::size_t>(calc::MaxPolarPositions);
            if (own) continue;
            gaps.push_back(std::int64_t{positions[i]} - last);
            last = positions[i];
        }
        if (!gaps.empty()) {
            const auto [low, high] = std::minmax_element(gaps.begin(), gaps.end());
            EXPECT_LE(*high - *low, 1);
        }
    }
}

TEST_F(ExampleGlider, AHugeLiftRangeRunsAFewHundredPositions) {
    // A catalogue line "H;-3;-0.07;1e6;": a slider maximum of 100 million, then an int's end.
    for (const char* czMax : {"1e6", "21474836.47"}) {
        SCOPED_TRACE(czMax);
        inputs.profile = {{"H", "-3", "-0.07", czMax}};
        calc::Results results;
        calc::RunValues values;
        calc::RunComputation(wing, stab, inputs, results, values);
        ASSERT_GE(inputs.liftSlider.Max, 100'000'000);
        int runs = 0;
        const calc::PolarRun counting = [&runs](const model::PanelTable& w, const model::PanelTable& s,
                                                calc::RunControls& c, calc::Results& r, calc::RunValues& v) {
            ++runs;
            calc::RunComputation(w, s, c, r, v);
        };
        const calc::Polar polar = calc::ComputePolar(wing, stab, inputs, counting);
        EXPECT_LE(runs, calc::MaxPolarPositions + 1);
        EXPECT_EQ(static_cast<std::size_t>(runs), polar.points.size() + polar.skipped);
        ASSERT_TRUE(polar.current);
        EXPECT_EQ(polar.points[*polar.current].position, inputs.liftSlider.Position);
    }
}

TEST(PolarMarks, BestGlideAndMinimumSink) {
    auto points = [](std::initializer_list<std::pair<double, double>> glideAndSink) {
        std::vector<PolarPoint> out;
        for (auto [glide, sink] : glideAndSink) out.push_back({0, 0, 0, sink, glide, 0});
        return out;
    };
    struct Case {
        const char* name;
        std::vector<PolarPoint> points;
        std::optional<std::size_t> bestGlide;
        std::optional<std::size_t> minSink;
    };
    const Case cases[] = {
        {"none", {}, std::nullopt, std::nullopt},
        {"one", points({{10, 0.5}}), 0, 0},
        {"peak inside", points({{10, 0.6}, {14, 0.5}, {12, 0.45}, {9, 0.5}}), 1, 2},
        {"rising to the end", points({{8, 0.9}, {9, 0.8}, {11, 0.7}}), 2, 2},
        {"equals: the first", points({{12, 0.5}, {12, 0.5}}), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(calc::BestGlideIndex(c.points), c.bestGlide);
        EXPECT_EQ(calc::MinSinkIndex(c.points), c.minSink);
    }
}

}  // namespace
