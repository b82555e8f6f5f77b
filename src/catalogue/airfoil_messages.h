#pragma once
// Every message of the airfoil import, in one place: its wordings are in words.h. Each "%s" is
// replaced in turn by catalogue::airfoil::Fill; a message about the file names its line first.

#include <string_view>

#include "words/words.h"

namespace catalogue::airfoil::msg {

using words::French;
using words::Id;

inline constexpr std::string_view TooLarge = French(Id::AirfoilTooLarge);
inline constexpr std::string_view NoName = French(Id::AirfoilNoName);
// line, text
inline constexpr std::string_view NotANumber = French(Id::AirfoilNotANumber);
inline constexpr std::string_view NotFinite = French(Id::AirfoilNotFinite);
// line
inline constexpr std::string_view NotAPair = French(Id::AirfoilNotAPair);
// line, upper count, lower count, points found
inline constexpr std::string_view MissingPoints = French(Id::AirfoilMissingPoints);
// line, upper count, lower count
inline constexpr std::string_view ExtraPoint = French(Id::AirfoilExtraPoint);
// line, count; for none or one point, "...Point"
inline constexpr std::string_view UpperTooFewPoints = French(Id::AirfoilUpperTooFewPoints);
inline constexpr std::string_view LowerTooFewPoints = French(Id::AirfoilLowerTooFewPoints);
inline constexpr std::string_view UpperTooFewPoint = French(Id::AirfoilUpperTooFewPoint);
inline constexpr std::string_view LowerTooFewPoint = French(Id::AirfoilLowerTooFewPoint);
// line
inline constexpr std::string_view StrayPoint = French(Id::AirfoilStrayPoint);
inline constexpr std::string_view NoChord = French(Id::AirfoilNoChord);
inline constexpr std::string_view Backwards = French(Id::AirfoilBackwards);
inline constexpr std::string_view Crossing = French(Id::AirfoilCrossing);

// What the import tells without refusing. line; count, first line
inline constexpr std::string_view IgnoredLine = French(Id::AirfoilIgnoredLine);
inline constexpr std::string_view IgnoredLines = French(Id::AirfoilIgnoredLines);
inline constexpr std::string_view HeaderLine = French(Id::AirfoilHeaderLine);
inline constexpr std::string_view HeaderLines = French(Id::AirfoilHeaderLines);
// the name taken from the file's
inline constexpr std::string_view NameFromFile = French(Id::AirfoilNameFromFile);
// percent of the chord
inline constexpr std::string_view UpperShort = French(Id::AirfoilUpperShort);
inline constexpr std::string_view LowerShort = French(Id::AirfoilLowerShort);
// count
inline constexpr std::string_view UpperFewPoints = French(Id::AirfoilUpperFewPoints);
inline constexpr std::string_view LowerFewPoints = French(Id::AirfoilLowerFewPoints);
// percent of the chord
inline constexpr std::string_view ThickTrailingEdge = French(Id::AirfoilThickTrailingEdge);
inline constexpr std::string_view ThickSectionNote = French(Id::AirfoilThickSection);
// chord angle, alpha0 from the file's x axis
inline constexpr std::string_view Chord = French(Id::AirfoilChord);

// The entry added to the catalogue.
inline constexpr std::string_view NameEmpty = French(Id::AirfoilNameEmpty);
inline constexpr std::string_view NameSemicolon = French(Id::AirfoilNameSemicolon);
inline constexpr std::string_view NameControl = French(Id::AirfoilNameControl);
inline constexpr std::string_view NameTaken = French(Id::AirfoilNameTaken);
// field; field, text
inline constexpr std::string_view ValueMissing = French(Id::AirfoilValueMissing);
inline constexpr std::string_view ValueNotANumber = French(Id::AirfoilValueNotANumber);
inline constexpr std::string_view CzMaxNotPositive = French(Id::AirfoilCzMaxNotPositive);
// The import window's field names, quoted as they are labelled.
inline constexpr std::string_view Alpha0Field = "Alpha 0";
inline constexpr std::string_view Cm0Field = "cMo";
inline constexpr std::string_view CzMaxField = "cZ max";

}  // namespace catalogue::airfoil::msg
