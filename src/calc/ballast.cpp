/*
 * Turns the typed texts into numbers and solves the balance of moments for the lead to add. The
 * checks run in a fixed order and the first that fails gives the message, so a result is reached
 * only with a target, three readable numbers and a positive mass.
 */
#include "calc/ballast.h"

#include <utility>

#include "aero/error.h"
#include "aero/real.h"
#include "model/format.h"
#include "model/numbers.h"

namespace calc {

namespace {

Ballast refused(std::string message) { return {std::nullopt, std::nullopt, std::move(message), {}}; }

}  // namespace

Ballast ComputeBallast(std::string_view measuredText, std::string_view placeText, std::string_view massText,
                       std::optional<double> targetMm, words::Language language) {
    const auto say = [language](words::Id id) { return std::string(words::Pattern(id, language)); };
    if (!targetMm) return refused(say(words::Id::BallastNoTarget));
    const std::optional<double> measured = model::ToolNumber(measuredText);
    if (!measured) return refused(say(words::Id::BallastMeasured));
    const std::optional<double> place = model::ToolNumber(placeText);
    if (!place) return refused(say(words::Id::BallastPlace));
    const std::optional<double> mass = model::StrictNumber(massText);
    if (!mass || *mass <= 0) return refused(say(words::Id::BallastMass));
    // The divisor below would be zero: lead put at the target moves nothing towards it.
    if (*place == *targetMm) return refused(say(words::Id::BallastAtTarget));
    try {
        // Mass 1000, measured 80, target 70, place 20: 1000 x 10 / 50 = 200 g.
        const aero::Real grams =
            aero::Real(*mass) * (aero::Real(*measured) - *targetMm) / (aero::Real(*targetMm) - *place);
        // Lead can only be added: a negative result is lead that would have to come off.
        if (grams.value() < 0)
            return refused(aero::withQuote(say(words::Id::BallastWrongSide), model::FormatGeneral(-grams.value(), 3)));
        // Adding 0.0 turns a negative zero, as when measured equals target and the place lies
        // behind it, into plain 0.
        Ballast b{grams.value() + 0.0, (aero::Real(*mass) + grams).value(), {}, {}};
        if (grams.value() > *mass) b.warning = say(words::Id::BallastHeavierThanModel);
        return b;
    } catch (const aero::Error& error) {
        return refused(error.text(language));
    }
}

}  // namespace calc
