// tarvik-report --flying-wing, called as a function: options in, exit code, stdout and stderr out.

#include "cli/flying_wing_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <regex>
#include <sstream>

#include "../support/temp_dir.h"
#include "aero/error.h"
#include "calc/flying_wing.h"
#include "cli/report.h"

namespace {

// Exercises the flying-wing calculation in this process, with no child program, from small model
// files written to a temporary folder. The fixture offers two ways in: run() hands options
// straight to the tool, while report() sends an argument list through the whole command line, so
// that option parsing, exit codes and message prefixes are covered too. Both return the exit code
// and the two captured streams. Expected numbers come from wing geometry simple enough to work out
// by hand, and are read from the JSON or matched as whole lines of the French text.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// The published example's airfoils, and one for a plain tailless wing.
const char* const Catalogue =
    "Racine;-3.65;-0.097;1.2;\r\n"
    "Bout;1.73;0.053;1;\r\n"
    "Reflex;-1;0.01;1;\r\n";

// Ends each string with CR LF, the last one included, so an empty string becomes a blank line and
// not nothing.
std::string lines(std::initializer_list<std::string> ls) {
    std::string bytes;
    for (const std::string& l : ls) bytes += l + "\r\n";
    return bytes;
}

// A model file with no tail panel and no leading-edge distance: the main computation cannot run on it.
std::string tailless(const std::string& airfoil, const std::string& wingRow) {
    // The blank last line stands where other models give the distance; no tail rows follow it.
    return lines({"Aile", airfoil, "800", wingRow, "Stab", "180", ""});
}

// Takes the first match of the quoted key. A key that is absent, or whose value is null, gives
// NaN, which fails each of the equality and tolerance checks below instead of passing by chance.
// The key goes into the pattern as it is, so it must hold no regex characters.
double jsonValue(const std::string& json, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"" + key + "\":([-0-9.eE+]+)"))) return NAN;
    return std::stod(m[1]);
}

// The folder must be declared before the catalogue path, because the path's initializer writes a
// file into it.
struct FlyingWingCommand : testing::Test {
    testing_support::TempDir dir;
    std::string catalogue = dir.write("Profils.cmo", Catalogue).string();

    // Takes the options by value, so filling in the catalogue leaves the caller's copy as it was
    // and the same options can be run again.
    Outcome run(cli::FlyingWingOptions o) {
        if (!o.cataloguePath) o.cataloguePath = catalogue;
        std::ostringstream out, err;
        const int code = cli::RunFlyingWing(o, out, err);
        return {code, out.str(), err.str()};
    }
    // Unlike run(), adds no catalogue: callers pass --catalogue themselves. The template drawer is
    // a stub that returns an empty string.
    Outcome report(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = cli::RunReport(args, out, err, [](const view::Template&) { return std::string(); });
        return {code, out.str(), err.str()};
    }
};

