/*
 * Pins down calc::RunComputation, which turns panel tables and control texts into results, values,
 * display texts and a report. Example holds one glider with its controls and results, and
 * WorkedExample makes it a gtest fixture; its tests change a control or a table, run, and look at
 * what was written. Controls and results outlive a run, so what one run leaves behind, such as the
 * slider's range, is the starting state of the next, and several tests depend on that order.
 * Others cover failures partway, empty tables, extreme numbers and the separate checks on results
 * and V-tail angle.
 */
#include "calc/run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "../support/panel_tables.h"
#include "aero/error.h"
#include "calc/plain_controls.h"

namespace {

using calc::PlainControls;
using calc::ResultText;
using calc::TailType;
using model::PanelTable;

using testing_support::tableOf;

// The documented example: a two-panel wing, one tail panel, cross tail, 1000 g.
struct Example {
    // A panel starts with its length, root chord and tip chord in mm, for one half of the wing.
    PanelTable wing = tableOf({{600, 220, 200, 10}, {400, 200, 140, 40}});
    PanelTable stab = tableOf({{300, 120, 90, 20}});
    PlainControls controls;
    calc::Results results;
    calc::RunValues values;

    // The other controls keep the defaults of PlainControls, among them the cross tail, an airfoil
    // with a czmax of 1 and the lift slider at 70.
    Example() {
        controls.distance = "900";
        controls.mass = "1000";
    }
    void run() { calc::RunComputation(wing, stab, controls, results, values); }
    // Success has a text of its own to compare with. An exception other than aero::Error still
    // escapes and fails the test.
    std::string runError() {
        try {
            run();
        } catch (const aero::Error& e) {
            return e.what();
        }
        return "no error";
    }
};

// Example stays apart from testing::Test so that a test can also make fresh copies of it, as the
// failure cases do.
struct WorkedExample : testing::Test, Example {};

// Allows 0.5 % of the expected value: 875 may be off by 4.375. fabs keeps the tolerance positive
// for values such as -0.276; an expected 0 would allow no deviation at all.
void expectNear3(double actual, double expected) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.005);
}

TEST_F(WorkedExample, Values) {
    run();
    const auto& g = values.geometry;
    const auto& t = values.trim;
    const auto& p = values.performance;
    // Both halves count: 2 x (600 + 400) = 2000 mm of span and 2 x (600 x 210 + 400 x 170) =
    // 388000 mm2 of area. The mean chord is area over span, 388000 / 2000 = 194 mm.
    EXPECT_DOUBLE_EQ(results.WingSpan, 2000);
    EXPECT_DOUBLE_EQ(g.WingArea, 388000);
    EXPECT_DOUBLE_EQ(results.WingMeanChord, 194);
    expectNear3(g.WingAcMm, 60.8);
    EXPECT_DOUBLE_EQ(results.StabSpan, 600);
    EXPECT_DOUBLE_EQ(g.StabArea, 63000);
    expectNear3(g.StabAcMm, 36.0);
    // The distance of 900 is corrected by the two values above: 900 - 60.8 + 36.0 = 875.2 mm.
    expectNear3(g.TailLever, 875);
    expectNear3(g.WingAspectRatio, 10.3);
    expectNear3(g.StabAspectRatio, 5.71);
    // Tail area times lever over wing area times mean chord: 63000 x 875 / (388000 x 194) = 0.732.
    expectNear3(g.StabVolume, 0.732);
    expectNear3(g.WingLiftSlope, 0.0955);
    expectNear3(g.StabLiftSlope, 0.0758);
    expectNear3(g.DownwashGradient, 0.324);
    expectNear3(results.NeutralPointFraction, 0.486);
    EXPECT_EQ(g.StaticMarginPct, 8);
    // The neutral point at 48.6 % less the static margin of 8 % puts the CG at 40.6 %.
    expectNear3(results.CgPct, 40.6);
    expectNear3(results.NeutralPointMm, 107);
    expectNear3(results.CgMm, 91.4);

    // The run takes the maximum from the airfoil, 1 x 100, and sets the minimum to 10. Position 70
    // lies inside and stays, which means a cz of 0.7.
    EXPECT_EQ(controls.liftSlider, (calc::ScrollBar{10, 100, 70}));
    EXPECT_DOUBLE_EQ(p.ProfileCz, 0.7);
    expectNear3(t.WingCz, 0.586);
    expectNear3(t.WingAlpha, 3.38);
    EXPECT_DOUBLE_EQ(t.Weight, 9.81);
    expectNear3(t.WingLoading, 25.8);
    expectNear3(t.PressureCentreMm, 67.9);
    expectNear3(t.CgAftLeMm, 78.7);
    expectNear3(t.StabAcAftWingMm, 936);
    expectNear3(t.WingLift, 9.69);
    expectNear3(t.TrueAirSpeed, 8.17);
    // Wing and tail together carry the weight: 9.69 + 0.122 = 9.81 N.
    expectNear3(t.StabLift, 0.122);
    expectNear3(t.StabCz, 0.0448);
    expectNear3(t.StabAlpha, 0.552);
    expectNear3(t.Downwash, 1.31);
    expectNear3(t.LongitudinalDihedral, 1.53);
    expectNear3(p.MeanReynolds, 111000);
    expectNear3(p.WingProfileCd, 0.0214);
    expectNear3(p.WingCd, 0.0321);
    expectNear3(p.TotalCd, 0.038);
    expectNear3(p.GlideRatio, 15.6);
    expectNear3(p.GlideAngle, 3.66);
    expectNear3(p.MinWingSetting, -0.276);
    expectNear3(values.secondTrim.LongitudinalDihedral, 6.61);
    // Agrees with one unit of cz over the change in dihedral between the two balances: 1 / (6.61 -
    // 1.53) = 0.197.
    expectNear3(p.Sensitivity, 0.197);
}

