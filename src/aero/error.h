#pragma once
// The one error type of the program. Whatever goes wrong in a handler ends it with an Error whose
// message is shown, as it stands, in the error box; the texts below are the program's own.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace aero {

namespace msg {
inline constexpr std::string_view DivisionByZero = "Division par zéro en virgule flottante";
inline constexpr std::string_view InvalidOperation = "Opération en virgule flottante incorrecte";
inline constexpr std::string_view Overflow = "Débordement en virgule flottante";
// %s is replaced by the text that could not be converted.
inline constexpr std::string_view NotAReal = "'%s' n'est pas une valeur en virgule flottante correcte";
inline constexpr std::string_view ScrollBarRange = "Propriété barre de défilement hors limites";
}  // namespace msg

class Error : public std::runtime_error {
public:
    explicit Error(std::string_view message) : std::runtime_error(std::string(message)) {}
};

// The text with its control characters written out: a NUL as the two characters \0, the others but tab
// and line ends as \x and two hexadecimal digits, so that no message is cut short or garbles a terminal.
std::string visible(std::string_view text);

// The message with its first %s replaced by text, written out by visible().
std::string withText(std::string_view pattern, std::string_view text);

// Characters of a text a message quotes: a message stays short and its box readable, and a file's
// 100 MB line is never copied into it, whatever the text.
inline constexpr std::size_t QuotedLength = 80;

// The first `characters` characters (UTF-8 code points) of text, then "…" when there were more.
std::string abridged(std::string_view text, std::size_t characters);

// withText with at most QuotedLength characters of the text: for a text read or typed, as opposed to
// a file's path, which the system keeps short and which is quoted whole.
std::string withQuote(std::string_view pattern, std::string_view text);

}  // namespace aero
