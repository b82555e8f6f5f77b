/*
 * Checks the polar built from repeated glider computations, one for each sampled position of the
 * lift slider. ComputePolar gathers the points, the failures with their reasons, and the indices
 * of the current, best-glide and minimum-sink points. The ExampleGlider fixture runs one
 * computation first, since that is what sets the slider's range from the airfoil. Some tests pass
 * their own run to make positions fail or to count them; others hold the text-free RunValuesOnly
 * to the values of the whole RunComputation. PolarCache must give the same polar as a fresh
 * computation while running fewer positions after a lift step.
 */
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

// GoogleTest builds a new fixture for each test, so a test may change inputs or wing without
// touching the next one.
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
        // results and values are dropped: what is kept of this run is what it writes into inputs,
        // among it the slider range 10 to 120, the 120 coming from the czMax of 1.2.
        calc::RunValues values;
        calc::RunComputation(wing, stab, inputs, results, values);
    }
};

TEST_F(ExampleGlider, EveryPointIsTheRunAtThatSliderPosition) {
    const PlainControls before = inputs;
    const calc::Polar polar = calc::ComputePolar(wing, stab, inputs);
    ASSERT_EQ(inputs.liftSlider.Min, 10);
    ASSERT_EQ(inputs.liftSlider.Max, 120);
    // Both ends count: 120 - 10 + 1 = 111.
    ASSERT_EQ(polar.points.size(), 111u);
    EXPECT_EQ(polar.skipped, 0);
    for (const PolarPoint& p : polar.points) {
        SCOPED_TRACE(p.position);
        // A new copy for each position, because a run writes into its controls and one position's
        // writes must not reach the next.
        PlainControls controls = before;
        controls.liftSlider.setPosition(p.position);
        calc::Results results;
        calc::RunValues values;
        calc::RunComputation(wing, stab, controls, results, values);
        EXPECT_EQ(p.cz, p.position / 100.0);
        // The factor 3.6 turns m/s into km/h. The comparisons are exact, so ComputePolar has to do
        // the same arithmetic in the same order; a formula merely rearranged there can differ in
        // the last bit.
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
    // current is an index into points, not a slider position; 70 is where the fixture's slider
    // stands.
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
    // The 23 failures share one message, and a message is kept once however often it comes back.
    EXPECT_EQ(polar.skipReasons, std::vector<std::string>{std::string(aero::msg::DivisionByZero)});
    for (const PolarPoint& p : polar.points) EXPECT_NE(p.position % 5, 0);
    EXPECT_FALSE(polar.current);  // 70 failed
}

TEST_F(ExampleGlider, WhenEveryRunFailsThereIsNoCurveAndOneReason) {
    // Changed after the fixture's run, so the slider keeps its range of 111 positions and each of
    // them fails on the mass.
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
    EXPECT_EQ(polar.reasonsIn(words::Language::French), polar.skipReasons);
    EXPECT_EQ(polar.reasonsIn(words::Language::English),
              std::vector<std::string>{"'x' is not a valid floating-point value"});
}

// Compares two polars field by field with exact equality. A failed ASSERT returns from this helper
// only, not from the calling test, which then goes on with its next case.
void expectSamePolar(const calc::Polar& polar, const calc::Polar& expected) {
    ASSERT_EQ(polar.points.size(), expected.points.size());
    for (std::size_t i = 0; i < polar.points.size(); ++i) {
        SCOPED_TRACE(expected.points[i].position);
        EXPECT_EQ(polar.points[i].position, expected.points[i].position);
        EXPECT_EQ(polar.points[i].cz, expected.points[i].cz);
        EXPECT_EQ(polar.points[i].speedKmh, expected.points[i].speedKmh);
        EXPECT_EQ(polar.points[i].sinkMs, expected.points[i].sinkMs);
        EXPECT_EQ(polar.points[i].glideRatio, expected.points[i].glideRatio);
        EXPECT_EQ(polar.points[i].dihedralDeg, expected.points[i].dihedralDeg);
    }
    EXPECT_EQ(polar.skipped, expected.skipped);
    EXPECT_EQ(polar.skipReasons, expected.skipReasons);
    // The reasons above are the French texts; comparing the English ones too shows an error that
    // lost what its translation needs. Equal sizes keep the loop within both vectors.
    ASSERT_EQ(polar.skipErrors.size(), expected.skipErrors.size());
    for (std::size_t i = 0; i < polar.skipErrors.size(); ++i)
        EXPECT_EQ(polar.skipErrors[i].text(words::Language::English),
                  expected.skipErrors[i].text(words::Language::English));
    EXPECT_EQ(polar.current, expected.current);
    EXPECT_EQ(polar.currentAdded, expected.currentAdded);
    EXPECT_EQ(polar.bestGlide, expected.bestGlide);
    EXPECT_EQ(polar.minSink, expected.minSink);
}

// The polar runs each position without texts and report. Whatever the inputs, that must give what
// the whole run gives: the same values, the same writes, the same failures with the same messages.
struct PolarCase {
    const char* name;
    // Edits a copy of the fixture's inputs, after the fixture's run: a row that changes the
    // airfoil starts with the slider range of the old one.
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

// Walks the four value groups with forEachValue, so a field it visits is compared without being
// named here.
void expectSameValues(const calc::RunValues& fast, const calc::RunValues& full) {
    const auto same = [](const auto& a, const auto& b) {
        std::vector<std::pair<std::string, double>> expected;
        forEachValue(b, [&](const char* name, double v) { expected.emplace_back(name, v); });
        std::size_t i = 0;
        forEachValue(a, [&](const char* name, double v) {
            SCOPED_TRACE(name);
            // This ASSERT leaves only the inner lambda, for the current value; it keeps
            // expected[i] within the vector.
            ASSERT_LT(i, expected.size());
            EXPECT_EQ(name, expected[i].first);
            // The index moves on here, once the name has been checked against the same entry. A
            // NaN on both sides would count as a difference, since NaN never equals itself.
            EXPECT_EQ(v, expected[i++].second);
        });
    };
    same(fast.geometry, full.geometry);
    same(fast.trim, full.trim);
    same(fast.secondTrim, full.secondTrim);
    same(fast.performance, full.performance);
}

TEST_F(ExampleGlider, APositionRunWithoutTextsGivesTheWholeRunsValues) {
    // Turns the outcome of a run into a text: the error's message, or an empty text on success.
    // Comparing two of these catches both a different message and a run that fails where the other
    // does not.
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
        // 10 is the slider's minimum, 70 its place after the fixture's run, and 300 lies beyond
        // the maximum of 120.
        for (const int position : {10, 70, 300}) {
            SCOPED_TRACE(std::string(c.name) + ", position " + std::to_string(position));
            PlainControls start = inputs;
            c.change(start);
            start.liftSlider.Position = position;
            // One copy per run, since what a run writes into its controls is compared; start keeps
            // what was there before.
            PlainControls full = start;
            PlainControls fast = start;
            calc::Results fullResults, fastResults;
            calc::RunValues fullValues, fastValues;
            // The language does not fix which attempt runs first. It doesn't matter: they share
            // only the tables, passed as const, and write to separate objects.
            EXPECT_EQ(attempt(calc::RunValuesOnly, fast, fastResults, fastValues),
                      attempt(calc::RunComputation, full, fullResults, fullValues));
            const auto resultsOf = [](const calc::Results& r) {
                std::vector<double> v;
                forEachValue(r, [&v](const char*, double x) { v.push_back(x); });
                return v;
            };
            // Reached after a failure as well, so the values a run stored before throwing have to
            // agree too.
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
        // The left side uses ComputePolar's default run, the right side the whole computation. The
        // slider still has the fixture's range in every row, as no recompute follows the change.
        expectSamePolar(calc::ComputePolar(wing, stab, controls),
                        calc::ComputePolar(wing, stab, controls, calc::RunComputation));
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
    // Past the most, the range is sampled evenly with both ends kept, and the slider's own
    // position is added if the sample lacks it. Sliders at 70 and 13 fall between samples, giving
    // one more; a slider at an end adds nothing.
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
        // 64 bits because the distance between two ints can exceed an int: from one end to the
        // other it is 4294967295.
        std::int64_t last = positions.front();
        for (std::size_t i = 1; i < positions.size(); ++i) {
            // True for an added position: the slider's own, not the last, in a row that expects
            // more than the most. Skipping it without moving last measures the gap between its two
            // spread neighbours; counted, it would cut that gap in two and upset the comparison.
            const bool own = positions[i] == c.slider.Position && i + 1 < positions.size() &&
                             c.count > static_cast<std::size_t>(calc::MaxPolarPositions);
            if (own) continue;
            gaps.push_back(std::int64_t{positions[i]} - last);
            last = positions[i];
        }
        // The one-position row has no gap, and the iterators of an empty vector can't be
        // dereferenced.
        if (!gaps.empty()) {
            const auto [low, high] = std::minmax_element(gaps.begin(), gaps.end());
            // A range that doesn't divide evenly needs two gap sizes. From 0 to MaxPolarPositions,
            // MaxPolarPositions - 1 gaps fill a distance of MaxPolarPositions, so one gap is 2 and
            // the rest are 1.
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
        // The maximum is 100 x czMax: 1e6 gives 100000000, and 21474836.47 gives 2147483647, the
        // largest 32-bit int.
        ASSERT_GE(inputs.liftSlider.Max, 100'000'000);
        int runs = 0;
        const calc::PolarRun counting = [&runs](const model::PanelTable& w, const model::PanelTable& s,
                                                calc::RunControls& c, calc::Results& r, calc::RunValues& v) {
            // Counted before the run, so a position that throws is counted as well.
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

// On a wide range the slider's own position is run besides the spread ones, and said so: without it
// the points are those of the spread alone, wherever the slider stands.
TEST_F(ExampleGlider, TheSlidersOwnPositionIsSaidWhenItWasAddedToTheSpread) {
    struct Case {
        const char* name;
        const char* czMax;
        bool toMin;  // the slider moved to its minimum, a spread position
        bool added;
    };
    const Case cases[] = {
        {"narrow range, every position run", "1.2", false, false},
        {"wide range, slider between two spread positions", "1e6", false, true},
        {"wide range, slider on a spread position", "1e6", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inputs.profile = {{"P", "-3", "-0.07", c.czMax}};
        calc::Results results;
        calc::RunValues values;
        calc::RunComputation(wing, stab, inputs, results, values);
        if (c.toMin) inputs.liftSlider.setPosition(inputs.liftSlider.Min);
        const calc::Polar polar = calc::ComputePolar(wing, stab, inputs);
        // With no skips the points stand for all the positions run; a missing one would spoil the
        // comparison of left below.
        ASSERT_EQ(polar.skipped, 0);
        ASSERT_TRUE(polar.current);
        EXPECT_EQ(polar.currentAdded, c.added);
        std::vector<int> left;
        for (std::size_t i = 0; i < polar.points.size(); ++i)
            if (!(polar.currentAdded && i == *polar.current)) left.push_back(polar.points[i].position);
        calc::ScrollBar onAnEnd = inputs.liftSlider;
        // The minimum belongs to the spread, so with the slider there PolarPositions adds nothing
        // and returns the spread alone. Working on a copy leaves inputs as it was.
        onAnEnd.setPosition(onAnEnd.Min);
        EXPECT_EQ(left, calc::PolarPositions(onAnEnd));
    }
    // A slider's own position whose run fails is no point at all.
    inputs.profile = {{"P", "-3", "-0.07", "1e6"}};
    calc::Results results;
    calc::RunValues values;
    calc::RunComputation(wing, stab, inputs, results, values);
    const int own = inputs.liftSlider.Position;
    const calc::PolarRun failingThere = [own](const model::PanelTable& w, const model::PanelTable& s,
                                              calc::RunControls& c, calc::Results& r, calc::RunValues& v) {
        if (c.liftSliderPosition() == own) throw aero::Error(aero::msg::DivisionByZero);
        calc::RunValuesOnly(w, s, c, r, v);
    };
    const calc::Polar polar = calc::ComputePolar(wing, stab, inputs, failingThere);
    EXPECT_EQ(polar.skipped, 1);
    EXPECT_FALSE(polar.current);
    EXPECT_FALSE(polar.currentAdded);
}

// The polar of a window that follows its recomputes: after each change and the recompute it makes,
// the same polar as one computed anew, and a lift-slider step runs only a slider's own position
// not yet run; any other change runs every position again.
TEST_F(ExampleGlider, APolarFollowingTheWindowRunsOnlyWhatAStepChanged) {
    // How many positions the cache should run for a step: the whole list, a single one, or none.
    enum Runs { All, One, None };
    struct Step {
        const char* name;
        std::function<void(PlainControls&, model::PanelTable&)> change;
        Runs runs;
    };
    const auto lift = [](int position) {
        return [position](PlainControls& c, model::PanelTable&) { c.liftSlider.setPosition(position); };
    };
    const auto nothing = [](PlainControls&, model::PanelTable&) {};
    // The steps build on one another: inputs, wing and the cache carry over. The lift steps 71,
    // 72, 71 cost one run each, because 71 is dropped once the polar at 72 has replaced it, while
    // -300 is in the spread and costs none. With the mass "x" the failures are remembered too, so
    // moving to 73 runs one position, not the whole list. The last step writes -0.0 over a zero:
    // == takes the two for equal, so a cache comparing with == would run nothing.
    const Step steps[] = {
        {"the first polar", nothing, All},
        {"the same inputs again", nothing, None},
        {"a lift step, every position run already", lift(69), None},
        {"a CG step", [](PlainControls& c, model::PanelTable&) { c.cgSlider.setPosition(11); }, All},
        {"the mass", [](PlainControls& c, model::PanelTable&) { c.mass = "1100"; }, All},
        {"another airfoil, a range of 10^8 positions",
         [](PlainControls& c, model::PanelTable&) {
             c.profile = {{"H", "-3", "-0.07", "1e6"}};
         },
         All},
        {"a lift step between spread positions", lift(71), One},
        {"and the next one", lift(72), One},
        {"back to the one before: only the last polar's positions are kept", lift(71), One},
        {"a lift step onto a spread position", lift(-300), None},
        {"the V angle of a cross tail: read all the same",
         [](PlainControls& c, model::PanelTable&) { c.vAngle = "100"; }, All},
        {"a mass that is no number: every run fails",
         [](PlainControls& c, model::PanelTable&) { c.mass = "x"; }, All},
        {"a lift step while every run fails", lift(73), One},
        {"the mass again", [](PlainControls& c, model::PanelTable&) { c.mass = "1000"; }, All},
        {"a zero in the wing made negative", [](PlainControls&, model::PanelTable& w) { w(3, 1) = -0.0; },
         All},
    };
    int runs = 0;
    calc::PolarCache cache([&runs](const model::PanelTable& w, const model::PanelTable& s,
                                   calc::RunControls& c, calc::Results& r, calc::RunValues& v) {
        ++runs;
        calc::RunValuesOnly(w, s, c, r, v);
    });
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(inputs, wing);
        // The window's recompute, which sets the lift slider's range from the airfoil.
        try {
            calc::Results results;
            calc::RunValues values;
            // Calls RunComputation directly, so it isn't counted. With the mass "x" it throws; the
            // empty catch lets the step go on to compare two polars made of failures.
            calc::RunComputation(wing, stab, inputs, results, values);
        } catch (const aero::Error&) {
        }
        // Reset just before the cache works, so the count is this step's alone; the comparison
        // polar below uses the default run and leaves it unchanged.
        runs = 0;
        const calc::Polar polar = cache.compute(wing, stab, inputs);
        expectSamePolar(polar, calc::ComputePolar(wing, stab, inputs));
        const int positions = static_cast<int>(calc::PolarPositions(inputs.liftSlider).size());
        EXPECT_EQ(runs, step.runs == All ? positions : step.runs == One ? 1 : 0);
    }
}

TEST(PolarMarks, BestGlideAndMinimumSink) {
    // Pairs are written glide first, but PolarPoint takes the sink before the glide; the zeros
    // fill the fields the marks should not depend on.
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
    // In "peak inside" the glide is highest at index 1 (14) and the sink lowest at index 2 (0.45),
    // so the two marks must be found separately. Equal points keep the first, which a search that
    // replaces its choice on a tie would break, and an empty list gives no index.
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
