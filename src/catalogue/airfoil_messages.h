#pragma once
// Every message of the airfoil import, in one place, by the name of its wording in words.h. Each "%s"
// is replaced in turn by the next argument; a message about the file names its line first.

#include <string_view>

#include "words/words.h"

namespace catalogue::airfoil::msg {

using words::Id;

inline constexpr Id TooLarge = Id::AirfoilTooLarge;
inline constexpr Id NoName = Id::AirfoilNoName;
// line, text
inline constexpr Id NotANumber = Id::AirfoilNotANumber;
inline constexpr Id NotFinite = Id::AirfoilNotFinite;
// line
inline constexpr Id NotAPair = Id::AirfoilNotAPair;
// line, upper count, lower count, points found
inline constexpr Id MissingPoints = Id::AirfoilMissingPoints;
// line, upper count, lower count
inline constexpr Id ExtraPoint = Id::AirfoilExtraPoint;
// line, count; for none or one point, "...Point"
inline constexpr Id UpperTooFewPoints = Id::AirfoilUpperTooFewPoints;
inline constexpr Id LowerTooFewPoints = Id::AirfoilLowerTooFewPoints;
inline constexpr Id UpperTooFewPoint = Id::AirfoilUpperTooFewPoint;
inline constexpr Id LowerTooFewPoint = Id::AirfoilLowerTooFewPoint;
// line
inline constexpr Id StrayPoint = Id::AirfoilStrayPoint;
inline constexpr Id NoChord = Id::AirfoilNoChord;
inline constexpr Id Backwards = Id::AirfoilBackwards;
inline constexpr Id Crossing = Id::AirfoilCrossing;

// What the import tells without refusing. line; count, first line
inline constexpr Id IgnoredLine = Id::AirfoilIgnoredLine;
inline constexpr Id IgnoredLines = Id::AirfoilIgnoredLines;
inline constexpr Id HeaderLine = Id::AirfoilHeaderLine;
inline constexpr Id HeaderLines = Id::AirfoilHeaderLines;
// the name taken from the file's
inline constexpr Id NameFromFile = Id::AirfoilNameFromFile;
// percent of the chord
inline constexpr Id UpperShort = Id::AirfoilUpperShort;
inline constexpr Id LowerShort = Id::AirfoilLowerShort;
// count
inline constexpr Id UpperFewPoints = Id::AirfoilUpperFewPoints;
inline constexpr Id LowerFewPoints = Id::AirfoilLowerFewPoints;
// percent of the chord
inline constexpr Id ThickTrailingEdge = Id::AirfoilThickTrailingEdge;
inline constexpr Id ThickSectionNote = Id::AirfoilThickSection;
// chord angle, alpha0 from the file's x axis
inline constexpr Id Chord = Id::AirfoilChord;

// The entry added to the catalogue.
inline constexpr Id NameEmpty = Id::AirfoilNameEmpty;
inline constexpr Id NameSemicolon = Id::AirfoilNameSemicolon;
inline constexpr Id NameControl = Id::AirfoilNameControl;
inline constexpr Id NameTaken = Id::AirfoilNameTaken;
// field; field, text
inline constexpr Id ValueMissing = Id::AirfoilValueMissing;
inline constexpr Id ValueNotANumber = Id::AirfoilValueNotANumber;
inline constexpr Id CzMaxNotPositive = Id::AirfoilCzMaxNotPositive;
// The import window's field names, quoted as they are labelled.
inline constexpr std::string_view Alpha0Field = "Alpha 0";
inline constexpr std::string_view Cm0Field = "cMo";
inline constexpr std::string_view CzMaxField = "cZ max";

}  // namespace catalogue::airfoil::msg