TEST_F(WorkedExample, FieldTextsAndReport) {
    run();
    EXPECT_EQ(controls.text(ResultText::LcZ), "0.7");
    EXPECT_EQ(controls.text(ResultText::LCdGpc), "41 %");
    EXPECT_EQ(controls.text(ResultText::EVe), "Vé longitudinal: 1.5 °");
    // The texts show converted and rounded values: 8.17 m/s x 3.6 = 29.4 km/h. The gauge takes the
    // glide ratio of 15.6 as the whole number 16.
    EXPECT_EQ(controls.text(ResultText::ETas), "Vitesse [TAS]: 29.4 km/h");
    EXPECT_EQ(controls.text(ResultText::EFinesse), "Finesse voilure: 15.6");
    EXPECT_EQ(controls.gauge, 16);
    EXPECT_TRUE(controls.runControlsEnabled);
    // The leading question mark is the default glider name. Span appears in m and area in dm2, so
    // 388000 mm2 is 38.8, shown as 39. Blank lines and double spaces count in the comparison.
    const std::vector<std::string> report = {
        "?     Envergure: 2 m",
        "",
        "Masse: 1000 g  Surface alaire: 39 dm2",
        "Charge Alaire: 26 g/dm2  Volume Stab: 0.732 [-]",
        "",
        "Centre de Gravité: 41 %  ==> 91.4 mm",
        "Foyer: 49 %  ==> 107 mm",
        "",
        "Vé longitudinal: 1.5 ° ==> cZ Profil: 0.7",
        "Vitesse [TAS]: 29.4 km/h",
        "",
        "Profil: PassePartout",
        " alpha0: -3°  cM0: -0.07 cZ max: 1",
        "",
        "Angle d'attaque: 3.4 ° ==> Calage Aile minimum: -0.28 °",
        "",
        "cZ stab: 0.045   Portance Stab: 0.12 N",
        "Nbre Reynold Moy = 110914",
        "Sensibilité = 0.2 dCz / °Vé",
    };
    EXPECT_EQ(controls.report, report);
}