// Runs the same options as JSON, for the numbers, and then as text, for the rounding and wording.
TEST_F(FlyingWingCommand, PublishedWorkedExample) {
    // 120 in span, 13 in and 11 in chords, 17° quarter-chord sweep: the tip's leading edge behind the
    // root's by the quarter-chord line's run plus the difference of the quarter chords.
    const double half = 60 * 25.4, cr = 13 * 25.4, ct = 11 * 25.4;
    char row[128];
    // 17 significant digits let each double be read back exactly, so the 1e-9 tolerances below
    // measure the calculation and not the file. The tip offset comes to about 465.93 + 12.7 =
    // 478.63 mm.
    std::snprintf(row, sizeof row, "%.17g;%.17g;%.17g;%.17g;", half, cr, ct,
                  half * std::tan(17 * std::numbers::pi / 180) + (cr - ct) / 4);
    const std::string model = dir.write("exemple.ail", tailless("Racine", row)).string();
    cli::FlyingWingOptions o;
    o.modelPaths = {model};
    o.liftText = "0.6";
    o.tipAirfoil = "Bout";
    o.json = true;
    const Outcome json = run(o);
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_EQ(json.err, "");
    EXPECT_NE(json.out.find("\"rootAirfoil\":\"Racine\""), std::string::npos);
    EXPECT_NE(json.out.find("\"tipAirfoil\":\"Bout\""), std::string::npos);
    // The row holds a half span: 2 x 1524 = 3048 mm. Over the mean chord of 304.8 mm that gives an
    // aspect ratio of 10.
    EXPECT_NEAR(jsonValue(json.out, "span"), 3048, 1e-9);
    EXPECT_NEAR(jsonValue(json.out, "aspectRatio"), 10, 1e-9);
    EXPECT_NEAR(jsonValue(json.out, "sweepDeg"), 17, 1e-9);
    // From here to the washout, the tolerance is half a unit of the last digit of the expected
    // value.
    EXPECT_NEAR(jsonValue(json.out, "k1"), 0.528, 0.0005);
    EXPECT_NEAR(jsonValue(json.out, "twistDeg"), -8.77, 0.005);
    // The airfoils' zero-lift angles differ by 1.73 + 3.65 = 5.38°. That much of the 8.77° of
    // aerodynamic twist comes from the airfoils, which leaves 3.39° to build in.
    EXPECT_NEAR(jsonValue(json.out, "washoutDeg"), 3.39, 0.005);
    // No margin was set in the options, so this is the default.
    EXPECT_EQ(jsonValue(json.out, "margin"), 0.05);

    o.json = false;
    const Outcome text = run(o);
    ASSERT_EQ(text.code, 0);
    EXPECT_NE(text.out.find("Profil de saumon : Bout\n"), std::string::npos);
    EXPECT_NE(text.out.find("Vrillage aérodynamique α : -8.77 °\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Vrillage géométrique : 3.39 ° (B.A. du saumon vers le bas)\n"),
              std::string::npos);
    EXPECT_NE(text.out.find("Allongement A : 10\n"), std::string::npos);
}

TEST_F(FlyingWingCommand, ATaillessModelGetsItsResultsWhereTheMainReportFails) {
    // 500 x 200, the tip 100 back: NP 100 mm, CG 90 mm at the default margin; the model's airfoil at
    // both ends and CL 0.7 by default.
    const std::string model = dir.write("aile.ail", tailless("Reflex", "500;200;200;100;")).string();
    // The control: without --flying-wing the same file must fail, or the success below would prove
    // little.
    const Outcome main = report({"--catalogue", catalogue, model});
    EXPECT_EQ(main.code, cli::ExitComputationError);

    const Outcome r = report({"--flying-wing", "--catalogue", catalogue, "--json", model});
    ASSERT_EQ(r.code, cli::ExitOk) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\"rootAirfoil\":\"Reflex\""), std::string::npos);
    EXPECT_NE(r.out.find("\"tipAirfoil\":\"Reflex\""), std::string::npos);
    // The mean quarter-chord point: 50 mm for a quarter of the 200 mm chord, plus 50 mm for half
    // the tip's offset. The CG lies 5 % of the chord ahead, 100 - 10 = 90.
    EXPECT_DOUBLE_EQ(jsonValue(r.out, "neutralPointMm"), 100);
    EXPECT_DOUBLE_EQ(jsonValue(r.out, "cgMm"), 90);
    EXPECT_DOUBLE_EQ(jsonValue(r.out, "lift"), 0.7);

    const Outcome t =
        report({"--flying-wing", "--catalogue", catalogue, "--margin", "0.1", "--cl", "0.3", model});
    ASSERT_EQ(t.code, cli::ExitOk) << t.err;
    // 10 % of 200 mm ahead of the neutral point: 100 - 20 = 80. The mean chord starts 50 mm back,
    // so the CG is at (80 - 50) / 200 = 15 % of it.
    EXPECT_NE(t.out.find("C.G. : 80 mm derrière le B.A.\n"), std::string::npos) << t.out;
    EXPECT_NE(t.out.find("C.G. en % de la CMA : 15 %\n"), std::string::npos);
    EXPECT_NE(t.out.find("Cz de calcul : 0.3\n"), std::string::npos);
}

