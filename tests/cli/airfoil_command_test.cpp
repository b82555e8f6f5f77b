// tarvik-report --airfoil: the catalogue line or the JSON values of a ".dat" file, its refusals and
// exit codes, and the options around it.
#include "cli/airfoil_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <regex>
#include <sstream>

#include "../catalogue/naca.h"
#include "../support/temp_dir.h"
#include "catalogue/airfoil_coordinates.h"
#include "cli/report.h"
#include "catalogue/catalogue.h"
#include "model/text_file.h"

namespace {

using cli::AirfoilRequest;
using cli::RunAirfoil;
using namespace testing_airfoil;

// What one run leaves behind: the exit code and the whole text of both streams. Comparing the
// streams whole also catches a message too many.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Runs the command itself, without option parsing. The request's braces hold, in order, the path,
// the cZ max as typed, whether JSON is wanted, the chosen name and the catalogue to add to;
// `input` stands in for standard input, which the path "-" reads.
Outcome run(const AirfoilRequest& request, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunAirfoil(request, in, out, err);
    return {code, out.str(), err.str()};
}

// Goes through the full command line instead, so option parsing and its usage message are tested
// too.
Outcome report(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int code = cli::RunReport(arguments, out, err, {});
    return {code, out.str(), err.str()};
}

// A number after `"key":` in a JSON line.
double member(const std::string& json, const std::string& key) {
    // The quote and colon around the key keep "camber" from matching "camberX". A missing key
    // gives NaN, which equals nothing and is near nothing, so the calling check fails instead of
    // passing by accident.
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"" + key + "\":(-?[0-9.eE+-]+)"))) return NAN;
    return std::stod(m[1]);
}

// The same cambered section in both formats, 81 stations a surface. GoogleTest builds a new
// fixture for each test, so a catalogue written by one test is not there in the next.
class AirfoilCommand : public testing::Test {
protected:
    // Must stay the first member: the two paths below are initialised by writing into this folder,
    // and members are initialised in the order they are declared.
    testing_support::TempDir dir;
    const std::string selig =
        dir.write("naca2412.dat", DatFile(Naca(2412), 80, Spacing::Cosine, false)).string();
    const std::string lednicer =
        dir.write("naca2412_lednicer.dat", DatFile(Naca(2412), 80, Spacing::Cosine, true)).string();
};

TEST_F(AirfoilCommand, PrintsTheCatalogueLineWithCzMaxWhenGiven) {
    const Outcome plain = run({selig, std::nullopt, false, {}, {}});
    EXPECT_EQ(plain.code, 0);
    // The chord to the farthest point is turned nose up from the formulas' x axis: said on stderr.
    const auto values = catalogue::airfoil::ImportAirfoil(DatFile(Naca(2412), 80, Spacing::Cosine, false)).values;
    // The whole stream is compared: the chord note is the only remark this file may give.
    EXPECT_EQ(plain.err, "tarvik-report: " + selig + ": " + catalogue::airfoil::ChordNote(values) + "\n");
    std::smatch m;
    // Without a cZ max the line has three fields, each closed by a semicolon. The pattern also
    // fixes the sign and allows at most two decimals for alpha0 and three for cm0.
    ASSERT_TRUE(
        std::regex_match(plain.out, m, std::regex("NACA section;(-\\d+\\.\\d{1,2});(-0\\.\\d{1,3});\n")))
        << plain.out;
    EXPECT_NEAR(std::stod(m[1]), -2.077, 0.1);
    EXPECT_NEAR(std::stod(m[2]), -0.053, 0.002);

    const Outcome withCzMax = run({selig, "1.15", false, {}, {}});
    EXPECT_EQ(withCzMax.code, 0);
    // The line end is cut off before the fourth field goes on: "NACA section;a;b;\n" becomes "NACA
    // section;a;b;1.15;\n".
    EXPECT_EQ(withCzMax.out, plain.out.substr(0, plain.out.size() - 1) + "1.15;\n");
    // The same section in the other format gives the same line; so does standard input.
    EXPECT_EQ(run({lednicer, "1.15", false, {}, {}}).out, withCzMax.out);
    // From standard input the name still comes from the first line of the text, so the output can
    // be identical although there is no file name.
    EXPECT_EQ(run({"-", "1.15", false, {}, {}}, DatFile(Naca(2412), 80, Spacing::Cosine, true)).out, withCzMax.out);
}