// The same run in English: the same numbers, in the same places, with English words.
TEST_F(WorkedExample, EnglishFieldTextsAndReport) {
    controls.textLanguage = words::Language::English;
    run();
    EXPECT_EQ(controls.text(ResultText::LcZ), "0.7");
    EXPECT_EQ(controls.text(ResultText::LCdGpc), "41 %");
    EXPECT_EQ(controls.text(ResultText::EVe), "Decalage: 1.5 °");
    EXPECT_EQ(controls.text(ResultText::ETas), "Speed [TAS]: 29.4 km/h");
    EXPECT_EQ(controls.text(ResultText::EFinesse), "Wing glide ratio: 15.6");
    EXPECT_EQ(controls.gauge, 16);
    const std::vector<std::string> report = {
        "?     Span: 2 m",
        "",
        "Mass: 1000 g  Wing area: 39 dm2",
        "Wing loading: 26 g/dm2  Tail volume: 0.732 [-]",
        "",
        "Centre of gravity: 41 %  ==> 91.4 mm",
        "Neutral point: 49 %  ==> 107 mm",
        "",
        "Decalage: 1.5 ° ==> Airfoil CL: 0.7",
        "Speed [TAS]: 29.4 km/h",
        "",
        "Airfoil: PassePartout",
        " alpha0: -3°  Cm0: -0.07 CL max: 1",
        "",
        "Angle of attack: 3.4 ° ==> Minimum wing incidence: -0.28 °",
        "",
        "Tail CL: 0.045   Tail lift: 0.12 N",
        "Mean Reynolds number = 110914",
        "Sensitivity = 0.2 dCL / ° decalage",
    };
    EXPECT_EQ(controls.report, report);
}

// An error of the run names its message, which reads in either language.
TEST_F(WorkedExample, ErrorsReadInEitherLanguage) {
    controls.mass = "12a";
    try {
        run();
        FAIL() << "no error";
    } catch (const aero::Error& e) {
        // what() carries the French wording, while text() gives either language from the same
        // caught error, with the faulty input still quoted in it.
        EXPECT_STREQ(e.what(), "'12a' n'est pas une valeur en virgule flottante correcte");
        EXPECT_EQ(e.text(words::Language::French), e.what());
        EXPECT_EQ(e.text(words::Language::English), "'12a' is not a valid floating-point value");
    }
}

TEST_F(WorkedExample, ReportCopiesTextsAsTyped) {
    controls.gliderNameText = "";
    // These texts still read as the example's numbers, but the report repeats them as typed: the
    // leading space of the mass gives two spaces after the colon.
    controls.mass = " 1000.0";
    controls.profile = {{"Mon profil", " -3", "-0.070", "1.0"}};
    run();
    EXPECT_EQ(controls.report[0], "     Envergure: 2 m");
    EXPECT_EQ(controls.report[2], "Masse:  1000.0 g  Surface alaire: 39 dm2");
    EXPECT_EQ(controls.report[11], "Profil: Mon profil");
    EXPECT_EQ(controls.report[12], " alpha0:  -3°  cM0: -0.070 cZ max: 1.0");
}

TEST_F(WorkedExample, TailTypes) {
    run();
    const double cross = results.NeutralPointFraction;

    controls.tail = TailType::T;
    run();
    expectNear3(results.NeutralPointFraction, 0.505);

    controls.tail = TailType::V;
    // An angle of 110° between the halves tilts each by (180 - 110) / 2 = 35° from the horizontal.
    // The effective area and the tail volume shrink by cos 35° = 0.819, so 0.732 becomes 0.6.
    controls.vAngle = "110";
    run();
    expectNear3(values.geometry.StabAreaEffective, 63000 * std::cos(35 * M_PI / 180));
    expectNear3(values.geometry.StabVolume, 0.6);
    expectNear3(results.NeutralPointFraction, 0.443);

    // At 180° the halves lie flat and the cosine is 1, so the neutral point is back at that of the
    // cross tail.
    controls.vAngle = "180";
    run();
    EXPECT_DOUBLE_EQ(results.NeutralPointFraction, cross);

    // The angle is only read for a V-tail.
    controls.tail = TailType::Cross;
    controls.vAngle = "abc";
    EXPECT_EQ(runError(), "no error");
}

TEST_F(WorkedExample, NoStaticMarginPutsTheCgOnTheNeutralPoint) {
    // Position 20 of this slider means a static margin of zero.
    controls.cgSlider.Position = 20;
    run();
    EXPECT_EQ(results.CgPct, results.NeutralPointPct);
    EXPECT_EQ(results.CgMm, results.NeutralPointMm);
}

