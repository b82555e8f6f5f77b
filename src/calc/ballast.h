#pragma once
// Ballast: how much lead, put where the builder can put it, brings the CG measured on the real
// glider to the CG the computation asks for. Moments about the wing root leading edge:
//   ballast = mass x (measured - target) / (target - place)

#include <optional>
#include <string>
#include <string_view>

#include "words/words.h"

namespace calc {

namespace msg {
inline constexpr std::string_view BallastNoTarget = words::French(words::Id::BallastNoTarget);
inline constexpr std::string_view BallastMeasured = words::French(words::Id::BallastMeasured);
inline constexpr std::string_view BallastPlace = words::French(words::Id::BallastPlace);
inline constexpr std::string_view BallastMass = words::French(words::Id::BallastMass);
inline constexpr std::string_view BallastAtTarget = words::French(words::Id::BallastAtTarget);
// %s is replaced by the grams that would have to come off.
inline constexpr std::string_view BallastWrongSide = words::French(words::Id::BallastWrongSide);
inline constexpr std::string_view BallastHeavierThanModel = words::French(words::Id::BallastHeavierThanModel);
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
// the last computation in mm behind the wing root leading edge, none before any. The message and the
// warning in `language`.
Ballast ComputeBallast(std::string_view measuredText, std::string_view placeText, std::string_view massText,
                       std::optional<double> targetMm, words::Language language = words::Language::French);

}  // namespace calc
