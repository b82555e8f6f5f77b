/*
 * Checks how the bytes of a catalogue file become profile records and how a name then selects one
 * of them. The field splitter is tested alone on literal lines. The other tests use a fixture with
 * a temporary folder, most of them writing a file there and loading it, so decoding, line
 * splitting and field splitting run together. A load yields the catalogue, a current profile and
 * an optional message, and the selection tests pass that catalogue on to ChoisirProfil.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include "../support/temp_dir.h"
#include "aero/error.h"
#include "model/text_file.h"

namespace {

using catalogue::ChargerProfils;
using catalogue::ChoisirProfil;
using catalogue::SplitFields;
using model::ProfileRecord;
using Fields = std::vector<std::string>;

// The result has exactly k fields: missing ones come back empty and surplus ones are dropped.
// "a;b;c" with k = 4 gives a, b, c and an empty text, while "a;b" with k = 1 stops after a.
TEST(SplitFields, CutsAtEverySemicolonKeepingPositions) {
    const struct {
        std::string line;
        int k;
        Fields fields;
    } cases[] = {
        {"PassePartout;-3;-0.07;1;", 4, {"PassePartout", "-3", "-0.07", "1"}},
        {"PassePartout;-3;-0.07;1;extra;more;", 4, {"PassePartout", "-3", "-0.07", "1"}},
        {"PassePartout;-3;-0.07;1.25",
         4,
         {"PassePartout", "-3", "-0.07", "1.25"}},  // last field runs to the end
        {"a;;c;d;", 4, {"a", "", "c", "d"}},
        {";b;c;d;", 4, {"", "b", "c", "d"}},
        {"a;b;c;", 4, {"a", "b", "c", ""}},
        {"a;b;c", 4, {"a", "b", "c", ""}},
        {"", 4, {"", "", "", ""}},
        {";", 4, {"", "", "", ""}},
        {";;;;", 4, {"", "", "", ""}},
        {";;;;x", 4, {"", "", "", ""}},
        {" a ; b ;c;d ", 4, {" a ", " b ", "c", "d "}},  // nothing trimmed
        {"a;b", 1, {"a"}},
        {"a;b", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitFields(c.line, c.k), c.fields);
    }
}

// GoogleTest builds a new fixture for each TEST_F, so a test that writes nothing has no catalogue
// file in its folder. The missing-file checks depend on that.
struct CatalogueFile : testing::Test {
    testing_support::TempDir dir;
    // Goes through the folder, as ChargerProfils expects, so the file must carry
    // catalogue::FileName. Repeated calls in one test reuse that same file.
    catalogue::Loaded load(std::string_view bytes) {
        dir.write(std::string(catalogue::FileName), bytes);
        return ChargerProfils(dir.path());
    }
    static std::vector<std::string> names(const catalogue::ProfileCatalogue& c) {
        std::vector<std::string> out;
        for (const auto& p : c.profiles) out.push_back(p[ProfileRecord::Name]);
        return out;
    }
};

TEST_F(CatalogueFile, MissingFileGivesTheBuiltInAirfoilAndTheMessage) {
    const auto loaded = ChargerProfils(dir.path());
    EXPECT_EQ(loaded.message, "Le Fichier des profils n'est pas trouvé...Valeurs par défaut introduites");
    EXPECT_EQ(loaded.current, (ProfileRecord{{"PassePartout", "-3", "-0.07", "1"}}));
    // A missing file leaves the count text empty, whereas an empty file gives "0", so the two
    // cases can be told apart.
    EXPECT_EQ(loaded.catalogue.countText, "");
    EXPECT_TRUE(loaded.catalogue.profiles.empty());
}

TEST_F(CatalogueFile, LinesBecomeAirfoilsInFileOrderAndTheFirstIsCurrent) {
    // Windows-1252 accents, the three line ends, a last line without an end, blank lines skipped.
    const auto loaded = load("Profil\xE9 A;-2.5;-0.05;1.1;\r\n\r\nB;-3;-0.08;1.3\nC;;x;\rC;1;2;3;\r\n\n");
    EXPECT_FALSE(loaded.message);
    // Both lines named C count: equal names are not merged on loading.
    EXPECT_EQ(loaded.catalogue.countText, "4");
    EXPECT_EQ(names(loaded.catalogue), (std::vector<std::string>{"Profilé A", "B", "C", "C"}));
    // The empty second field of "C;;x;" holds its place, so x stays third, and the fourth field,
    // which the line lacks, is empty.
    EXPECT_EQ(loaded.catalogue.profiles[2], (ProfileRecord{{"C", "", "x", ""}}));
    EXPECT_EQ(loaded.current, (ProfileRecord{{"Profilé A", "-2.5", "-0.05", "1.1"}}));
}

TEST_F(CatalogueFile, EmptyFileGivesCountZeroAndFourEmptyTexts) {
    for (const char* bytes : {"", "\r\n", "\n\n\r"}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const auto loaded = load(bytes);
        EXPECT_FALSE(loaded.message);
        EXPECT_EQ(loaded.catalogue.countText, "0");
        EXPECT_TRUE(loaded.catalogue.profiles.empty());
        // A file that exists but has no profile makes the current one four empty texts, not the
        // built-in airfoil that a missing file gives.
        EXPECT_EQ(loaded.current, ProfileRecord{});
    }
}

TEST_F(CatalogueFile, NoLimitOnTheNumberOfAirfoils) {
    std::string bytes;
    for (int i = 1; i <= 150; ++i) bytes += "P" + std::to_string(i) + ";-3;-0.07;1;\r\n";
    const auto loaded = load(bytes);
    EXPECT_EQ(loaded.catalogue.countText, "150");
    ASSERT_EQ(loaded.catalogue.profiles.size(), 150u);
    EXPECT_EQ(ChoisirProfil(loaded.catalogue, "P150").comboText, "P150");
}

TEST_F(CatalogueFile, AFileThatIsThereButCannotBeReadIsAnError) {
    // A directory with the catalogue's name exists but is not a regular file. This fails even for
    // a user whose rights override file permissions.
    std::filesystem::create_directory(dir.path() / catalogue::FileName);
    const auto path = dir.path() / catalogue::FileName;
    try {
        ChargerProfils(dir.path());
        FAIL() << "no error";
    } catch (const aero::Error& e) {
        EXPECT_EQ(e.what(), aero::withText(model::msg::NotARegularFile, path.string()));
    }
}

TEST_F(CatalogueFile, AnyFileNameLoadsTheSameWay) {
    const auto file = dir.write("mes profils.txt", "X;-1;-0.02;0.9;\r\n");
    const auto loaded = catalogue::LoadCatalogueFile(file);
    EXPECT_EQ(names(loaded.catalogue), std::vector<std::string>{"X"});
    // An absent file is reported through the message, not by an exception, for this entry point
    // too.
    EXPECT_EQ(catalogue::LoadCatalogueFile(dir.path() / "absent").message, catalogue::MissingMessage);
}

TEST_F(CatalogueFile, ChoosingByNameIsExactAndTakesTheLastOfEqualNames) {
    // The last line has an empty name but is not blank, so it becomes a profile, and choosing ""
    // finds it with the values 0, 0 and 1.
    const auto loaded = load(
        "Clark Y;-3.5;-0.08;1.2;\r\nE387;-4;-0.08;1.2;\r\nE387;-4.5;-0.09;1.25;\r\n"
        "Profil\xE9;-1;-0.01;0.8;\r\n;0;0;1;\r\n");
    const ProfileRecord builtIn = model::BuiltInProfile();
    const struct {
        const char* what;
        std::string name;
        std::string comboText;
        ProfileRecord current;
    } cases[] = {
        {"exact", "Clark Y", "Clark Y", {{"Clark Y", "-3.5", "-0.08", "1.2"}}},
        {"last of equal names", "E387", "E387", {{"E387", "-4.5", "-0.09", "1.25"}}},
        {"accented", "Profilé", "Profilé", {{"Profilé", "-1", "-0.01", "0.8"}}},
        {"empty name in the catalogue", "", "", {{"", "0", "0", "1"}}},
        {"other case", "clark y", "PassePartout", builtIn},
        {"trailing blank", "E387 ", "PassePartout", builtIn},
        {"leading blank", " E387", "PassePartout", builtIn},
        {"unknown", "Choix du Profil", "PassePartout", builtIn},
        {"built-in name not in the catalogue", "PassePartout", "PassePartout", builtIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto choice = ChoisirProfil(loaded.catalogue, c.name);
        EXPECT_EQ(choice.comboText, c.comboText);
        EXPECT_EQ(choice.current, c.current);
    }
}

TEST_F(CatalogueFile, WithoutAnAirfoilEveryChoiceIsTheBuiltInOne) {
    const auto missing = ChargerProfils(dir.path());
    const auto empty = load("");
    // Neither catalogue holds a profile, so even "" matches nothing here, unlike in the test above
    // where an entry has an empty name.
    for (const auto* c : {&missing.catalogue, &empty.catalogue}) {
        for (const char* name : {"PassePartout", "", "E387"}) {
            const auto choice = ChoisirProfil(*c, name);
            EXPECT_EQ(choice.comboText, "PassePartout");
            EXPECT_EQ(choice.current, model::BuiltInProfile());
        }
    }
}

}  // namespace
