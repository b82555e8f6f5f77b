/*
 * Airfoil outlines are computed from the NACA formulas, written out as coordinate text, and read
 * back through ImportAirfoil, whose results are then compared with thin-airfoil theory or with
 * another import of the same points. Since the text is made from a known section, the tests can
 * vary sampling, format, placement, line ends and point order while the right answer stays known.
 * Refusals start from a valid file, mostly with one line changed or a few removed, and compare the
 * whole French message, line number included. The last test leaves files aside and checks the
 * cubic interpolation on its own, from bare x and y arrays.
 */
#include "catalogue/airfoil_coordinates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "aero/error.h"
#include "catalogue/airfoil_messages.h"
#include "catalogue/monotone_cubic.h"
#include "naca.h"

namespace {

using namespace catalogue::airfoil;
using testing_airfoil::DatFile;
using testing_airfoil::Naca;
using testing_airfoil::Placement;
using testing_airfoil::Spacing;

// Thin-airfoil values of the sections' analytic camber lines about their own chords: zero for the
// symmetric section, the worked textbook case for 2412, twice it for 4412 (the theory is linear in
// camber).
struct Section {
    int digits;
    double alpha0Deg;
    double cm0;
};
// The symmetric section is written 12 because 0012 would be an octal literal with the value ten.
constexpr Section Sections[] = {{12, 0, 0}, {2412, -2.077, -0.053}, {4412, -4.154, -0.106}};

const Placement Placements[] = {
    {},
    {250, 0, 30, -12},     // a chord in millimetres, moved
    {0.2, 7, -3, 0.5},     // small, nose up
    {80, -150, 1e3, 1e3},  // turned over, far away
};

// Each section is imported from 3 × 3 × 2 × 4 = 72 files. Every result is held to theory with a
// loose tolerance, and the 72 results are then held to each other with a much tighter one.
TEST(ImportAirfoil, GivesThePublishedValuesAtAnySpacingFormatAndPlacement) {
    for (const Section& section : Sections) {
        const Naca naca(section.digits);
        // The importer measures the angle from the chord to the point farthest from the trailing edge,
        // which for a cambered section turns the formulas' chord nose up: the same angle of attack is
        // that much larger.
        const double turn = naca.chordTurnDeg();
        // Starting bounds beyond any real result, so the first import replaces both the minimum
        // and the maximum.
        double alphaMin = 1e9, alphaMax = -1e9, cmMin = 1e9, cmMax = -1e9;
        for (const int n : {40, 80, 160}) {
            for (const Spacing spacing : {Spacing::Cosine, Spacing::Quadratic, Spacing::HalfCosine}) {
                for (const bool lednicer : {false, true}) {
                    for (const Placement& at : Placements) {
                        SCOPED_TRACE(testing::Message()
                                     << "NACA " << section.digits << ", " << n << " intervals, spacing "
                                     << static_cast<int>(spacing) << (lednicer ? ", Lednicer" : ", Selig")
                                     << ", scale " << at.scale << ", turned " << at.turnDeg);
                        // Only the text is passed in, so the format checked below has to be
                        // recognised from the contents.
                        const Imported imported = ImportAirfoil(DatFile(naca, n, spacing, lednicer, at));
                        EXPECT_EQ(imported.name, "NACA section");
                        EXPECT_EQ(imported.format, lednicer ? Format::Lednicer : Format::Selig);
                        const Values& v = imported.values;
                        // Tilting the reference chord adds a constant slope to the camber line. In
                        // thin-airfoil theory that shifts alpha0 by the same angle and leaves cm0
                        // alone, so only this line adds the turn.
                        EXPECT_NEAR(v.alpha0Deg, section.alpha0Deg + turn, 0.1);
                        EXPECT_NEAR(v.cm0, section.cm0, 0.002);
                        // The same tolerance serves for scales from 0.2 to 250, which works only
                        // because thickness and camber are fractions of the chord, not file units.
                        EXPECT_NEAR(v.thickness, naca.t, 0.001);
                        // Four-digit NACA sections are thickest at 30 % of the chord, whatever
                        // their camber.
                        EXPECT_NEAR(v.thicknessX, 0.30, 0.01);
                        // The camber line turned with the chord about the trailing edge.
                        EXPECT_NEAR(v.camber, naca.m - std::tan(turn * std::numbers::pi / 180) * (1 - naca.p),
                                    0.0003);
                        // A flat camber line has no highest point, so its position means nothing
                        // for the symmetric section.
                        if (naca.m > 0) {
                            EXPECT_NEAR(v.camberX, naca.p, 0.02);
                        }
                        alphaMin = std::min(alphaMin, v.alpha0Deg),
                        alphaMax = std::max(alphaMax, v.alpha0Deg);
                        cmMin = std::min(cmMin, v.cm0), cmMax = std::max(cmMax, v.cm0);
                    }
                }
            }
        }
        SCOPED_TRACE(testing::Message() << "NACA " << section.digits);
        // The spread over all 72 files. A result that drifted with spacing or placement could stay
        // within 0.1° of theory and still fail here.
        EXPECT_LE(alphaMax - alphaMin, 0.005);
        EXPECT_LE(cmMax - cmMin, 0.0005);
    }
}

TEST(ImportAirfoil, ASymmetricSectionGivesZeroWithoutASign) {
    // tarvik-report's JSON writes a negative zero as -0, which a builder would read as a fault.
    const std::string selig = DatFile(Naca(12), 40, Spacing::Cosine, false);
    auto lines = testing_airfoil::LinesOf(selig);
    // The name stays first; only the points are reversed, so the outline starts from the trailing
    // edge under the lower surface.
    std::reverse(lines.begin() + 1, lines.end());
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"Selig", selig},
        {"Selig, lower surface first", testing_airfoil::Joined(lines)},
        {"Lednicer", DatFile(Naca(12), 40, Spacing::Cosine, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Values v = ImportAirfoil(c.file).values;
        for (const double value : {v.alpha0Deg, v.cm0, v.chordAngleDeg, v.alpha0AxisDeg, v.camber}) {
            // Exact equality, not a tolerance: the contributions of the two surfaces have to
            // cancel completely.
            EXPECT_EQ(value, 0);
            // Needed besides the equality, because -0.0 == 0 is true and a negative zero would
            // pass the line above.
            EXPECT_FALSE(std::signbit(value));
        }
    }
}

TEST(ImportAirfoil, Naca2412IsCloseToTheTextbookEvenOnItsOwnChord) {
    // Without allowing for the turned chord: what a builder comparing with the textbook sees.
    const Values v = ImportAirfoil(DatFile(Naca(2412), 80, Spacing::Cosine, false)).values;
    // The result is expected near -2.077 plus the chord's turn, so the 0.1 has to cover both that
    // turn and the sampling error.
    EXPECT_NEAR(v.alpha0Deg, -2.077, 0.1);
    EXPECT_NEAR(v.cm0, -0.053, 0.002);
}

TEST(ReadCoordinates, TakesEveryLineEndBlanksTabsAndBothNameEncodings) {
    const std::string lf = DatFile(Naca(2412), 40, Spacing::Cosine, false);
    const Values reference = ImportAirfoil(lf).values;
    // In the Windows-1252 case, byte E0 followed by a blank cannot be UTF-8, where E0 must begin a
    // three-byte character. The name therefore has to be read as Windows-1252, in which E0 is à
    // and 80 is €.
    const struct {
        const char* what;
        std::string file;
        std::string name;
    } cases[] = {
        {"CR LF", DatFile(Naca(2412), 40, Spacing::Cosine, false, {}, "\r\n"), "NACA section"},
        {"CR", DatFile(Naca(2412), 40, Spacing::Cosine, false, {}, "\r"), "NACA section"},
        {"Lednicer with CR LF", DatFile(Naca(2412), 40, Spacing::Cosine, true, {}, "\r\n"), "NACA section"},
        {"UTF-8 name", "  Profil à étudier \t" + lf.substr(lf.find('\n')), "Profil à étudier"},
        {"UTF-8 name with its mark", "\xEF\xBB\xBFPhönix" + lf.substr(lf.find('\n')), "Phönix"},
        {"Windows-1252 name", "Profil \xE0 \x80tudier" + lf.substr(lf.find('\n')), "Profil à €tudier"},
        {"tabs, a plus sign, trailing blank lines",
         [&] {
             std::string f = lf;
             // This also changes the blank inside the name, hence the tab in the expected name:
             // inner blanks are kept as they are, while those around a name are dropped.
             std::replace(f.begin(), f.end(), ' ', '\t');
             f.insert(f.find('\n') + 2, "+");  // "\t+0.99990..."
             return f + "\n\n  \n";
         }(),
         "NACA\tsection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Imported imported = ImportAirfoil(c.file);
        EXPECT_EQ(imported.name, c.name);
        EXPECT_NEAR(imported.values.alpha0Deg, reference.alpha0Deg, 1e-6);
        EXPECT_NEAR(imported.values.cm0, reference.cm0, 1e-7);
    }
}

// A Selig file of NACA 0012, 20 intervals a surface: line 1 the name, lines 2 to 22 the upper surface
// (line 22 the leading edge), lines 23 to 42 the lower surface.
std::vector<std::string> seligLines() {
    return testing_airfoil::LinesOf(DatFile(Naca(12), 20, Spacing::Cosine, false));
}

const auto& joined = testing_airfoil::Joined;

const auto& refusal = testing_airfoil::Refusal;

TEST(ImportAirfoil, RefusesWhatIsNotAnAirfoilNamingTheLine) {
    // Takes the line number as the messages count it, from 1. The text is replaced, not inserted,
    // so the other lines keep their numbers.
    auto edited = [](int line, const std::string& text) {
        auto lines = seligLines();
        lines[line - 1] = text;
        return joined(lines);
    };
    auto without = [](int first, int last) {
        auto lines = seligLines();
        lines.erase(lines.begin() + first - 1, lines.begin() + last);
        return joined(lines);
    };
    // Lednicer: line 2 the counts, line 3 blank, lines 4 to 24 the upper surface, 25 blank, 26 to 46
    // the lower one.
    const std::string lednicer = DatFile(Naca(12), 20, Spacing::Cosine, true);
    const std::string expected = "attendu : deux nombres x y";
    const std::string stray = "le point est loin de tous les autres ; attendu : les points du contour d'un seul profil";
    const struct {
        const char* what;
        std::string file;
        std::string message;
    } cases[] = {
        {"too large", std::string(MaxFileBytes + 1, ' '), std::string(words::French(msg::TooLarge))},
        {"empty", "", "Ligne 1 : le fichier est vide ; attendu : le nom du profil"},
        {"a word", edited(5, "0.9 abc"),
         "Ligne 5 : « abc » n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme séparateur "
         "décimal"},
        {"a decimal comma", edited(7, "0,8 0.01"),
         "Ligne 7 : « 0,8 » n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme séparateur "
         "décimal"},
        {"two signs", edited(8, "+-0.8 0.01"),
         "Ligne 8 : « +-0.8 » n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme séparateur "
         "décimal"},
        {"infinity", edited(9, "inf 0.01"), "Ligne 9 : « inf » n'est pas une valeur finie ; " + expected},
        {"not a number", edited(10, "0.5 nan"),
         "Ligne 10 : « nan » n'est pas une valeur finie ; " + expected},
        {"too large a number", edited(11, "1e999 0"),
         "Ligne 11 : « 1e999 » n'est pas une valeur finie ; " + expected},
        {"three numbers", edited(12, "0.3 0.05 0"), "Ligne 12 : " + expected + ", séparés par des blancs"},
        {"one number", edited(30, "0.3"), "Ligne 30 : " + expected + ", séparés par des blancs"},
        {"too few upper points", without(2, 13),
         "Ligne 10 : l'extrados n'a que 9 points ; attendu : au moins 10 points par surface"},
        {"too few lower points", without(31, 42),
         "Ligne 22 : l'intrados n'a que 9 points ; attendu : au moins 10 points par surface"},
        {"going backwards", edited(6, "0.5 0.06"),
         "Ligne 6 : le point revient en arrière le long de la corde ; attendu : chaque surface d'un bord à "
         "l'autre, sans retour"},
        // The point that is out of place is named, not its neighbour: on the upper surface, read from
        // the leading edge, the point after a point too far aft looks like the one going backwards.
        {"a point too far aft", edited(12, "0.9 0.05"),
         "Ligne 12 : le point revient en arrière le long de la corde ; attendu : chaque surface d'un bord à "
         "l'autre, sans retour"},
        {"a point too far aft, lower surface", edited(30, "0.9 -0.05"),
         "Ligne 30 : le point revient en arrière le long de la corde ; attendu : chaque surface d'un bord à "
         "l'autre, sans retour"},
        // A coordinate of 1e300 would be the farthest point, the leading edge, and squash the others.
        {"a stray point", edited(22, "1e300 0.01"), "Ligne 22 : " + stray},
        {"a stray point where Lednicer counts go", edited(2, "1e300 1e300"), "Ligne 2 : " + stray},
        {"one point", "x\n1 0\n", "Ligne 2 : l'extrados n'a que 1 point ; attendu : au moins 10 points par surface"},
        {"crossing", edited(12, "0.5 -0.1"),
         "Ligne 12 : l'extrados passe sous l'intrados ; attendu : des surfaces qui ne se croisent pas"},
        {"Lednicer, too few", "x\n9. 21.\n" + lednicer.substr(lednicer.find("\n\n")),
         "Ligne 2 : l'extrados n'a que 9 points ; attendu : au moins 10 points par surface"},
        {"Lednicer, missing points", "x\n21. 22.\n" + lednicer.substr(lednicer.find("\n\n")),
         "Ligne 2 : le fichier annonce 21 points d'extrados et 22 d'intrados, mais n'en donne que 42"},
        {"Lednicer, a point too many", lednicer + "1.1 0\n",
         "Ligne 47 : point en trop ; attendu : 21 points d'extrados et 21 d'intrados, comme annoncé en ligne "
         "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.file), c.message);
    }
    // The unedited file has to pass, otherwise the refusals above could come from something other
    // than their edits.
    EXPECT_EQ(refusal(joined(seligLines())), "(accepted)");
    // Blanks in front of the name bring the file to exactly MaxFileBytes, which is still accepted;
    // the first case above has one byte more and is refused. The subtraction is unsigned, so the
    // file must be smaller than the limit.
    EXPECT_EQ(refusal(std::string(MaxFileBytes - lednicer.size(), ' ') + lednicer).substr(0, 5), "(acce");
}

}  // namespace

namespace {

TEST(MonotoneCubic, GoesThroughThePointsWithoutOvershootingBetweenThem) {
    using catalogue::airfoil::MonotoneCubic;
    const struct {
        const char* what;
        std::vector<double> x, y;
    } cases[] = {
        {"a step", {0, 1, 2, 3, 4, 5}, {0, 0, 0, 1, 1, 1}},
        {"a steep nose", {0, 1e-4, 1e-3, 1e-2, 0.1, 1}, {0, 0.012, 0.035, 0.09, 0.2, 0.3}},
        {"a peak and a flat", {0, 0.2, 0.3, 0.5, 0.7, 1}, {0, 0.05, 0.06, 0.06, 0.03, 0}},
        {"uneven spacing", {0, 0.01, 0.5, 0.51, 0.9, 1}, {1, 0.9, 0.2, 0.19, 0.05, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MonotoneCubic cubic(c.x, c.y);
        // Stops before the last point, which has no interval after it and is checked after the
        // loop.
        for (std::size_t i = 0; i + 1 < c.x.size(); ++i) {
            EXPECT_DOUBLE_EQ(cubic.value(c.x[i]), c.y[i]);
            // The data may rise or fall, so the bounds are sorted. Where both ends are equal, the
            // curve has to stay flat.
            const double lo = std::min(c.y[i], c.y[i + 1]), hi = std::max(c.y[i], c.y[i + 1]);
            for (int j = 1; j < 50; ++j) {
                const double x = c.x[i] + (c.x[i + 1] - c.x[i]) * j / 50;
                // The margin allows for rounding only, not for a visible overshoot.
                EXPECT_GE(cubic.value(x), lo - 1e-15);
                EXPECT_LE(cubic.value(x), hi + 1e-15);
                // The slope is the value's derivative.
                const double h = (c.x[i + 1] - c.x[i]) * 1e-6;
                // The step is a millionth of the interval and x stays at least a fiftieth away
                // from its ends, so the difference never reaches across a point into another cubic
                // piece. The tolerance grows with the slope: the steep nose starts with a mean
                // slope of 0.012 / 1e-4 = 120, where a fixed 1e-5 would be far stricter in
                // proportion.
                EXPECT_NEAR(cubic.slope(x), (cubic.value(x + h) - cubic.value(x - h)) / (2 * h),
                            1e-5 * (1 + std::abs(cubic.slope(x))));
            }
        }
        EXPECT_DOUBLE_EQ(cubic.value(c.x.back()), c.y.back());
    }
}

}  // namespace
