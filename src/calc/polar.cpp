#include "calc/polar.h"

#include <algorithm>
#include <cstdint>

#include "aero/error.h"
#include "aero/real.h"

namespace calc {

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
    if (slider.Max < slider.Min) return positions;
    // In 64 bits: Max - Min overflows an int over the whole range.
    const std::int64_t min = slider.Min;
    const std::int64_t span = std::int64_t{slider.Max} - min;
    if (span < MaxPolarPositions) {
        for (std::int64_t p = min; p <= slider.Max; ++p) positions.push_back(static_cast<int>(p));
        return positions;
    }
    const std::int64_t steps = MaxPolarPositions - 1;
    positions.reserve(MaxPolarPositions + 1);
    for (std::int64_t i = 0; i <= steps; ++i)
        positions.push_back(static_cast<int>(min + (span * i + steps / 2) / steps));
    const auto at = std::lower_bound(positions.begin(), positions.end(), slider.Position);
    if (slider.Position >= slider.Min && slider.Position <= slider.Max && *at != slider.Position)
        positions.insert(at, slider.Position);
    return positions;
}

Polar ComputePolar(const model::PanelTable& wing, const model::PanelTable& stab, const PlainControls& inputs,
                   const PolarRun& run) {
    Polar polar;
    // Each position starts from the inputs; their report is not needed, and copying its nineteen
    // lines at every position would cost more than the run.
    PlainControls start = inputs;
    start.report.clear();
    const std::vector<int> positions = PolarPositions(inputs.liftSlider);
    for (const int position : positions) {
        PlainControls controls = start;
        controls.liftSlider.Position = position;
        Results results;
        RunValues values;
        try {
            run(wing, stab, controls, results, values);
            const aero::Real speed = values.trim.TrueAirSpeed;
            PolarPoint point;
            point.position = controls.liftSlider.Position;
            point.cz = values.performance.ProfileCz;
            point.speedKmh = (speed * 3.6).value();
            point.sinkMs = (speed / values.performance.GlideRatio).value();
            point.glideRatio = values.performance.GlideRatio;
            point.dihedralDeg = values.trim.LongitudinalDihedral;
            polar.points.push_back(point);
        } catch (const aero::Error& error) {
            ++polar.skipped;
            if (std::find(polar.skipReasons.begin(), polar.skipReasons.end(), error.what()) ==
                polar.skipReasons.end())
                polar.skipReasons.emplace_back(error.what());
        }
    }
    for (std::size_t i = 0; i < polar.points.size(); ++i)
        if (polar.points[i].position == inputs.liftSlider.Position) polar.current = i;
    // Spread positions are never more than MaxPolarPositions: one more is the slider's own.
    polar.currentAdded = polar.current && positions.size() > static_cast<std::size_t>(MaxPolarPositions);
    polar.bestGlide = BestGlideIndex(polar.points);
    polar.minSink = MinSinkIndex(polar.points);
    return polar;
}

}  // namespace calc