TEST_F(FlyingWingCommand, SeveralModelsGiveOneJsonLineEach) {
    const std::string swept = dir.write("aile.ail", tailless("Reflex", "500;200;200;100;")).string();
    const std::string negative = dir.write("negative.ail", tailless("Reflex", "500;200;-100;100;")).string();
    const std::string refusal = aero::withText(calc::msg::FlyingWingNegativeChord, "1");
    // The bad model sits between two runs of the good one, to show that a refusal neither stops
    // the series nor changes what follows. The exit code still reports the failure.
    const Outcome r = report({"--flying-wing", "--json", "--catalogue", catalogue, swept, negative, swept});
    EXPECT_EQ(r.code, cli::ExitComputationError);
    EXPECT_EQ(r.err, "tarvik-report: " + negative + ": " + refusal + "\n");
    std::istringstream in(r.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("{\"format\":1,\"file\":")) << lines[0];
    EXPECT_DOUBLE_EQ(jsonValue(lines[0], "neutralPointMm"), 100);
    // getline has dropped the line end, so the expected text is cut to the same length before
    // comparing.
    EXPECT_EQ(lines[1], cli::JsonError(negative, refusal, 1).substr(0, lines[1].size()));
    EXPECT_EQ(lines[2], lines[0]);
}

TEST_F(FlyingWingCommand, ErrorsAndExitCodes) {
    const std::string swept = dir.write("aile.ail", tailless("Reflex", "500;200;200;100;")).string();
    const std::string negativeRoot = dir.write("racine.ail", tailless("Reflex", "500;-10;200;100;")).string();
    // Stops after the third line, before any wing row or "Stab".
    const std::string tiny = dir.write("court.ail", lines({"Aile", "Reflex", "800"})).string();
    // An empty err means that only the program's prefix is checked, not the reason after it.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const std::string usage = std::string(cli::msg::Usage) + "\n";
    // Values and geometry the calculation refuses give 1; bad arguments, unknown airfoils and
    // unreadable files give 2. Only mistakes in the arguments themselves are followed by the usage
    // text.
    const Case cases[] = {
        {"margin too large",
         {"--flying-wing", "--margin", "0.5", swept},
         1,
         "tarvik-report: " + swept + ": " + std::string(calc::msg::FlyingWingMarginRange) + "\n"},
        {"lift not a number",
         {"--flying-wing", "--cl", "x", swept},
         1,
         "tarvik-report: " + swept + ": " + std::string(calc::msg::FlyingWingLiftNotNumber) + "\n"},
        {"negative root chord",
         {"--flying-wing", negativeRoot},
         1,
         "tarvik-report: " + negativeRoot + ": " + aero::withText(calc::msg::FlyingWingNegativeChord, "1") +
             "\n"},
        {"unknown airfoil",
         {"--flying-wing", "--root-airfoil", "NACA 0012", swept},
         2,
         "tarvik-report: " + swept + ": profil inconnu dans le catalogue : « NACA 0012 »\n"},
        {"file ends early", {"--flying-wing", tiny}, 2, ""},
        {"no file", {"--flying-wing", (dir.path() / "absent.ail").string()}, 2, ""},
        {"margin without the tool",
         {"--margin", "0.1", swept},
         2,
         "tarvik-report: l'option --margin ne vaut qu'avec --flying-wing\n" + usage},
        {"tip airfoil without the tool",
         {"--tip-airfoil", "Bout", swept},
         2,
         "tarvik-report: l'option --tip-airfoil ne vaut qu'avec --flying-wing\n" + usage},
        {"with the polar",
         {"--flying-wing", "--polar", swept},
         2,
         "tarvik-report: " + std::string(cli::msg::FlyingWingAlone) + "\n" + usage},
        {"no model",
         {"--flying-wing", "--cl", "0.5"},
         2,
         "tarvik-report: " + std::string(cli::msg::NoModel) + "\n" + usage},
        {"value missing",
         {"--flying-wing", swept, "--margin"},
         2,
         "tarvik-report: l'option --margin attend une valeur\n" + usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--catalogue", catalogue};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = report(args);
        EXPECT_EQ(r.code, c.code);
        // A failed run leaves standard output empty, so a script never takes a partial result for
        // a whole one.
        EXPECT_EQ(r.out, "");
        if (c.err.empty())
            EXPECT_TRUE(r.err.starts_with("tarvik-report: ")) << r.err;
        else
            EXPECT_EQ(r.err, c.err);
    }
}

// A straight wing (the "plank"): its neutral point and CG, no washout, and the moment coefficient its
// airfoil must have, sigma x CL, beside the airfoil's own. 500 x 200 straight: NP 50 mm, CG 40 mm for
// 5 %; at CL 0.3 it needs 0.015. "Reflex" has 0.01: not enough; "Bout" has 0.053.
TEST_F(FlyingWingCommand, APlankGetsItsCgAndTheMomentItsAirfoilMustHave) {
    const std::string plank = dir.write("planche.ail", tailless("Reflex", "500;200;200;0;")).string();
    const Outcome json = report({"--flying-wing", "--json", "--catalogue", catalogue, "--cl", "0.3", plank});
    ASSERT_EQ(json.code, cli::ExitOk) << json.err;
    EXPECT_EQ(json.err, "");
    EXPECT_DOUBLE_EQ(jsonValue(json.out, "neutralPointMm"), 50);
    EXPECT_DOUBLE_EQ(jsonValue(json.out, "cgMm"), 40);
    // 0.05 x 0.3 = 0.015, with room for the rounding of the product only.
    EXPECT_NEAR(jsonValue(json.out, "requiredCm0"), 0.015, 1e-15);
    EXPECT_DOUBLE_EQ(jsonValue(json.out, "airfoilCm0"), 0.01);
    // The key stays present with a null value. It is searched for as text because jsonValue gives
    // NaN both for null and for a missing key.
    EXPECT_NE(json.out.find("\"washoutDeg\":null"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"swept\":false,\"airfoilTrims\":false"), std::string::npos) << json.out;

    const Outcome text = report({"--flying-wing", "--catalogue", catalogue, "--cl", "0.3", plank});
    ASSERT_EQ(text.code, cli::ExitOk) << text.err;
    for (const std::string& line : std::vector<std::string>{
             "C.G. : 40 mm derrière le B.A.", "Cm0 requis σ × Cz : 0.015", "Cm0 des profils : 0.01",
          "Vrillage géométrique : " + std::string(calc::msg::FlyingWingWashoutNotApplicable),
          "Équilibre : " + std::string(calc::msg::FlyingWingAirfoilCannotTrim)})
        EXPECT_NE(text.out.find(line + "\n"), std::string::npos) << line << "\n" << text.out;

    // "Bout" at both ends brings 0.053 against the 0.015 needed, so the verdict turns round.
    const Outcome reflexed =
        report({"--flying-wing", "--catalogue", catalogue, "--cl", "0.3", "--root-airfoil", "Bout",
                "--tip-airfoil", "Bout", plank});
    ASSERT_EQ(reflexed.code, cli::ExitOk) << reflexed.err;
    EXPECT_NE(reflexed.out.find("Équilibre : " + std::string(calc::msg::FlyingWingAirfoilTrims) + "\n"),
              std::string::npos)
        << reflexed.out;
    // A swept wing shows its washout instead.
    const std::string swept = dir.write("aile.ail", tailless("Reflex", "500;200;200;100;")).string();
    const Outcome sweptText = report({"--flying-wing", "--catalogue", catalogue, swept});
    EXPECT_EQ(sweptText.out.find("Cm0 requis"), std::string::npos);
    EXPECT_EQ(sweptText.out.find("Équilibre"), std::string::npos);
}

}  // namespace
