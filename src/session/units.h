#pragma once
// Inches and ounces for the web page: the model stays in millimetres and grams, and only what a field
// shows or takes in is converted. A length or mass shown converts back to the same value to the
// hundredth of a millimetre or gram, finer than anything a builder measures.
//
//   model text (mm, g) -> ForDisplay -> field -> the user types -> FromDisplay -> model text
//
// Texts that are no number under the strict grammar pass through unchanged, so the model's own
// checks see them and give their messages.

#include <string>
#include <string_view>

namespace session {

enum class Unit { Millimetre, Inch, Gram, Ounce };

inline constexpr double MillimetresPerInch = 25.4;
inline constexpr double GramsPerOunce = 28.349523125;
// Decimals of a value converted back into millimetres or grams.
inline constexpr int ModelDecimals = 2;

// The model's text as the field shows it in `unit`.
std::string ForDisplay(std::string_view modelText, Unit unit);

// What the user typed in `unit` as the model's text.
std::string FromDisplay(std::string_view shownText, Unit unit);
// The same for a tool's entry, which takes a decimal comma as the tool windows do.
std::string ToolFromDisplay(std::string_view shownText, Unit unit);

}  // namespace session