TEST_F(AirfoilCommand, JsonGivesTheValuesThicknessAndCamber) {
    const Outcome r = run({lednicer, "1.15", true, {}, {}});
    EXPECT_EQ(r.code, 0);
    // Nothing on the error stream here, although the same section draws a chord note in text mode.
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    EXPECT_NE(r.out.find("\"file\":\"" + lednicer + "\""), std::string::npos);
    EXPECT_NE(r.out.find("\"name\":\"NACA section\""), std::string::npos);
    EXPECT_NE(r.out.find("\"coordinates\":\"Lednicer\""), std::string::npos);
    // The JSON repeats the catalogue line without its line end, hence the last character dropped
    // before the search.
    const std::string line = run({lednicer, "1.15", false, {}, {}}).out;
    EXPECT_NE(r.out.find("\"line\":\"" + line.substr(0, line.size() - 1) + "\""), std::string::npos);
    EXPECT_NEAR(member(r.out, "alpha0Deg"), -2.077, 0.1);
    EXPECT_NEAR(member(r.out, "cm0"), -0.053, 0.002);
    EXPECT_EQ(member(r.out, "czMax"), 1.15);
    // Lengths are fractions of the chord. The digits 2412 set what to expect: 12 % thick, and a
    // camber of about 2 % at 40 % of the chord.
    EXPECT_NEAR(member(r.out, "thickness"), 0.12, 0.001);
    EXPECT_NEAR(member(r.out, "thicknessX"), 0.30, 0.01);
    EXPECT_NEAR(member(r.out, "camber"), 0.019, 0.001);
    EXPECT_NEAR(member(r.out, "camberX"), 0.40, 0.02);
    // Without a cZ max the key is absent altogether, not present with an empty value.
    EXPECT_EQ(run({selig, std::nullopt, true, {}, {}}).out.find("czMax"), std::string::npos);
}

TEST_F(AirfoilCommand, RefusalsGoToTheErrorStreamWithExitCodeTwo) {
    const std::string missing = (dir.path() / "absent.dat").string();
    const std::string wrong = dir.write("faux.dat", "Profil\n1 0\n0.5 abc\n").string();
    std::string named = DatFile(Naca(12), 40, Spacing::Cosine, false);
    // The length is given because a plain C string would end at the NUL: 4 + 1 + 4 = 9 characters.
    // The literal is in two pieces because an octal escape takes up to three digits and would
    // swallow the zeros of "0012".
    named.replace(0, named.find('\n'), std::string("NACA\0" "0012", 9));
    const std::string control = dir.write("nul.dat", named).string();
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {missing, "Fichier introuvable : " + missing},
        {wrong,
         "Ligne 3 : « abc » n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme "
         "séparateur décimal"},
        {control, "Le nom « NACA\\00012 » contient un caractère de contrôle : choisissez un autre nom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome text = run({c.path, std::nullopt, false, {}, {}});
        EXPECT_EQ(text.code, 2);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, "tarvik-report: " + c.path + ": " + c.message + "\n");
        const Outcome json = run({c.path, std::nullopt, true, {}, {}});
        EXPECT_EQ(json.code, 2);
        // In JSON mode the refusal goes to standard output, so a program reading the JSON gets the
        // error there too. The exit code stays 2.
        EXPECT_EQ(json.out, cli::JsonError(c.path, c.message, 2));
    }
}

TEST_F(AirfoilCommand, OutputThatCannotBeWrittenIsAnError) {
    std::istringstream in;
    std::ostringstream out, err;
    // The stream is broken before the run, so each write to it fails. The error stream must then
    // hold the write error alone, without the chord note this section otherwise gets.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(RunAirfoil({selig, std::nullopt, false, {}, {}}, in, out, err), 2);
    EXPECT_EQ(err.str(), "tarvik-report: Erreur d'écriture : sortie standard\n");
}

