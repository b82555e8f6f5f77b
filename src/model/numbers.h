#pragma once
// The two number grammars of the program, both with "." as decimal point whatever the locale.
//
// Strict (grid cells, the distance and V-angle fields): spaces, optional sign, then something,
// digits, optional "." and digits, optional exponent with at least one digit, and nothing after.
// "5." is 5, ".5" is 0.5, "." and "e5" are 0; "", " ", "-", "1e", "12 " and "1,5" are not numbers.
//
// Lenient (TextToReal, the computation's reads): spaces, optional sign, digits with an optional
// point (a digit or the point required), an exponent whose digits may be missing, trailing spaces.
// " 12 " is 12, "1e" is 1, "." is 0; "", "-", "e5", "1,5" and "12a" fail.
//
// A value beyond the range of a double is not a number for either grammar.

#include <optional>
#include <string>
#include <string_view>

namespace model {

// The value of a text under the strict grammar, or nothing.
std::optional<double> StrictNumber(std::string_view text);

// The value of a text typed into a tool window (ballast, flying wing): the strict grammar, where one
// "," may stand for the decimal point when the text has none, as a French keyboard's keypad types
// it. "110,5" is 110.5; "1,5.2" and "1,2,3" are not numbers. The grids and the main window's fields
// keep the strict grammar.
std::optional<double> ToolNumber(std::string_view text);

bool IsNumber(std::string_view text);
bool IsNonZeroNumber(std::string_view text);

// The text a tool window's number stands for, in the strict grammar: its one "," made "." when it
// holds no "." ("110,5" gives "110.5"), otherwise the text as it is. ToolNumber reads this text; a
// value typed into a tool window is stored this way ("Profils.cmo" reads "." only).
std::string WithDecimalPoint(std::string_view text);

// Throws aero::Error "'text' n'est pas une valeur en virgule flottante correcte".
double TextToReal(std::string_view text);

// A whole number as the distance field is read for the drawing: spaces, an optional sign, one or
// more digits and nothing after. "007" is 7; "", "+", "1.0", "1e3", "12 " and anything beyond the
// range of a 32-bit int are not whole numbers.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace model
