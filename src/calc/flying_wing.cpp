/*
 * Reduces the panel table to one equivalent wing, then derives from it the CG, the moment balance
 * and, if swept enough, the twist. ComputeFlyingWing checks the geometry first, then the typed
 * numbers and airfoils, then their ranges, and stops at the first refusal. Numbers that cannot be
 * used travel as NaN or infinity through the sums and are caught by one finiteness test at the end
 * of each stage.
 */
#include "calc/flying_wing.h"

#include <cmath>
#include <limits>
#include <string>
#include <numbers>
#include <vector>

#include "aero/error.h"
#include "model/numbers.h"

namespace calc {

namespace {

constexpr double Degrees = 180 / std::numbers::pi;

// Named by its wording, so that a front end shows it in its own language.
FlyingWingOutcome refused(words::Id id, std::vector<std::string> arguments = {}) {
    // The French text is taken before `reason` is moved from: a braced list is evaluated left to
    // right.
    words::Message reason{id, std::move(arguments)};
    return {std::nullopt, reason.text(words::Language::French), std::move(reason)};
}

std::string quoted(const std::string& text) { return aero::visible(aero::abridged(text, aero::QuotedLength)); }

bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// The three numbers of a profile record that the trim computation needs.
struct Airfoil {
    double alpha0 = 0;
    double cm0 = 0;
    double czMax = 0;
};

// One unreadable number discards the whole airfoil.
std::optional<Airfoil> readAirfoil(const model::ProfileRecord& p) {
    try {
        return Airfoil{model::TextToReal(p[model::ProfileRecord::Alpha0]),
                       model::TextToReal(p[model::ProfileRecord::Cm0]),
                       model::TextToReal(p[model::ProfileRecord::CzMax])};
    } catch (const aero::Error&) {
        return std::nullopt;
    }
}

}  // namespace

// The root's share: 0.5 for taper 1, about 0.607 for 0.5, and 0.75 for a pointed tip.
double PankninK1(double taper) {
    const double l = taper;
    return (3 + 2 * l + l * l) / (4 * (1 + l + l * l));
}

int FirstPanelWithNegativeChord(const model::PanelTable& wing) {
    for (int r = 1; r <= wing.count(); ++r)
        if (wing(r, model::RootChord) < 0 || wing(r, model::TipChord) < 0) return r;
    return 0;
}

std::optional<FlyingWingShape> ComputeFlyingWingShape(const model::PanelTable& wing) {
    const int n = wing.count();
    // A negative chord can still give a positive area and a "mean chord" at a station off the wing.
    if (n < 1 || FirstPanelWithNegativeChord(wing) != 0) return std::nullopt;
    // One side: area, and the area-weighted sums of each panel's mean aerodynamic chord, of its
    // leading edge and of its spanwise station.
    double area = 0, halfSpan = 0, macSum = 0, leSum = 0, ySum = 0;
    // Each panel is a trapezoid. With chords 200 and 100 over a span of 600, its mean aerodynamic
    // chord is 155.6, at 266.7 from its inner edge.
    for (int r = 1; r <= n; ++r) {
        const double b = wing(r, model::Span);
        const double cr = wing(r, model::RootChord);
        const double ct = wing(r, model::TipChord);
        // The sweep column is measured from the wing root, not from the panel's own inner edge, so
        // the previous row gives where this panel's leading edge starts.
        const double inner = r == 1 ? 0 : wing(r - 1, model::Sweep);
        const double step = wing(r, model::Sweep) - inner;
        const double a = (cr + ct) / 2 * b;
        const double mac = 2.0 / 3.0 * (cr + ct - cr * ct / (cr + ct));
        const double y = (cr + 2 * ct) / (cr + ct) * b / 3;
        area += a;
        macSum += mac * a;
        leSum += (inner + y * step / b) * a;
        // `halfSpan` is still the station of the panel's inner edge here; it must grow only after
        // this sum.
        ySum += (halfSpan + y) * a;
        halfSpan += b;
    }
    FlyingWingShape s;
    s.span = 2 * halfSpan;
    s.area = 2 * area;
    s.aspectRatio = s.span * s.span / s.area;
    const double rootChord = wing(1, model::RootChord);
    const double tipChord = wing(n, model::TipChord);
    s.taper = tipChord / rootChord;
    const double rootQuarter = rootChord / 4;
    const double tipQuarter = wing(n, model::Sweep) + tipChord / 4;
    // Taken on the straight line from root to tip, whatever the panels between do. Chords 200 and
    // 100, tip leading edge at 100, half span 600: atan(75 / 600) = 7.1 degrees.
    s.sweepDeg = std::atan2(tipQuarter - rootQuarter, halfSpan) * Degrees;
    s.mac = macSum / area;
    s.macLeMm = leSum / area;
    s.macYMm = ySum / area;
    s.neutralPointMm = s.macLeMm + s.mac / 4;
    // A panel without span, or with both chords zero, has divided zero by zero above; the NaN
    // reaches these figures and the shape is refused.
    if (!allFinite({s.span, s.area, s.aspectRatio, s.taper, s.sweepDeg, s.mac, s.macLeMm, s.macYMm,
                    s.neutralPointMm}) ||
        s.span <= 0 || s.area <= 0 || s.mac <= 0)
        return std::nullopt;
    return s;
}

FlyingWingOutcome ComputeFlyingWing(const model::PanelTable& wing, const FlyingWingInputs& inputs) {
    if (wing.count() < 1) return refused(words::Id::FlyingWingNoPanel);
    // Tested apart from the shape, which would come back empty without telling which panel is at
    // fault.
    if (const int panel = FirstPanelWithNegativeChord(wing); panel != 0)
        return refused(words::Id::FlyingWingNegativeChord, {std::to_string(panel)});
    const std::optional<FlyingWingShape> shape = ComputeFlyingWingShape(wing);
    if (!shape) return refused(words::Id::FlyingWingShape);

    const std::optional<double> margin = model::ToolNumber(inputs.marginText);
    if (!margin) return refused(words::Id::FlyingWingMarginNotNumber);
    const std::optional<double> lift = model::ToolNumber(inputs.liftText);
    if (!lift) return refused(words::Id::FlyingWingLiftNotNumber);
    const std::optional<Airfoil> root = readAirfoil(inputs.rootAirfoil);
    if (!root)
        return refused(words::Id::FlyingWingAirfoilNotNumber, {quoted(inputs.rootAirfoil[model::ProfileRecord::Name])});
    const std::optional<Airfoil> tip = readAirfoil(inputs.tipAirfoil);
    if (!tip)
        return refused(words::Id::FlyingWingAirfoilNotNumber, {quoted(inputs.tipAirfoil[model::ProfileRecord::Name])});

    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(*margin >= 0 && *margin <= FlyingWingMaxMargin)) return refused(words::Id::FlyingWingMarginRange);
    if (!(*lift >= 0 && *lift <= root->czMax)) return refused(words::Id::FlyingWingLiftRange);

