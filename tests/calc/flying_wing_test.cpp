#include "calc/flying_wing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "aero/error.h"

namespace {

struct Panel {
    double span, root, tip, sweep;
};

model::PanelTable table(const std::vector<Panel>& panels) {
    model::PanelTable t;
    t.v[0][0] = static_cast<double>(panels.size());
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        t(r, model::Span) = panels[i].span;
        t(r, model::RootChord) = panels[i].root;
        t(r, model::TipChord) = panels[i].tip;
        t(r, model::Sweep) = panels[i].sweep;
    }
    return t;
}

double deg(double radians) { return radians * 180 / std::numbers::pi; }
double rad(double degrees) { return degrees * std::numbers::pi / 180; }

model::ProfileRecord airfoil(const char* name, const char* alpha0, const char* cm0, const char* czMax) {
    return {{name, alpha0, cm0, czMax}};
}

calc::FlyingWingInputs inputs(const char* margin, const char* lift) {
    return {margin, lift, airfoil("Emplanture", "-2", "-0.02", "1.1"),
            airfoil("Saumon", "-1", "0.01", "0.9")};
}

// The textbook construction of a trapezoid's mean aerodynamic chord: lay the tip chord before and
// behind the root chord, the root chord before and behind the tip chord; the two diagonals cross at
// the MAC's station, at its mid-chord. Half span s, tip leading edge le behind the root's.
struct Mac {
    double y, chord, le;
};
Mac textbookMac(double s, double cr, double ct, double le) {
    // Diagonal 1 from (0, -ct) to (s, le + ct + cr); diagonal 2 from (0, cr + ct) to (s, le - cr).
    const double slope1 = (le + ct + cr + ct) / s;
    const double slope2 = (le - cr - cr - ct) / s;
    const double y = (cr + ct + ct) / (slope1 - slope2);
    const double midChord = -ct + slope1 * y;
    const double chord = cr + (ct - cr) * y / s;
    return {y, chord, midChord - chord / 2};
}

TEST(FlyingWing, PublishedWorkedExample) {
    // 120 in span, 13 in root, 11 in tip, 17° quarter-chord sweep: one panel per side.
    const double inch = 25.4;
    const double half = 60 * inch, cr = 13 * inch, ct = 11 * inch;
    const double tipLe = cr / 4 + half * std::tan(rad(17)) - ct / 4;
    calc::FlyingWingInputs in{"0.05", "0.6", airfoil("Racine", "-3.65", "-0.097", "1.2"),
                              airfoil("Bout", "1.73", "0.053", "1.0")};
    const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(table({{half, cr, ct, tipLe}}), in);
    ASSERT_TRUE(out.result) << out.message;
    const calc::FlyingWing& w = *out.result;
    EXPECT_NEAR(w.shape.span, 3048, 1e-9);
    EXPECT_NEAR(w.shape.aspectRatio, 10, 1e-12);
    EXPECT_NEAR(w.shape.sweepDeg, 17, 1e-9);
    EXPECT_NEAR(w.shape.taper, 11.0 / 13.0, 1e-15);
    EXPECT_NEAR(w.k1, 0.528, 0.0005);
    EXPECT_NEAR(w.k2, 0.472, 0.0005);
    EXPECT_NEAR(w.twistDeg, -8.77, 0.005);
    EXPECT_NEAR(w.washoutDeg, 3.39, 0.005);
}

TEST(FlyingWing, PankninK1AtTheEndsOfTheTaperRange) {
    // A rectangle loads root and tip alike: 6 / 12; a pointed tip: 3 / 4.
    EXPECT_DOUBLE_EQ(calc::PankninK1(1), 0.5);
    EXPECT_DOUBLE_EQ(calc::PankninK1(0), 0.75);
}

