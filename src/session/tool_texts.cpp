/*
 * Words the tools' inputs and results as label and value lines in a chosen language and chosen
 * units. Values arrive in millimetres, grams, degrees and fractions of the chord; each function
 * builds a Say, which converts them, rounds them and fills the sentence patterns. Nothing is
 * computed or stored here beyond that, so a change of language or unit only needs the same call
 * again. A value that is not available shows as a dash.
 */
#include "session/tool_texts.h"

#include "model/format.h"
#include "words/flying_wing_text.h"

namespace session {

namespace {

using words::Id;

// The digits are figures in all, not decimals, so large and small values keep the same relative
// precision.
std::string number(double value, int digits) { return model::FormatGeneral(value, digits); }

// Holds the language and units for one call, so that every line of a tool agrees on both.
class Say {
public:
    Say(words::Language language, ShownUnits units) : language_(language), units_(units) {}

    std::string operator()(Id id, const std::vector<std::string>& arguments = {}) const {
        return words::Fill(words::Pattern(id, language_), arguments);
    }
    std::string label(const words::Both& name) const { return ToolLabel(name, language_); }
    // With inches chosen, 254 mm reads as 10 in. The conversion comes before the rounding, so the
    // figures count in the unit shown.
    std::string length(double mm, int digits = 4) const {
        return units_.length == Unit::Inch ? number(mm / MillimetresPerInch, digits) + " in"
                                           : number(mm, digits) + " mm";
    }
    // dm² as the window shows an area; square inches beside inches.
    std::string area(double squareMm) const {
        // There is no area unit of its own: it follows the length unit, and the factor is squared.
        // In metric, 200000 mm² divided by 10000 gives 20 dm².
        return units_.length == Unit::Inch ? number(squareMm / (MillimetresPerInch * MillimetresPerInch), 4) + " in²"
                                           : number(squareMm / 10000, 4) + " dm²";
    }
    // No default precision: the ballast is given to 3 figures and the total mass to 4.
    std::string mass(double grams, int digits) const {
        return units_.mass == Unit::Ounce ? number(grams / GramsPerOunce, digits) + " oz" : number(grams, digits) + " g";
    }
    bool showsGrams() const { return units_.mass == Unit::Gram; }

private:
    words::Language language_;
    ShownUnits units_;
};

}  // namespace

// Cuts the spaces that end the separator, as the value stands in its own field: " : " would leave
// " :". A separator of spaces alone would add nothing, since npos + 1 wraps to 0.
std::string ToolLabel(const words::Both& name, words::Language language) {
    const std::string_view separator = words::flying_wing::Separator.in(language);
    return std::string(name.in(language)) + std::string(separator.substr(0, separator.find_last_not_of(' ') + 1));
}

// In grams the typed text is shown untouched, so no rounding alters what the user entered. The
// target depends on a computation and may be missing while the mass is known.
std::vector<ToolLine> BallastInputLines(const std::string& massText, std::optional<double> targetMm,
                                        words::Language language, ShownUnits units) {
    const Say say(language, units);
    // The mass as typed in grams; converted only where another unit is shown.
    const std::string mass = say.showsGrams() ? massText + " g" : ForDisplay(massText, Unit::Ounce) + " oz";
    // The target to three figures, as the window has always shown it.
    const std::string target = targetMm ? say(Id::ToolBehindLeadingEdge, {say.length(*targetMm, 3)}) : "-";
    return {{say(Id::ToolGliderMass), mass}, {say(Id::ToolTargetCg), target}};
}

std::string BallastResultText(const calc::Ballast& ballast, words::Language language, ShownUnits units) {
    const Say say(language, units);
    // Without a ballast the message is passed on as it was worded by the calculation; the language
    // and units given here do not affect it.
    if (!ballast.grams) return ballast.message;
    // Relies on totalMass being set whenever grams is.
    return say(Id::ToolBallastResult, {say.mass(*ballast.grams, 3), say.mass(*ballast.totalMass, 4)});
}

std::vector<ToolLine> FlyingWingLines(const calc::FlyingWingOutcome& outcome,
                                      const std::optional<calc::FlyingWingShape>& shape, words::Language language,
                                      ShownUnits units) {
    const Say say(language, units);
    // Every line is made first with a dash, so the table keeps its twelve rows in the same order
    // whatever is known.
    std::vector<ToolLine> lines;
    namespace fw = words::flying_wing;
    for (const words::Both* label : {&fw::Span, &fw::Area, &fw::AspectRatio, &fw::Taper, &fw::Sweep, &fw::Mac,
                                     &fw::NeutralPoint, &fw::Cg})
        lines.push_back({say.label(*label), "-"});
    lines.push_back({say(Id::ToolK1K2), "-"});
    for (const words::Both* label : {&fw::Twist, &fw::Washout, &fw::RequiredCm0}) lines.push_back({say.label(*label), "-"});
    // The positions of the lines pushed above, in the same order: eight labels, the K line, then
    // three more. A line added or moved there must be added or moved here, or values land beside
    // the wrong label.
    enum { Span, Area, Aspect, Taper, Sweep, Mac, NeutralPoint, Cg, K, Twist, Washout, RequiredCm0 };
    // The shape and the result are filled independently, so the geometry can show while the
    // balance lines still hold dashes.
    if (shape) {
        lines[Span].value = say.length(shape->span);
        lines[Area].value = say.area(shape->area);
        lines[Aspect].value = number(shape->aspectRatio, 3);
        lines[Taper].value = number(shape->taper, 3);
        lines[Sweep].value = number(shape->sweepDeg, 3) + " °";
        lines[Mac].value =
            say(Id::ToolMacValue, {say.length(shape->mac), say.length(shape->macLeMm), say.length(shape->macYMm)});
        lines[NeutralPoint].value = say(Id::ToolNeutralPointValue, {say.length(shape->neutralPointMm)});
    }
    if (const auto& w = outcome.result) {
        lines[Cg].value = say(Id::ToolCgValue, {say.length(w->cgMm), number(w->cgPct, 3)});
        lines[K].value = number(w->k1, 3) + " / " + number(w->k2, 3);
        // A swept wing is trimmed by its twist, so its required cm0 keeps the dash; an unswept one
        // fills that line and marks twist and washout as not applicable.
        if (w->swept) {
            lines[Twist].value = number(w->twistDeg, 3) + " °";
            lines[Washout].value = say(Id::ToolWashoutValue, {number(w->washoutDeg, 3)});
        } else {
            // The plank: no washout to build; its airfoils must trim it.
            lines[Twist].value = lines[Washout].value = say(Id::FlyingWingWashoutNotApplicable);
            lines[RequiredCm0].value =
                say(Id::ToolRequiredCm0Value,
                    {number(w->requiredCm0, 3), number(w->airfoilCm0, 3),
                     say(w->airfoilTrims() ? Id::FlyingWingAirfoilTrims : Id::FlyingWingAirfoilCannotTrim)});
        }
    }
    return lines;
}

std::vector<ToolLine> ImportedAirfoilLines(const catalogue::airfoil::Values& values, words::Language language) {
    // Default units will do, since only percentages are written.
    const Say say(language, {});
    // Both numbers are fractions of the chord: 0.085 at 0.3 reads as 8.5 and 30. The position gets
    // one figure fewer than the value.
    const auto percentAt = [&say](double value, double x) {
        return say(Id::ToolPercentOfChord, {number(value * 100, 3), number(x * 100, 2)});
    };
    return {{say(Id::ToolCamber), percentAt(values.camber, values.camberX)},
            {say(Id::ToolThickness), percentAt(values.thickness, values.thicknessX)}};
}

}  // namespace session
