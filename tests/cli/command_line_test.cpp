// tarvik-report as a command-line tool: each invocation with what it prints, on which stream, and its
// exit code; standard input and output as files; output that cannot be written; files written whole
// or not at all under a file-size limit; several models as JSON Lines; no Qt in its process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "../support/temp_dir.h"
#include "invocation.h"
#include "aero/error.h"
#include "cli/options.h"
#include "cli/template_data.h"
#include "cli/template_process.h"
#include "files/model_file.h"

namespace {

using namespace testing_cli;
namespace fs = std::filesystem;

// Counts page objects by searching the raw PDF bytes, so it only sees those written as plain text
// and not inside a compressed stream. The lookahead keeps the page tree out of the count: "/Type
// /Page" followed by a newline counts, "/Type /Pages" does not.
int pdfPages(const std::string& bytes) {
    const std::regex page(R"(/Type\s*/Page(?![a-zA-Z]))");
    return static_cast<int>(
        std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

TEST(CommandLine, EachInvocationPrintsWhatItShouldWhereItShould) {
    // This plain run is the reference that several rows compare against. Its length is pinned
    // first, because an empty or cut report would otherwise equal itself in those rows and let
    // them pass.
    const std::string report = run({Exemple}).out;
    ASSERT_EQ(linesOf(report).size(), 26u);
    const std::string usage = std::string(cli::msg::Usage) + "\n";
    const std::string p = "tarvik-report: ";
    // Puts text in place of the first "%s". The pattern must hold one: without it find gives npos
    // and replace throws std::out_of_range.
    const auto with = [](std::string_view pattern, std::string_view text) {
        return std::string(pattern).replace(std::string(pattern).find("%s"), 2, text);
    };
    const fs::path exemple = Examples / Exemple;
    // One command line and all that can be seen of it. The braces of `how` fill the arguments,
    // then the file given as standard input, then the kind of standard output; rows leave out what
    // they do not need.
    const struct Row {
        const char* what;
        Invocation how;
        int code;
        std::string outStart;  // the whole output when `whole`
        // When false, outStart is only a prefix. Refused commands pair an empty outStart with
        // true, which demands that nothing was printed; with false, an empty prefix would match
        // any output.
        bool whole;
        std::string err;
    } rows[] = {
        {"help", {{"--help"}}, 0, usage, false, ""},
        {"short help", {{"-h"}}, 0, usage, false, ""},
        {"version", {{"--version"}}, 0, std::string("tarvik-report ") + TARVIK_VERSION + "\n", true, ""},
        {"report", {{Exemple}}, 0, "LcZ        0.7\nLCdGpc     42 %\n", false, ""},
        {"--cg=3 as --cg 3", {{"--cg=3", Exemple}}, 0, run({"--cg", "3", Exemple}).out, true, ""},
        {"--cz=50 as --cz 50", {{"--cz=50", Exemple}}, 0, run({"--cz", "50", Exemple}).out, true, ""},
        {"--catalogue=FILE", {{"--catalogue=Profils.cmo", Exemple}}, 0, report, true, ""},
        {"model on standard input", {{"-"}, exemple.string()}, 0, report, true, ""},
        {"model on standard input after --",
         {{"--json", "--", "-"}, exemple.string()},
         0,
         "{\"format\":1,\"file\":\"-\",",
         false,
         ""},
        {"svg to standard output", {{"--svg", "-", Exemple}}, 0, "<?xml version=\"1.0\"", false, ""},
        {"svg=- to standard output", {{"--svg=-", Exemple}}, 0, "<?xml version=\"1.0\"", false, ""},
        {"template to standard output", {{"--template", "-", Exemple}}, 0, "%PDF-", false, ""},
        {"template to a terminal",
         {{"--template", "-", Exemple}, "", Stdout::Terminal},
         2,
         "",
         true,
         p + std::string(cli::msg::TemplateToTerminal) + "\n" + usage},
        {"svg and template both to standard output",
         {{"--svg", "-", "--template", "-", Exemple}},
         2,
         "",
         true,
         p + std::string(cli::msg::OneStdout) + "\n" + usage},
        {"json and svg to standard output",
         {{"--json", "--svg=-", Exemple}},
         2,
         "",
         true,
         p + std::string(cli::msg::OneStdout) + "\n" + usage},
        {"two models without --json",
         {{Exemple, Pente}},
         2,
         "",
         true,
         p + with(cli::msg::ExtraModel, Pente) + "\n" + usage},
        {"standard input twice",
         {{"--json", "-", "-"}},
         2,
         "",
         true,
         p + std::string(cli::msg::StdinTwice) + "\n" + usage},
        {"svg file for several models",
         {{"--json", "--svg", "x.svg", Exemple, Pente}},
         2,
         "",
         true,
         p + std::string(cli::msg::OneModelForFiles) + "\n" + usage},
        {"unknown option with a value",
         {{"--png=x.png", Exemple}},
         2,
         "",
         true,
         p + "option inconnue : --png=x.png\n" + usage},
        {"cg=21",
         {{"--cg=21", Exemple}},
         2,
         "",
         true,
         p + "--cg attend une position entière de 0 à 20, pas « 21 »\n" + usage},
        {"report to a full device", {{Exemple}, "", Stdout::Full}, 2, "", true, Unwritable},
        {"json to a full device", {{"--json", Exemple, Pente}, "", Stdout::Full}, 2, "", true, Unwritable},
        {"polar to a full device", {{"--polar", Exemple}, "", Stdout::Full}, 2, "", true, Unwritable},
        {"svg to a full device", {{"--svg", "-", Exemple}, "", Stdout::Full}, 2, "", true, Unwritable},
        {"template to a full device",
         {{"--template", "-", Exemple}, "", Stdout::Full},
         2,
         "",
         true,
         Unwritable},
        {"help to a full device", {{"--help"}, "", Stdout::Full}, 2, "", true, Unwritable},
        {"version to a full device", {{"--version"}, "", Stdout::Full}, 2, "", true, Unwritable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Outcome r = run(row.how);
        EXPECT_EQ(r.code, row.code);
        // Standard error is compared whole in every row, so a successful command that prints a
        // stray warning fails here even when only the start of its output is checked.
        EXPECT_EQ(r.err, row.err);
        if (row.whole) {
            EXPECT_EQ(r.out, row.outStart);
        } else {
            EXPECT_TRUE(r.out.starts_with(row.outStart)) << r.out.substr(0, 200);
        }
    }
}

// Each text is looked for on its own, so neither order nor layout is tested. The exit codes carry
// two spaces on both sides, so that a digit elsewhere, such as the 13 of a default value, cannot
// stand in for the line of code 1.
TEST(CommandLine, HelpNamesEveryOptionItsDefaultTheFormatsAndTheExitCodes) {
    const std::string help = run({"--help"}).out;
    for (const char* text : {"--help",
                             "--version",
                             "--catalogue FILE",
                             "--cg N",
                             "--cz N",
                             "--json",
                             "--polar",
                             "--svg FILE",
                             "--template FILE.pdf",
                             "Profils.cmo",
                             "(par défaut : 13)",
                             "(par défaut : 70)",
                             "JSON Lines",
                             "CSV",
                             "SVG",
                             "PDF",
                             "Codes de sortie",
                             "  0  ",
                             "  1  ",
                             "  2  ",
                             "- : l'entrée standard"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
}

// Returns what the first group of the pattern captured at each match, in text order and with
// repeats kept. Comparing two such lists therefore checks order and count as well as content. The
// pattern must have a group 1.
std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back(it->str(1));
    return found;
}

// --lang en changes the words, never a number nor a JSON key: a script reading either gets the same.
TEST(Language, EnglishGivesTheSameNumbersAndKeysInOtherWords) {
    // The raw string needs its own delimiter, re, because the pattern itself contains a closing
    // parenthesis followed by a quote, which would end a plain raw string.
    const std::regex key(R"re("([A-Za-z0-9_]+)":)re");
    // Takes a sign, decimals and an exponent as one number: "-3.25E-5" is a single match. Digits
    // inside a word count too, which does no harm since both languages are read by the same
    // pattern.
    const std::regex number(R"((-?[0-9]+(\.[0-9]+)?(E-?[0-9]+)?))");
    for (const std::string& model : {Exemple, Pente, Thermique}) {
        SCOPED_TRACE(model);
        const Outcome fr = run({"--json", model});
        const Outcome en = run({"--lang", "en", "--json", model});
        // Both runs must succeed before they are compared, since two empty outputs would have
        // equal lists of keys and numbers.
        ASSERT_EQ(fr.code, 0);
        ASSERT_EQ(en.code, 0) << en.err;
        EXPECT_EQ(matches(en.out, key), matches(fr.out, key));
        EXPECT_EQ(matches(en.out, number), matches(fr.out, number));
        // Without this check, an ignored --lang would pass all the comparisons above, as both
        // outputs would be the same French text.
        EXPECT_NE(en.out, fr.out);

        // The text report too, line by line; a French word left in it would be a missed text.
        const std::vector<std::string> frLines = linesOf(run({model}).out);
        const std::vector<std::string> enLines = linesOf(run({"--lang=en", model}).out);
        // Stops here if the line counts differ: the loop below uses one index for both lists.
        ASSERT_EQ(enLines.size(), frLines.size());
        for (std::size_t i = 0; i < enLines.size(); ++i) {
            SCOPED_TRACE(frLines[i]);
            EXPECT_EQ(matches(enLines[i], number), matches(frLines[i], number));
            for (const char* french : {"Envergure", "Masse", "Surface", "Charge", "Gravité", "Foyer", "Vé ",
                                       "Vitesse", "Profil", "Angle d'attaque", "Calage", "Portance",
                                       "Reynold Moy", "Sensibilité", "Finesse voilure"})
                EXPECT_EQ(enLines[i].find(french), std::string::npos) << enLines[i];
        }
    }
    const std::string report = run({"--lang", "en", Exemple}).out;
    for (const char* english : {"Span: ", "Speed [TAS]: ", "Wing glide ratio: ", "Centre of gravity: ",
                                "Mean Reynolds number = "})
        EXPECT_NE(report.find(english), std::string::npos) << english;
    // The last --lang counts, as for every option.
    EXPECT_EQ(run({"--lang", "en", "--lang", "fr", Exemple}).out, run({Exemple}).out);
}

// The language used for a message is the one accepted so far. A --lang value that is refused, "EN"
// in capitals included, is reported in French, the default, with the French usage line. A missing
// model file is no usage error, so its rows expect the message without the usage line.
TEST(Language, MessagesFollowTheLanguage) {
    // Spelled out here rather than taken from a constant, so a change to the English usage line
    // must be repeated in this test.
    const std::string usageEn =
        "usage: tarvik-report [OPTIONS] MODEL.ail|-   (--json: several models; --help: the details)\n";
    const struct Row {
        std::vector<std::string> args;
        int code;
        std::string err;
    } rows[] = {
        {{"--lang", "xx", Exemple}, 2, "tarvik-report: --lang attend fr ou en, pas « xx »\n" + std::string(cli::msg::Usage) + "\n"},
        {{"--lang=", Exemple}, 2, "tarvik-report: l'option --lang attend une valeur\n" + std::string(cli::msg::Usage) + "\n"},
        {{"--lang", "EN", Exemple}, 2, "tarvik-report: --lang attend fr ou en, pas « EN »\n" + std::string(cli::msg::Usage) + "\n"},
        {{"--lang", "en", "--cg", "99", Exemple}, 2,
         "tarvik-report: --cg expects a whole position from 0 to 20, not “99”\n" + usageEn},
        {{"--lang", "en"}, 2, "tarvik-report: the model file is missing\n" + usageEn},
        {{"--lang", "en", "absent.ail"}, 2, "tarvik-report: absent.ail: File not found: absent.ail\n"},
        {{"absent.ail"}, 2, "tarvik-report: absent.ail: Fichier introuvable : absent.ail\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.args));
        const Outcome r = run(row.args);
        EXPECT_EQ(r.code, row.code);
        EXPECT_EQ(r.err, row.err);
    }
    // A failing model's JSON line says why in the chosen language, under the same key.
    const Outcome json = run({"--lang", "en", "--json", "absent.ail"});
    EXPECT_NE(json.out.find(R"("error":"File not found: absent.ail")"), std::string::npos) << json.out;
}

// Every heading of --help in the language asked for: no CLI11 "Options:" among French sections.
TEST(Language, HelpIsWhollyInTheLanguageAskedFor) {
    const std::string fr = run({"--help"}).out;
    const std::string en = run({"--lang", "en", "--help"}).out;
    // The newlines on both sides require the heading to be alone on its line. The French ones have
    // a space before the colon and the English ones below have none, so each list matches only its
    // own language.
    for (const char* text : {"\nArguments :\n", "\nOptions :\n", "\nSorties :\n", "\nCodes de sortie :\n",
                             "--lang fr|en"})
        EXPECT_NE(fr.find(text), std::string::npos) << text;
    for (const char* text : {"\nArguments:\n", "\nOptions:\n", "\nOutputs:\n", "\nExit codes:\n", "--lang fr|en",
                             "(default: 13)", "(default: 70)", "-: standard input", "shows this help"})
        EXPECT_NE(en.find(text), std::string::npos) << text;
    // The spaced colon is French typography: finding one anywhere in the English help means that a
    // French text was left in it.
    for (const char* french : {"par défaut", "Sorties", "Codes de sortie", "affiche", " : "})
        EXPECT_EQ(en.find(french), std::string::npos) << french;
    EXPECT_EQ(fr.find("Options:"), std::string::npos);
}

TEST(CommandLine, StandardStreamsCarryWhatFilesWould) {
    const testing_support::TempDir dir;
    const fs::path svg = dir.path() / "plan.svg";
    const fs::path pdf = dir.path() / "gabarit.pdf";
    ASSERT_EQ(run({"--svg", svg.string(), "--template", pdf.string(), Exemple}).code, 0);
    // The SVG is compared byte for byte, which also requires two separate runs on the same model
    // to give identical output.
    EXPECT_EQ(run({"--svg", "-", Exemple}).out, slurp(svg));
    // The same template: page count and A4 paper (the PDF's dates may differ).
    const std::string streamed = run({"--template", "-", Exemple}).out;
    const std::string written = slurp(pdf);
    EXPECT_EQ(pdfPages(streamed), 14);
    EXPECT_EQ(pdfPages(written), 14);
    // A MediaBox is in points of 1/72 inch, hence the factor 25.4 / 72 to get millimetres: a width
    // of 595 points gives 209.9 mm, within 0.5 of A4's 210. The search stops at the first box, so
    // one page's size is checked.
    const std::regex mediaBox(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    std::smatch box;
    ASSERT_TRUE(std::regex_search(streamed, box, mediaBox));
    EXPECT_NEAR(std::stod(box[1]) * 25.4 / 72, 210, 0.5);
    EXPECT_NEAR(std::stod(box[2]) * 25.4 / 72, 297, 0.5);
}

// Every output mode under a file-size limit (ulimit -f), SIGXFSZ at its default, which would end the
// program: the write fails instead, the command says so and exits 2, the old files keep every byte,
// none is half replaced, and nothing else is left in the folder. Then, without the limit, the same
// command writes more than the limit: the limit did cut it.
TEST(CommandLine, EveryOutputModeFailsWholeUnderAFileSizeLimit) {
    const fs::path airfoil = fs::path(TARVIK_SOURCE_DIR) / "tests/fuzz/corpus/airfoil/naca0012_selig.dat";
    const std::string model = (Examples / Exemple).string();
    const std::string catalogue = (Examples / "Profils.cmo").string();
    // The examples have straight wings, which the flying-wing formula refuses.
    const testing_support::TempDir models;
    const fs::path swept =
        models.write("flèche.ail", "Aile\r\nPassePartout\r\n1000\r\n600;250;150;200;\r\nStab\r\n180\r\n900\r\n");
    std::string longCatalogue;
    // Ten lines of 24 bytes and two of 25 make 290 bytes, already over the 256-byte limit of the
    // row that uses this catalogue. Fewer lines or a higher limit could let the rewritten
    // catalogue fit, and the command would then succeed.
    for (int i = 0; i < 12; ++i) longCatalogue += "Profil " + std::to_string(i) + ";-2;-0.05;1.1;\r\n";
    const struct Row {
        const char* what;
        std::vector<std::string> args;  // "A" and "B" stand for the two old files' paths
        // In bytes, and it must leave room for the error message, which is written under the same
        // limit. The message about standard output takes 52 bytes, so the smallest limit here, 64,
        // still lets it through whole.
        rlim_t limit;
        const char* failing;  // the file named by the message: "A", "B" or standard output
        // Rows that give no old content get this one. Its 46 bytes are below every limit in the
        // table, so an old file left as it was cannot satisfy the size check at the end of the
        // loop.
        std::string oldA = "the previous version of A, which must survive\n";
    } rows[] = {
        {"svg file", {"--svg", "A", model}, 1024, "A"},
        {"template file", {"--template", "A", model}, 8192, "A"},
        // The SVG fits under the limit, the template does not: neither file is replaced.
        {"svg and template files", {"--svg", "A", "--template", "B", model}, 8192, "B"},
        {"svg file, template to standard output", {"--svg", "A", "--template", "-", model}, 8192, "sortie standard"},
        {"report", {model}, 512, "sortie standard"},
        {"json", {"--json", model}, 512, "sortie standard"},
        {"polar", {"--polar", model}, 512, "sortie standard"},
        {"svg to standard output", {"--svg", "-", model}, 512, "sortie standard"},
        {"template to standard output", {"--template", "-", model}, 8192, "sortie standard"},
        // Above the length of the message, which goes to a file under the same limit.
        {"airfoil", {"--airfoil", airfoil.string(), "--json"}, 128, "sortie standard"},
        {"flying wing", {"--flying-wing", swept.string()}, 64, "sortie standard"},
        // A catalogue longer than the limit, which its line takes further; the message still fits.
        {"airfoil added to a catalogue",
         {"--airfoil", airfoil.string(), "--czmax", "1", "--add-to", "A"},
         256,
         "A",
         longCatalogue},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const testing_support::TempDir dir;
        const std::string& oldA = row.oldA;
        const std::string oldB = "the previous version of B, which must survive\n";
        const fs::path a = dir.write("plan.svg", oldA);
        const fs::path b = dir.write("gabarit.pdf", oldB);
        // The catalogue is named by its path because the command runs in a temporary folder that
        // holds only the two old files.
        Invocation limited{{"--catalogue", catalogue}};
        // The choice hangs on the row's description: both rows whose text begins with "airfoil"
        // run without --catalogue. Rewording a description can therefore change the command that
        // is run.
        if (std::string_view(row.what).starts_with("airfoil")) limited.args.clear();
        // Only an argument that is exactly "A" or "B" is replaced by a path. Everything else, such
        // as a model's path containing those letters, goes through unchanged.
        for (const std::string& arg : row.args)
            limited.args.push_back(arg == "A" ? a.string() : arg == "B" ? b.string() : arg);
        limited.cwd = dir.path();
        limited.fileSizeLimit = row.limit;
        const Outcome r = run(limited);
        EXPECT_EQ(r.code, 2);
        // The right-hand side is made a std::string so that the characters are compared; two const
        // char pointers would be compared by address.
        const std::string failing = row.failing == std::string("A")   ? a.string()
                                    : row.failing == std::string("B") ? b.string()
                                                                      : row.failing;
        // A file's name comes first; standard output is no file.
        const bool toFile = failing != "sortie standard";
        EXPECT_EQ(r.err, "tarvik-report: " + (toFile ? failing + ": " : std::string()) + "Erreur d'écriture : " + failing + "\n");
        EXPECT_EQ(slurp(a), oldA);
        EXPECT_EQ(slurp(b), oldB);
        // Two files means that no temporary file was left beside the old ones when the write
        // failed.
        int files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
        EXPECT_EQ(files, 2);

        // The same invocation runs again with only the limit lifted, so its success shows that the
        // limit, and not the arguments, caused the failure above.
        limited.fileSizeLimit.reset();
        const Outcome free = run(limited);
        EXPECT_EQ(free.code, 0) << free.err;
        // The output may be in either file or on standard output depending on the row, so the
        // largest of the three is the one compared with the limit.
        EXPECT_GT(std::max({fs::file_size(a), fs::file_size(b), free.out.size()}), row.limit);
    }
}

// Reads a named pipe in the background until its writer is done, or 60 s.
class PipeReader {
public:
    // O_NONBLOCK lets the open return at once instead of waiting for a writer, and having a reader
    // in place lets the command open its end without blocking. The thread starts in the
    // constructor's body, after fd_ and bytes_ are ready, and it keeps a pointer to this object,
    // which must stay where it is.
    explicit PipeReader(const fs::path& fifo) : fd_(open(fifo.c_str(), O_RDONLY | O_NONBLOCK)) {
        thread_ = std::thread([this] {
            // A command that fails before opening the pipe would leave the loop with nothing to
            // read; the deadline turns that into a failed check instead of a test that hangs.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            char buffer[4096];
            while (fd_ >= 0 && std::chrono::steady_clock::now() < end) {
                const ssize_t n = read(fd_, buffer, sizeof buffer);
                if (n > 0) bytes_.append(buffer, static_cast<std::size_t>(n));
                // A read of 0 bytes means that no writer has the pipe open, which is true both
                // before the command opens it and after it closes it. Having received something
                // tells the two apart. While the writer is there but has sent nothing, read gives
                // -1 and the loop sleeps and tries again.
                if (n == 0 && !bytes_.empty()) break;  // its writer has closed it
                if (n <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    // Must be called exactly once. The join comes first because bytes_ has no lock and belongs to
    // the thread until it ends; a second join would throw, and destroying the object with the
    // thread still unjoined would terminate the test program.
    std::string bytes() {
        thread_.join();
        if (fd_ >= 0) close(fd_);
        return bytes_;
    }

private:
    int fd_;
    std::string bytes_;
    std::thread thread_;
};

// Replacing a file keeps what the user made of it: a link stays a link to the file, which keeps its
// permissions; a file that cannot be replaced, such as a named pipe, is written to as it is.
TEST(CommandLine, ReplacingAFileKeepsItsLinkAndPermissions) {
    // Each pass sends the named option's output to the link and the other option's to the pipe, so
    // both kinds of output are tried in both places.
    for (const char* option : {"--svg", "--template"}) {
        SCOPED_TRACE(option);
        const testing_support::TempDir dir;
        const fs::path file = dir.write("vrai", "old");
        // Mode 0640, which differs from the 0644 that new files commonly get, so a replacement
        // created with default permissions would show.
        const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
        fs::permissions(file, mode);
        fs::create_symlink("vrai", dir.path() / "lien");
        const fs::path fifo = dir.path() / "tube";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // The reader has to exist before the command runs, since opening a named pipe for writing
        // normally waits for a reader.
        PipeReader reader(fifo);
        const bool svg = std::string_view(option) == "--svg";
        const Outcome r = run(
            {option, (dir.path() / "lien").string(), svg ? "--template" : "--svg", fifo.string(), Exemple});
        // An EXPECT, so that a failure here still goes on to bytes() below, which joins the
        // reader's thread.
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(reader.bytes().starts_with(svg ? "%PDF-" : "<?xml"));
        EXPECT_TRUE(fs::is_fifo(fifo));
        EXPECT_TRUE(fs::is_symlink(dir.path() / "lien"));
        EXPECT_TRUE(slurp(file).starts_with(svg ? "<?xml" : "%PDF-"));
        EXPECT_EQ(fs::status(file).permissions(), mode);
    }
}

// The template's program is found next to tarvik-report, as in the build tree, or in
// ../libexec/tarvik/ from it, as installed; missing, it is said so.
TEST(CommandLine, TheTemplateProgramIsFoundWhereItIsInstalled) {
    const testing_support::TempDir dir;
    const fs::path bin = dir.path() / "bin";
    const fs::path libexec = dir.path() / "libexec" / "tarvik";
    fs::create_directories(bin);
    fs::create_directories(libexec);
    // Only tarvik-report is copied, so the folder beside it has no template program and the first
    // run must fail. The second run differs only by the copy into libexec.
    fs::copy_file(TARVIK_REPORT, bin / "tarvik-report");
    const fs::path pdf = dir.path() / "gabarit.pdf";
    Invocation installed{{"--template", pdf.string(), Exemple}};
    installed.program = (bin / "tarvik-report").string();

    const Outcome missing = run(installed);
    EXPECT_EQ(missing.code, 2);
    // Both folders are listed in the order given, the program's own first, and the second in its
    // resolved form, without "bin/..".
    EXPECT_EQ(missing.err, "tarvik-report: tarvik-template introuvable (cherché dans " + bin.string() + ", " +
                               libexec.string() + ")\n");
    EXPECT_FALSE(fs::exists(pdf));

    fs::copy_file(fs::path(TARVIK_REPORT).parent_path() / cli::TemplateProgram,
                  libexec / cli::TemplateProgram);
    const Outcome found = run(installed);
    EXPECT_EQ(found.code, 0) << found.err;
    EXPECT_EQ(pdfPages(slurp(pdf)), 14);
    // Writing the template to a file does not replace the text report, which still goes to
    // standard output unchanged.
    EXPECT_EQ(found.out, run({Exemple}).out);
}

// A small JSON reading: the value of a top-level key of one line, as its raw text.
std::string member(const std::string& line, const std::string& key) {
    const std::string quoted = "\"" + key + "\":";
    const std::size_t at = line.find(quoted);
    if (at == std::string::npos) return "<absent>";
    const std::size_t start = at + quoted.size();
    std::size_t end = start;
    if (line[start] == '"') {
        // Steps over the character after a backslash, so an escaped quote inside the value does
        // not end it.
        for (end = start + 1; line[end] != '"'; ++end)
            if (line[end] == '\\') ++end;
        ++end;
    } else {
        end = line.find_first_of(",}", start);
    }
    return line.substr(start, end - start);
}

TEST(CommandLine, SeveralModelsGiveOneJsonLineEachFailuresIncluded) {
    const testing_support::TempDir dir;
    // This file stops before its "Stab" line, so reading it fails and gives exit code 2. The next
    // one is complete but has "1kg" where a number belongs, which fails later, in the computation,
    // and gives 1.
    const fs::path broken = dir.write("cassé.ail", "Cassé\r\nPassePartout\r\n1000\r\n600;220;200;10;\r\n");
    const fs::path heavy =
        dir.write("lourd.ail",
                  "Lourd\r\nPassePartout\r\n1kg\r\n600;220;200;10;\r\nStab\r\n180\r\n900\r\n"
                  "300;120;90;20;\r\n");
    const Outcome r = run({"--json", Exemple, Pente, Thermique, broken.string()});
    EXPECT_EQ(r.code, 2);
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    const std::string names[] = {Exemple, Pente, Thermique};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(lines[i], linesOf(run({"--json", names[i]}).out).at(0));  // as when run alone
        EXPECT_TRUE(lines[i].starts_with("{\"format\":1,\"file\":\"" + names[i] + "\","));
        EXPECT_EQ(member(lines[i], "error"), "<absent>");
        // Holds only for a bare number: a quoted value, a minus sign, or the "<absent>" that
        // member returns for a missing key would all contain a character outside this set.
        EXPECT_EQ(member(lines[i], "WingSpan").find_first_not_of("0123456789."), std::string::npos);
    }
    const std::string message =
        "Le fichier « " + broken.string() + " » se termine avant sa ligne « Stab » : le modèle est incomplet";
    // The failing model's line is compared whole, so the order of its keys is fixed too, and it
    // keeps the place its file had on the command line.
    EXPECT_EQ(lines[3], "{\"format\":1,\"file\":\"" + broken.string() + "\",\"error\":\"" + message +
                            "\",\"exitCode\":2}");
    EXPECT_EQ(r.err, "tarvik-report: " + broken.string() + ": " + message + "\n");

    // A computation error alone gives 1; the others still come, in order.
    const Outcome computation = run({"--json", heavy.string(), Pente});
    EXPECT_EQ(computation.code, 1);
    const auto two = linesOf(computation.out);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(member(two[0], "exitCode"), "1");
    // The expected text is put in quotes because member returns the raw JSON value.
    EXPECT_EQ(member(two[0], "error"), "\"" + aero::withText(aero::msg::NotAReal, "1kg") + "\"");
    EXPECT_EQ(member(two[1], "file"), "\"" + Pente + "\"");
}

TEST(CommandLine, NoQtLibraryIsLinked) {
    // Standard error is merged in because ldd may report there that a program is not dynamic. If
    // ldd cannot be started the text stays empty.
    const auto libraries = [](const std::string& program) {
        std::string text;
        FILE* ldd = popen(("ldd '" + program + "' 2>&1").c_str(), "r");
        char buffer[4096];
        for (std::size_t n; ldd && (n = fread(buffer, 1, sizeof buffer, ldd)) > 0;) text.append(buffer, n);
        if (ldd) pclose(ldd);
        return text;
    };
    // Linked statically in optimised builds, dynamically under the sanitizers.
    const std::string report = libraries(TARVIK_REPORT);
    // Comes before the search for Qt, which an empty or failed ldd output would pass. One of these
    // three texts shows that ldd did examine the program.
    EXPECT_TRUE(report.find("libc.so") != std::string::npos ||
                report.find("not a dynamic executable") != std::string::npos ||
                report.find("statically linked") != std::string::npos)
        << report;
    EXPECT_EQ(report.find("libQt"), std::string::npos) << report;
    // The test reads ldd right: the template's program does link Qt.
    const std::string templateProgram =
        (fs::path(TARVIK_REPORT).parent_path() / cli::TemplateProgram).string();
    EXPECT_NE(libraries(templateProgram).find("libQt6Gui"), std::string::npos);
}

// What tarvik-template reads is what tarvik-report computed, to the last bit and byte.
TEST(TemplateData, ReadsBackExactly) {
    view::Template t;
    // Values chosen to be hard to carry as text: 600/7 has no finite decimal form, 1e-300 and
    // 1e300 are near the ends of a double's range, and the last line has no points at all.
    t.lines = {{{{0, 0}, {600.0 / 7, 1e-300}, {-3.25, 1e300}}, view::Stroke::Outline},
               {{{1, 2}}, view::Stroke::NeutralPoint},
               {{}, view::Stroke::ScaleBar}};
    t.texts = {{{1.5, 2.5}, "C.G. : 93.4 mm du B.A.", 4}, {{0, 0}, "", 3.5}, {{9, 9}, "1:2 3\n\t\"é\0x", 1}};
    // A string built from a literal ends at its first null byte, so the text above stops after the
    // accented letter. Appending the null here is what really puts one in the data.
    t.texts.back().text.push_back('\0');
    t.drawing = {-5, -6, 700.125, 1200};
    t.columns = 6;
    t.rows = 5;
    view::TemplatePage page;
    page.number = 14, page.column = 6, page.row = 5;
    page.window = {1, 2, 3, 4};
    page.lines = {{{{10, 280}, {110, 280}}, view::Stroke::ScaleBar}};
    page.texts = {{{10, 290}, "Page 14 / 14 (colonne 6, ligne 5)", 3.5}};
    // The default page comes first, so reading the second one correctly also shows that an empty
    // page was read to its exact end.
    t.pages = {view::TemplatePage{}, page};

    const view::Template back = cli::DecodeTemplate(cli::EncodeTemplate(t));
    // An ASSERT in this lambda leaves only the lambda, so the checks after the call still run.
    // Coordinates are compared exactly, with no tolerance, as the decoded numbers must equal the
    // computed ones.
    const auto sameLines = [](const std::vector<view::MmLine>& a, const std::vector<view::MmLine>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].points, b[i].points);
            EXPECT_EQ(a[i].stroke, b[i].stroke);
        }
    };
    const auto sameTexts = [](const std::vector<view::MmText>& a, const std::vector<view::MmText>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].at, b[i].at);
            EXPECT_EQ(a[i].text, b[i].text);
            EXPECT_EQ(a[i].heightMm, b[i].heightMm);
        }
    };
    sameLines(back.lines, t.lines);
    sameTexts(back.texts, t.texts);
    EXPECT_EQ(back.drawing, t.drawing);
    EXPECT_EQ(back.columns, 6);
    EXPECT_EQ(back.rows, 5);
    ASSERT_EQ(back.pages.size(), 2u);
    EXPECT_EQ(back.pages[1].number, 14);
    EXPECT_EQ(back.pages[1].column, 6);
    EXPECT_EQ(back.pages[1].row, 5);
    EXPECT_EQ(back.pages[1].window, page.window);
    sameLines(back.pages[1].lines, page.lines);
    sameTexts(back.pages[1].texts, page.texts);

    // Cut anywhere, or with bytes after its end, it is refused rather than half read.
    const std::string bytes = cli::EncodeTemplate(t);
    // Cuts at nothing, inside the first bytes, midway and just before the end, so that the check
    // covers missing data at different stages of the decoding.
    for (std::size_t cut : {std::size_t{0}, std::size_t{5}, bytes.size() / 2, bytes.size() - 3}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(cli::DecodeTemplate(bytes.substr(0, cut)), aero::Error);
    }
    EXPECT_THROW(cli::DecodeTemplate(bytes + "1"), aero::Error);
}

}  // namespace
