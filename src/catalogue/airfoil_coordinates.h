#pragma once
// An airfoil from its coordinates (".dat"), and the two values the catalogue needs from it, by
// thin-airfoil theory on the camber line:
//
//   bytes -> ReadCoordinates (Selig or Lednicer, one loop of points with their lines)
//         -> Normalise (leading edge farthest from the trailing edge, chord (0,0)-(1,0), two surfaces)
//         -> Analyse (camber line, alpha0, cm0 about the quarter chord, thickness and camber)
//
// Every refusal throws aero::Error with a message of airfoil_messages.h naming the line.

#include <string>
#include <string_view>
#include <vector>

namespace catalogue::airfoil {

// Larger files are refused unread.
inline constexpr std::size_t MaxFileBytes = 1024 * 1024;
// Fewer points on either surface are refused.
inline constexpr int MinSurfacePoints = 10;

enum class Format { Selig, Lednicer };

struct Point {
    double x = 0;
    double y = 0;
    int line = 0;  // the file's line, from 1
};

struct Coordinates {
    std::string name;  // UTF-8, without surrounding blanks
    Format format = Format::Selig;
    // Trailing edge, upper surface, leading edge, lower surface, trailing edge, as the points come in
    // a Selig file; a Lednicer file's surfaces are put in that order, their shared first point once.
    std::vector<Point> loop;
};

// Throws aero::Error for anything that is not one of the two formats.
Coordinates ReadCoordinates(std::string_view bytes);

// Each surface from the leading edge (0, 0) to the trailing edge, x increasing.
struct Surfaces {
    std::vector<Point> upper;
    std::vector<Point> lower;
};

// Rotates and scales so the chord runs from (0, 0) to (1, 0): the trailing edge is the midpoint of the
// loop's ends, the leading edge the point of the outline farthest from it. Throws aero::Error when a
// surface has too few points, goes backwards or crosses the other.
Surfaces Normalise(const std::vector<Point>& loop);

struct Values {
    double alpha0Deg = 0;  // zero-lift angle, degrees
    double cm0 = 0;        // moment coefficient about the quarter chord at zero lift
    double thickness = 0;  // maximum thickness, fraction of the chord
    double thicknessX = 0;
    double camber = 0;  // the camber line's extreme (negative for a section cambered downwards)
    double camberX = 0;
};

Values Analyse(const Surfaces& surfaces);

struct Imported {
    std::string name;
    Format format = Format::Selig;
    Values values;
};

// The three steps at once.
Imported ImportAirfoil(std::string_view bytes);

// The pattern with each "%s" replaced by the next argument.
std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace catalogue::airfoil
