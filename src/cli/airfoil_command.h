#pragma once
// tarvik-report --airfoil FILE.dat [--czmax X] [--json]: the catalogue line of an airfoil computed
// from its coordinates, or with --json its values, thickness and camber; nothing is written.

#include <iosfwd>
#include <optional>
#include <string>

namespace cli {

struct AirfoilRequest {
    std::string path;                  // "-": standard input
    std::optional<std::string> czMax;  // as typed, already checked to be a number
    bool json = false;
};

// Text: "name;alpha0;cm0;czmax;" (alpha0 to 0.01°, cm0 to 0.001; without czmax, "name;alpha0;cm0;").
// JSON, one line: "format", "file", "name", "coordinates" ("Selig" or "Lednicer"), "line", the unrounded
// "alpha0Deg" and "cm0", "czMax" when given, "thickness", "thicknessX", "camber", "camberX" (fractions
// of the chord). A refused file: its message on `err`, exit code 2, and with --json the error line.
int RunAirfoil(const AirfoilRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
