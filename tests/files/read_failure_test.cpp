// Reading a model or a catalogue when the file system does not cooperate: the file vanished after it
// was chosen, the path is a folder, a pipe or a device, the bytes stop in the middle of a section.
// Each ends in an aero::Error whose message names the file, with nothing applied past the failure.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "aero/error.h"
#include "catalogue/catalogue.h"
#include "files/model_file.h"
#include "model/text_file.h"

namespace {

namespace fs = std::filesystem;

// Counts what Open applies.
struct Counting final : files::OpenTarget {
    std::vector<std::string> calls;
    void setGliderName(const std::string&) override { calls.push_back("name"); }
    void setProfile(const catalogue::Choice&) override { calls.push_back("profile"); }
    void setMassText(const std::string&) override { calls.push_back("mass"); }
    void setPanelRow(files::Surface s, int row, const files::PanelRow& cells) override {
        calls.push_back((s == files::Surface::Wing ? "wing " : "stab ") + std::to_string(row) + " " +
                        cells[0] + "|" + cells[1] + "|" + cells[2] + "|" + cells[3]);
    }
    void setTailType(calc::TailType type, const std::string& angle) override {
        calls.push_back(type == calc::TailType::V ? "V " + angle : "cross");
    }
    void setDistanceText(const std::string& text) override { calls.push_back("distance " + text); }
    void fullUpdate() override { calls.push_back("full update"); }
    void setCgSliderPosition(int) override { calls.push_back("cg"); }
};

const catalogue::ProfileCatalogue& cat() {
    static const catalogue::Loaded loaded = catalogue::ParseCatalogue("E387;-3.2;-0.08;1.15;\r\n");
    return loaded.catalogue;
}

// The error of opening the file at `path`, empty when it opens; what was applied goes to `target`.
std::string openError(const fs::path& path, Counting& target) {
    try {
        files::OpenModelFile(path, cat(), target);
    } catch (const aero::Error& e) {
        return e.what();
    }
    return {};
}

const std::string ModelBytes =
    model::EncodeTextLines({"Épervier", "E387", "1000", "600;220;200;10;", "400;200;140;40;", "Stab", "110.5",
                            "900", "150;120;90;15;", "120;90;60;30;"});

struct ReadFailure : testing::Test {
    testing_support::TempDir dir;
};

TEST_F(ReadFailure, AModelThatVanishesAfterItWasChosenIsNotFoundAndNothingIsApplied) {
    const fs::path chosen = dir.write("choisi.ail", ModelBytes);
    fs::remove(chosen);  // between the dialog and the reading
    Counting target;
    EXPECT_EQ(openError(chosen, target), aero::withText(model::msg::FileNotFound, chosen.string()));
    EXPECT_TRUE(target.calls.empty());

    // The same through a link whose file is gone, and through a folder that is gone.
    const fs::path link = dir.path() / "lien.ail";
    fs::create_symlink(chosen, link);
    EXPECT_EQ(openError(link, target), aero::withText(model::msg::FileNotFound, link.string()));
    const fs::path inGoneFolder = dir.path() / "Voilures" / "a.ail";
    fs::create_directory(dir.path() / "Voilures");
    dir.write("Voilures/a.ail", ModelBytes);
    fs::remove_all(dir.path() / "Voilures");
    EXPECT_EQ(openError(inGoneFolder, target),
              aero::withText(model::msg::FileNotFound, inGoneFolder.string()));
    EXPECT_TRUE(target.calls.empty());
}

TEST_F(ReadFailure, AModelReplacedByAFolderAfterItWasChosenIsUnreadable) {
    const fs::path chosen = dir.write("choisi.ail", ModelBytes);
    fs::remove(chosen);
    fs::create_directory(chosen);
    Counting target;
    EXPECT_EQ(openError(chosen, target), aero::withText(model::msg::NotARegularFile, chosen.string()));
    EXPECT_TRUE(target.calls.empty());
}

TEST_F(ReadFailure, AFolderAPipeOrADeviceAsModelIsUnreadableWithoutWaiting) {
    const fs::path pipe = dir.path() / "tube.ail";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // reading it would wait for a writer forever
    const fs::path folderLink = dir.path() / "dossier.ail";
    fs::create_directory_symlink(dir.path(), folderLink);
    for (const fs::path& path :
         {dir.path(), fs::path(dir.path() / "."), folderLink, pipe, fs::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        Counting target;
        EXPECT_EQ(openError(path, target), aero::withText(model::msg::NotARegularFile, path.string()));
        EXPECT_TRUE(target.calls.empty());
    }
    // A file's name taken as a folder's.
    const fs::path file = dir.write("m.ail", ModelBytes);
    for (const fs::path& path : {fs::path(file.string() + "/"), file / "x.ail"}) {
        SCOPED_TRACE(path.string());
        Counting target;
        EXPECT_EQ(openError(path, target), aero::withText(model::msg::FileNotFound, path.string()));
        EXPECT_TRUE(target.calls.empty());
    }
}

// The file cut after every byte, as a copy broken off or a full disk would leave it.
TEST_F(ReadFailure, AModelCutAnywhereOpensAsFarAsItGoesOrStopsNamingTheFile) {
    const auto applied = [](std::vector<std::string> calls) {
        std::erase_if(calls, [](const std::string& c) { return c == "full update" || c == "cg"; });
        return calls;
    };
    // The kind of a call: "wing 2", "stab 1", "distance", "V", ...
    const auto kind = [](const std::string& c) {
        return c.starts_with("wing ") || c.starts_with("stab ") ? c.substr(0, 6) : c.substr(0, c.find(' '));
    };
    Counting whole;
    ASSERT_EQ(openError(dir.write("entier.ail", ModelBytes), whole), "");
    const auto wholeApplied = applied(whole.calls);
    int opened = 0;
    for (std::size_t size = 0; size < ModelBytes.size(); ++size) {
        const std::string cut = ModelBytes.substr(0, size);
        SCOPED_TRACE(testing::PrintToString(cut));
        const fs::path path = dir.write("coupé.ail", cut);
        Counting target;
        const std::string error = openError(path, target);

        // What was applied is a beginning of what the whole file applies; only the last line read may
        // be cut short.
        const auto cutApplied = applied(target.calls);
        ASSERT_LE(cutApplied.size(), wholeApplied.size());
        for (std::size_t i = 0; i < cutApplied.size(); ++i) {
            if (i + 1 < cutApplied.size())
                EXPECT_EQ(cutApplied[i], wholeApplied[i]);
            else  // "S", "St" and "Sta" are not the "Stab" line yet but a wing row
                EXPECT_TRUE(kind(cutApplied[i]) == kind(wholeApplied[i]) ||
                            (cutApplied[i].starts_with("wing 3 S") && cutApplied[i].ends_with("|||")))
                    << cutApplied[i];
        }

        // The file opens once its distance line has begun: the tail rows may end anywhere. Before
        // that, the line that is missing stops Open, with the file named and no full update.
        const auto lines = model::SplitLines(model::DecodeCp1252(cut));
        const std::size_t stabAt = std::find(lines.begin(), lines.end(), "Stab") - lines.begin();
        if (stabAt < lines.size() && lines.size() >= stabAt + 3) {
            ++opened;
            EXPECT_EQ(error, "");
            EXPECT_EQ(target.calls.back(), "cg");
            continue;
        }
        const std::string_view expected = stabAt == lines.size()       ? files::msg::EndsBeforeStab
                                          : lines.size() == stabAt + 1 ? files::msg::EndsBeforeTailAngle
                                                                       : files::msg::EndsBeforeDistance;
        EXPECT_EQ(error, aero::withText(expected, path.string()));
        EXPECT_EQ(target.calls, cutApplied);  // no full update, no slider
    }
    EXPECT_EQ(opened, static_cast<int>(ModelBytes.size() - 1 - ModelBytes.find("900\r\n")));
}

TEST_F(ReadFailure, ACataloguePathThatIsAFolderIsAnErrorNamingIt) {
    // The default catalogue is covered by the catalogue tests; here the report's --catalogue, by
    // folder, by a link to a folder and by a pipe.
    const fs::path folder = dir.path() / "profils";
    fs::create_directory(folder);
    const fs::path link = dir.path() / "Profils.cmo";
    fs::create_directory_symlink(folder, link);
    const fs::path pipe = dir.path() / "tube.cmo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& path : {folder, link, pipe}) {
        SCOPED_TRACE(path.string());
        try {
            catalogue::LoadCatalogueFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const aero::Error& e) {
            EXPECT_EQ(e.what(), aero::withText(model::msg::NotARegularFile, path.string()));
        }
    }
    try {
        catalogue::ChargerProfils(dir.path());
        ADD_FAILURE() << "loaded";
    } catch (const aero::Error& e) {
        EXPECT_EQ(e.what(), aero::withText(model::msg::NotARegularFile, link.string()));
    }

    // A catalogue that vanished, or a link to one, is a missing catalogue: the built-in airfoil.
    fs::remove(link);
    fs::create_symlink(dir.path() / "parti.cmo", link);
    const auto loaded = catalogue::ChargerProfils(dir.path());
    EXPECT_EQ(loaded.message, std::string(catalogue::MissingMessage));
    EXPECT_EQ(loaded.current, model::BuiltInProfile());
}

TEST_F(ReadFailure, AFileWithoutReadPermissionIsRefusedByName) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file: no permission to take away";
    const fs::path file = dir.write("prive.ail", ModelBytes);
    fs::permissions(file, fs::perms::none);
    Counting target;
    EXPECT_EQ(openError(file, target), aero::withText(model::msg::FileAccessDenied, file.string()));
    EXPECT_TRUE(target.calls.empty());

    const fs::path closed = dir.path() / "ferme";
    fs::create_directory(closed);
    const fs::path inside = dir.write("ferme/m.ail", ModelBytes);
    fs::permissions(closed, fs::perms::none);
    EXPECT_EQ(openError(inside, target), aero::withText(model::msg::FileAccessDenied, inside.string()));
    fs::permissions(closed, fs::perms::owner_all);  // so that the folder can be removed
    EXPECT_TRUE(target.calls.empty());
}

}  // namespace
