/*
 * Solves the moment balance for the added lead after reading the inputs one at a time, so the
 * first bad one decides the message. A refusal carries a message and no numbers; a result carries
 * both masses and perhaps a warning.
 */
#include "calc/ballast.h"

#include "aero/error.h"
#include "aero/real.h"
#include "model/format.h"
#include "model/numbers.h"

namespace calc {

namespace {

Ballast refused(std::string_view message) { return {std::nullopt, std::nullopt, std::string(message), {}}; }

}  // namespace

Ballast ComputeBallast(std::string_view measuredText, std::string_view placeText, std::string_view massText,
                       std::optional<double> targetMm) {
    if (!targetMm) return refused(msg::BallastNoTarget);
    const std::optional<double> measured = model::ToolNumber(measuredText);
    if (!measured) return refused(msg::BallastMeasured);
    const std::optional<double> place = model::ToolNumber(placeText);
    if (!place) return refused(msg::BallastPlace);
    const std::optional<double> mass = model::StrictNumber(massText);
    if (!mass || *mass <= 0) return refused(msg::BallastMass);
    // Here the lead would have no lever arm and the division below a zero divisor.
    if (*place == *targetMm) return refused(msg::BallastAtTarget);
    try {
        // 500 g measured at 110 mm, with a target of 100 and lead at 20, gives 500 x 10 / 80 =
        // 62.5 g.
        const aero::Real grams =
            aero::Real(*mass) * (aero::Real(*measured) - *targetMm) / (aero::Real(*targetMm) - *place);
        // Lead can only be added: a negative result is lead that would have to come off.
        if (grams.value() < 0)
            return refused(aero::withQuote(msg::BallastWrongSide, model::FormatGeneral(-grams.value(), 3)));
        // Adding 0.0 turns a -0, from a CG already on target with the lead behind it, into a plain
        // 0.
        Ballast b{grams.value() + 0.0, (aero::Real(*mass) + grams).value(), {}, {}};
        if (grams.value() > *mass) b.warning = msg::BallastHeavierThanModel;
        return b;
    } catch (const aero::Error& error) {
        return refused(error.what());
    }
}

}  // namespace calc