    FlyingWing w;
    w.shape = *shape;
    w.margin = *margin;
    w.lift = *lift;
    w.cgMm = shape->neutralPointMm - *margin * shape->mac;
    // The neutral point lies at 25 % of the mean chord, so a margin of 0.05 puts the CG at 20 %.
    w.cgPct = (w.cgMm - shape->macLeMm) / shape->mac * 100;
    w.k1 = PankninK1(shape->taper);
    w.k2 = 1 - w.k1;
    w.requiredCm0 = *margin * *lift;
    w.airfoilCm0 = w.k1 * root->cm0 + w.k2 * tip->cm0;
    // Panknin's formula divides by the sweep: it holds for swept wings only.
    w.swept = shape->sweepDeg >= FlyingWingMinSweepDeg;
    if (w.swept) {
        // Aspect ratio 8, sweep 7.125, margin 0.05, lift 0.5 and airfoils with zero Cm0: -0.025 /
        // 0.00195 is about -12.8 degrees, hence 12.8 of washout when both airfoils share the same
        // alpha0.
        w.twistDeg = (w.airfoilCm0 - w.requiredCm0) / (1.4e-5 * std::pow(shape->aspectRatio, 1.43) * shape->sweepDeg);
        w.washoutDeg = -w.twistDeg - (tip->alpha0 - root->alpha0);
    } else {
        // NaN rather than 0, which would read as a computed "no twist needed".
        w.twistDeg = w.washoutDeg = std::numeric_limits<double>::quiet_NaN();
    }
    // The twist is tested on swept wings alone, since a straight one carries NaN there on purpose.
    if (!allFinite({w.cgMm, w.cgPct, w.k1, w.requiredCm0, w.airfoilCm0}) ||
        (w.swept && !allFinite({w.twistDeg, w.washoutDeg})))
        return refused(words::Id::FlyingWingShape);
    return {w, {}, {}};
}

// After a refusal the shape is computed again from `wing`, and is still empty if the table itself
// was the reason.
std::optional<FlyingWingShape> ShapeOf(const FlyingWingOutcome& outcome, const model::PanelTable& wing) {
    return outcome.result ? std::optional(outcome.result->shape) : ComputeFlyingWingShape(wing);
}

}  // namespace calc
