#pragma once
// The one error type of the program. Whatever goes wrong in a handler ends it with an Error whose
// message is shown, as it stands, in the error box; the texts below are the program's own.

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

// The message with its first %s replaced by text, a NUL in it written as the two characters \0.
std::string withText(std::string_view pattern, std::string_view text);

}  // namespace aero