TEST_F(AirfoilCommand, TheOptionsGoTogetherOnlyAsTheyShould) {
    const Outcome ok = report({"--airfoil", selig, "--czmax", "1.15"});
    EXPECT_EQ(ok.code, 0);
    EXPECT_EQ(ok.out, run({selig, "1.15", false, {}, {}}).out);
    // The value may also be joined with "=", and the order of the options does not matter.
    EXPECT_EQ(report({"--json", "--airfoil=" + selig}).out, run({selig, std::nullopt, true, {}, {}}).out);

    const std::string usage = std::string(cli::msg::Usage) + "\n";
    // Three kinds of misuse: a value --czmax does not take (a word, a decimal comma, zero, a
    // negative number), an option that needs --airfoil or --czmax given without it, and --airfoil
    // beside a model or a foreign option.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--airfoil", selig, "--czmax", "abc"}, "--czmax attend un nombre, pas « abc »"},
        {{"--airfoil", selig, "--czmax", "1,2"}, "--czmax attend un nombre, pas « 1,2 »"},
        {{"--czmax", "1.2", "model.ail"}, "--czmax ne vaut qu'avec --airfoil"},
        {{"--airfoil", selig, "model.ail"},
         "--airfoil ne va qu'avec --czmax, --name, --add-to et --json, sans modèle ni autre option"},
        {{"--airfoil", selig, "--polar"},
         "--airfoil ne va qu'avec --czmax, --name, --add-to et --json, sans modèle ni autre option"},
        {{"--airfoil", selig, "--cg", "5"},
         "--airfoil ne va qu'avec --czmax, --name, --add-to et --json, sans modèle ni autre option"},
        {{"--airfoil"}, "l'option --airfoil attend une valeur"},
        {{"--airfoil", selig, "--czmax", "0"}, "--czmax attend un nombre plus grand que 0, pas « 0 »"},
        {{"--airfoil", selig, "--czmax", "-1.2"}, "--czmax attend un nombre plus grand que 0, pas « -1.2 »"},
        {{"--airfoil", selig, "--add-to", "Profils.cmo"},
         "--add-to demande --czmax : chaque ligne du catalogue a son cZ max"},
        {{"--airfoil", selig, "--czmax", "1", "--add-to", "-"},
         "--add-to attend un fichier de catalogue ; pour la sortie standard, omettez --add-to"},
        {{"--name", "X", "model.ail"}, "l'option --name ne vaut qu'avec --airfoil"},
        {{"--add-to", "Profils.cmo", "model.ail"}, "l'option --add-to ne vaut qu'avec --airfoil"},
        {{"--airfoil", selig, "--flying-wing"},
         "--airfoil ne va qu'avec --czmax, --name, --add-to et --json, sans modèle ni autre option"},
        {{"--airfoil", selig, "--margin", "0.1"},
         "--airfoil ne va qu'avec --czmax, --name, --add-to et --json, sans modèle ni autre option"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome r = report(c.arguments);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        // A mistake in the options is followed by the usage text; a refusal of the file's content,
        // as tested above, is not.
        EXPECT_EQ(r.err, "tarvik-report: " + c.message + "\n" + usage);
    }
}

TEST_F(AirfoilCommand, ANameHoldingTheSeparatorIsProposedWithACommaOrChosen) {
    std::string named = DatFile(Naca(2412), 80, Spacing::Cosine, false);
    // Only the name line changes. Written as it stands, this name would split into two fields and
    // shift the values after it.
    named.replace(0, named.find('\n'), "NACA;2412");
    const std::string semicolon = dir.write("point_virgule.dat", named).string();
    const std::string line = run({selig, "1.1", false, {}, {}}).out;  // "NACA section;...;1.1;"
    // From the first semicolon on: the separator, the values and the line end, to be put behind
    // another name.
    const std::string values = line.substr(line.find(';'));
    const struct {
        std::optional<std::string> name;
        std::string out;
    } cases[] = {{std::nullopt, "NACA,2412" + values}, {"Mon 2412", "Mon 2412" + values}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        AirfoilRequest request{semicolon, "1.1", false, c.name, std::nullopt};
        const Outcome r = run(request);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, c.out);
    }
    // A name the user chose is refused rather than altered; only the name found in the file has
    // its semicolon turned into a comma.
    const Outcome refused = run({semicolon, "1.1", false, "A;B", std::nullopt});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.err, "tarvik-report: " + semicolon + ": Le nom « A;B » contient « ; », qui sépare les champs du catalogue : "
                           "choisissez un autre nom\n");
}

