#pragma once
// The speed polar: the one computation run at every position of the lift slider, on copies of the
// window's inputs, so nothing the user sees moves. Sink rate and longitudinal dihedral against speed.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "words/words.h"

#include "aero/error.h"
#include "calc/plain_controls.h"
#include "calc/run.h"
#include "calc/scrollbar.h"
#include "model/panels.h"

namespace calc {

namespace msg {
// The polar is swept from the model as last computed: there must be one.
inline constexpr std::string_view PolarNeedsComputation = words::French(words::Id::PolarNeedsComputation);
}  // namespace msg

struct PolarPoint {
    int position = 0;       // of the lift slider
    double cz = 0;          // airfoil lift coefficient
    double speedKmh = 0;    // true airspeed
    double sinkMs = 0;      // speed / glide ratio
    double glideRatio = 0;  // of the wing
    double dihedralDeg = 0;
};

struct Polar {
    std::vector<PolarPoint> points;  // in slider order
    // Positions whose run failed, and each distinct message, in the order first met.
    int skipped = 0;
    std::vector<std::string> skipReasons;
    std::vector<aero::Error> skipErrors;  // the same, for a front end that shows them in its own language
    // Indices into points.
    std::optional<std::size_t> current;    // the slider's own position
    // Whether points[*current] is there only because it is the slider's own, added between two of
    // the positions spread over a wide range: a curve drawn without it stays the same while the
    // slider moves.
    bool currentAdded = false;
    std::optional<std::size_t> bestGlide;  // largest glide ratio, the first of equals
    std::optional<std::size_t> minSink;    // smallest sink rate, the first of equals

    // skipReasons as a front end shows them, in `language`.
    std::vector<std::string> reasonsIn(words::Language language) const;
};

// The computation run, replaceable to make chosen positions fail or to run the texts and report too.
using PolarRun = std::function<void(const model::PanelTable& wing, const model::PanelTable& stab,
                                    RunControls& controls, Results& results, RunValues& values)>;

// Most positions a polar spreads over the range, the slider's own then making at most one more: a
// few hundred points draw a smooth curve, and a range as wide as an int's must neither hang the
// program nor exhaust its memory.
inline constexpr int MaxPolarPositions = 400;

// The positions a polar runs, in order: every one from `slider.Min` to `slider.Max` when they are
// at most MaxPolarPositions, else MaxPolarPositions of them evenly spread, both ends included; the
// slider's own position is added when it lies within the range and not among them.
std::vector<int> PolarPositions(const ScrollBar& slider);

// Runs the computation at every position PolarPositions gives for the lift slider as `inputs` hold
// it (the range of the last computation). `inputs` itself is left as it is.
Polar ComputePolar(const model::PanelTable& wing, const model::PanelTable& stab, const PlainControls& inputs,
                   const PolarRun& run = RunValuesOnly);

// The polar of a window that follows every recompute, equal to ComputePolar's each time. A lift-slider
// step changes none of the inputs a position's run reads but the position itself, so when nothing
// else changed since the last polar, the positions run then are taken again: only the slider's own
// position is run, when it is new.
class PolarCache {
public:
    explicit PolarCache(PolarRun run = RunValuesOnly) : run_(std::move(run)) {}
    Polar compute(const model::PanelTable& wing, const model::PanelTable& stab, const PlainControls& inputs);

private:
    // What a position's run reads, but the lift slider's position.
    struct Reads {
        model::PanelTable wing, stab;
        std::string name, mass, distance, vAngle;
        TailType tail;
        ScrollBar cgSlider;
        int liftMin, liftMax;
        model::ProfileRecord profile;
        words::Language language;
        bool operator==(const Reads&) const;
    };
    PolarRun run_;
    std::optional<Reads> last_;
    // The last polar's positions, in order, each with its point or its failure.
    std::vector<std::pair<int, std::variant<PolarPoint, aero::Error>>> outcomes_;
};

// Indices of the largest glide ratio and of the smallest sink rate, the first of equals.
std::optional<std::size_t> BestGlideIndex(const std::vector<PolarPoint>& points);
std::optional<std::size_t> MinSinkIndex(const std::vector<PolarPoint>& points);

}  // namespace calc