TEST(FlyingWing, ShapeByHand) {
    struct Case {
        const char* name;
        std::vector<Panel> panels;
        double span, area, taper, sweepDeg, mac, macLe, macY, np;
    };
    // Straight taper: half span 600, chords 300 and 150, tip leading edge 120 behind the root's.
    const Mac taper = textbookMac(600, 300, 150, 120);
    const double taperMac = taper.chord;
    // Forward-swept taper, tip leading edge 90 ahead.
    const Mac forward = textbookMac(500, 250, 100, -90);
    const double forwardMac = forward.chord;
    // Two panels: the rectangle 400 x 300, then the taper above with its tip 200 behind.
    //   areas 120000 and 135000; MACs 300 and 2/3 (300 + 150 - 100) = 700/3 at y = 400 + 800/3;
    //   leading edges 0 and 200 x (800/3) / 600 = 800/9.
    const double a1 = 120000, a2 = 135000, a = a1 + a2;
    const double twoMac = (a1 * 300 + a2 * 700.0 / 3) / a;
    const double twoLe = (a2 * 800.0 / 9) / a;
    const double twoY = (a1 * 200 + a2 * (400 + 800.0 / 3)) / a;
    const Case cases[] = {
        {"rectangle", {{500, 200, 200, 0}}, 1000, 200000, 1, 0, 200, 0, 250, 50},
        {"parallelogram", {{500, 200, 200, 100}}, 1000, 200000, 1, deg(std::atan(0.2)), 200, 50, 250, 100},
        {"straight taper",
         {{600, 300, 150, 120}},
         1200,
         270000,
         0.5,
         deg(std::atan((120 + 37.5 - 75) / 600)),
         taperMac,
         taper.le,
         taper.y,
         taper.le + taperMac / 4},
        {"forward-swept taper",
         {{500, 250, 100, -90}},
         1000,
         175000,
         0.4,
         deg(std::atan((-90 + 25 - 62.5) / 500)),
         forwardMac,
         forward.le,
         forward.y,
         forward.le + forwardMac / 4},
        {"two panels",
         {{400, 300, 300, 0}, {600, 300, 150, 200}},
         2000,
         2 * a,
         0.5,
         deg(std::atan((200 + 37.5 - 75) / 1000)),
         twoMac,
         twoLe,
         twoY,
         twoLe + twoMac / 4},
    };
    // The textbook construction agrees with the closed form 2/3 (cr + ct - cr ct / (cr + ct)).
    EXPECT_NEAR(taperMac, 700.0 / 3, 1e-9);
    EXPECT_NEAR(taper.y, 800.0 / 3, 1e-9);
    EXPECT_NEAR(taper.le, 160.0 / 3, 1e-9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<calc::FlyingWingShape> s = calc::ComputeFlyingWingShape(table(c.panels));
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->span, c.span, 1e-9);
        EXPECT_NEAR(s->area, c.area, 1e-6);
        EXPECT_NEAR(s->aspectRatio, c.span * c.span / c.area, 1e-12);
        EXPECT_NEAR(s->taper, c.taper, 1e-15);
        EXPECT_NEAR(s->sweepDeg, c.sweepDeg, 1e-9);
        EXPECT_NEAR(s->mac, c.mac, 1e-9);
        EXPECT_NEAR(s->macLeMm, c.macLe, 1e-9);
        EXPECT_NEAR(s->macYMm, c.macY, 1e-9);
        EXPECT_NEAR(s->neutralPointMm, c.np, 1e-9);
    }
}