TEST_F(AirfoilCommand, RemarksGoToTheErrorStreamOrIntoTheJson) {
    // Naca(12) is the 0012: leading zeros would make the number octal. With no camber the formulas
    // skip the branches that divide by the camber's position, which is 0 here.
    const std::string noted =
        dir.write("note.dat", DatFile(Naca(12), 80, Spacing::Cosine, false) + "The NACA 0012\nhttp://x\n").string();
    const Outcome text = run({noted, std::nullopt, false, {}, {}});
    EXPECT_EQ(text.code, 0);
    // "NACA section;" is 13 characters long: the line is still printed when there are remarks.
    EXPECT_EQ(text.out.substr(0, 13), "NACA section;");
    // 1 name line, 81 + 80 points: the note from line 163. A symmetric section's chord is its axis.
    EXPECT_EQ(text.err, "tarvik-report: " + noted + ": 2 lignes après le contour ignorées, à partir de la ligne 163\n");
    const Outcome json = run({noted, std::nullopt, true, {}, {}});
    EXPECT_EQ(json.err, "");
    EXPECT_NE(json.out.find(
                  "\"ignoredLines\":2,\"remarks\":[\"2 lignes après le contour ignorées, à partir de la ligne 163\"]"),
              std::string::npos)
        << json.out;
    // The surfaces mirror each other about the x axis, so both angles are zero but for rounding.
    EXPECT_NEAR(member(json.out, "chordAngleDeg"), 0, 1e-9);
    EXPECT_NEAR(member(json.out, "alpha0AxisDeg"), 0, 1e-9);
    // At x = 1 the polynomial's terms sum to 0.0021, and 5 × 0.12 × 0.0021 = 0.00126 for each
    // surface.
    EXPECT_NEAR(member(json.out, "trailingEdgeGap"), 0.00252, 0.00002);  // 2 × 0.00126 of the formulas
}

// A file that starts with its first point takes its own name, and says so; from standard input there is
// no name to take, and the line is refused for it.
TEST_F(AirfoilCommand, AFileWithoutANameLineIsNamedAfterItself) {
    std::string points = DatFile(Naca(12), 40, Spacing::Cosine, false);
    // Takes the line end away with the name, so that the file opens with a point and not with a
    // blank line.
    points.erase(0, points.find('\n') + 1);
    const std::string file = dir.write("e387.dat", points).string();
    const Outcome named = run({file, "1", false, {}, {}});
    EXPECT_EQ(named.code, 0) << named.err;
    EXPECT_TRUE(named.out.starts_with("e387;")) << named.out;
    EXPECT_EQ(named.err, "tarvik-report: " + file +
                             ": Le fichier ne donne pas de nom au profil : « e387 » est le nom du fichier\n");
    const Outcome piped = run({"-", "1", false, {}, {}}, points);
    EXPECT_EQ(piped.code, 2);
    EXPECT_EQ(piped.err, "tarvik-report: -: Le profil doit avoir un nom\n");
}

