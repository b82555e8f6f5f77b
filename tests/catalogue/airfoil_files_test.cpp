// Airfoil files as databases publish them: notes after the outline, the ISES layout, the surfaces in
// either order, blunt trailing edges, few points, thick sections, names holding the separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "aero/error.h"
#include "catalogue/airfoil_coordinates.h"
#include "catalogue/airfoil_entry.h"
#include "naca.h"

namespace {

using namespace catalogue::airfoil;
using testing_airfoil::DatFile;
using testing_airfoil::Naca;
using testing_airfoil::Spacing;

const auto& linesOf = testing_airfoil::LinesOf;
const auto& joined = testing_airfoil::Joined;

// NACA 2412, 60 intervals a surface. Selig: line 1 the name, lines 2 to 62 the upper surface (62 the
// leading edge), lines 63 to 122 the lower one. Lednicer: line 2 the counts, 3 blank, 4 to 64 the
// upper surface, 65 blank, 66 to 126 the lower one.
const std::string Selig = DatFile(Naca(2412), 60, Spacing::Cosine, false);
const std::string Lednicer = DatFile(Naca(2412), 60, Spacing::Cosine, true);

// The same points from the trailing edge under the lower surface first.
std::string seligReversed(const std::string& file) {
    auto lines = linesOf(file);
    std::reverse(lines.begin() + 1, lines.end());
    return joined(lines);
}

// The lower surface's block where the upper one was, and the other way round.
std::string lednicerSwapped(const std::string& file) {
    const auto lines = linesOf(file);
    const auto blank = std::find(lines.begin() + 3, lines.end(), std::string());
    std::vector<std::string> out(lines.begin(), lines.begin() + 3);
    out.insert(out.end(), blank + 1, lines.end());
    out.push_back("");
    out.insert(out.end(), lines.begin() + 3, blank);
    return joined(out);
}

std::string withLine(const std::string& file, int line, const std::string& text) {
    auto lines = linesOf(file);
    lines.insert(lines.begin() + line - 1, text);
    return joined(lines);
}

const auto& refusal = testing_airfoil::Refusal;

void expectSameValues(const Values& a, const Values& b) {
    EXPECT_EQ(a.alpha0Deg, b.alpha0Deg);
    EXPECT_EQ(a.cm0, b.cm0);
    EXPECT_EQ(a.thickness, b.thickness);
    EXPECT_EQ(a.camber, b.camber);
    EXPECT_EQ(a.chordAngleDeg, b.chordAngleDeg);
    EXPECT_EQ(a.trailingEdgeGap, b.trailingEdgeGap);
}

const std::string NotANumber = " n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme séparateur décimal";

TEST(AirfoilFiles, AcceptTheFilesDatabasesPublishWithTheirRemarks) {
    const Values selig = ImportAirfoil(Selig).values;
    const Values lednicer = ImportAirfoil(Lednicer).values;
    const std::string ises = withLine(Selig, 2, "  -2.0  3.0  -2.5  2.5");
    Naca blunt(12);
    blunt.bluntTe = 0.02;
    const struct {
        const char* what;
        std::string file;
        const Values* same;  // the values it must give exactly, when it is one of the above reordered
        int ignored;
        std::vector<std::string> remarks;
    } cases[] = {
        {"a credit after the outline", Selig + "The NACA 2412 airfoil\n", &selig, 1,
         {"1 ligne après le contour ignorée (ligne 123)"}},
        {"a blank line, a URL, a date", Selig + "\nhttp://example.org/naca2412.dat\n2006-12-01\n", &selig, 2,
         {"2 lignes après le contour ignorées, à partir de la ligne 124"}},
        {"a program's note, then a pair of numbers", Selig + "Profili-> export\n0.5 0.5\n", &selig, 2,
         {"2 lignes après le contour ignorées, à partir de la ligne 123"}},
        {"a Lednicer file with a note", Lednicer + "(c) someone, 1998\n", &lednicer, 1,
         {"1 ligne après le contour ignorée (ligne 127)"}},
        {"ISES: the domain line skipped", ises, &selig, 0, {}},
        {"ISES with a note", ises + "ISES input\n", &selig, 1, {"1 ligne après le contour ignorée (ligne 124)"}},
        {"Selig, lower surface first", seligReversed(Selig), &selig, 0, {}},
        {"Selig reversed, with a note", seligReversed(Selig) + "The end\n", &selig, 1,
         {"1 ligne après le contour ignorée (ligne 123)"}},
        {"Lednicer, surfaces swapped", lednicerSwapped(Lednicer), &lednicer, 0, {}},
        // 2 × 0.00126 of the formulas' closing thickness plus 0.02, over a chord of 1.
        {"a blunt trailing edge", DatFile(blunt, 60, Spacing::Cosine, false), nullptr, 0,
         {"Bord de fuite épais (2.3 % de la corde, plus de 1 %) : la théorie du profil mince y est un guide "
          "peu sûr"}},
        {"16 points a surface", DatFile(Naca(2412), 15, Spacing::Cosine, false), nullptr, 0,
         {"L'extrados n'a que 16 points, moins de 20 : alpha0 et cm0 en dépendent davantage",
          "L'intrados n'a que 16 points, moins de 20 : alpha0 et cm0 en dépendent davantage"}},
        {"a thick section", DatFile(Naca(30), 60, Spacing::Cosine, false), nullptr, 0,
         {"Profil épais (30 % de la corde, plus de 25 %) : la théorie du profil mince y est un guide peu "
          "sûr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Imported imported;
        ASSERT_NO_THROW(imported = ImportAirfoil(c.file));
        EXPECT_EQ(imported.name, "NACA section");
        EXPECT_EQ(imported.ignoredLines, c.ignored);
        EXPECT_EQ(imported.remarks, c.remarks);
        if (c.same) expectSameValues(imported.values, *c.same);
    }
    // Nothing to remark on a plain section.
    EXPECT_TRUE(ImportAirfoil(Selig).remarks.empty());
    EXPECT_TRUE(ImportAirfoil(Lednicer).remarks.empty());
}

TEST(AirfoilFiles, RefuseWhatIsNotANoteAfterACompleteOutline) {
    const struct {
        const char* what;
        std::string file;
        std::string message;
    } cases[] = {
        {"a note in the middle of the lower surface", withLine(Selig, 100, "The"),
         "Ligne 100 : « The »" + NotANumber},
        {"a note right after the leading edge", withLine(Selig, 63, "The"), "Ligne 63 : « The »" + NotANumber},
        {"a note among the points Lednicer announces", withLine(Lednicer, 90, "note"),
         "Ligne 90 : « note »" + NotANumber},
        {"a Lednicer note before all the points", withLine(Lednicer, 66, "lower:") + "",
         "Ligne 66 : « lower: »" + NotANumber},
        {"a Lednicer file short of points, then a note",
         joined([] {
             auto lines = linesOf(Lednicer);
             lines.erase(lines.begin() + 100, lines.end());
             lines.push_back("Note");
             return lines;
         }()),
         "Ligne 2 : le fichier annonce 61 points d'extrados et 61 d'intrados, mais n'en donne que 96"},
        {"a point after the note of a Lednicer file", Lednicer + "0.5 0.5\nNote\n",
         "Ligne 127 : point en trop ; attendu : 61 points d'extrados et 61 d'intrados, comme annoncé en ligne "
         "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.file), c.message);
    }
}

TEST(AirfoilFiles, ControlCharactersInAQuotedTextAreShownNotCut) {
    const struct {
        const char* what;
        std::string line;
        std::string message;
    } cases[] = {
        {"a NUL", std::string("0\0.5 0.1", 8), "Ligne 40 : « 0\\0.5 »" + NotANumber},
        {"UTF-16", [] {
             std::string utf16;
             for (const char ch : std::string("0.5 0.1")) utf16 += {ch, '\0'};
             return utf16;
         }(),
         "Ligne 40 : « 0\\0.\\05\\0 »" + NotANumber},
        {"an escape", "\x1B[31m 0.1", "Ligne 40 : « \\x1B[31m »" + NotANumber},
        {"a cut character stays whole", std::string(39, 'a') + "é 0", "Ligne 40 : « " + std::string(39, 'a') + "é »" + NotANumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(withLine(Selig, 40, c.line)), c.message);
    }
}

TEST(AirfoilFiles, TheChordsAngleToTheFilesAxisExplainsAlpha0FromThatAxis) {
    const Naca naca(2412);
    const Values level = ImportAirfoil(Selig).values;
    // The chord to the farthest point turns the nose up from the formulas' chord, which is the x axis.
    EXPECT_NEAR(level.chordAngleDeg, naca.chordTurnDeg(), 0.01);
    EXPECT_GT(level.chordAngleDeg, 0.05);
    // From the file's axis alpha0 is the formulas' own, as a published polar gives it (the mean of the
    // surfaces at the same x is not quite their camber line: a few hundredths of a degree).
    EXPECT_NEAR(level.alpha0AxisDeg, -2.077, 0.1);
    EXPECT_NEAR(level.alpha0AxisDeg, level.alpha0Deg - level.chordAngleDeg, 1e-12);
    for (const double turn : {7.0, -3.0}) {
        SCOPED_TRACE(turn);
        const Values turned = ImportAirfoil(DatFile(naca, 60, Spacing::Cosine, false, {1, turn, 0, 0})).values;
        // The file turned anticlockwise lifts its trailing edge: the leading edge goes down as much.
        EXPECT_NEAR(turned.chordAngleDeg, level.chordAngleDeg - turn, 1e-3);
        EXPECT_NEAR(turned.alpha0Deg, level.alpha0Deg, 1e-3);
        EXPECT_NEAR(turned.alpha0AxisDeg, level.alpha0AxisDeg + turn, 1e-3);
    }
    EXPECT_EQ(ChordNote(level),
              "Corde (du bord de fuite au point le plus éloigné, comme la prend un incidencemètre) : " +
                  RoundedText(level.chordAngleDeg, 2) +
                  "° par rapport à l'axe x du fichier, positif bord d'attaque relevé ; Alpha 0 rapporté à cet "
                  "axe : " +
                  RoundedText(level.alpha0AxisDeg, 2) + "°");
}

TEST(AirfoilFiles, ANameIsProposedWithoutTheCataloguesSeparator) {
    const struct {
        const char* name;
        const char* proposed;
    } cases[] = {
        {"NACA 2412", "NACA 2412"},
        {"E387; 9.06%", "E387, 9.06%"},
        {"A;B;C", "A,B,C"},
        {"NACA\t2412", "NACA 2412"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProposedName(c.name), c.proposed);
    }
}

}  // namespace
