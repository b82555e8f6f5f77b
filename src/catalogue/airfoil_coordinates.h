#pragma once
// An airfoil from its coordinates (".dat"), and the two values the catalogue needs from it, by
// thin-airfoil theory on the camber line:
//
//   bytes -> ReadCoordinates (Selig, ISES or Lednicer, one loop of points with their lines)
//         -> Normalise (either order, leading edge farthest from the trailing edge, chord (0,0)-(1,0))
//         -> Analyse (camber line, alpha0, cm0 about the quarter chord, thickness and camber)
//
// Every refusal throws aero::Error with a message of airfoil_messages.h naming the line.

#include <string>
#include <string_view>
#include <vector>

#include "words/words.h"

namespace catalogue::airfoil {

// Larger files are refused unread.
inline constexpr std::size_t MaxFileBytes = 1024 * 1024;
// Fewer points on either surface are refused.
inline constexpr int MinSurfacePoints = 10;
// Where thin-airfoil theory is a poor guide, the import says so: fewer points on a surface, a wider
// trailing-edge gap or a greater thickness (fractions of the chord).
inline constexpr int FewSurfacePoints = 20;
inline constexpr double WideTrailingEdge = 0.01;
// One surface ending this far before the other along the chord leaves the trailing edge ill-defined.
inline constexpr double StaggeredEnds = 0.01;
inline constexpr double ThickSection = 0.25;

enum class Format { Selig, Lednicer };

struct Point {
    double x = 0;
    double y = 0;
    int line = 0;  // the file's line, from 1
};

struct Coordinates {
    std::string name;  // UTF-8, without surrounding blanks; empty when the first line is already a point
    Format format = Format::Selig;
    // Trailing edge, upper surface, leading edge, lower surface, trailing edge, as the points come in
    // a Selig file; a Lednicer file's surfaces are put in that order, their shared first point once.
    // Files listing the lower surface first keep their order here: Normalise turns it round.
    std::vector<Point> loop;
    // Lines after a complete outline that are not a point (a credit, a date, a URL), and everything
    // after them: not read. Blank lines are not counted.
    int ignoredLines = 0;
    int firstIgnoredLine = 0;
    // Lines between the name and the first point that hold a word (a second title, the parameters a
    // generator wrote, "121 Data Points"): not read.
    int headerLines = 0;
    int firstHeaderLine = 0;
};

// Throws aero::Error for anything that is not one of the formats. An ISES file (a second line of four
// numbers, the domain of its solver) is read as Selig; a file giving both surfaces from the leading edge,
// each after a blank line but without Lednicer's line of counts, as Lednicer.
Coordinates ReadCoordinates(std::string_view bytes);

// Each surface from the leading edge (0, 0) to the trailing edge, x increasing.
struct Surfaces {
    std::vector<Point> upper;
    std::vector<Point> lower;
    // The file's points on each surface, the leading-edge point counted on both.
    std::size_t upperPoints = 0;
    std::size_t lowerPoints = 0;
    // The chord's angle to the file's x axis, degrees, positive with the leading edge raised.
    double chordAngleDeg = 0;
    // The loop's ends apart across the chord (the trailing edge's thickness) and along it (positive
    // when the upper surface reaches further aft), fractions of the chord.
    double trailingEdgeGap = 0;
    double trailingEdgeStagger = 0;
};

// Rotates and scales so the chord runs from (0, 0) to (1, 0): the trailing edge is the midpoint of the
// loop's ends, the leading edge the point of the outline farthest from it. A loop going round the
// other way (lower surface first) is taken in reverse, so both orders give the same surfaces. Throws
// aero::Error when a surface has too few points, goes backwards or crosses the other.
Surfaces Normalise(const std::vector<Point>& loop);

struct Values {
    double alpha0Deg = 0;  // zero-lift angle, degrees
    double cm0 = 0;        // moment coefficient about the quarter chord at zero lift
    double thickness = 0;  // maximum thickness, fraction of the chord
    double thicknessX = 0;
    double camber = 0;  // the camber line's extreme (negative for a section cambered downwards)
    double camberX = 0;
    // The chord's angle to the file's x axis (Surfaces), and alpha0 measured from that axis as a
    // published polar measures it.
    double chordAngleDeg = 0;
    double alpha0AxisDeg = 0;
    double trailingEdgeGap = 0;
    double trailingEdgeStagger = 0;
};

Values Analyse(const Surfaces& surfaces);

struct Imported {
    std::string name;
    Format format = Format::Selig;
    Values values;
    int ignoredLines = 0;
    // What the user should know: the lines not read, where the values are less sure (airfoil_messages.h).
    std::vector<std::string> remarks;
    // The same remarks by message, for a front end that shows them in its own language.
    std::vector<words::Message> remarkMessages;
};

// The three steps at once. A file that names no airfoil takes the name of `path` without its folder and
// extension.
Imported ImportAirfoil(std::string_view bytes, std::string_view path = {});

// "ag35" for "/home/x/Profils/ag35.dat".
std::string NameFromPath(std::string_view path);

// The catalogue name proposed for a file's name: the catalogue's separator ";" becomes ",", tabs become
// blanks.
std::string ProposedName(std::string_view name);

// "Corde ... : 1.6° ... ; Alpha 0 rapporté à cet axe : -3.21°", rounded as the catalogue line is.
std::string ChordNote(const Values& values);
words::Message ChordMessage(const Values& values);

// The pattern with each "%s" replaced by the next argument, its control characters written out.
std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace catalogue::airfoil
