// tarvik-report and the files a user names or has: an option written "--svg=" with nothing after it,
// an output that is also an input, the catalogue it finds from any folder, the JSON of a file name
// that is not UTF-8, and every message about a file starting with that file.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "../support/temp_dir.h"
#include "cli/json.h"
#include "cli/options.h"
#include "cli/report.h"
#include "invocation.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_cli;

const std::string P = "tarvik-report: ";
const std::string Usage = std::string(cli::msg::Usage) + "\n";

std::string with(std::string_view pattern, std::string_view text) {
    std::string s(pattern);
    return s.replace(s.find("%s"), 2, text);
}

// A folder of the user's own: a model, the catalogue, nothing else.
struct UserFolder {
    testing_support::TempDir dir;
    std::string model = dir.write("a.ail", slurp(Examples / "Voilures/Pente.ail")).string();
    std::string other = dir.write("b.ail", slurp(Examples / "Voilures/Exemple.ail")).string();
    std::string catalogue = dir.write("Profils.cmo", slurp(Examples / "Profils.cmo")).string();

    Outcome run(std::vector<std::string> args) const {
        Invocation how{std::move(args)};
        how.cwd = dir.path();
        return testing_cli::run(how);
    }
    // Every file as it was, and none added.
    void expectUntouched() const {
        EXPECT_EQ(slurp(model), slurp(Examples / "Voilures/Pente.ail"));
        EXPECT_EQ(slurp(other), slurp(Examples / "Voilures/Exemple.ail"));
        EXPECT_EQ(slurp(catalogue), slurp(Examples / "Profils.cmo"));
        int files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
        EXPECT_EQ(files, 3);
    }
};

// "--svg= a.ail b.ail" took a.ail as the SVG's file and overwrote the model. Every option written
// with "=" and nothing after it is refused before anything is read or written, whatever follows.
TEST(CommandLineFiles, AnOptionWithAnEmptyValueIsAUsageError) {
    const std::vector<std::string> withValues = {"--catalogue", "--cg",     "--cz",     "--svg",
                                                 "--template",  "--airfoil", "--czmax",  "--margin",
                                                 "--cl",        "--root-airfoil", "--tip-airfoil",
                                                 "--name",      "--add-to", "--lang"};
    const std::vector<std::string> flags = {"--json", "--polar", "--flying-wing", "--help", "--version"};
    // The table covers every option --help lists.
    const std::string help = run({"--help"}).out;
    const std::regex optionName(R"((--[a-z][a-z-]*))");
    std::set<std::string> listed(std::sregex_token_iterator(help.begin(), help.end(), optionName, 1),
                                 std::sregex_token_iterator());
    std::set<std::string> tested(withValues.begin(), withValues.end());
    tested.insert(flags.begin(), flags.end());
    for (const std::string& option : listed) EXPECT_TRUE(tested.count(option)) << option << " is not tested";

    const UserFolder user;
    for (const auto& [options, message] :
         {std::pair{withValues, cli::msg::MissingValue}, std::pair{flags, cli::msg::FlagWithValue}}) {
        for (const std::string& option : options) {
            for (const std::vector<std::string>& rest :
                 {std::vector<std::string>{"a.ail", "b.ail"}, {"a.ail"}, {"3", "a.ail"}, {}}) {
                std::vector<std::string> args = {option + "="};
                args.insert(args.end(), rest.begin(), rest.end());
                SCOPED_TRACE(args[0] + " followed by " + std::to_string(rest.size()));
                const Outcome r = user.run(args);
                EXPECT_EQ(r.code, 2);
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(r.err, P + with(message, option) + "\n" + Usage);
            }
        }
    }
    // A file option given an empty argument of its own names no file either ("--svg ''" used to end in
    // "Erreur d'écriture : " with no name).
    for (const std::string option : {"--catalogue", "--svg", "--template", "--add-to"}) {
        SCOPED_TRACE(option + " ''");
        const Outcome r = user.run({option, "", "a.ail"});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, P + with(cli::msg::MissingValue, option) + "\n" + Usage);
    }
    const Outcome noDat = user.run({"--airfoil", ""});
    EXPECT_EQ(noDat.code, 2);
    EXPECT_EQ(noDat.err, P + with(cli::msg::MissingValue, "--airfoil") + "\n" + Usage);
    user.expectUntouched();
    // "--cg= 3" no longer takes the 3 as its value; "--cg=3" still does, and so does "--json=" after "--",
    // where it is a model's name.
    EXPECT_EQ(user.run({"--cg=3", "a.ail"}).out, user.run({"--cg", "3", "a.ail"}).out);
    const Outcome afterEnd = user.run({"--json", "--", "--json="});
    EXPECT_EQ(afterEnd.code, 2);
    EXPECT_NE(afterEnd.err.find("--json="), std::string::npos) << afterEnd.err;
    EXPECT_EQ(user.run({"--json=x", "a.ail"}).err, P + with(cli::msg::FlagWithValue, "--json") + "\n" + Usage);
}

