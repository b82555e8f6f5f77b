// Layouts found in public airfoil collections besides Selig, ISES and Lednicer with its counts: no
// name line, a second title line, both surfaces from the leading edge without counts, a surface that
// stops short of the trailing edge. Each is one small section written out by hand, as such files
// write it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/airfoil_coordinates.h"
#include "naca.h"

namespace {

using namespace catalogue::airfoil;

// A 9 % cambered section at 21 stations, as an old table gives it.
struct Station {
    const char* x;
    const char* upper;
    const char* lower;
};
constexpr Station Stations[] = {
    {"0.0000", "0.0000", "0.0000"},   {"0.0050", "0.0120", "-.0090"},  {"0.0125", "0.0200", "-.0150"},
    {"0.0250", "0.0290", "-.0200"},   {"0.0500", "0.0420", "-.0260"},  {"0.0750", "0.0520", "-.0290"},
    {"0.1000", "0.0600", "-.0300"},   {"0.1500", "0.0720", "-.0302"},  {"0.2000", "0.0800", "-.0290"},
    {"0.2500", "0.0850", "-.0276"},   {"0.3000", "0.0880", "-.0260"},  {"0.3500", "0.0892", "-.0241"},
    {"0.4000", "0.0890", "-.0220"},   {"0.5000", "0.0850", "-.0180"},  {"0.6000", "0.0770", "-.0140"},
    {"0.7000", "0.0650", "-.0100"},   {"0.8000", "0.0500", "-.0070"},  {"0.9000", "0.0300", "-.0035"},
    {"0.9500", "0.0170", "-.0020"},   {"0.9750", "0.0095", "-.0014"},  {"1.0000", "0.0010", "-.0010"},
};
constexpr int Last = std::size(Stations) - 1;

std::string upperLine(int i) { return std::string(Stations[i].x) + "  " + Stations[i].upper + "\n"; }
std::string lowerLine(int i) { return std::string(Stations[i].x) + "  " + Stations[i].lower + "\n"; }

// From the trailing edge over the upper surface and back under the lower one; `lowerTo` the last
// station of the lower surface, `upperFrom` the first of the upper one.
std::string seligPoints(int upperFrom = Last, int lowerTo = Last) {
    std::string out;
    for (int i = upperFrom; i >= 0; --i) out += upperLine(i);
    for (int i = 1; i <= lowerTo; ++i) out += lowerLine(i);
    return out;
}

std::string seligReversed() {
    std::string out;
    for (int i = Last; i >= 0; --i) out += lowerLine(i);
    for (int i = 1; i <= Last; ++i) out += upperLine(i);
    return out;
}

// Each surface from the leading edge after a blank line, without the line of counts.
std::string fromTheLeadingEdge(bool upperFirst, int secondTo = Last) {
    std::string first = "\n", second = "\n";
    for (int i = 0; i <= Last; ++i) first += upperFirst ? upperLine(i) : lowerLine(i);
    for (int i = 0; i <= secondTo; ++i) second += upperFirst ? lowerLine(i) : upperLine(i);
    return first + second;
}

const std::string Name = "GOE-LIKE 9% AIRFOIL\n";

const auto& refusal = testing_airfoil::Refusal;

const std::string ThinTheory = "alpha0 et cm0 en dépendent davantage";

TEST(AirfoilLayouts, EachLayoutFoundIsReadAsTheSameSectionWithItsRemarks) {
    const Values reference = ImportAirfoil(Name + seligPoints()).values;
    const struct {
        const char* what;
        std::string file;
        std::string path;  // where the file was read from
        std::string name;
        Format format;
        bool sameSection;  // the same loop of points: values equal to the last digit
        std::vector<std::string> remarks;
    } cases[] = {
        {"Selig", Name + seligPoints(), "", "GOE-LIKE 9% AIRFOIL", Format::Selig, true, {}},
        {"Selig, lower surface first", Name + seligReversed(), "", "GOE-LIKE 9% AIRFOIL", Format::Selig, true, {}},
        {"no name line: the file's name instead", seligPoints(), "/home/x/Profils/goe-like.DAT", "goe-like",
         Format::Selig, true,
         {"Le fichier ne donne pas de nom au profil : « goe-like » est le nom du fichier"}},
        {"no name line, read from no file", seligPoints(), "", "", Format::Selig, true, {}},
        {"no name line, lower surface first", seligReversed(), "C:\\Profils\\goe.dat", "goe", Format::Selig,
         true, {"Le fichier ne donne pas de nom au profil : « goe » est le nom du fichier"}},
        {"a generator's parameters on a second line", Name + "M=2.0% P=40.0% T=9.0%\n" + seligPoints(), "",
         "GOE-LIKE 9% AIRFOIL", Format::Selig, true, {"1 ligne avant le contour ignorée (ligne 2)"}},
        {"a count of points in words", Name + "        41 Data Points\n" + seligPoints(), "", "GOE-LIKE 9% AIRFOIL",
         Format::Selig, true, {"1 ligne avant le contour ignorée (ligne 2)"}},
        {"two title lines and a blank one", Name + "Goettingen\n\n(smoothed) 1938\n" + seligPoints(), "",
         "GOE-LIKE 9% AIRFOIL", Format::Selig, true,
         {"2 lignes avant le contour ignorées, à partir de la ligne 2"}},
        {"both surfaces from the leading edge, no counts", Name + fromTheLeadingEdge(true), "",
         "GOE-LIKE 9% AIRFOIL", Format::Lednicer, true, {}},
        {"the same, lower surface first", Name + fromTheLeadingEdge(false), "", "GOE-LIKE 9% AIRFOIL",
         Format::Lednicer, true, {}},
        {"the same, a note after", Name + fromTheLeadingEdge(true) + "\nThe GOE-like airfoil\n", "",
         "GOE-LIKE 9% AIRFOIL", Format::Lednicer, true, {"1 ligne après le contour ignorée (ligne 47)"}},
        // The ends 0.025 apart along a chord of 0.9875 (the leading edge to their midpoint): 2.5 %;
        // across it they are 0.0024 apart, a thin trailing edge.
        {"the lower surface stops at 97.5 %", Name + seligPoints(Last, Last - 1), "", "GOE-LIKE 9% AIRFOIL",
         Format::Selig, false,
         {"L'intrados s'arrête 2.5 % de la corde avant l'extrados : le bord de fuite est mal défini, " +
          ThinTheory}},
        // There the ends are also 0.0095 + 0.0010 apart across the chord: 1.1 %, a thick trailing edge.
        {"the upper surface stops at 97.5 %", Name + seligPoints(Last - 1, Last), "", "GOE-LIKE 9% AIRFOIL",
         Format::Selig, false,
         {"Bord de fuite épais (1.1 % de la corde, plus de 1 %) : la théorie du profil mince y est un guide peu "
          "sûr",
          "L'extrados s'arrête 2.5 % de la corde avant l'intrados : le bord de fuite est mal défini, " +
          ThinTheory}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Imported imported;
        ASSERT_NO_THROW(imported = ImportAirfoil(c.file, c.path));
        EXPECT_EQ(imported.name, c.name);
        EXPECT_EQ(imported.format, c.format);
        EXPECT_EQ(imported.remarks, c.remarks);
        if (c.sameSection) {
            EXPECT_EQ(imported.values.alpha0Deg, reference.alpha0Deg);
            EXPECT_EQ(imported.values.cm0, reference.cm0);
            EXPECT_EQ(imported.values.thickness, reference.thickness);
        } else {
            // A few hundredths of the chord less of one surface moves the values, not the section.
            EXPECT_NEAR(imported.values.alpha0Deg, reference.alpha0Deg, 0.5);
            EXPECT_NEAR(imported.values.cm0, reference.cm0, 0.02);
        }
    }
    // A cambered section: nose-down moment, zero lift at a negative angle.
    EXPECT_LT(reference.alpha0Deg, -1);
    EXPECT_LT(reference.cm0, -0.01);
}

TEST(AirfoilLayouts, WhatTheNewLayoutsDoNotExcuseIsStillRefused) {
    const std::string NotANumber =
        " n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme séparateur décimal";
    std::string commas = Name;
    for (int i = Last; i >= 0; --i) commas += std::string(Stations[i].x).replace(1, 1, ",") + " 0,01\n";
    const struct {
        const char* what;
        std::string file;
        std::string message;
    } cases[] = {
        // Lines 2 to 22 the upper surface, 23 to 42 the lower one.
        {"a word in the middle of the lower surface", Name + seligPoints().insert(15 * 28, "Lower\n"),
         "Ligne 30 : « Lower »" + NotANumber},
        {"a title line after the first point", Name + upperLine(Last) + "Title\n" + seligPoints(Last - 1),
         "Ligne 3 : « Title »" + NotANumber},
        {"a typing error in the first point", Name + "1.0000 0.0O10\n" + seligPoints(Last - 1),
         "Ligne 2 : « 0.0O10 »" + NotANumber},
        {"decimal commas throughout: no line is a point", commas, "Ligne 2 : « 1,0000 »" + NotANumber},
        {"nothing but a name and a title", Name + "Generated by hand\n", "Ligne 2 : « Generated »" + NotANumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.file), c.message);
    }
}

TEST(AirfoilLayouts, ANameComesFromThePathWithoutFolderOrExtension) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"ag35.dat", "ag35"},
        {"/home/x/Profils/MH 32.DAT", "MH 32"},
        {"C:\\Profils\\rg15.dat", "rg15"},
        {"./dp1.68-8.37.dat", "dp1.68-8.37"},
        {"noextension", "noextension"},
        {".dat", ".dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(NameFromPath(c.path), c.name);
    }
}

}  // namespace
