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
         std::string(calc::msg::FlyingWingShape)},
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
        {"straight wing", table({{500, 200, 200, 0}}), inputs("0.05", "0.3"),
         std::string(calc::msg::FlyingWingStraight)},
        // 40 behind over 500: 4.6°.
        {"little sweep", table({{500, 200, 200, 40}}), inputs("0.05", "0.3"),
         std::string(calc::msg::FlyingWingStraight)},
        {"forward sweep", table({{500, 200, 200, -100}}), inputs("0.05", "0.3"),
         std::string(calc::msg::FlyingWingStraight)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(c.wing, c.in);
        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.message, c.message);
    }
}

TEST(FlyingWing, EndsOfTheAcceptedRangesAreAccepted) {
    const model::PanelTable wing = table({{500, 200, 200, 50}});  // 5.7°
    for (auto [margin, lift] : {std::pair{"0", "0"}, {"0.3", "1.1"}, {" 0.05", "1.1e0"}, {"0,3", "1,1"}}) {
        SCOPED_TRACE(std::string(margin) + " " + lift);
        EXPECT_TRUE(calc::ComputeFlyingWing(wing, inputs(margin, lift)).result);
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
