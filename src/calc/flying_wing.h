#pragma once
// Flying wings: where the CG goes on a tailless wing, and how much washout a swept one needs.
//
//   WingPanels (as the last full update left them) -> FlyingWingShape: b, S, A, taper, quarter-chord
//                                                    sweep, mean aerodynamic chord, neutral point
//   + static margin, design lift coefficient,     -> ComputeFlyingWing: CG, Panknin's total twist
//     root and tip airfoils                          and the geometric washout to build in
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

#include "model/panels.h"
#include "model/profile.h"

namespace calc {

namespace msg {
inline constexpr std::string_view FlyingWingNoPanel =
    "Aile volante : il faut au moins un panneau d'aile (validez l'aile avec OK)";
inline constexpr std::string_view FlyingWingShape =
    "Aile volante : la forme de l'aile ne se calcule pas (cordes ou envergures impossibles)";
inline constexpr std::string_view FlyingWingMarginNotNumber =
    "Aile volante : la marge statique n'est pas un nombre (fraction de la corde moyenne, 0.05 par exemple)";
inline constexpr std::string_view FlyingWingLiftNotNumber =
    "Aile volante : le Cz de calcul n'est pas un nombre (0.3 par exemple)";
// %s is replaced by the airfoil's name.
inline constexpr std::string_view FlyingWingAirfoilNotNumber =
    "Aile volante : le profil '%s' n'a pas d'alpha0, de Cm0 ou de Cz max qui soit un nombre";
inline constexpr std::string_view FlyingWingMarginRange =
    "Aile volante : la marge statique doit être comprise entre 0 et 0.3 (fraction de la corde moyenne)";
inline constexpr std::string_view FlyingWingLiftRange =
    "Aile volante : le Cz de calcul doit être compris entre 0 et le Cz max du profil d'emplanture";
inline constexpr std::string_view FlyingWingStraight =
    "Aile volante : flèche au quart de corde inférieure à 5° ; la formule ne vaut pas pour une aile "
    "droite, qui demande un profil autostable";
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

// Nothing when the table has no panel or its numbers give no finite shape.
std::optional<FlyingWingShape> ComputeFlyingWingShape(const model::PanelTable& wing);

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
    double twistDeg = 0;    // Panknin's alpha_total
    double washoutDeg = 0;  // geometric, tip leading edge down from the root chord
};

struct FlyingWingOutcome {
    std::optional<FlyingWing> result;  // set, or message says why not
    std::string message;
};

// Texts: σ and CL under the strict grammar, the airfoils' numbers as the computation reads them.
FlyingWingOutcome ComputeFlyingWing(const model::PanelTable& wing, const FlyingWingInputs& inputs);

// K1 of Panknin's formula for taper lambda.
double PankninK1(double taper);

}  // namespace calc
