// tarvik-report --airfoil: the catalogue line or the JSON values of a ".dat" file, its refusals and
// exit codes, and the options around it.
#include "cli/airfoil_command.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "../catalogue/naca.h"
#include "../support/temp_dir.h"
#include "cli/report.h"

namespace {

using cli::AirfoilRequest;
using cli::RunAirfoil;
using namespace testing_airfoil;

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome run(const AirfoilRequest& request, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunAirfoil(request, in, out, err);
    return {code, out.str(), err.str()};
}

Outcome report(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int code = cli::RunReport(arguments, out, err, {});
    return {code, out.str(), err.str()};
}

// A number after `"key":` in a JSON line.
double member(const std::string& json, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"" + key + "\":(-?[0-9.eE+-]+)"))) return NAN;
    return std::stod(m[1]);
}

class AirfoilCommand : public testing::Test {
protected:
    testing_support::TempDir dir;
    const std::string selig =
        dir.write("naca2412.dat", DatFile(Naca(2412), 80, Spacing::Cosine, false)).string();
    const std::string lednicer =
        dir.write("naca2412_lednicer.dat", DatFile(Naca(2412), 80, Spacing::Cosine, true)).string();
};

TEST_F(AirfoilCommand, PrintsTheCatalogueLineWithCzMaxWhenGiven) {
    const Outcome plain = run({selig, std::nullopt, false});
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(plain.err, "");
    std::smatch m;
    ASSERT_TRUE(
        std::regex_match(plain.out, m, std::regex("NACA section;(-\\d+\\.\\d{1,2});(-0\\.\\d{1,3});\n")))
        << plain.out;
    EXPECT_NEAR(std::stod(m[1]), -2.077, 0.1);
    EXPECT_NEAR(std::stod(m[2]), -0.053, 0.002);

    const Outcome withCzMax = run({selig, "1.15", false});
    EXPECT_EQ(withCzMax.code, 0);
    EXPECT_EQ(withCzMax.out, plain.out.substr(0, plain.out.size() - 1) + "1.15;\n");
    // The same section in the other format gives the same line; so does standard input.
    EXPECT_EQ(run({lednicer, "1.15", false}).out, withCzMax.out);
    EXPECT_EQ(run({"-", "1.15", false}, DatFile(Naca(2412), 80, Spacing::Cosine, true)).out, withCzMax.out);
}

TEST_F(AirfoilCommand, JsonGivesTheValuesThicknessAndCamber) {
    const Outcome r = run({lednicer, "1.15", true});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    EXPECT_NE(r.out.find("\"file\":\"" + lednicer + "\""), std::string::npos);
    EXPECT_NE(r.out.find("\"name\":\"NACA section\""), std::string::npos);
    EXPECT_NE(r.out.find("\"coordinates\":\"Lednicer\""), std::string::npos);
    const std::string line = run({lednicer, "1.15", false}).out;
    EXPECT_NE(r.out.find("\"line\":\"" + line.substr(0, line.size() - 1) + "\""), std::string::npos);
    EXPECT_NEAR(member(r.out, "alpha0Deg"), -2.077, 0.1);
    EXPECT_NEAR(member(r.out, "cm0"), -0.053, 0.002);
    EXPECT_EQ(member(r.out, "czMax"), 1.15);
    EXPECT_NEAR(member(r.out, "thickness"), 0.12, 0.001);
    EXPECT_NEAR(member(r.out, "thicknessX"), 0.30, 0.01);
    EXPECT_NEAR(member(r.out, "camber"), 0.019, 0.001);
    EXPECT_NEAR(member(r.out, "camberX"), 0.40, 0.02);
    EXPECT_EQ(run({selig, std::nullopt, true}).out.find("czMax"), std::string::npos);
}

TEST_F(AirfoilCommand, RefusalsGoToTheErrorStreamWithExitCodeTwo) {
    const std::string missing = (dir.path() / "absent.dat").string();
    const std::string wrong = dir.write("faux.dat", "Profil\n1 0\n0.5 abc\n").string();
    std::string named = DatFile(Naca(12), 40, Spacing::Cosine, false);
    named.replace(0, named.find('\n'), "NACA;0012");
    const std::string semicolon = dir.write("point_virgule.dat", named).string();
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {missing, "Fichier introuvable : " + missing},
        {wrong,
         "Ligne 3 : « abc » n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme "
         "séparateur décimal"},
        {semicolon,
         "Le nom « NACA;0012 » contient « ; », qui sépare les champs du catalogue : choisissez un autre nom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome text = run({c.path, std::nullopt, false});
        EXPECT_EQ(text.code, 2);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, "tarvik-report: " + c.message + "\n");
        const Outcome json = run({c.path, std::nullopt, true});
        EXPECT_EQ(json.code, 2);
        EXPECT_EQ(json.out, cli::JsonError(c.path, c.message, 2));
    }
}

TEST_F(AirfoilCommand, OutputThatCannotBeWrittenIsAnError) {
    std::istringstream in;
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(RunAirfoil({selig, std::nullopt, false}, in, out, err), 2);
    EXPECT_EQ(err.str(), "tarvik-report: Erreur d'écriture : sortie standard\n");
}

TEST_F(AirfoilCommand, TheOptionsGoTogetherOnlyAsTheyShould) {
    const Outcome ok = report({"--airfoil", selig, "--czmax", "1.15"});
    EXPECT_EQ(ok.code, 0);
    EXPECT_EQ(ok.out, run({selig, "1.15", false}).out);
    EXPECT_EQ(report({"--json", "--airfoil=" + selig}).out, run({selig, std::nullopt, true}).out);

    const std::string usage = std::string(cli::msg::Usage) + "\n";
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--airfoil", selig, "--czmax", "abc"}, "--czmax attend un nombre, pas « abc »"},
        {{"--airfoil", selig, "--czmax", "1,2"}, "--czmax attend un nombre, pas « 1,2 »"},
        {{"--czmax", "1.2", "model.ail"}, "--czmax ne vaut qu'avec --airfoil"},
        {{"--airfoil", selig, "model.ail"},
         "--airfoil ne va qu'avec --czmax et --json, sans modèle ni autre option"},
        {{"--airfoil", selig, "--polar"},
         "--airfoil ne va qu'avec --czmax et --json, sans modèle ni autre option"},
        {{"--airfoil", selig, "--cg", "5"},
         "--airfoil ne va qu'avec --czmax et --json, sans modèle ni autre option"},
        {{"--airfoil"}, "l'option --airfoil attend une valeur"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome r = report(c.arguments);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "tarvik-report: " + c.message + "\n" + usage);
    }
}

}  // namespace
