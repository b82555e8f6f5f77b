/*
 * Computes a glider's static balance and glide performance from its wing and tail panels, in two
 * stages that hand their numbers on through plain structs. The geometry stage reduces a surface to
 * an area, a span and a first moment, and from these finds the neutral point and the CG. The trim
 * stage depends on those results: it balances the moments at the slider's lift coefficient,
 * derives drag and glide ratio, then repeats the balance one unit higher for the sensitivity. A
 * failing step throws, which leaves the shared results partly updated.
 */
#include "calc/run.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "aero/aero.h"
#include "aero/real.h"
#include "model/format.h"
#include "model/numbers.h"

namespace calc {

using aero::Real;
using model::FormatGeneral;
using model::PanelTable;
using model::TextToReal;

std::string_view controlName(ResultText field) {
    switch (field) {
        case ResultText::LcZ: return "LcZ";
        case ResultText::LCdGpc: return "LCdGpc";
        case ResultText::EVe: return "EVe";
        case ResultText::ETas: return "ETas";
        case ResultText::EFinesse: return "EFinesse";
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}

namespace {

constexpr double QuarterChord = 0.25;
constexpr double WingSlope2D = 0.115;  // per degree
constexpr double StabSlope2D = 0.1;
constexpr double ReynoldsReference = 100000;
constexpr double Substitute = 0.1;  // keeps the divisions of an empty surface defined

// Covers one side only, in mm, mm² and mm³; callers double area and span themselves.
struct SurfaceSum {
    Real area;
    Real span;
    Real moment;
};

// Area, span and first moment of one side of a surface, each panel's reference point taken at
// `fraction` of its mean aerodynamic chord.
SurfaceSum surfaceSum(const PanelTable& t, Real fraction) {
    SurfaceSum s;
    const int n = std::clamp(t.count(), 0, model::MaxPanels);
    for (int r = 1; r <= n; ++r) {
        // The sweep column is cumulative from the root, so the panel's own sweep is the difference
        // from the row before: with 20 and 50, panel 2 starts at 20 and adds 30.
        const Real inner = r == 1 ? 0.0 : t(r - 1, model::Sweep);
        const Real step = Real(t(r, model::Sweep)) - inner;
        const auto g = aero::PanelGeometry(t(r, model::Span), t(r, model::RootChord), t(r, model::TipChord),
                                           step.value());
        // Measured from the surface's root leading edge: a chord of 200 at fraction 0.25, with
        // inner 20 and MacLe 15, gives 50 + 20 + 15 = 85.
        const Real x = Real(g.Mac) * fraction + inner + g.MacLe;
        s.area += g.Area;
        s.span += t(r, model::Span);
        s.moment += x * g.Area;
    }
    return s;
}

// Replaces an exact zero only; small or negative values pass unchanged.
Real orSubstitute(Real v) { return v == 0 ? Real(Substitute) : v; }

// x behind the wing root leading edge of the point at `fraction` of the mean aerodynamic chord.
double wingPointMm(const PanelTable& wing, Real fraction) {
    // The sums are redone for each fraction because it shifts every panel's reference point. An
    // empty wing gives 0 / 0.1, so 0 mm.
    const SurfaceSum s = surfaceSum(wing, fraction);
    return (s.moment / orSubstitute(s.area)).value();
}

double tailEfficiency(TailType type) { return type == TailType::T ? 0.65 : 0.6; }

void geometryStage(const PanelTable& wing, const PanelTable& stab, RunControls& controls, Results& r,
                   Geometry& g) {
    const SurfaceSum w = surfaceSum(wing, QuarterChord);
    // Substituted before doubling, so an empty wing has area 0.2 and span 0.2, and its mean chord
    // comes out as 1.
    const Real wingA = orSubstitute(w.area);
    const Real wingB = orSubstitute(w.span);
    r.WingSpan = (Real(2) * wingB).value();
    g.WingArea = (Real(2) * wingA).value();
    g.WingAcMm = (w.moment / wingA).value();

    const SurfaceSum s = surfaceSum(stab, QuarterChord);
    r.StabSpan = orSubstitute(Real(2) * s.span).value();  // tested after doubling, unlike the wing
    const Real stabA = orSubstitute(s.area);
    g.StabArea = (Real(2) * stabA).value();
    g.StabAcMm = (s.moment / stabA).value();

    // The entered distance runs between the two root leading edges; this turns it into the
    // distance between aerodynamic centres: 600 - 50 + 30 = 580. Both spans are already stored if
    // the text fails to convert.
    g.TailLever = (Real(TextToReal(controls.distanceText())) - g.WingAcMm + g.StabAcMm).value();
    r.WingMeanChord = (Real(g.WingArea) / r.WingSpan).value();
    g.WingAspectRatio = aero::AspectRatio(r.WingSpan, g.WingArea);
    g.StabAspectRatio = aero::AspectRatio(r.StabSpan, g.StabArea);

    const TailType type = controls.tailType();
    if (type == TailType::V) {
        // Only the projection of the V's halves on the horizontal counts in the tail volume.
        const Real included = TextToReal(controls.vAngleText());
        // An included angle of 180 keeps the full area, 120 gives cos 30° or about 0.87 of it, and
        // 0 leaves practically none. StabArea itself stays whole for the tail's lift coefficient
        // and the drag.
        g.StabAreaEffective = (Real(g.StabArea) * aero::cos(aero::degToRad((Real(180) - included) / 2))).value();
    } else {
        g.StabAreaEffective = g.StabArea;
    }
    g.StabVolume = aero::TailVolume(g.StabAreaEffective, g.TailLever, g.WingArea, r.WingMeanChord);
    g.WingLiftSlope = aero::LiftSlope3D(WingSlope2D, g.WingAspectRatio);
    g.StabLiftSlope = aero::LiftSlope3D(StabSlope2D, g.StabAspectRatio);
    g.DownwashGradient = (Real(35) * g.WingLiftSlope / g.WingAspectRatio).value();
    g.TailEfficiency = tailEfficiency(type);

    // The tail moves the neutral point aft of the quarter chord. With efficiency 0.6, volume 0.5,
    // slopes 0.08 and 0.09 and gradient 0.315: 0.6 * 0.5 * 0.08 / 0.09 * 0.685 + 0.25 = about
    // 0.433.
    r.NeutralPointFraction = (Real(g.TailEfficiency) * g.StabVolume * g.StabLiftSlope / g.WingLiftSlope *
                                  (Real(1) - g.DownwashGradient) +
                              QuarterChord)
                                 .value();
    r.NeutralPointPct = (Real(100) * r.NeutralPointFraction).value();
    // One slider step is one percent of chord, and the top of the range puts the CG on the neutral
    // point. Maximum 20 and position 12 give a margin of 8, so a neutral point at 43 % puts the CG
    // at 35 %.
    g.StaticMarginPct = controls.cgSliderMax() - controls.cgSliderPosition();
    r.CgPct = ((Real(r.NeutralPointFraction) - Real(g.StaticMarginPct) / 100) * 100).value();
    r.CgFraction = (Real(r.CgPct) / 100).value();
    r.NeutralPointMm = wingPointMm(wing, Real(r.NeutralPointPct) / 100);
    r.CgMm = wingPointMm(wing, Real(r.CgPct) / 100);
}

// Texts shown in the fields and repeated in the report.
std::string say(const RunControls& controls, words::Id id, const std::vector<std::string>& arguments) {
    return words::Fill(words::Pattern(id, controls.language()), arguments);
}
std::string liftText(const Performance& p) { return FormatGeneral(p.ProfileCz, 15); }
std::string dihedralText(const RunControls& controls, const Trim& t) {
    return say(controls, words::Id::Dihedral, {FormatGeneral(t.LongitudinalDihedral, 2)});
}
std::string speedText(const RunControls& controls, const Trim& t) {
    // From m/s to km/h: 10 becomes 36.
    return say(controls, words::Id::Speed, {FormatGeneral((Real(3.6) * t.TrueAirSpeed).value(), 3)});
}

// Parses the text afresh on each call, so it sees the "1" that the first balance may have filled
// in.
double massGrams(const RunControls& controls) { return TextToReal(controls.massText()); }

// The airfoil constants shared by both balances; the lift coefficient that changes between them is
// passed separately.
struct Airfoil {
    double alpha0;
    double cm0;
};

// The balance of moments about the tail's aerodynamic centre at airfoil lift coefficient cz.
// The first evaluation fills an empty mass with "1" and works out the weight; the second reuses it.
void evaluateTrim(Real cz, bool first, const Airfoil& airfoil, RunControls& controls, const Results& r,
                  const Geometry& g, Trim& t) {
    t.WingCz = aero::WingCzFromProfile(cz.value(), g.WingAspectRatio);
    t.WingAlpha = aero::AngleOfAttack(t.WingCz, g.WingAspectRatio, airfoil.alpha0);
    if (first) {
        // Must come before the first massGrams call below. Only an empty text is replaced;
        // anything else goes to the conversion as it stands.
        if (controls.massText().empty()) controls.setMassText("1");
        t.Weight = (Real(massGrams(controls)) / 1000 * 9.81).value();
    }
    // The factor turns mm² into dm²: 400 g on 200,000 mm², or 20 dm², is 20 g/dm².
    t.WingLoading = (Real(massGrams(controls)) / (Real(0.0001) * g.WingArea)).value();
    t.PressureCentreMm = (Real(aero::PressureCentre(airfoil.cm0, cz.value())) * r.WingMeanChord).value();
    t.CgAftLeMm = (Real(r.CgFraction) * r.WingMeanChord).value();
    t.StabAcAftWingMm = (Real(TextToReal(controls.distanceText())) + g.StabAcMm).value();
    // With the CG at 80, the pressure centre at 90, the tail at 600 and a weight of 5 N: -520 * 5
    // / -510 = about 5.10 N. The tail then carries -0.10 N, that is, it pushes down.
    t.WingLift = ((Real(t.CgAftLeMm) - t.StabAcAftWingMm) * t.Weight /
                  (Real(t.PressureCentreMm) - t.StabAcAftWingMm))
                     .value();
    t.TrueAirSpeed =
        aero::FlightSpeed((Real(massGrams(controls)) / 1000).value(), t.WingCz, (Real(0.000001) * g.WingArea).value());
    t.StabLift = (Real(t.Weight) - t.WingLift).value();
    // Needs the airspeed set just above, and uses the tail's full area even for a V.
    t.StabCz = aero::LiftCoefficient(t.StabLift, (Real(0.000001) * g.StabArea).value(), t.TrueAirSpeed);
    t.StabAlpha = aero::AngleOfAttack(t.StabCz, g.StabAspectRatio, 0);
    t.Downwash = aero::DownwashAngle(t.WingCz, g.WingAspectRatio, g.TailLever, r.WingMeanChord);
    // The tail sits in the wing's downwash, so its setting must add that angle to the incidence it
    // needs: -1 + 2 = 1, and a wing at 4 gives a dihedral of 3.
    t.StabSetting = (Real(t.StabAlpha) + t.Downwash).value();
    t.LongitudinalDihedral = (Real(t.WingAlpha) - t.StabSetting).value();
}

void trimStage(RunControls& controls, const Results& r, const Geometry& g, RunValues& v, bool texts) {
    Performance& p = v.performance;
    Trim& t = v.trim;

    const model::ProfileRecord profile = controls.currentProfile();
    p.ProfileAlpha0 = TextToReal(profile[model::ProfileRecord::Alpha0]);
    p.ProfileCm0 = TextToReal(profile[model::ProfileRecord::Cm0]);
    p.ProfileCzMax = TextToReal(profile[model::ProfileRecord::CzMax]);
    // The range is set before the position is read, since narrowing it can move the slider: a
    // maximum coefficient of 0.8 pulls position 90 to 80, and the run uses 0.80. Under ScrollBar's
    // rules a maximum below 10 is refused.
    controls.setLiftSliderMax(aero::roundHalfEvenToInt(Real(100) * p.ProfileCzMax));
    controls.setLiftSliderMin(10);
    p.ProfileCz = (Real(controls.liftSliderPosition()) / 100).value();
    if (texts) controls.setResultText(ResultText::LcZ, liftText(p));

    const Airfoil airfoil{p.ProfileAlpha0, p.ProfileCm0};
    evaluateTrim(p.ProfileCz, true, airfoil, controls, r, g, t);

    if (texts) {
        controls.setResultText(ResultText::LCdGpc, say(controls, words::Id::CgPercent, {FormatGeneral(r.CgPct, 2)}));
        controls.setResultText(ResultText::EVe, dihedralText(controls, t));
        controls.setResultText(ResultText::ETas, speedText(controls, t));
    }

    p.MeanReynolds = aero::ReynoldsNumber((Real(0.001) * r.WingMeanChord).value(), t.TrueAirSpeed);
    p.WingProfileCd = aero::ReynoldsDragCorrection(aero::ProfileDrag(t.WingCz), p.MeanReynolds, ReynoldsReference);
    p.WingCd = aero::WingDrag(p.WingProfileCd, t.WingCz, g.WingAspectRatio);
    p.TotalCd = aero::TotalDrag(p.WingCd, g.WingArea, g.StabArea);
    // The tail's coefficient is first referred to the wing area: (0.1 * 40,000 / 200,000 + 0.6) /
    // 0.031 = 20. A tail pushing down lowers the ratio.
    p.GlideRatio = ((Real(t.StabCz) * g.StabArea / g.WingArea + t.WingCz) / p.TotalCd).value();

    if (texts)
        controls.setResultText(ResultText::EFinesse, say(controls, words::Id::GlideRatio, {FormatGeneral(p.GlideRatio, 3)}));
    // The gauge stays in a run without texts: a glide ratio beyond a 64-bit integer fails the run here.
    controls.setGaugePosition(
        static_cast<int>(std::clamp<std::int64_t>(aero::roundHalfEven(p.GlideRatio), GaugeMin, GaugeMax)));

    // Uses the unclamped ratio, not the gauge position: 20 gives about 2.86°.
    p.GlideAngle = aero::radToDeg(aero::atan2(Real(1) / p.GlideRatio, 1)).value();
    p.MinWingSetting = (Real(t.WingAlpha) - p.GlideAngle).value();

    // Sensitivity: one whole unit of lift coefficient higher, on copies of the balance.
    const Real cz2 = Real(p.ProfileCz) + 1;
    // The second balance skips the weight calculation, so without this copy it would balance a
    // weight of zero.
    v.secondTrim.Weight = t.Weight;
    evaluateTrim(cz2, false, airfoil, controls, r, g, v.secondTrim);
    // If the dihedral goes from 2 to 10 for one unit of lift coefficient, the result is 1 / 8 =
    // 0.125.
    p.Sensitivity =
        ((cz2 - p.ProfileCz) / (Real(v.secondTrim.LongitudinalDihedral) - t.LongitudinalDihedral)).value();
}

std::vector<std::string> reportLines(RunControls& controls, const Results& r, const RunValues& v) {
    const auto fg = [](double value, int n) { return FormatGeneral(value, n); };
    const Geometry& g = v.geometry;
    const Trim& t = v.trim;
    const Performance& p = v.performance;
    const model::ProfileRecord profile = controls.currentProfile();
    using F = model::ProfileRecord::Field;
    using words::Id;
    const auto line = [&controls](Id id, const std::vector<std::string>& arguments) {
        return say(controls, id, arguments);
    };
    // Empty strings are the blank separator lines. Mass and airfoil values are printed as their
    // original texts, not reformatted numbers.
    return {
        line(Id::ReportSpan, {controls.gliderName(), fg((Real(r.WingSpan) / 1000).value(), 2)}),
        "",
        line(Id::ReportMass, {controls.massText(), fg((Real(0.0001) * g.WingArea).value(), 2)}),
        line(Id::ReportLoading, {fg(t.WingLoading, 2), fg(g.StabVolume, 3)}),
        "",
        line(Id::ReportCg, {fg(r.CgPct, 2), fg(r.CgMm, 3)}),
        line(Id::ReportNeutralPoint, {fg((Real(100) * r.NeutralPointFraction).value(), 2), fg(r.NeutralPointMm, 3)}),
        "",
        line(Id::ReportDihedral, {dihedralText(controls, t), liftText(p)}),
        speedText(controls, t),
        "",
        line(Id::ReportAirfoil, {profile[F::Name]}),
        line(Id::ReportAirfoilValues, {profile[F::Alpha0], profile[F::Cm0], profile[F::CzMax]}),
        "",
        line(Id::ReportAngle, {fg(t.WingAlpha, 2), fg(p.MinWingSetting, 2)}),
        "",
        line(Id::ReportTail, {fg(t.StabCz, 2), fg(t.StabLift, 2)}),
        line(Id::ReportReynolds, {fg(p.MeanReynolds, 6)}),
        line(Id::ReportSensitivity, {fg(p.Sensitivity, 2)}),
    };
}

void run(const PanelTable& wing, const PanelTable& stab, RunControls& controls, Results& results,
         RunValues& values, bool texts) {
    // Cleared first so that a failed run leaves no values of an earlier one; `results` is not
    // cleared and may then mix both.
    values = RunValues{};
    controls.beginRun();
    geometryStage(wing, stab, controls, results, values.geometry);
    trimStage(controls, results, values.geometry, values, texts);
    if (!texts) return;
    // All lines are built before the first is appended, so a failure while building leaves the
    // report empty.
    for (const std::string& line : reportLines(controls, results, values)) controls.appendReportLine(line);
}

}  // namespace

void RunComputation(const PanelTable& wing, const PanelTable& stab, RunControls& controls, Results& results,
                    RunValues& values) {
    run(wing, stab, controls, results, values, true);
}

void RunValuesOnly(const PanelTable& wing, const PanelTable& stab, RunControls& controls, Results& results,
                   RunValues& values) {
    run(wing, stab, controls, results, values, false);
}

bool VAngleOutOfRange(std::string_view text) {
    const std::optional<double> angle = model::StrictNumber(text);
    // Text that is no number returns false, as do 0 and 180 themselves; 181 returns true.
    return angle && !(*angle >= 0 && *angle <= 180);
}

bool ResultsFitForTools(const PanelTable& wing, const Results& results, const RunValues& values) {
    // Checked separately because an empty wing can still give finite values.
    if (wing.count() < 1) return false;
    bool finite = true;
    // Sees only what the forEachValue visitors list, so a new member must be added there to be
    // checked.
    auto check = [&finite](const char*, double v) { finite = finite && std::isfinite(v); };
    forEachValue(results, check);
    forEachValue(values.geometry, check);
    forEachValue(values.trim, check);
    forEachValue(values.secondTrim, check);
    forEachValue(values.performance, check);
    return finite;
}

}  // namespace calc
