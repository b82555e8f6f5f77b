#include "session/units.h"

#include <cmath>
#include <optional>

#include "catalogue/airfoil_entry.h"
#include "model/numbers.h"

namespace session {

namespace {

double perUnit(Unit unit) {
    switch (unit) {
        case Unit::Inch:
            return MillimetresPerInch;
        case Unit::Ounce:
            return GramsPerOunce;
        case Unit::Millimetre:
        case Unit::Gram:
            break;
    }
    return 1;
}

// Four decimals of an inch or an ounce are enough for any model value of two decimals; a value
// typed finer gets as many as it needs to come back the same.
constexpr int MinShownDecimals = 4;
constexpr int MaxShownDecimals = 10;

}  // namespace

namespace {

std::string converted(std::string_view shownText, std::optional<double> value, Unit unit) {
    const double factor = perUnit(unit);
    if (factor == 1 || !value) return std::string(shownText);
    return catalogue::airfoil::RoundedText(*value * factor, ModelDecimals);
}

}  // namespace

std::string FromDisplay(std::string_view shownText, Unit unit) {
    return converted(shownText, model::StrictNumber(shownText), unit);
}

std::string ToolFromDisplay(std::string_view shownText, Unit unit) {
    return converted(shownText, model::ToolNumber(shownText), unit);
}

std::string ForDisplay(std::string_view modelText, Unit unit) {
    const double factor = perUnit(unit);
    const std::optional<double> value = model::StrictNumber(modelText);
    if (factor == 1 || !value || !std::isfinite(*value / factor)) return std::string(modelText);
    std::string shown;
    for (int decimals = MinShownDecimals; decimals <= MaxShownDecimals; ++decimals) {
        shown = catalogue::airfoil::RoundedText(*value / factor, decimals);
        if (model::StrictNumber(FromDisplay(shown, unit)) == model::StrictNumber(
                catalogue::airfoil::RoundedText(*value, ModelDecimals)))
            break;
    }
    return shown;
}

}  // namespace session
