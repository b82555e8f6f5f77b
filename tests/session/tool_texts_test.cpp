/*
 * Checks the label and value lines that the session functions build for the tool windows, in
 * French or English and in metric units or inches and ounces. The flying-wing and ballast tests
 * run the real calculation on numbers that can be worked by hand, then hand its outcome to the
 * text function and compare wording, rounding and position. The flying-wing tests start from one
 * shared set of inputs, while the airfoil test fills in its values directly.
 */
#include "session/tool_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/panel_tables.h"

namespace {

using session::ShownUnits;
using session::Unit;
using testing_support::tableOf;
using words::Language;

// A rectangular half wing, 500 mm by 200 mm, its tip 100 mm back: b = 1000 mm, S = 20 dm², A = 5,
// taper 1, quarter-chord sweep atan(100 / 500) = 11.3°, the MAC the chord at mid half span (leading
// edge 50 mm back, 250 mm out), the neutral point at its quarter (100 mm), the CG 5 % of 200 mm ahead
// of it (90 mm, 20 % of the MAC), K1 = K2 = 1/2.
const model::PanelTable Swept = tableOf({{500, 200, 200, 100}});

// The first text is the margin and the second the lift coefficient, so sigma x CL is 0.05 x 0.3 =
// 0.015. Both airfoils are the same record with a Cm0 of -0.02, so a weighted mean of the two is
// also -0.02.
calc::FlyingWingInputs inputs() {
    const model::ProfileRecord airfoil{{"Plat", "-2", "-0.02", "1.1"}};
    return {"0.05", "0.3", airfoil, airfoil};
}

std::vector<std::string> values(const std::vector<session::ToolLine>& lines) {
    std::vector<std::string> out;
    for (const session::ToolLine& l : lines) out.push_back(l.value);
    return out;
}

TEST(FlyingWingLines, AsTheWindowWordsThem) {
    const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(Swept, inputs());
    // The result is an optional that is dereferenced on the next line, so a refusal has to stop
    // the test here and show its message.
    ASSERT_TRUE(out.result) << out.message;
    const auto lines = session::FlyingWingLines(out, out.result->shape, Language::French, {});
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].label, "Envergure b :");
    EXPECT_EQ(lines[11].label, "Cm0 requis σ × Cz :");
    const std::vector<std::string> v = values(lines);
    // The percentages count from the leading edge of the MAC, the distances from that of the root:
    // (100 - 50) / 200 = 25 % and (90 - 50) / 200 = 20 %.
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 9),
              (std::vector<std::string>{"1000 mm", "20 dm²", "5", "1", "11.3 °",
                                        "200 mm, B.A. à 50 mm, à 250 mm de l'axe",
                                        "100 mm derrière le B.A. (25 % de la CMA)",
                                        "90 mm derrière le B.A. (20 % de la CMA)", "0.5 / 0.5"}));
    // Only the ending is compared, which pins the direction of the twist and not its angle.
    EXPECT_TRUE(v[10].ends_with(" ° (B.A. du saumon vers le bas)")) << v[10];
    EXPECT_EQ(v[11], "-");  // a swept wing's twist trims it
}

TEST(FlyingWingLines, InEnglishAndInches) {
    const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(Swept, inputs());
    ASSERT_TRUE(out.result) << out.message;
    const ShownUnits inches{Unit::Inch, Unit::Ounce};
    const auto lines = session::FlyingWingLines(out, out.result->shape, Language::English, inches);
    EXPECT_EQ(lines[0].label, "Span b:");
    const std::vector<std::string> v = values(lines);
    // 1000 / 25.4 = 39.37 in; 200000 mm² / 645.16 = 310 in².
    EXPECT_EQ(v[0], "39.37 in");
    EXPECT_EQ(v[1], "310 in²");
    // Lengths keep four significant figures: 200 / 25.4 = 7.874, 50 / 25.4 = 1.9685 and 250 / 25.4
    // = 9.8425.
    EXPECT_EQ(v[5], "7.874 in, leading edge at 1.969 in, 9.843 in from the centre line");
    EXPECT_EQ(v[7], "3.543 in behind the leading edge (20 % of the MAC)");
}