TEST_F(WorkedExample, AirfoilSetsTheLiftSliderRange) {
    controls.profile = {{"Court", "-3", "-0.07", "0.6"}};
    run();
    // The maximum falls to 60 and the position of 70 is pulled down with it, so the run uses a cz
    // of 0.6.
    EXPECT_EQ(controls.liftSlider, (calc::ScrollBar{10, 60, 60}));
    EXPECT_EQ(controls.text(ResultText::LcZ), "0.6");
    EXPECT_DOUBLE_EQ(values.performance.ProfileCz, 0.6);
    EXPECT_EQ(controls.report.size(), 19u);

    controls.profile = {{"Porteur", "-3", "-0.07", "1.2"}};
    // The run before left the position at 60, so it has to be put back for this case.
    controls.liftSlider.Position = 70;
    run();
    EXPECT_EQ(controls.liftSlider, (calc::ScrollBar{10, 120, 70}));

    controls.profile = {{"Rond", "-3", "-0.07", "1.125"}};  // 112.5 rounds to the even 112
    run();
    // 1.125 is exact in binary, so 112.5 is a true tie; rounding halves up would give 113.
    EXPECT_EQ(controls.liftSlider.Max, 112);
}

TEST_F(WorkedExample, EmptyMassBecomesOneGram) {
    controls.mass = "";
    run();
    // The run writes the substitute back into the control, so the field, the weight and the report
    // agree on 1 g.
    EXPECT_EQ(controls.mass, "1");
    EXPECT_DOUBLE_EQ(values.trim.Weight, 1.0 / 1000 * 9.81);
    EXPECT_EQ(controls.report[2], "Masse: 1 g  Surface alaire: 39 dm2");
}

TEST_F(WorkedExample, WingAlphaIgnoresTheAspectRatio) {
    wing = tableOf({{1500, 180, 180, 0}});
    run();
    // This wing's aspect ratio is 3000 / 180 = 16.7 instead of 10.3, yet the angle is still alpha0
    // + 9.119 x cz = 3.38°, as in the worked example.
    EXPECT_NEAR(values.trim.WingAlpha, -3 + 9.119 * 0.7, 1e-12);
}

TEST(Computation, RectangularWingHasItsChordAsMeanChord) {
    PlainControls controls;
    calc::Results results;
    calc::RunValues values;
    calc::RunComputation(tableOf({{1000, 200, 200, 0}}), tableOf({{300, 100, 100, 0}}), controls, results,
                         values);
    EXPECT_DOUBLE_EQ(results.WingMeanChord, 200);
    // With no offset between root and tip, the position in mm is just the fraction of the chord.
    // In the worked example 0.486 x 194 is only 94 mm, but the neutral point lies at 107.
    EXPECT_NEAR(results.NeutralPointMm, results.NeutralPointFraction * 200, 1e-9);
}

TEST(Computation, EmptyTablesUseTheirSubstitutes) {
    PlainControls controls;
    calc::Results results;
    calc::RunValues values;
    calc::RunComputation(PanelTable{}, tableOf({{300, 120, 90, 20}}), controls, results, values);
    // A wing without panels does not fail. It gets a span and an area of 0.2 each, which keeps the
    // mean chord defined: 0.2 / 0.2 = 1.
    EXPECT_DOUBLE_EQ(results.WingSpan, 0.2);
    EXPECT_DOUBLE_EQ(values.geometry.WingArea, 0.2);
    EXPECT_DOUBLE_EQ(results.WingMeanChord, 1);
    EXPECT_DOUBLE_EQ(values.geometry.WingAcMm, 0);

    calc::RunComputation(tableOf({{600, 220, 200, 10}}), PanelTable{}, controls, results, values);
    EXPECT_DOUBLE_EQ(results.StabSpan, 0.1);
    EXPECT_DOUBLE_EQ(values.geometry.StabArea, 0.2);
    EXPECT_DOUBLE_EQ(values.geometry.StabAcMm, 0);
}

