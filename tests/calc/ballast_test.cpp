/*
 * Checks the mass of lead that brings a glider's balance point to a target, and the texts given
 * when no such mass exists. Two table-driven tests feed calc::ComputeBallast the measured balance
 * point, the place of the lead and the glider's mass as text, with the target as an optional
 * number. A refusal carries a message and no grams; a warning comes beside grams that were
 * computed. The first test leaves out the language and gets French, the second asks for English.
 */
#include "calc/ballast.h"

#include <gtest/gtest.h>

namespace {

TEST(Ballast, GramsAndTotalMassOrTheReasonWhyNot) {
    // An empty grams marks a refused row, whose message says why; a row with grams expects an
    // empty message, and a warning only where the lead outweighs the glider.
    struct Case {
        const char* name;
        const char* measured;
        const char* place;
        const char* mass;
        std::optional<double> target;
        std::optional<double> grams;
        std::string_view message;
        std::string_view warning = {};
    };
    // 1000 x (100 - 90) / (90 - 300) = -47.6 g: lead that would have to come off.
    const std::string wrongSide =
        "Il faudrait enlever 47.6 g de lest à cet endroit, et du lest ne s'enlève pas : placez le lest de "
        "l'autre côté du C.G. visé";
    const Case cases[] = {
        // 1000 g balancing at 100 mm, wanted at 90 mm: lead 200 mm in front of the leading edge.
        // 1000 x (100 - 90) / (90 + 200) = 34.48 g
        {"nose weight", "100", "-200", "1000", 90.0, 1000.0 * 10 / 290, {}},
        {"tail weight", "80", "600", "1000", 90.0, 1000.0 * 10 / 510, {}},
        {"already in place", "90", "-200", "1000", 90.0, 0.0, {}},
        {"decimals and spaces", " 95.5", "-10.", "500", 90.0, 500 * 5.5 / 100, {}},
        {"wrong side", "100", "300", "1000", 90.0, std::nullopt, wrongSide},
        {"at the target", "100", "90", "1000", 90.0, std::nullopt, calc::msg::BallastAtTarget},
        {"not computed", "100", "-200", "1000", std::nullopt, std::nullopt, calc::msg::BallastNoTarget},
        {"empty measure", "", "-200", "1000", 90.0, std::nullopt, calc::msg::BallastMeasured},
        {"decimal comma", "100,5", "-2,5", "1000", 90.0, 1000 * 10.5 / 92.5, {}},
        {"comma and point", "100", "-2,5.1", "1000", 90.0, std::nullopt, calc::msg::BallastPlace},
        {"mass keeps the point", "100", "-200", "1000,5", 90.0, std::nullopt, calc::msg::BallastMass},
        // 1 mm ahead of the target: 1000 x 10 / 1 = 10 kg of lead on a 1 kg glider.
        {"heavier than the glider", "100", "89", "1000", 90.0, 10000.0, {}, calc::msg::BallastHeavierThanModel},
        {"as heavy as the glider", "100", "80", "1000", 90.0, 1000.0, {}},
        {"no mass", "100", "-200", "", 90.0, std::nullopt, calc::msg::BallastMass},
        {"zero mass", "100", "-200", "0", 90.0, std::nullopt, calc::msg::BallastMass},
        {"overflow", "1e308", "-1e-300", "1e308", 1e-300, std::nullopt, "Débordement en virgule flottante"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const calc::Ballast b = calc::ComputeBallast(c.measured, c.place, c.mass, c.target);
        EXPECT_EQ(b.message, c.message);
        EXPECT_EQ(b.warning, c.warning);
        // ASSERT leaves the test on a mismatch, so the dereferences below never touch an empty
        // optional.
        ASSERT_EQ(b.grams.has_value(), c.grams.has_value());
        // The total mass has no column of its own: it must be present just where grams is.
        ASSERT_EQ(b.totalMass.has_value(), c.grams.has_value());
        if (c.grams) {
            EXPECT_NEAR(*b.grams, *c.grams, 1e-9);
            // std::stod stops at a comma and throws on an empty string; the rows with such a mass
            // expect no grams and don't get here.
            EXPECT_NEAR(*b.totalMass, *b.grams + std::stod(c.mass), 1e-9);
        }
    }
}

// The tool window shows its refusals in the program's language: the same reasons, worded in English.
TEST(Ballast, RefusalsAndWarningInEnglish) {
    struct Case {
        const char* name;
        const char* measured;
        const char* place;
        std::optional<double> target;
        std::string message;
        std::string warning = {};
    };
    const Case cases[] = {
        {"wrong side", "100", "300", 90.0,
         "47.6 g of ballast would have to come off at that place, and ballast cannot come off: place the "
         "ballast on the other side of the target CG"},
        {"not computed", "100", "-200", std::nullopt, "No target CG yet: first confirm a wing (OK button)"},
        {"empty place", "100", "", 90.0,
         "Enter the place of the ballast, in mm behind the leading edge (negative in front, in the nose for "
         "example)"},
        {"overflow", "1e308", "-1e-300", 1e-300, "Floating-point overflow"},
        {"heavier than the glider", "100", "89", 90.0, "",
         "This ballast weighs more than the glider itself: place it further from the target CG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table has no mass column, so the overflow row is recognised by its name: renamed, it
        // would run with 1000 like the others.
        const char* mass = std::string_view(c.name) == "overflow" ? "1e308" : "1000";
        const calc::Ballast b = calc::ComputeBallast(c.measured, c.place, mass, c.target, words::Language::English);
        EXPECT_EQ(b.message, c.message);
        EXPECT_EQ(b.warning, c.warning);
        // The warning row has an empty message and so must still give grams: 1000 x (100 - 90) /
        // (90 - 89) = 10000.
        EXPECT_EQ(b.grams.has_value(), c.message.empty());
    }
}

}  // namespace