TEST(FlyingWingLines, APlankHasNoWashoutAndItsAirfoilsMustTrimIt) {
    const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(tableOf({{500, 200, 200, 0}}), inputs());
    ASSERT_TRUE(out.result) << out.message;
    ASSERT_FALSE(out.result->swept);
    const std::vector<std::string> v = values(session::FlyingWingLines(out, out.result->shape, Language::French, {}));
    // Without sweep, twist has no lever arm to trim the wing, so both washout lines carry the same
    // message instead of an angle.
    EXPECT_EQ(v[9], calc::msg::FlyingWingWashoutNotApplicable);
    EXPECT_EQ(v[10], calc::msg::FlyingWingWashoutNotApplicable);
    // sigma CL = 0.05 x 0.3; the airfoils' -0.02 falls short of it.
    EXPECT_EQ(v[11], "0.015 (profils : -0.02) : " + std::string(calc::msg::FlyingWingAirfoilCannotTrim));
}

TEST(FlyingWingLines, ARefusalKeepsTheShapeAndDashesTheRest) {
    calc::FlyingWingInputs bad = inputs();
    bad.marginText = "abc";
    const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(Swept, bad);
    ASSERT_FALSE(out.result);
    const std::vector<std::string> v =
        values(session::FlyingWingLines(out, calc::ComputeFlyingWingShape(Swept), Language::French, {}));
    EXPECT_EQ(v[0], "1000 mm");
    EXPECT_EQ(std::vector<std::string>(v.begin() + 7, v.end()), std::vector<std::string>(5, "-"));
    EXPECT_EQ(values(session::FlyingWingLines(out, std::nullopt, Language::French, {})),
              std::vector<std::string>(12, "-"));
}

TEST(BallastTexts, TheLeadAndTheNewMassInGramsOrOunces) {
    // 1000 g balancing at 100 mm, wanted at 90 mm, lead at -200 mm: 1000 x 10 / 290 = 34.48 g.
    const calc::Ballast b = calc::ComputeBallast("100", "-200", "1000", 90.0);
    EXPECT_EQ(session::BallastResultText(b, Language::French, {}), "Lest : 34.5 g   Masse totale : 1034 g");
    // 34.48 / 28.35 = 1.216 oz, 1034.5 / 28.35 = 36.49 oz.
    EXPECT_EQ(session::BallastResultText(b, Language::English, {Unit::Inch, Unit::Ounce}),
              "Ballast: 1.22 oz   Total mass: 36.49 oz");
    // An empty first field is refused, and the text shown is then the refusal's own message,
    // already in the language given to the calculation.
    const calc::Ballast refused = calc::ComputeBallast("", "-200", "1000", 90.0, Language::English);
    EXPECT_EQ(session::BallastResultText(refused, Language::English, {}), refused.message);

    const auto french = session::BallastInputLines("1000", 93.44, Language::French, {});
    ASSERT_EQ(french.size(), 2u);
    EXPECT_EQ(french[0].label + " " + french[0].value, "Masse du planeur : 1000 g");
    EXPECT_EQ(french[1].label + " " + french[1].value, "C.G. visé : 93.4 mm derrière le B.A.");
    // A target that is not known still gets its line, with a dash as value. The mass keeps more
    // figures than the target: 1000 / 28.3495 = 35.274.
    const auto english = session::BallastInputLines("1000", std::nullopt, Language::English, {Unit::Inch, Unit::Ounce});
    EXPECT_EQ(english[0].value, "35.274 oz");
    // 93.44 mm = 3.679 in: the target to three figures in both units.
    EXPECT_EQ(session::BallastInputLines("1000", 93.44, Language::English, {Unit::Inch, Unit::Ounce})[1].value,
              "3.68 in behind the leading edge");
    EXPECT_EQ(english[1].label + " " + english[1].value, "Target CG: -");
}

TEST(ImportedAirfoilLines, CamberAndThicknessWhereTheyLie) {
    catalogue::airfoil::Values v;
    // The values are fractions of the chord. Camber keeps its hundredths, 2.01 %, while the
    // positions go to whole percents: 40.12 gives 40 and 29.95 gives 30.
    v.camber = 0.0201, v.camberX = 0.4012, v.thickness = 0.1203, v.thicknessX = 0.2995;
    const auto french = session::ImportedAirfoilLines(v, Language::French);
    ASSERT_EQ(french.size(), 2u);
    EXPECT_EQ(french[0].label + " " + french[0].value, "Cambrure : 2.01 % à 40 % de la corde");
    EXPECT_EQ(french[1].label + " " + french[1].value, "Épaisseur : 12 % à 30 % de la corde");
    const auto english = session::ImportedAirfoilLines(v, Language::English);
    EXPECT_EQ(english[1].label + " " + english[1].value, "Thickness: 12 % at 30 % of the chord");
}

}  // namespace