// A failure keeps what the run wrote before it and leaves the rest as the previous run left it.
TEST_F(WorkedExample, FailuresKeepWhatWasWrittenBefore) {
    using Setup = std::function<void(Example&)>;
    struct Case {
        const char* what;
        Setup setup;
        std::string message;
        int resultsWritten;  // how many shared results, in their order of writing, are new
        int textsWritten;    // how many result texts, in order LcZ, LCdGpc, EVe, ETas, EFinesse, are new
    } cases[] = {
        {"distance", [](auto& f) { f.controls.distance = "9OO"; },
         "'9OO' n'est pas une valeur en virgule flottante correcte", 2, 0},
        {"V angle",
         [](auto& f) {
             f.controls.tail = TailType::V;
             f.controls.vAngle = "1,10";
         },
         "'1,10' n'est pas une valeur en virgule flottante correcte", 3, 0},
        {"alpha0", [](auto& f) { f.controls.profile[1] = ""; },
         "'' n'est pas une valeur en virgule flottante correcte", 9, 0},
        {"cm0", [](auto& f) { f.controls.profile[2] = "x"; },
         "'x' n'est pas une valeur en virgule flottante correcte", 9, 0},
        {"czmax", [](auto& f) { f.controls.profile[3] = "1;"; },
         "'1;' n'est pas une valeur en virgule flottante correcte", 9, 0},
        {"czmax too small", [](auto& f) { f.controls.profile[3] = "0.094"; },
         "Propriété barre de défilement hors limites", 9, 0},
        {"mass text", [](auto& f) { f.controls.mass = "12a"; },
         "'12a' n'est pas une valeur en virgule flottante correcte", 9, 1},
        {"mass 0", [](auto& f) { f.controls.mass = "0"; }, "Opération en virgule flottante incorrecte", 9, 1},
        {"negative mass", [](auto& f) { f.controls.mass = "-1000"; },
         "Opération en virgule flottante incorrecte", 9, 1},
        {"tip chord minus root chord", [](auto& f) { f.wing(2, model::TipChord) = -200; },
         "Division par zéro en virgule flottante", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Example f;
        // This good run sets the slider's minimum to 10, and the case "czmax too small" relies on
        // it: 0.094 x 100 rounds to 9, below that minimum.
        f.run();
        // Mark every result and text so that what the failing run writes shows.
        constexpr double Old = 777;
        f.results = {Old, Old, Old, Old, Old, Old, Old, Old, Old};
        for (auto& t : f.controls.texts) t = "old";
        f.controls.gauge = 3;
        c.setup(f);
        EXPECT_EQ(f.runError(), c.message);

        int i = 0;
        calc::forEachValue(f.results, [&](const char* name, double v) {
            // The visiting order is the order of writing, so a count is enough to separate new
            // from kept. A bad distance has 2, because wing span and mean chord are written before
            // the distance is read; a bad mass comes after all 9.
            if (i++ < c.resultsWritten)
                EXPECT_NE(v, Old) << name << " should be new";
            else
                EXPECT_EQ(v, Old) << name << " should be kept";
        });
        // In the mass cases only LcZ is new, because it is written before the mass is used.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(f.controls.texts[k] != "old", k < c.textsWritten) << "text " << k;
        EXPECT_EQ(f.controls.gauge, 3);
        // The good run filled the report, so an empty one shows that a run clears it early, even
        // when the wing table already makes it fail.
        EXPECT_TRUE(f.controls.report.empty());
    }
}

TEST(Computation, LiftSliderRangeErrorsAtMaxOrMin) {
    PlainControls controls;
    controls.profile = {{"Plat", "0", "0", "0.09"}};
    calc::Results results;
    calc::RunValues values;
    const auto wing = tableOf({{600, 220, 200, 10}});
    // From the start-up range the maximum 9 is taken and the minimum fails...
    EXPECT_THROW(calc::RunComputation(wing, wing, controls, results, values), aero::Error);
    // The maximum is stored first: 9 is above the start-up minimum of 0, and the position is
    // pulled down to 9. The minimum of 10 would then exceed the maximum, so it is refused.
    EXPECT_EQ(controls.liftSlider, (calc::ScrollBar{0, 9, 9}));
    // ...after a run has set the minimum to 10, the maximum fails and nothing moves.
    controls.profile = model::BuiltInProfile();
    // Setting the maximum to 100 first makes room for the minimum of 10, which lifts the position
    // from 9 to 10.
    calc::RunComputation(wing, wing, controls, results, values);
    controls.profile = {{"Plat", "0", "0", "0.09"}};
    EXPECT_THROW(calc::RunComputation(wing, wing, controls, results, values), aero::Error);
    EXPECT_EQ(controls.liftSlider, (calc::ScrollBar{10, 100, 10}));
}

TEST(Computation, NoInfinityOrNanReachesAResult) {
    // Extreme but finite inputs either compute or fail with the program's own error.
    const double extremes[] = {1e-300, 1e-10, 1e10, 1e150, 1e300, -1e300};
    for (double x : extremes) {
        PlainControls controls;
        controls.mass = "1000";
        calc::Results results;
        calc::RunValues values;
        try {
            // The extreme number serves as the wing panel's length and as the tail panel's root
            // chord at once.
            calc::RunComputation(tableOf({{x, 200, 180, 10}}), tableOf({{300, x, 90, 20}}), controls, results,
                                 values);
        } catch (const aero::Error&) {
        }
        // Checked after a failure as well: what the run stored before it threw must be finite too.
        calc::forEachValue(
            results, [&](const char* name, double v) { EXPECT_TRUE(std::isfinite(v)) << name << " " << x; });
        calc::forEachValue(values.performance, [&](const char* name, double v) {
            EXPECT_TRUE(std::isfinite(v)) << name << " " << x;
        });
    }
}

// The tools refuse a run without a wing panel, and a run with any value that is not finite.
TEST_F(WorkedExample, ResultsFitForToolsOnlyWithAWingAndFiniteValues) {
    run();
    EXPECT_TRUE(calc::ResultsFitForTools(wing, results, values));

    const PanelTable emptyWing;
    run();
    // The results come from the real wing and are finite, so the refusal can only be due to the
    // empty table.
    EXPECT_FALSE(calc::ResultsFitForTools(emptyWing, results, values));
    // What "Stab T" on an empty window computes: a run that succeeds on the substitutes.
    calc::RunComputation(emptyWing, PanelTable{}, controls, results, values);
    EXPECT_FALSE(calc::ResultsFitForTools(emptyWing, results, values));

    struct Spoil {
        const char* what;
        std::function<void(calc::Results&, calc::RunValues&)> spoil;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The cases reach into the results, the geometry, both balances and the performance, so
    // leaving one of these out of the check would show.
    const Spoil spoils[] = {
        {"CG in mm", [&](calc::Results& r, calc::RunValues&) { r.CgMm = nan; }},
        {"wing span", [&](calc::Results& r, calc::RunValues&) { r.WingSpan = inf; }},
        {"tail lever", [&](calc::Results&, calc::RunValues& v) { v.geometry.TailLever = -inf; }},
        {"airspeed", [&](calc::Results&, calc::RunValues& v) { v.trim.TrueAirSpeed = inf; }},
        {"second balance", [&](calc::Results&, calc::RunValues& v) { v.secondTrim.StabLift = nan; }},
        {"glide ratio", [&](calc::Results&, calc::RunValues& v) { v.performance.GlideRatio = nan; }},
    };
    for (const Spoil& s : spoils) {
        SCOPED_TRACE(s.what);
        // Recomputing overwrites the value spoiled by the previous case; otherwise that one could
        // cause the refusal expected here.
        run();
        s.spoil(results, values);
        EXPECT_FALSE(calc::ResultsFitForTools(wing, results, values));
    }
}

TEST(Computation, VAngleOutsideZeroTo180IsOutOfRange) {
    const std::pair<const char*, bool> cases[] = {
        {"110", false}, {"180", false}, {"0", false},   {"0.5", false}, {"180.5", true}, {"1100", true},
        {"1e9", true},  {"-5", true},   {"-0", false},  {"", false},    {"abc", false},  {"1,5", false},
    };
    // The limits 0 and 180 are allowed, and -0 counts as 0. Text that is not a number, such as
    // "1,5", is not out of range here; a run with a V-tail reports it with its own message.
    for (const auto& [text, out] : cases) EXPECT_EQ(calc::VAngleOutOfRange(text), out) << text;
}

}  // namespace
