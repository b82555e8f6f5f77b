#pragma once
// tarvik-report --airfoil FILE.dat [--czmax X] [--name NAME] [--add-to FILE.cmo] [--json]: the catalogue
// line of an airfoil computed from its coordinates, or with --json its values, thickness and camber;
// with --add-to the line is also added to that catalogue, as the window's import adds it.

#include <iosfwd>
#include <optional>
#include <string>

#include "words/words.h"

namespace cli {

struct AirfoilRequest {
    std::string path;                  // "-": standard input
    std::optional<std::string> czMax;  // as typed, already checked to be a number above 0
    bool json = false;
    std::optional<std::string> name;   // instead of the file's own
    std::optional<std::string> addTo;  // a catalogue file, created when missing; needs czMax
    words::Language language = words::Language::French;  // of every text but the JSON keys
};

// Text: "name;alpha0;cm0;czmax;" (alpha0 to 0.01°, cm0 to 0.001; without czmax, "name;alpha0;cm0;"),
// the file's name with ";" replaced unless `name` is given; on `err`, the import's remarks (lines not
// read, where the values are less sure) and, when it is not level, the chord's angle to the file's x
// axis with alpha0 from that axis. JSON, one line: "format", "file", "name" (the file's), "coordinates"
// ("Selig" or "Lednicer"), "line", the unrounded "alpha0Deg" and "cm0", "czMax" when given,
// "thickness", "thicknessX", "camber", "camberX", "trailingEdgeGap" (fractions of the chord),
// "chordAngleDeg", "alpha0AxisDeg", "ignoredLines", "remarks" and "addedTo" when added. A refused file
// or entry: its message on `err` after the name of the file it is about (the .dat, or the catalogue),
// exit code 2, nothing written, and with --json the error line. Every text in the request's language.
int RunAirfoil(const AirfoilRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