// No output overwrites a file the command reads: the model, the catalogue named or found.
TEST(CommandLineFiles, NoOutputWritesOverAnInput) {
    const UserFolder user;
    fs::create_symlink("a.ail", user.dir.path() / "lien.ail");
    const auto over = [](const char* option, const std::string& file) {
        return P + with(with(cli::msg::OutputOverInput, option), file) + "\n" + Usage;
    };
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--svg", "a.ail", "a.ail"}, over("--svg", "a.ail")},
        {{"--template=a.ail", "a.ail"}, over("--template", "a.ail")},
        {{"--svg", "./a.ail", "a.ail"}, over("--svg", "a.ail")},
        {{"--svg", "lien.ail", "a.ail"}, over("--svg", "a.ail")},
        {{"--json", "--svg", "b.ail", "b.ail"}, over("--svg", "b.ail")},
        {{"--svg", "Profils.cmo", "a.ail"}, over("--svg", "Profils.cmo")},
        {{"--catalogue", "b.ail", "--template", "b.ail", "a.ail"}, over("--template", "b.ail")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Outcome r = user.run(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    fs::remove(user.dir.path() / "lien.ail");
    user.expectUntouched();
}

// The same for what is read from standard input, which "-" does not name: "/dev/stdin" is the model's
// file then; and for --add-to, whose catalogue must not be the .dat the line comes from.
TEST(CommandLineFiles, NoOutputWritesOverWhatStandardInputReadsNorOverTheAirfoilFile) {
    const testing_support::TempDir dir;
    const std::string modelBytes = slurp(Examples / Exemple);
    const std::string datBytes = slurp(fs::path(TARVIK_SOURCE_DIR) / "tests/fuzz/corpus/airfoil/naca0012_selig.dat");
    const fs::path model = dir.write("a.ail", modelBytes);
    const fs::path dat = dir.write("naca.dat", datBytes);
    const auto over = [](const char* option, const std::string& file) {
        return P + with(with(cli::msg::OutputOverInput, option), file) + "\n" + Usage;
    };
    const struct {
        std::vector<std::string> args;
        fs::path stdinFile;
        std::string err;
    } cases[] = {
        {{"--svg", "/dev/stdin", "-"}, model, over("--svg", "/dev/stdin")},
        {{"--template", "/proc/self/fd/0", "-"}, model, over("--template", "/proc/self/fd/0")},
        {{"--svg", "/dev/stdin", "--", "-"}, model, over("--svg", "/dev/stdin")},
        {{"--template", "a.ail", "-"}, model, over("--template", "a.ail")},
        {{"--airfoil", "-", "--czmax", "1", "--name", "Autre", "--add-to", "/dev/stdin"}, dat, over("--add-to", "/dev/stdin")},
        {{"--airfoil", "naca.dat", "--czmax", "1", "--name", "Autre", "--add-to", "naca.dat"}, "", over("--add-to", "naca.dat")},
        {{"--airfoil", "naca.dat", "--czmax", "1", "--name", "Autre", "--add-to", "./naca.dat"}, "", over("--add-to", "naca.dat")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Invocation how{c.args, c.stdinFile.string()};
        how.cwd = dir.path();
        const Outcome r = run(how);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(slurp(model), modelBytes);
        EXPECT_EQ(slurp(dat), datBytes);
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 2);
    // A catalogue in the folder is no input of the import: the line goes into it.
    const fs::path catalogue = dir.write("Profils.cmo", slurp(Examples / "Profils.cmo"));
    const Outcome added = run(Invocation{{"--airfoil", dat.string(), "--czmax", "1", "--add-to", catalogue.string()}});
    EXPECT_EQ(added.code, 0) << added.err;
    EXPECT_TRUE(slurp(catalogue).ends_with("\r\nNACA 0012;0;0;1;\r\n")) << slurp(catalogue);
}

// --svg and --template together are written whole or not at all: whichever cannot be written (a full
// device, a missing folder, a folder), the other file keeps every byte and nothing is left beside it.
TEST(CommandLineFiles, AnOutputThatFailsLeavesTheOtherAsItWas) {
    const UserFolder user;
    fs::create_directory(user.dir.path() / "dossier.pdf");
    const std::string oldSvg = "old planform\n", oldPdf = "old template\n";
    const struct {
        std::string svg, pdf, failing;
    } cases[] = {
        {"plan.svg", "/dev/full", "/dev/full"},
        {"plan.svg", "absent/gabarit.pdf", "absent/gabarit.pdf"},
        {"plan.svg", "dossier.pdf", "dossier.pdf"},
        {"/dev/full", "gabarit.pdf", "/dev/full"},
        {"absent/plan.svg", "gabarit.pdf", "absent/plan.svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        user.dir.write("plan.svg", oldSvg);
        user.dir.write("gabarit.pdf", oldPdf);
        const Outcome r = user.run({"--svg", c.svg, "--template", c.pdf, "a.ail"});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, P + c.failing + ": " + with(words::French(words::Id::FileUnwritable), c.failing) + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(slurp(user.dir.path() / "plan.svg"), oldSvg);
        EXPECT_EQ(slurp(user.dir.path() / "gabarit.pdf"), oldPdf);
        int files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(user.dir.path())) ++files;
        EXPECT_EQ(files, 6);  // the model, the other model, the catalogue, the folder and the two outputs
    }
}

// From any folder, the catalogue is the one the window would read: the folder's own, then the user's
// working folder that the launcher makes, then the installed copy beside the program. The JSON names
// it; a model whose airfoil it lacks is said so, in the JSON and on stderr.
TEST(CommandLineFiles, TheCatalogueIsFoundWhereTheWindowFindsItAndNamed) {
    const testing_support::TempDir root;
    const fs::path home = root.path() / "home";
    const fs::path documents = root.path() / "docs";
    const fs::path elsewhere = root.path() / "ailleurs";
    const fs::path prefix = root.path() / "usr";
    for (const fs::path& p : {home, documents, elsewhere, prefix / "bin", prefix / "share/tarvik"})
        fs::create_directories(p);
    fs::copy_file(TARVIK_REPORT, prefix / "bin/tarvik-report");
    const std::string model = (Examples / "Voilures/Pente.ail").string();  // RG15, in our catalogue
    const std::string catalogue = slurp(Examples / "Profils.cmo");
    ASSERT_NE(catalogue.find("RG15;"), std::string::npos);
    const auto json = [&](const fs::path& cwd, std::vector<std::pair<std::string, std::string>> env) {
        Invocation how{{"--json", model}};
        how.cwd = cwd;
        how.program = (prefix / "bin/tarvik-report").string();
        env.insert(env.begin(), {{"HOME", home.string()}, {"XDG_DOCUMENTS_DIR", ""}, {"XDG_CONFIG_HOME", ""}});
        how.environment = env;
        return run(how);
    };
    const std::string missingAirfoil =
        P + model + ": " + with(cli::msg::AirfoilNotInCatalogue, "RG15") + "\n";

    // None anywhere: the built-in airfoil, said twice.
    Outcome r = json(elsewhere, {});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find(R"("catalogue":null,"warnings":["le profil « RG15 » n'est pas dans le catalogue)"),
              std::string::npos)
        << r.out.substr(0, 300);
    EXPECT_EQ(r.err, P + std::string(catalogue::MissingMessage) + "\n" + missingAirfoil);

    // The installed copy.
    const fs::path installed = prefix / "share/tarvik/Profils.cmo";
    fs::copy_file(Examples / "Profils.cmo", installed);
    r = json(elsewhere, {});
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find(R"("catalogue":")" + installed.string() + R"(","warnings":[])"), std::string::npos)
        << r.out.substr(0, 300);
    EXPECT_NE(r.out.find(R"("Profil: RG15")"), std::string::npos);

    // The launcher's folder in the home folder, before the installed copy; one without RG15.
    const fs::path own = home / "Tarvik/Profils.cmo";
    fs::create_directories(own.parent_path());
    std::ofstream(own, std::ios::binary) << "Autre;-2;-0.05;1.1;\r\n";
    r = json(elsewhere, {});
    EXPECT_NE(r.out.find(R"("catalogue":")" + own.string() + "\""), std::string::npos) << r.out.substr(0, 300);
    EXPECT_EQ(r.err, missingAirfoil);

    // The documents folder when there is one, by variable or by user-dirs.dirs.
    const fs::path inDocuments = documents / "Tarvik/Profils.cmo";
    fs::create_directories(inDocuments.parent_path());
    fs::copy_file(Examples / "Profils.cmo", inDocuments);
    r = json(elsewhere, {{"XDG_DOCUMENTS_DIR", documents.string()}});
    EXPECT_NE(r.out.find(R"("catalogue":")" + inDocuments.string() + "\""), std::string::npos);
    EXPECT_EQ(r.err, "");
    const fs::path config = root.path() / "config";
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/../docs/\"\n";
    r = json(elsewhere, {{"XDG_CONFIG_HOME", config.string()}});
    EXPECT_NE(r.out.find(R"("catalogue":")" + (home / "../docs/Tarvik/Profils.cmo").string() + "\""),
              std::string::npos)
        << r.out.substr(0, 300);

    // The current folder's own comes first.
    std::ofstream(elsewhere / "Profils.cmo", std::ios::binary) << "RG15;-1;-0.03;1;\r\n";
    r = json(elsewhere, {{"XDG_DOCUMENTS_DIR", documents.string()}});
    EXPECT_NE(r.out.find(R"("catalogue":"Profils.cmo","warnings":[])"), std::string::npos);
    EXPECT_NE(r.out.find(R"(" alpha0: -1°)"), std::string::npos);
}

