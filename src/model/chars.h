#pragma once
// Doubles to and from text in the "C" form whatever the locale, as std::to_chars and std::from_chars
// do. Standard libraries without their floating-point forms (the WebAssembly build's) get the same
// texts from printf and strtod, which only ever run in the "C" locale there.

#include <charconv>

namespace model {

// std::from_chars(first, last, value): no leading blanks, no "+", no hexadecimal.
std::from_chars_result ParseDouble(const char* first, const char* last, double& value);

// std::to_chars with chars_format::fixed or chars_format::scientific and a precision.
std::to_chars_result WriteFixed(char* first, char* last, double value, int precision);
std::to_chars_result WriteScientific(char* first, char* last, double value, int precision);

// std::to_chars(first, last, value): the shortest text that reads back to the same double, fixed
// or scientific, whichever is shorter, fixed on a tie.
std::to_chars_result WriteShortest(char* first, char* last, double value);

// The printf and strtod forms, compiled everywhere so that they can be checked against the standard.
namespace portable {
std::from_chars_result ParseDouble(const char* first, const char* last, double& value);
std::to_chars_result WriteFixed(char* first, char* last, double value, int precision);
std::to_chars_result WriteScientific(char* first, char* last, double value, int precision);
std::to_chars_result WriteShortest(char* first, char* last, double value);
}  // namespace portable

}  // namespace model
