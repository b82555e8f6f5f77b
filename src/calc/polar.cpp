/*
 * Turns the lift slider's range into a list of positions, runs the computation on a private copy
 * of the inputs at each one, and gathers the outcomes into a polar. An outcome is either a point
 * or the aero::Error that stopped the run, so one failing position does not end the sweep.
 * ComputePolar runs every position; PolarCache::compute keeps the outcomes between calls and runs
 * just the positions it lacks. Both share the same helpers and hand gather the outcomes in
 * ascending slider order.
 */
#include "calc/polar.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "aero/error.h"
#include "aero/real.h"

namespace calc {

// The strict comparison keeps the first of equals: ratios 10, 12, 12 give index 1. No points give
// no index.
std::optional<std::size_t> BestGlideIndex(const std::vector<PolarPoint>& points) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!best || points[i].glideRatio > points[*best].glideRatio) best = i;
    return best;
}

std::optional<std::size_t> MinSinkIndex(const std::vector<PolarPoint>& points) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!best || points[i].sinkMs < points[*best].sinkMs) best = i;
    return best;
}

std::vector<int> PolarPositions(const ScrollBar& slider) {
    std::vector<int> positions;
    // An inverted range gives no positions, hence a polar without points.
    if (slider.Max < slider.Min) return positions;
    // In 64 bits: Max - Min overflows an int over the whole range.
    const std::int64_t min = slider.Min;
    const std::int64_t span = std::int64_t{slider.Max} - min;
    // A span counts one less than its positions: 0 to 399 has span 399 and is run in full, 0 to
    // 400 is spread.
    if (span < MaxPolarPositions) {
        for (std::int64_t p = min; p <= slider.Max; ++p) positions.push_back(static_cast<int>(p));
        return positions;
    }
    const std::int64_t steps = MaxPolarPositions - 1;
    positions.reserve(MaxPolarPositions + 1);
    // Adding steps / 2 rounds to the nearest position: over 0 to 1000, i = 1 gives (1000 + 199) /
    // 399 = 3 and i = 399 gives exactly 1000. The span is at least 400 here, more than the 399
    // steps, so no position comes twice.
    for (std::int64_t i = 0; i <= steps; ++i)
        positions.push_back(static_cast<int>(min + (span * i + steps / 2) / steps));
    // The last position is Max, so once the range tests below have passed, `at` points to an
    // element. Inserting there keeps the ascending order that PolarCache::compute walks by.
    const auto at = std::lower_bound(positions.begin(), positions.end(), slider.Position);
    if (slider.Position >= slider.Min && slider.Position <= slider.Max && *at != slider.Position)
        positions.insert(at, slider.Position);
    return positions;
}

namespace {

using Outcome = std::variant<PolarPoint, aero::Error>;

// Each position starts from the inputs; their report is not needed, and copying its nineteen lines
// at every position would cost more than the run.
PlainControls startOf(const PlainControls& inputs) {
    PlainControls start = inputs;
    start.report.clear();
    return start;
}

Outcome runAt(const model::PanelTable& wing, const model::PanelTable& stab, const PlainControls& start,
              int position, const PolarRun& run) {
    // A fresh copy for each position, because the run writes to its controls: mass, slider range
    // and gauge would otherwise carry over to the next position.
    PlainControls controls = start;
    controls.liftSlider.Position = position;
    Results results;
    RunValues values;
    try {
        run(wing, stab, controls, results, values);
        const aero::Real speed = values.trim.TrueAirSpeed;
        PolarPoint point;
        // Read back after the run, whose range updates can move the slider.
        point.position = controls.liftSlider.Position;
        point.cz = values.performance.ProfileCz;
        point.speedKmh = (speed * 3.6).value();
        point.sinkMs = (speed / values.performance.GlideRatio).value();
        point.glideRatio = values.performance.GlideRatio;
        point.dihedralDeg = values.trim.LongitudinalDihedral;
        return point;
    } catch (const aero::Error& error) {
        // Only aero::Error becomes a skipped position; another exception leaves the sweep.
        return error;
    }
}

// The polar of the positions' outcomes, one for each position, in the same order.
Polar gather(const std::vector<int>& positions, const std::vector<const Outcome*>& outcomes,
             int ownPosition) {
    Polar polar;
    for (const Outcome* each : outcomes) {
        const Outcome& outcome = *each;
        if (const auto* point = std::get_if<PolarPoint>(&outcome)) {
            polar.points.push_back(*point);
            continue;
        }
        const aero::Error& error = std::get<aero::Error>(outcome);
        ++polar.skipped;
        // Three failures with one message count as three skipped but leave one reason. Both lists
        // grow together, so an index means the same failure in each.
        if (std::find(polar.skipReasons.begin(), polar.skipReasons.end(), error.what()) ==
            polar.skipReasons.end()) {
            polar.skipReasons.emplace_back(error.what());
            polar.skipErrors.push_back(error);
        }
    }
    // `current` stays empty when the slider's own position failed or lies outside the range.
    for (std::size_t i = 0; i < polar.points.size(); ++i)
        if (polar.points[i].position == ownPosition) polar.current = i;
    // Spread positions are never more than MaxPolarPositions: one more is the slider's own.
    polar.currentAdded = polar.current && positions.size() > static_cast<std::size_t>(MaxPolarPositions);
    polar.bestGlide = BestGlideIndex(polar.points);
    polar.minSink = MinSinkIndex(polar.points);
    return polar;
}

bool sameBits(const model::PanelTable& a, const model::PanelTable& b) {
    // Comparing bytes also lets a NaN match itself. It relies on `v` holding its elements in
    // place, since sizeof does not follow a pointer.
    return std::memcmp(a.v.data(), b.v.data(), sizeof a.v) == 0;
}

}  // namespace