// JSON is UTF-8 whatever the bytes of a file's name: the name with U+FFFD for what is not UTF-8, and
// its bytes beside it. Messages about a file start with its name.
TEST(CommandLineFiles, JsonStaysUtf8AndMessagesNameTheirFile) {
    EXPECT_EQ(cli::JsonString("Mod\xE8le \xC3\xA9t\xC3"), "\"Mod\xEF\xBF\xBDle \xC3\xA9t\xEF\xBF\xBD\"");
    EXPECT_EQ(cli::JsonString("\xED\xA0\x80\xF4\x90\x80\x80\xC0\xAF"),
              "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                  "\xEF\xBF\xBD\"");  // a surrogate, past U+10FFFF, overlong: each byte replaced
    EXPECT_EQ(cli::JsonString("\xF0\x9F\x9B\xA9 \xE2\x82\xAC"), "\"\xF0\x9F\x9B\xA9 \xE2\x82\xAC\"");
    EXPECT_EQ(cli::JsonPathMembers("file", "a\xE9.ail"), "\"file\":\"a\xEF\xBF\xBD.ail\",\"fileBytes\":\"61e92e61696c\"");
    EXPECT_EQ(cli::JsonPathMembers("file", "\xC3\xA9.ail"), "\"file\":\"\xC3\xA9.ail\"");

    const UserFolder user;
    const std::string latin1 = "mod\xE8le.ail";  // as an old system would name it
    fs::copy_file(user.model, user.dir.path() / latin1);
    const Outcome r = user.run({"--json", latin1, "absent.ail"});
    EXPECT_EQ(r.code, 2);
    std::istringstream lines(r.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_TRUE(first.starts_with("{\"format\":1,\"file\":\"mod\xEF\xBF\xBDle.ail\",\"fileBytes\":\"6d6f64e86c652e61696c\","))
        << first.substr(0, 200);
    EXPECT_TRUE(cli::IsUtf8(r.out));
    EXPECT_EQ(r.err, P + "absent.ail: Fichier introuvable : absent.ail\n");
    EXPECT_NE(second.find("\"error\":\"Fichier introuvable : absent.ail\""), std::string::npos) << second;
}

}  // namespace
