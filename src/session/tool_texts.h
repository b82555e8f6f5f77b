#pragma once
// What the ballast, flying-wing and airfoil import tools show, line by line, worded as the window's tool windows
// word them, in a language and in the units a front end shows.
//
//   calc::Ballast, calc::FlyingWingOutcome -> lines of (label, value) -> the page's tools

#include <optional>
#include <string>
#include <vector>

#include "calc/ballast.h"
#include "calc/flying_wing.h"
#include "catalogue/airfoil_coordinates.h"
#include "session/units.h"
#include "words/words.h"

namespace session {

struct ToolLine {
    std::string label;
    std::string value;
};

// Lengths in millimetres or inches, masses in grams or ounces.
struct ShownUnits {
    Unit length = Unit::Millimetre;
    Unit mass = Unit::Gram;
};

// A label as the tool windows write it: the report command's, then its separator without the space
// that follows it.
std::string ToolLabel(const words::Both& name, words::Language language);

// The glider's mass and the CG aimed at (none before a computation), as the ballast window lists them.
std::vector<ToolLine> BallastInputLines(const std::string& massText, std::optional<double> targetMm,
                                        words::Language language, ShownUnits units);
// The lead and the new total mass, or the reason there is none.
std::string BallastResultText(const calc::Ballast& ballast, words::Language language, ShownUnits units);

// The flying-wing window's twelve lines; "-" where the outcome gives no value. The shape is the
// outcome's, or the wing's own when the outcome was refused after its shape was known.
std::vector<ToolLine> FlyingWingLines(const calc::FlyingWingOutcome& outcome,
                                      const std::optional<calc::FlyingWingShape>& shape, words::Language language,
                                      ShownUnits units);

// The airfoil import window's facts on the airfoil read: its camber and thickness, where they lie.
std::vector<ToolLine> ImportedAirfoilLines(const catalogue::airfoil::Values& values, words::Language language);

}  // namespace session