// The line added to a catalogue as the window adds it, or nothing written at all.
TEST_F(AirfoilCommand, AddToWritesTheCatalogueAsTheWindowDoes) {
    // The bytes C9 and E9 are É and é in Windows-1252 and do not form valid UTF-8 here, so a
    // catalogue handled as UTF-8 could not come back unchanged.
    const std::string catalogueBytes = "Clark Y;-3.5;-0.08;1.2;\r\n\xC9t\xE9;-3;-0.07;1;";  // no last line end
    const std::string line = run({selig, "1.1", false, {}, {}}).out;
    // Here the line end is cut off as well: the catalogue ends its lines with "\r\n", standard
    // output with "\n".
    const std::string values = line.substr(line.find(';'), line.size() - line.find(';') - 1);
    const struct {
        const char* what;
        std::optional<std::string> before;  // nothing: no catalogue yet
        std::optional<std::string> name;
        std::string after;
    } added[] = {
        {"to a Windows-1252 catalogue without its last line end", catalogueBytes, std::nullopt,
         catalogueBytes + "\r\nNACA section" + values + "\r\n"},
        {"an accented name, in Windows-1252", catalogueBytes, "Profil à l'essai",
         catalogueBytes + "\r\nProfil \xE0 l'essai" + values + "\r\n"},
        {"a new catalogue", std::nullopt, std::nullopt, "NACA section" + values + "\r\n"},
    };
    for (const auto& c : added) {
        SCOPED_TRACE(c.what);
        const std::string path = (dir.path() / "Profils.cmo").string();
        // The cases share one path, so the previous catalogue must go first; the last case needs
        // to find none.
        std::filesystem::remove(path);
        if (c.before) dir.write("Profils.cmo", *c.before);
        const Outcome r = run({selig, "1.1", false, c.name, path});
        EXPECT_EQ(r.code, 0);
        // Standard output shows the name as it was given, in UTF-8, while the catalogue receives
        // it in Windows-1252: "à" becomes the single byte E0.
        EXPECT_EQ(r.out, (c.name ? *c.name : std::string("NACA section")) + values + "\n");
        // Comparing all bytes shows that the earlier lines are kept as they were and that the
        // missing line end was added before the new line.
        EXPECT_EQ(model::ReadFileBytes(path, catalogue::MaxCatalogueBytes), c.after);
    }

    const std::string path = dir.write("Profils.cmo", catalogueBytes + "\r\nNACA section;-2;-0.05;1;\r\n").string();
    // The state each refusal below must leave untouched, and the start of what the last run adds
    // to.
    const std::string kept = model::ReadFileBytes(path, catalogue::MaxCatalogueBytes);
    const std::string absentFolder = (dir.path() / "absent" / "Profils.cmo").string();
    // Each message starts with the file it is about: the catalogue, or the .dat the name comes with.
    const struct {
        const char* what;
        std::optional<std::string> name;
        std::string catalogue;
        std::string message;
    } refused[] = {
        {"a name already there", std::nullopt, path,
         path + ": Le profil « NACA section » est déjà dans le catalogue : choisissez un autre nom"},
        {"a control character", std::string("A\x1B" "B"), path,
         selig + ": Le nom « A\\x1BB » contient un caractère de contrôle : choisissez un autre nom"},
        {"outside Windows-1252", "Aile ✈", path,
         selig + ": Le caractère « ✈ » ne peut pas être enregistré : il n'existe pas dans le jeu de caractères "
         "Windows-1252"},
        {"a folder that does not exist", "Autre", absentFolder, absentFolder + ": Erreur d'écriture : " + absentFolder},
    };
    // In the control character case the literal is split before "B", which is a hexadecimal digit
    // and would otherwise be read as part of the escape.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const Outcome r = run({selig, "1.1", false, c.name, c.catalogue});
        EXPECT_EQ(r.code, 2);
        // A line that could not be added is not printed either, so output on this stream means
        // that the catalogue was written.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "tarvik-report: " + c.message + "\n");
        EXPECT_EQ(model::ReadFileBytes(path, catalogue::MaxCatalogueBytes), kept);
    }
    // The failed write must not create the missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "absent"));
    // What is left in the folder: the fixtures and the catalogue, no temporary file.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
    // The two section files and Profils.cmo, whose name each case reused. A temporary file left by
    // a successful or a refused write would make it four.
    EXPECT_EQ(files, 3u);

    // Through the command line, with --json.
    const Outcome json = report({"--airfoil", selig, "--czmax", "1.1", "--name", "Autre", "--add-to", path, "--json"});
    EXPECT_EQ(json.code, 0);
    EXPECT_NE(json.out.find("\"addedTo\":\"" + path + "\""), std::string::npos);
    // This catalogue already ended with a line end, so the new line follows directly, with no
    // blank line between.
    EXPECT_EQ(model::ReadFileBytes(path, catalogue::MaxCatalogueBytes), kept + "Autre" + values + "\r\n");
}

}  // namespace