TEST(FlyingWing, CgForAStaticMargin) {
    struct Case {
        const char* name;
        std::vector<Panel> panels;
        const char* margin;
        double cgMm, cgPct;
    };
    // Two panels as above: NP 28875000 / 255000 = 113.24, MAC 67500000 / 255000 = 264.71, so
    // σ 0.05 puts the CG at 100 mm.
    const Case cases[] = {
        {"parallelogram, 10 %", {{500, 200, 200, 100}}, "0.1", 100 - 20, 15},
        {"a decimal comma, 10 %", {{500, 200, 200, 100}}, "0,1", 100 - 20, 15},
        {"parallelogram, no margin", {{500, 200, 200, 100}}, "0", 100, 25},
        {"parallelogram, most", {{500, 200, 200, 100}}, "0.3", 100 - 60, -5},
        {"two panels", {{400, 300, 300, 0}, {600, 300, 150, 200}}, "0.05", 100, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(table(c.panels), inputs(c.margin, "0.3"));
        ASSERT_TRUE(out.result) << out.message;
        EXPECT_TRUE(out.message.empty());
        EXPECT_NEAR(out.result->cgMm, c.cgMm, 1e-9);
        EXPECT_NEAR(out.result->cgPct, c.cgPct, 1e-9);
    }
}

TEST(FlyingWing, RefusalsSayWhyAndGiveNoResult) {
    const std::vector<Panel> swept = {{500, 200, 200, 100}};
    struct Case {
        const char* name;
        model::PanelTable wing;
        calc::FlyingWingInputs in;
        std::string message;
    };
    calc::FlyingWingInputs badRoot = inputs("0.05", "0.3");
    badRoot.rootAirfoil[model::ProfileRecord::Cm0] = "x";
    calc::FlyingWingInputs badTip = inputs("0.05", "0.3");
    badTip.tipAirfoil[model::ProfileRecord::Alpha0] = "";
    calc::FlyingWingInputs badCzMax = inputs("0.05", "0.3");
    badCzMax.rootAirfoil[model::ProfileRecord::CzMax] = "1,2";
    const Case cases[] = {
        {"no panel", table({}), inputs("0.05", "0.3"), std::string(calc::msg::FlyingWingNoPanel)},
        {"chords that cancel", table({{500, 200, -200, 100}}), inputs("0.05", "0.3"),
         aero::withText(calc::msg::FlyingWingNegativeChord, "1")},
        {"margin not a number", table(swept), inputs("abc", "0.3"),
         std::string(calc::msg::FlyingWingMarginNotNumber)},
        {"margin with two commas", table(swept), inputs("0,0,5", "0.3"),
         std::string(calc::msg::FlyingWingMarginNotNumber)},
        {"lift with a comma and a point", table(swept), inputs("0.05", "0,3.1"),
         std::string(calc::msg::FlyingWingLiftNotNumber)},
        {"empty lift", table(swept), inputs("0.05", ""), std::string(calc::msg::FlyingWingLiftNotNumber)},
        {"root airfoil", table(swept), badRoot,
         "Aile volante : le profil 'Emplanture' n'a pas d'alpha0, de Cm0 "
         "ou de Cz max qui soit un nombre"},
        {"tip airfoil", table(swept), badTip,
         aero::withText(calc::msg::FlyingWingAirfoilNotNumber, "Saumon")},
        {"root czmax", table(swept), badCzMax,
         aero::withText(calc::msg::FlyingWingAirfoilNotNumber, "Emplanture")},
        {"negative margin", table(swept), inputs("-0.01", "0.3"),
         std::string(calc::msg::FlyingWingMarginRange)},
        {"margin too large", table(swept), inputs("0.31", "0.3"),
         std::string(calc::msg::FlyingWingMarginRange)},
        {"negative lift", table(swept), inputs("0.05", "-0.1"), std::string(calc::msg::FlyingWingLiftRange)},
        {"lift beyond czmax", table(swept), inputs("0.05", "1.11"),
         std::string(calc::msg::FlyingWingLiftRange)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(c.wing, c.in);
        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.message, c.message);
    }
}

// The tool window shows its refusals in the window's language, naming the same panel or airfoil.
TEST(FlyingWing, RefusalsInEnglish) {
    calc::FlyingWingInputs badRoot = inputs("0.05", "0.3");
    badRoot.rootAirfoil[model::ProfileRecord::Cm0] = "x";
    const auto english = [](const model::PanelTable& wing, const calc::FlyingWingInputs& in) {
        return calc::ComputeFlyingWing(wing, in).messageIn(words::Language::English);
    };
    EXPECT_EQ(english(table({}), inputs("0.05", "0.3")),
              "Flying wing: at least one wing panel is needed (confirm the wing with OK)");
    EXPECT_EQ(english(table({{500, 200, -200, 100}}), inputs("0.05", "0.3")),
              "Flying wing: panel 1: a negative chord makes no wing (root and tip chords positive or zero)");
    EXPECT_EQ(english(table({{500, 200, 200, 100}}), badRoot),
              "Flying wing: the airfoil 'Emplanture' has no alpha0, Cm0 or CL max that is a number");
    EXPECT_EQ(english(table({{500, 200, 200, 100}}), inputs("0.05", "")),
              "Flying wing: the design CL is not a number (0.3 for example)");
    EXPECT_TRUE(calc::ComputeFlyingWing(table({{500, 200, 200, 100}}), inputs("0.05", "0.3")).result);
}

// A wing with less than 5° of sweep (the "plank") has a neutral point and a CG like any other; only
// Panknin's washout, which divides by the sweep, does not apply. Its airfoils must give the moment
// coefficient sigma x CL by themselves: the wing's moment about the CG, Cm0 + CL (xcg - xnp) / MAC, then
// vanishes at CL.
TEST(FlyingWing, APlankGetsItsNeutralPointCgAndTheMomentItsAirfoilsNeed) {
    const Mac tapered = textbookMac(500, 300, 150, 75);  // quarter-chord line 37.5 back over 500: 4.3°
    struct Case {
        const char* name;
        std::vector<Panel> panels;
        const char* margin;
        const char* lift;
        const char* rootCm0;
        const char* tipCm0;
        double mac, np, cgMm, requiredCm0, airfoilCm0;
        bool trims;
    };
    const Case cases[] = {
        // 200 mm chord: NP at 50, CG 10 mm ahead of it for 5 %; 0.05 x 0.3 = 0.015 needed.
        {"rectangle, plain airfoil", {{500, 200, 200, 0}}, "0.05", "0.3", "-0.02", "-0.02", 200, 50, 40, 0.015,
         -0.02, false},
        {"rectangle, reflexed airfoil", {{500, 200, 200, 0}}, "0.05", "0.3", "0.02", "0.02", 200, 50, 40, 0.015,
         0.02, true},
        // 0.25 x 0.5 is 0.125 exactly: the airfoil gives just what is needed.
        {"rectangle, just enough", {{500, 200, 200, 0}}, "0.25", "0.5", "0.125", "0.125", 200, 50, 0, 0.125,
         0.125, true},
        // Root and tip shares of a rectangle are equal: (0.03 + 0) / 2 against 0.1 x 0.2.
        {"rectangle, two airfoils", {{500, 200, 200, 0}}, "0.1", "0.2", "0.03", "0", 200, 50, 30, 0.02, 0.015,
         false},
        // 40 mm back over 500: 4.6°, still a plank.
        {"little sweep", {{500, 200, 200, 40}}, "0.05", "0.5", "0.03", "0.03", 200, 70, 60, 0.025, 0.03, true},
        {"forward sweep", {{500, 200, 200, -100}}, "0", "0.5", "0", "0", 200, 0, 0, 0, 0, true},
        {"tapered", {{500, 300, 150, 75}}, "0.1", "0.5", "0.06", "0.06", tapered.chord,
         tapered.le + tapered.chord / 4, tapered.le + tapered.chord / 4 - 0.1 * tapered.chord, 0.05, 0.06,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calc::FlyingWingInputs in{c.margin, c.lift, airfoil("R", "-1", c.rootCm0, "1.2"),
                                  airfoil("T", "0", c.tipCm0, "1.2")};
        const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(table(c.panels), in);
        ASSERT_TRUE(out.result) << out.message;
        EXPECT_EQ(out.message, "");
        const calc::FlyingWing& w = *out.result;
        EXPECT_FALSE(w.swept);
        EXPECT_NEAR(w.shape.mac, c.mac, 1e-9);
        EXPECT_NEAR(w.shape.neutralPointMm, c.np, 1e-9);
        EXPECT_NEAR(w.cgMm, c.cgMm, 1e-9);
        EXPECT_NEAR(w.requiredCm0, c.requiredCm0, 1e-15);
        EXPECT_NEAR(w.airfoilCm0, c.airfoilCm0, 1e-15);
        EXPECT_EQ(w.airfoilTrims(), c.trims);
        EXPECT_TRUE(std::isnan(w.twistDeg));
        EXPECT_TRUE(std::isnan(w.washoutDeg));
    }
    // At 5° and beyond the washout is given, and the required moment still is.
    const calc::FlyingWingOutcome swept =
        calc::ComputeFlyingWing(table({{500, 200, 200, 50}}), inputs("0.05", "0.3"));  // 5.7°
    ASSERT_TRUE(swept.result);
    EXPECT_TRUE(swept.result->swept);
    EXPECT_TRUE(std::isfinite(swept.result->washoutDeg));
    EXPECT_NEAR(swept.result->requiredCm0, 0.015, 1e-15);
}

// A negative chord is no wing, at the root or at the tip of any panel, even where the area and the
// mean chord it gives are positive (taper -0.6: the "MAC" then lies at a negative station).
TEST(FlyingWing, NegativeChordsAreRefusedNamingThePanel) {
    const struct {
        const char* name;
        std::vector<Panel> panels;
        const char* panel;
    } cases[] = {
        {"tip, taper -0.6", {{500, 250, -150, 100}}, "1"},
        {"root", {{500, -100, 250, 100}}, "1"},
        {"tip of the second panel", {{400, 300, 300, 0}, {600, 300, -50, 200}}, "2"},
        {"root of the second panel", {{400, 300, 300, 0}, {600, -20, 150, 200}}, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const model::PanelTable wing = table(c.panels);
        const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(wing, inputs("0.05", "0.3"));
        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.message, aero::withText(calc::msg::FlyingWingNegativeChord, c.panel));
        EXPECT_FALSE(calc::ComputeFlyingWingShape(wing));
    }
    // A pointed tip is a wing.
    EXPECT_TRUE(calc::ComputeFlyingWing(table({{500, 250, 0, 100}}), inputs("0.05", "0.3")).result);
}

TEST(FlyingWing, EndsOfTheAcceptedRangesAreAccepted) {
    const model::PanelTable wing = table({{500, 200, 200, 50}});  // 5.7°
    for (auto [margin, lift] : {std::pair{"0", "0"}, {"0.3", "1.1"}, {" 0.05", "1.1e0"}, {"0,3", "1,1"}}) {
        SCOPED_TRACE(std::string(margin) + " " + lift);
        EXPECT_TRUE(calc::ComputeFlyingWing(wing, inputs(margin, lift)).result);
    }
}

// Refused or not, an outcome leaves its wing's shape to show; a wing that has none shows none.
TEST(FlyingWing, ShapeShownBesideEveryOutcome) {
    const struct {
        const char* name;
        std::vector<Panel> panels;
        const char* margin;
        bool accepted, shaped;
    } cases[] = {
        {"accepted", {{500, 200, 200, 100}}, "0.05", true, true},
        {"margin out of range", {{500, 200, 200, 100}}, "0.9", false, true},
        {"negative chord", {{500, -100, 250, 100}}, "0.05", false, false},
        {"no panel", {}, "0.05", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const model::PanelTable wing = table(c.panels);
        const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(wing, inputs(c.margin, "0.3"));
        EXPECT_EQ(out.result.has_value(), c.accepted);
        const std::optional<calc::FlyingWingShape> shown = calc::ShapeOf(out, wing);
        ASSERT_EQ(shown.has_value(), c.shaped);
        if (!c.shaped) continue;
        const std::optional<calc::FlyingWingShape> own = calc::ComputeFlyingWingShape(wing);
        ASSERT_TRUE(own);
        EXPECT_DOUBLE_EQ(shown->span, own->span);
        EXPECT_DOUBLE_EQ(shown->area, own->area);
        EXPECT_DOUBLE_EQ(shown->neutralPointMm, own->neutralPointMm);
    }
}

TEST(FlyingWing, ReadsOnlyThePanelsCounted) {
    model::PanelTable wing = table({{500, 200, 200, 100}, {300, 100, 50, 400}});
    wing.v[0][0] = 1;
    const std::optional<calc::FlyingWingShape> s = calc::ComputeFlyingWingShape(wing);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->span, 1000);
    EXPECT_DOUBLE_EQ(s->neutralPointMm, 100);
}

}  // namespace
