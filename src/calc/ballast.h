#pragma once
// Ballast: how much lead, put where the builder can put it, brings the CG measured on the real
// glider to the CG the computation asks for. Moments about the wing root leading edge:
//   ballast = mass x (measured - target) / (target - place)

#include <optional>
#include <string>
#include <string_view>

namespace calc {

namespace msg {
inline constexpr std::string_view BallastNoTarget =
    "Aucun C.G. visé pour l'instant : validez d'abord une aile (bouton OK)";
inline constexpr std::string_view BallastMeasured =
    "Entrez le C.G. mesuré sur le planeur, en mm derrière le B.A.";
inline constexpr std::string_view BallastPlace =
    "Entrez la position du lest, en mm derrière le B.A. (négative devant, dans le nez par exemple)";
inline constexpr std::string_view BallastMass =
    "La masse du planeur (Masse [g]) doit être un nombre plus grand que 0";
inline constexpr std::string_view BallastAtTarget =
    "Un lest placé au C.G. visé ne le déplace pas : choisissez une autre position";
// %s is replaced by the grams that would have to come off.
inline constexpr std::string_view BallastWrongSide =
    "Il faudrait enlever %s g de lest à cet endroit, et du lest ne s'enlève pas : placez le lest de "
    "l'autre côté du C.G. visé";
inline constexpr std::string_view BallastHeavierThanModel =
    "Ce lest pèse plus que le planeur lui-même : placez-le plus loin du C.G. visé";
}  // namespace msg

struct Ballast {
    // Both set, or neither and a message saying why.
    std::optional<double> grams;
    std::optional<double> totalMass;
    std::string message;
    // With a result: a word on it, when the lead weighs more than the glider itself.
    std::string warning;
};

// The texts as typed: the measured CG and the lead's place in the tool windows' grammar (a decimal
// comma taken), the mass in the program's own ("." as decimal point). The target is the CG of
// the last computation in mm behind the wing root leading edge, none before any.
Ballast ComputeBallast(std::string_view measuredText, std::string_view placeText, std::string_view massText,
                       std::optional<double> targetMm);

}  // namespace calc
