#pragma once
// Flying wings: where the CG goes on a tailless wing, how much washout a swept one needs, and what
// moment coefficient the airfoils of a straight one (the "plank") must give.
//
//   WingPanels (as the last full update left them) -> FlyingWingShape: b, S, A, taper, quarter-chord
//                                                    sweep, mean aerodynamic chord, neutral point
//   + static margin, design lift coefficient,     -> ComputeFlyingWing: CG, the Cm0 needed (sigma CL)
//     root and tip airfoils                          and the airfoils' own; swept: Panknin's total
//                                                    twist and the geometric washout to build in
//
// Beside the main computation, which needs a tail: nothing here reads or writes its values.
//
// Panknin (1989), for a swept tailless wing to fly trimmed and stable at CL:
//   alpha_total = (K1 Cm_root + K2 Cm_tip - CL sigma) / (1.4e-5 A^1.43 phi)       [degrees]
//   K1 = (3 + 2 lambda + lambda^2) / (4 (1 + lambda + lambda^2)), K2 = 1 - K1
// The aerodynamic twist alpha_total is the geometric washout plus the airfoils' zero-lift angles:
//   washout (tip leading edge down) = -alpha_total - (alpha0_tip - alpha0_root)

#include <optional>
#include <string>
#include <string_view>

#include "words/words.h"

#include "model/panels.h"
#include "model/profile.h"

namespace calc {

namespace msg {
inline constexpr std::string_view FlyingWingNoPanel = words::French(words::Id::FlyingWingNoPanel);
inline constexpr std::string_view FlyingWingShape = words::French(words::Id::FlyingWingShape);
inline constexpr std::string_view FlyingWingMarginNotNumber = words::French(words::Id::FlyingWingMarginNotNumber);
inline constexpr std::string_view FlyingWingLiftNotNumber = words::French(words::Id::FlyingWingLiftNotNumber);
// %s is replaced by the airfoil's name.
inline constexpr std::string_view FlyingWingAirfoilNotNumber = words::French(words::Id::FlyingWingAirfoilNotNumber);
inline constexpr std::string_view FlyingWingMarginRange = words::French(words::Id::FlyingWingMarginRange);
inline constexpr std::string_view FlyingWingLiftRange = words::French(words::Id::FlyingWingLiftRange);
// %s is replaced by the panel's number.
inline constexpr std::string_view FlyingWingNegativeChord = words::French(words::Id::FlyingWingNegativeChord);
// The plank's washout, and whether its airfoils hold it in trim by themselves.
inline constexpr std::string_view FlyingWingWashoutNotApplicable = words::French(words::Id::FlyingWingWashoutNotApplicable);
inline constexpr std::string_view FlyingWingAirfoilTrims = words::French(words::Id::FlyingWingAirfoilTrims);
inline constexpr std::string_view FlyingWingAirfoilCannotTrim = words::French(words::Id::FlyingWingAirfoilCannotTrim);
}  // namespace msg

inline constexpr double FlyingWingDefaultMargin = 0.05;
inline constexpr double FlyingWingMaxMargin = 0.3;
inline constexpr double FlyingWingMinSweepDeg = 5;

// The half wing's shape. Lengths in mm behind the wing root leading edge (x) or out from the centre
// line (y); span and area of both sides.
struct FlyingWingShape {
    double span = 0;         // b
    double area = 0;         // S, mm²
    double aspectRatio = 0;  // b² / S
    double taper = 0;        // tip chord / root chord
    double sweepDeg = 0;     // of the line from the root's quarter-chord point to the tip's
    double mac = 0;          // mean aerodynamic chord
    double macLeMm = 0;      // its leading edge
    double macYMm = 0;       // its spanwise station
    double neutralPointMm = 0;
};

// Nothing when the table has no panel, a negative chord, or numbers that give no finite shape.
std::optional<FlyingWingShape> ComputeFlyingWingShape(const model::PanelTable& wing);

// The first panel (1 to 5) with a negative root or tip chord, or 0.
int FirstPanelWithNegativeChord(const model::PanelTable& wing);

struct FlyingWingInputs {
    std::string marginText = "0.05";  // static margin, a fraction of the MAC
    std::string liftText;             // design lift coefficient CL
    model::ProfileRecord rootAirfoil;
    model::ProfileRecord tipAirfoil;
};

struct FlyingWing {
    FlyingWingShape shape;
    double margin = 0;
    double lift = 0;
    double cgMm = 0;   // behind the wing root leading edge
    double cgPct = 0;  // of the MAC, behind its leading edge
    double k1 = 0;
    double k2 = 0;
    // Swept (quarter-chord sweep of FlyingWingMinSweepDeg or more): Panknin's formula gives the twist.
    // Otherwise (the "plank") both are NaN, and the airfoils alone must hold the wing in trim.
    bool swept = false;
    double twistDeg = 0;    // Panknin's alpha_total
    double washoutDeg = 0;  // geometric, tip leading edge down from the root chord
    // Trim without twist: the wing's moment about the CG vanishes at CL when its zero-lift moment
    // coefficient is sigma CL. The airfoils give K1 Cm_root + K2 Cm_tip (K1 is the root's share of a
    // moment blended linearly along the span and weighted by the chord squared); below the required
    // value the wing cannot trim at CL without up elevon.
    double requiredCm0 = 0;
    double airfoilCm0 = 0;
    bool airfoilTrims() const { return airfoilCm0 >= requiredCm0; }
};

struct FlyingWingOutcome {
    std::optional<FlyingWing> result;  // set, or message says why not
    std::string message;               // in French
    std::optional<words::Message> reason;  // the same, for a front end that shows it in its own language

    std::string messageIn(words::Language language) const { return reason ? reason->text(language) : message; }
};

// Texts: σ and CL under the strict grammar, the airfoils' numbers as the computation reads them.
FlyingWingOutcome ComputeFlyingWing(const model::PanelTable& wing, const FlyingWingInputs& inputs);

// What the tool shows of the wing: the outcome's shape, or the wing's own when the outcome was
// refused (a margin out of range still leaves the wing measured and drawn).
std::optional<FlyingWingShape> ShapeOf(const FlyingWingOutcome& outcome, const model::PanelTable& wing);

// K1 of Panknin's formula for taper lambda.
double PankninK1(double taper);

}  // namespace calc