std::vector<std::string> Polar::reasonsIn(words::Language language) const {
    std::vector<std::string> reasons;
    reasons.reserve(skipErrors.size());
    for (const aero::Error& error : skipErrors) reasons.push_back(error.text(language));
    return reasons;
}

Polar ComputePolar(const model::PanelTable& wing, const model::PanelTable& stab, const PlainControls& inputs,
                   const PolarRun& run) {
    const PlainControls start = startOf(inputs);
    const std::vector<int> positions = PolarPositions(inputs.liftSlider);
    std::vector<Outcome> outcomes;
    outcomes.reserve(positions.size());
    for (const int position : positions) outcomes.push_back(runAt(wing, stab, start, position, run));
    std::vector<const Outcome*> inOrder;
    inOrder.reserve(outcomes.size());
    // Pointers are taken once `outcomes` is full, as growth could move its elements.
    for (const Outcome& outcome : outcomes) inOrder.push_back(&outcome);
    return gather(positions, inOrder, inputs.liftSlider.Position);
}

// Bit for bit: a -0 in a table is not taken for a 0.
bool PolarCache::Reads::operator==(const Reads& other) const {
    return sameBits(wing, other.wing) && sameBits(stab, other.stab) && name == other.name &&
           mass == other.mass && distance == other.distance && vAngle == other.vAngle && tail == other.tail &&
           cgSlider == other.cgSlider && liftMin == other.liftMin && liftMax == other.liftMax &&
           profile == other.profile && language == other.language;
}

Polar PolarCache::compute(const model::PanelTable& wing, const model::PanelTable& stab,
                          const PlainControls& inputs) {
    const Reads reads{wing,
                      stab,
                      inputs.gliderNameText,
                      inputs.mass,
                      inputs.distance,
                      inputs.vAngle,
                      inputs.tail,
                      inputs.cgSlider,
                      inputs.liftSlider.Min,
                      inputs.liftSlider.Max,
                      inputs.profile,
                      inputs.textLanguage};
    // On the first call `last_` is empty and so differs from any reads.
    if (last_ != reads) outcomes_.clear();
    last_ = reads;
    const PlainControls start = startOf(inputs);
    const std::vector<int> positions = PolarPositions(inputs.liftSlider);
    // Both in order: one walk through the last polar's positions finds those met again. Only this
    // polar's positions are kept, so the slider's own of the step before is dropped.
    std::vector<std::pair<int, Outcome>> outcomes;
    outcomes.reserve(positions.size());
    // Over 0 to 1000 with the slider at 500, the spread holds 499 and 501, and 500 is added. A
    // step to 502 runs 502 alone; a step to 501 runs nothing.
    auto known = outcomes_.begin();
    for (const int position : positions) {
        while (known != outcomes_.end() && known->first < position) ++known;
        // Positions strictly increase, so each kept outcome is moved out at most once.
        if (known != outcomes_.end() && known->first == position)
            outcomes.emplace_back(position, std::move(known->second));
        else
            outcomes.emplace_back(position, runAt(wing, stab, start, position, run_));
    }
    // Replaced only after the walk, because `known` points into the old list.
    outcomes_ = std::move(outcomes);
    std::vector<const Outcome*> inOrder;
    inOrder.reserve(outcomes_.size());
    // Bound by reference: the pointers must reach the elements of `outcomes_`, not loop copies.
    for (const auto& [position, outcome] : outcomes_) inOrder.push_back(&outcome);
    return gather(positions, inOrder, inputs.liftSlider.Position);
}

}  // namespace calc
