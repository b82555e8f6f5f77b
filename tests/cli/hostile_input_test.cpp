// Every reader of tarvik-report against what a hostile or careless user feeds it: an endless stream,
// files a hundred times larger than any real one, devices, pipes and folders, texts with NUL bytes or
// in UTF-16. Each is refused with exit 2 and its whole message, at once and in little memory: the
// bounds below are far above what a refusal costs, so that only a hang or a runaway crosses them.

#include <sys/stat.h>
#include <unistd.h>

#include "invocation.h"

namespace {

using namespace testing_cli;
using namespace std::string_literals;

constexpr double MaxSeconds = 5;
constexpr long MaxRssKilobytes = 200 * 1024;

// A file of `bytes` zeros that takes no room on the disk.
fs::path sparse(const testing_support::TempDir& dir, const std::string& name, std::uintmax_t bytes) {
    const fs::path file = dir.write(name, "");
    fs::resize_file(file, bytes);
    return file;
}

std::string utf16(std::string_view ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) out += {c, '\0'};
    return out;
}

TEST(HostileInput, EveryReaderRefusesAtOnceInBoundedMemory) {
    const testing_support::TempDir dir;
    const std::string p = "tarvik-report: ";
    const std::string catalogue = (Examples / "Profils.cmo").string();
    const fs::path bigModel = sparse(dir, "énorme.ail", 100u << 20);
    const fs::path bigCatalogue = sparse(dir, "Profils-énorme.cmo", 100u << 20);
    const fs::path bigDat = sparse(dir, "énorme.dat", 100u << 20);
    const fs::path folder = dir.path() / "dossier.ail";
    fs::create_directory(folder);
    const fs::path fifo = dir.path() / "tube.ail";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The model file's lines in UTF-16: no line reads "Stab".
    const fs::path utf16Model = dir.write("utf16.ail", utf16("Exemple\r\nPassePartout\r\n1000\r\n400;200;180;10;\r\n"
                                                             "Stab\r\n180\r\n900\r\n150;120;90;15;\r\n"));
    // A NUL in the mass: refused by the computation, and quoted whole.
    const fs::path nulModel =
        dir.write("nul.ail", "Exemple\r\nPassePartout\r\n10\0" "00\r\n400;200;180;10;\r\nStab\r\n180\r\n"
                             "900\r\n150;120;90;15;\r\n"s);
    const fs::path utf16Dat = dir.write("utf16.dat", utf16("NACA\r\n1 0\r\n0 0\r\n"));
    const fs::path nulDat = dir.write("nul.dat", "NACA\n1.0\0 0.0\n"s);
    const fs::path naca = fs::path(TARVIK_SOURCE_DIR) / "tests/fuzz/corpus/airfoil/naca0012_selig.dat";
    const std::string tooLarge = " (plus de 1 Mo)\n";
    const std::string modelTooLarge = " (plus de 64 Ko)\n";
    const std::string notRegular = " n'est pas un fichier ordinaire\n";
    const std::string airfoilTooLarge = "Le fichier fait plus de 1 Mo : ce n'est pas un fichier de coordonnées de profil\n";
    const std::string stdinTooLarge = p + "-: Fichier trop grand : entrée standard" + modelTooLarge;
    // A message about a model or a named catalogue comes after its path.
    const auto about = [&p](const fs::path& file) { return p + file.string() + ": "; };

    const struct Row {
        const char* what;
        std::vector<std::string> args;
        std::string stdinFile;
        std::string err;  // the whole message
    } rows[] = {
        // The endless stream, to each reader of standard input.
        {"model from /dev/zero", {"-"}, "/dev/zero", stdinTooLarge},
        {"json model from /dev/zero", {"--json", "-"}, "/dev/zero", stdinTooLarge},
        {"flying wing from /dev/zero", {"--flying-wing", "-"}, "/dev/zero", stdinTooLarge},
        {"airfoil from /dev/zero", {"--airfoil", "-"}, "/dev/zero", p + "-: " + airfoilTooLarge},
        // Files a hundred times larger than a real one.
        {"100 MB model", {bigModel.string()}, "", about(bigModel) + "Fichier trop grand : " + bigModel.string() + modelTooLarge},
        {"100 MB model, flying wing",
         {"--flying-wing", bigModel.string()},
         "",
         about(bigModel) + "Fichier trop grand : " + bigModel.string() + modelTooLarge},
        {"100 MB catalogue",
         {"--catalogue", bigCatalogue.string(), Exemple},
         "",
         about(bigCatalogue) + "Fichier trop grand : " + bigCatalogue.string() + tooLarge},
        {"100 MB .dat", {"--airfoil", bigDat.string()}, "", about(bigDat) + airfoilTooLarge},
        {"100 MB catalogue to add to",
         {"--airfoil", naca.string(), "--czmax", "1", "--add-to", bigCatalogue.string()},
         "",
         about(bigCatalogue) + "Fichier trop grand : " + bigCatalogue.string() + tooLarge},
        // What is no file to read, named with the reason.
        {"/dev/zero as a model", {"/dev/zero"}, "", about("/dev/zero") + "Erreur de lecture : /dev/zero" + notRegular},
        {"/dev/zero as a catalogue",
         {"--catalogue", "/dev/zero", Exemple},
         "",
         about("/dev/zero") + "Erreur de lecture : /dev/zero" + notRegular},
        {"/dev/zero as a .dat", {"--airfoil", "/dev/zero"}, "", about("/dev/zero") + "Erreur de lecture : /dev/zero" + notRegular},
        {"/dev/zero as the catalogue to add to",
         {"--airfoil", naca.string(), "--czmax", "1", "--add-to", "/dev/zero"},
         "",
         about("/dev/zero") + "Erreur de lecture : /dev/zero" + notRegular},
        {"a named pipe as a .dat", {"--airfoil", fifo.string()}, "", about(fifo) + "Erreur de lecture : " + fifo.string() + notRegular},
        {"a folder as a catalogue", {"--catalogue", folder.string(), Exemple}, "", about(folder) + "Erreur de lecture : " + folder.string() + notRegular},
        {"a folder as a model", {folder.string()}, "", about(folder) + "Erreur de lecture : " + folder.string() + notRegular},
        {"a named pipe as a model", {fifo.string()}, "", about(fifo) + "Erreur de lecture : " + fifo.string() + notRegular},
        // Texts that are not Windows-1252 text.
        {"UTF-16 model",
         {utf16Model.string()},
         "",
         about(utf16Model) + "Le fichier « " + utf16Model.string() + " » se termine avant sa ligne « Stab » : le modèle est incomplet\n"},
        {"NUL in a model's mass", {nulModel.string()}, "", about(nulModel) + "'10\\000' n'est pas une valeur en virgule flottante correcte\n"},
        // The import names the line, and the NUL it quotes is written out. A carriage return ends a
        // line, so UTF-16's CR NUL LF NUL makes line 2 a lone NUL.
        {"UTF-16 .dat",
         {"--airfoil", utf16Dat.string()},
         "",
         about(utf16Dat) + "Ligne 2 : « \\0 » n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme "
                           "séparateur décimal\n"},
        {"NUL in a .dat",
         {"--airfoil", nulDat.string()},
         "",
         about(nulDat) + "Ligne 2 : « 1.0\\0 » n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme "
                         "séparateur décimal\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Invocation how{{"--catalogue", catalogue}, row.stdinFile};
        if (row.args[0] == "--airfoil" || row.args[0] == "--catalogue") how.args.clear();
        const std::string catalogueBefore = slurp(Examples / "Profils.cmo");
        how.args.insert(how.args.end(), row.args.begin(), row.args.end());
        const Outcome r = run(how);
        if (std::string_view(row.what).starts_with("NUL in a model")) {
            EXPECT_EQ(r.code, 1);  // a computation error, as for any mass that is no number
        } else {
            EXPECT_EQ(r.code, 2);
        }
        EXPECT_EQ(r.err, row.err);
        // Nothing but the failing model's line with --json.
        const bool json = std::find(row.args.begin(), row.args.end(), "--json") != row.args.end();
        if (json) {
            EXPECT_TRUE(r.out.starts_with("{\"format\":1,") && r.out.ends_with(",\"exitCode\":2}\n")) << r.out;
        } else {
            EXPECT_EQ(r.out, "");
        }
        EXPECT_EQ(slurp(Examples / "Profils.cmo"), catalogueBefore);
        EXPECT_LT(r.seconds, MaxSeconds);
        EXPECT_LT(r.maxRssKilobytes, MaxRssKilobytes);
    }
}

// The bound above is on the program's memory, not the test's: a small program is measured small while
// the test holds 300 MB, and one that takes 300 MB is measured so.
TEST(HostileInput, TheMemoryMeasuredIsTheProgramsOwn) {
    std::vector<char> held(300u << 20, 1);
    Invocation small{{"0.3"}};
    small.program = "/bin/sleep";
    const Outcome sleeping = run(small);
    EXPECT_EQ(sleeping.code, 0);
    EXPECT_GT(sleeping.memorySamples, 0);
    EXPECT_LT(sleeping.maxRssKilobytes, 50 * 1024);
    Invocation large{{"if=/dev/zero", "of=/dev/null", "bs=300M", "count=1"}};
    large.program = "/bin/dd";
    const Outcome reading = run(large);
    EXPECT_EQ(reading.code, 0) << reading.err;
    EXPECT_GT(reading.maxRssKilobytes, 290 * 1024);
    EXPECT_EQ(held[held.size() / 2], 1);
}

// At the limit a file is read, one byte over it is not: the bound sits where it says.
TEST(HostileInput, TheModelLimitIs64Kilobytes) {
    const testing_support::TempDir dir;
    const std::string model = "Exemple\r\nPassePartout\r\n1000\r\n400;200;180;10;\r\nStab\r\n180\r\n900\r\n"
                              "150;120;90;15;\r\n";
    // Padded with blank tail lines, which the reader passes over.
    const std::string padding((64u << 10) - model.size(), '\n');
    const fs::path atLimit = dir.write("juste.ail", model + padding);
    const fs::path over = dir.write("trop.ail", model + padding + "\n");
    const Outcome ok = run({"--catalogue", (Examples / "Profils.cmo").string(), atLimit.string()});
    EXPECT_EQ(ok.code, 0) << ok.err;
    const Outcome refused = run({"--catalogue", (Examples / "Profils.cmo").string(), over.string()});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.err,
              "tarvik-report: " + over.string() + ": Fichier trop grand : " + over.string() + " (plus de 64 Ko)\n");
}

}  // namespace
