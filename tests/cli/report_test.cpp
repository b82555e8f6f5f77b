// tarvik-report run as a user runs it: arguments in, exit code, stdout and stderr out.

#include "cli/report.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <variant>

#include "../support/temp_dir.h"
#include "aero/error.h"
#include "files/model_file.h"
#include "model/text_file.h"

namespace {

namespace fs = std::filesystem;

// Taken from the build's definition, not from the current folder: the runs below change folder
// before the program starts, so a model path relative to the test's own folder would no longer
// lead to the file.
const fs::path Source = TARVIK_SOURCE_DIR;
const fs::path WorkedExample = Source / "tests/cli/data/exemple.ail";

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Makes one shell word of any text. Within single quotes the shell changes nothing, so only a
// quote needs work: close, add an escaped quote, reopen, which turns l'aile into 'l'\''aile'. An
// empty string becomes '' and still counts as an argument, which the case of an empty --cz value
// relies on.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Binary, so that CR LF pairs and PDF bytes come back as written. A file that cannot be opened
// reads as an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the built executable in `cwd`, with `environment` ("NAME=value ...") added to its own.
Outcome report(const std::vector<std::string>& args, const fs::path& cwd,
               const std::string& environment = "") {
    // Separate from `cwd`, so the captured streams never appear among the files the program works
    // on. It has to live until both files are read in the return statement.
    const testing_support::TempDir io;
    // `environment` stays unquoted so that the shell takes it as assignments for this one command;
    // quoted, it would be run as a program name. If the cd fails, the program is not started and
    // the code is that of cd.
    std::string command = "cd " + quoted(cwd.string()) + " && " + environment + " " + quoted(TARVIK_REPORT);
    for (const auto& a : args) command += " " + quoted(a);
    // The shell opens these two files after the cd, so the paths must not be relative to the
    // test's own folder.
    command += " >" + quoted((io.path() / "out").string()) + " 2>" + quoted((io.path() / "err").string());
    // The result is a wait status, not an exit code, hence the macros below. A program ended by a
    // signal can still look like a normal exit here, since a shell that waits for it returns 128
    // plus the signal number (139 for signal 11); the callers' checks of `code` then catch it.
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << command;
    return {WEXITSTATUS(status), slurp(io.path() / "out"), slurp(io.path() / "err")};
}

// A folder without a catalogue, so that every run below chooses its own.
struct ReportCommand : testing::Test {
    // GoogleTest builds a new fixture for each test, so a catalogue or model written by one test
    // is not seen by the next. Relative names given to run() resolve here.
    testing_support::TempDir dir;
    Outcome run(const std::vector<std::string>& args) { return report(args, dir.path()); }
    // Writes the lines as bytes, each ended by CR LF, and returns the path to pass to run().
    // Nothing is converted: an accent has to be given as its Windows-1252 byte, such as \xE9.
    std::string model(const std::string& name, std::initializer_list<std::string_view> lines) {
        std::string bytes;
        for (auto line : lines) (bytes += line) += "\r\n";
        return dir.write(name, bytes).string();
    }
};

// A final newline adds no empty last line, but blank lines inside the text are kept, so the
// indexes used by the tests count them.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The whole of stderr when a run finds no catalogue and nothing else goes wrong. The tests compare
// it for equality, so one more remark makes them fail.
const std::string Missing = std::string("tarvik-report: ") + std::string(catalogue::MissingMessage) + "\n";

// The worked example after Open: the CG slider at 13, a static margin of 7 % instead of the run test's
// 8 %. Worked out from the documented formulas: CG 41.55 % of the chord, 93.38 mm; stab lift 0.1437 N,
// stab cz 0.05287; longitudinal dihedral 1.426°; glide ratio 15.67; minimum wing setting -0.2678°;
// speed, Reynolds number and sensitivity as before the move (8.167 m/s, 110914, 0.2023).
TEST_F(ReportCommand, WorkedExamplePrintsTheWindowsTextsAfterOpen) {
    const Outcome r = run({WorkedExample.string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, Missing);
    // Compared as a whole, so order and blank lines count too. The layout is six control lines, a
    // blank one, then nineteen report lines, and the other tests index into it. Figures are
    // rounded only for display: 8.167 m/s times 3.6 shows as 29.4 km/h, a glide ratio of 15.67 as
    // 15.7 and as 16, and a neutral point at 41.55 + 7 = 48.55 % as 49 %.
    EXPECT_EQ(r.out,
              "LcZ        0.7\n"
              "LCdGpc     42 %\n"
              "EVe        Vé longitudinal: 1.4 °\n"
              "ETas       Vitesse [TAS]: 29.4 km/h\n"
              "EFinesse   Finesse voilure: 15.7\n"
              "PBFinesse  16\n"
              "\n"
              "?     Envergure: 2 m\n"
              "\n"
              "Masse: 1000 g  Surface alaire: 39 dm2\n"
              "Charge Alaire: 26 g/dm2  Volume Stab: 0.732 [-]\n"
              "\n"
              "Centre de Gravité: 42 %  ==> 93.4 mm\n"
              "Foyer: 49 %  ==> 107 mm\n"
              "\n"
              "Vé longitudinal: 1.4 ° ==> cZ Profil: 0.7\n"
              "Vitesse [TAS]: 29.4 km/h\n"
              "\n"
              "Profil: PassePartout\n"
              " alpha0: -3°  cM0: -0.07 cZ max: 1\n"
              "\n"
              "Angle d'attaque: 3.4 ° ==> Calage Aile minimum: -0.27 °\n"
              "\n"
              "cZ stab: 0.053   Portance Stab: 0.14 N\n"
              "Nbre Reynold Moy = 110914\n"
              "Sensibilité = 0.2 dCz / °Vé\n");
}

TEST_F(ReportCommand, SlidersMoveAfterOpenAsAUserWouldMoveThem) {
    // --cg 12: the computation test's position, and so its texts.
    auto lines = linesOf(run({"--cg", "12", WorkedExample.string()}).out);
    // ASSERT, not EXPECT: with fewer lines the indexes below would read past the end of the
    // vector. 26 is 6 control lines, 1 blank and 19 report lines.
    ASSERT_EQ(lines.size(), 26u);
    // One slider step back from 13 adds one point of static margin, 7 % to 8 %, so the CG moves
    // forward by one point: 42 % becomes 41 %, and 93.4 mm becomes 91.4 mm further down.
    EXPECT_EQ(lines[1], "LCdGpc     41 %");
    EXPECT_EQ(lines[2], "EVe        Vé longitudinal: 1.5 °");
    EXPECT_EQ(lines[4], "EFinesse   Finesse voilure: 15.6");
    EXPECT_EQ(lines[12], "Centre de Gravité: 41 %  ==> 91.4 mm");
    EXPECT_EQ(lines[21], "Angle d'attaque: 3.4 ° ==> Calage Aile minimum: -0.28 °");
    EXPECT_EQ(lines[23], "cZ stab: 0.045   Portance Stab: 0.12 N");

    // --cz: held within the range the computation gave the slider (10 to 100 for a czmax of 1).
    const struct {
        const char* position;
        const char* lcz;
    } cases[] = {{"50", "0.5"}, {"70", "0.7"}, {"100", "1"}, {"500", "1"}, {"0", "0.1"}, {"-7", "0.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const Outcome r = run({"--cz", c.position, WorkedExample.string()});
        // An out-of-range lift position is not an error, unlike one for --cg, which ends with code
        // 2 in the error cases below. Here 500 is brought down to 100 and shows as 1, and -7 is
        // brought up to 10 and shows as 0.1.
        EXPECT_EQ(r.code, 0);
        lines = linesOf(r.out);
        ASSERT_EQ(lines.size(), 26u);
        EXPECT_EQ(lines[0], std::string("LcZ        ") + c.lcz);
        // Control names are padded to 11 columns, so substr(11) leaves the text alone, here from
        // "Vé longitudinal" on.
        EXPECT_EQ(lines[15], lines[2].substr(11) + " ==> cZ Profil: " + c.lcz);  // the report repeats EVe
    }
}

// A small JSON reader, enough to check that the output is JSON and to read it back.
struct Json {
    // The order matters, as operator[] picks the object by its index, 4. There is no boolean: true
    // or false in the output would reach the number branch of the parser and throw.
    std::variant<std::nullptr_t, double, std::string, std::vector<Json>, std::map<std::string, Json>> v;
    // A missing key throws, and so does a value of another kind here and in the two accessors
    // below, so a test cannot go on with a default value.
    const Json& operator[](const std::string& key) const { return std::get<4>(v).at(key); }
    double number() const { return std::get<double>(v); }
    const std::string& text() const { return std::get<std::string>(v); }
};

// A recursive descent parser: value() looks at the next character, then calls string() or itself
// for what is nested. `at_` is the first character not yet consumed, and whatever does not fit
// throws. It reads one document per object, and the text it views must outlive it; the Json
// returned holds its own copies.
class JsonParser {
public:
    explicit JsonParser(std::string_view s) : s_(s) {}
    // After the value only white space may follow, such as the final newline; a second document or
    // a stray message on stdout is refused.
    Json document() {
        Json j = value();
        space();
        if (at_ != s_.size()) throw std::runtime_error("trailing text");
        return j;
    }

private:
    // The cast matters because isspace is undefined for negative values, which the bytes of UTF-8
    // letters are where char is signed.
    void space() {
        while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
    }
    // Skips white space but leaves the character itself unread. Throwing at the end of the text
    // keeps the index valid, so callers need no check of their own.
    char peek() {
        space();
        if (at_ == s_.size()) throw std::runtime_error("unexpected end");
        return s_[at_];
    }
    void expect(char c) {
        if (peek() != c)
            throw std::runtime_error(std::string("expected ") + c + " at " + std::to_string(at_));
        ++at_;
    }
    // White space is skipped only before the opening quote, by expect(); from there the bytes are
    // read directly, so spaces in the text are kept. UTF-8 letters pass through byte by byte.
    std::string string() {
        expect('"');
        std::string out;
        while (true) {
            if (at_ == s_.size()) throw std::runtime_error("unterminated string");
            const char c = s_[at_++];
            if (c == '"') return out;
            // JSON wants control characters escaped, so a raw tab or newline from a model's name
            // fails here. Without the cast, bytes above 0x7F could be negative and be refused as
            // well.
            if (static_cast<unsigned char>(c) < 0x20) throw std::runtime_error("raw control character");
            if (c != '\\') {
                out += c;
                continue;
            }
            // at() throws if the text ends just after the backslash.
            const char e = s_.at(at_++);
            const std::map<char, char> simple = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                                                 {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};
            if (simple.count(e)) {
                out += simple.at(e);
            } else if (e == 'u') {
                const int code = std::stoi(std::string(s_.substr(at_, 4)), nullptr, 16);
                if (code >= 0x80) throw std::runtime_error("only control characters are escaped");
                out += static_cast<char>(code);
                at_ += 4;
            } else {
                throw std::runtime_error("bad escape");
            }
        }
    }
    Json value() {
        const char c = peek();
        if (c == '{') {
            ++at_;
            std::map<std::string, Json> members;
            // The comma expression steps over the closing brace and then yields the still empty
            // map; the inner parentheses make it one initializer. Arrays and null do the same
            // below.
            if (peek() == '}') return {(++at_, members)};
            // The loop goes on after a comma, and `++at_` in its condition is what consumes it. A
            // trailing comma is refused, because string() then finds a brace where it expects a
            // quote.
            do {
                std::string key = string();
                // The map alone would hide a repeated key by keeping one value, and the output
                // would pass as correct.
                if (members.count(key)) throw std::runtime_error("duplicate key " + key);
                expect(':');
                members[key] = value();
            } while (peek() == ',' && ++at_);
            expect('}');
            return {members};
        }
        if (c == '[') {
            ++at_;
            std::vector<Json> items;
            if (peek() == ']') return {(++at_, items)};
            do items.push_back(value());
            while (peek() == ',' && ++at_);
            expect(']');
            return {items};
        }
        if (c == '"') return {string()};
        if (s_.substr(at_, 4) == "null") return {(at_ += 4, nullptr)};
        // Whatever is left must be a number. stod needs a string of its own, so a short piece is
        // copied rather than all the remaining text; 40 characters are ample for a double with 17
        // digits, sign and exponent. `used` tells where the number stopped, and text that is no
        // number throws.
        std::size_t used = 0;
        const double d = std::stod(std::string(s_.substr(at_, 40)), &used);
        at_ += used;
        return {d};
    }
    std::string_view s_;
    std::size_t at_ = 0;
};

TEST_F(ReportCommand, JsonHoldsEveryValueExactlyWithTheSameTexts) {
    // Both runs take the same slider position, so that the texts of one can be compared with those
    // of the other further down.
    const Outcome text = run({"--cz", "65", WorkedExample.string()});
    const Outcome json = run({"--json", "--cz", "65", WorkedExample.string()});
    ASSERT_EQ(json.code, 0) << json.err;
    Json j;
    ASSERT_NO_THROW(j = JsonParser(json.out).document()) << json.out;

    // The same open, in this process, gives the doubles the JSON must read back to.
    cli::HeadlessWindow window(catalogue::LoadCatalogueFile(dir.path() / "absent"));
    // The slider is moved after the open, as the command does with --cz. The catalogue comes from
    // a path that does not exist, which matches the command's run in a folder without one.
    files::OpenModelFile(WorkedExample, window.catalogue, window);
    window.setLiftSliderPosition(65);
    int count = 0;
    // Binds a JSON object and returns the visitor that looks up each name in it, so the same check
    // serves the top level and the nested "secondTrim".
    const auto check = [&](const Json& object) {
        return [&](const char* name, double value) {
            ++count;
            // Equality without tolerance: the program has to print enough digits for each double
            // to read back unchanged.
            EXPECT_EQ(object[name].number(), value) << name;
        };
    };
    calc::forEachValue(window.results, check(j));
    calc::forEachValue(window.values.geometry, check(j));
    calc::forEachValue(window.values.trim, check(j));
    calc::forEachValue(window.values.performance, check(j));
    calc::forEachValue(window.values.secondTrim, check(j["secondTrim"]));
    // The five terms follow the five calls above, 65 values in all. Without this, a visitor that
    // skipped a group would go unnoticed; a value added to a group means changing its term.
    EXPECT_EQ(count, 9 + 14 + 15 + 12 + 15);
    // A few against the documented example, so that the comparison above is not of zeros.
    EXPECT_EQ(j["WingSpan"].number(), 2000);
    EXPECT_EQ(j["StaticMarginPct"].number(), 7);
    EXPECT_NEAR(j["CgPct"].number(), 41.5525, 1e-4);
    EXPECT_EQ(j["ProfileCz"].number(), 0.65);

    const auto lines = linesOf(text.out);
    const char* fields[] = {"LcZ", "LCdGpc", "EVe", "ETas", "EFinesse"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(lines[k].substr(11), j[fields[k]].text()) << fields[k];
    EXPECT_EQ(std::to_string(static_cast<int>(j["PBFinesse"].number())), lines[5].substr(11));
    const auto& reportItems = std::get<std::vector<Json>>(j["report"].v);
    ASSERT_EQ(reportItems.size(), 19u);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(reportItems[i].text(), lines[7 + i]);

    // The CG stays at 13, where the open put it, since --cg is not given. The upper lift limit of
    // 100 comes from the airfoil's maximum coefficient of 1.
    EXPECT_EQ(j["SBCdG"]["Min"].number(), 0);
    EXPECT_EQ(j["SBCdG"]["Max"].number(), 20);
    EXPECT_EQ(j["SBCdG"]["Position"].number(), 13);
    EXPECT_EQ(j["SBcZ"]["Min"].number(), 10);
    EXPECT_EQ(j["SBcZ"]["Max"].number(), 100);
    EXPECT_EQ(j["SBcZ"]["Position"].number(), 65);
}

TEST_F(ReportCommand, PolarPrintsTheRunAtEveryLiftPositionAsCsv) {
    const Outcome polar = run({"--polar", "--cg", "10", WorkedExample.string()});
    ASSERT_EQ(polar.code, 0) << polar.err;
    const auto lines = linesOf(polar.out);
    ASSERT_EQ(lines.size(), 1u + 91u);  // positions 10 to 100 for a maximum lift coefficient of 1
    EXPECT_EQ(lines[0], "cz,speed_kmh,sink_ms,glide_ratio,dihedral_deg");

    // Each line is the window at that lift position, read back to the same doubles.
    cli::HeadlessWindow window(catalogue::LoadCatalogueFile(dir.path() / "absent"));
    files::OpenModelFile(WorkedExample, window.catalogue, window);
    // Must match the --cg given to the command and stay the same for the whole loop, in which only
    // the lift position changes.
    window.setCgSliderPosition(10);
    for (int position : {10, 55, 70, 100}) {
        SCOPED_TRACE(position);
        window.setLiftSliderPosition(position);
        std::istringstream line(lines[position - 9]);
        std::vector<double> numbers;
        for (std::string field; std::getline(line, field, ',');) numbers.push_back(std::stod(field));
        ASSERT_EQ(numbers.size(), 5u);
        const double speed = window.values.trim.TrueAirSpeed;
        EXPECT_EQ(numbers[0], position / 100.0);
        EXPECT_EQ(numbers[1], speed * 3.6);
        // The sink speed is the air speed divided by the glide ratio: the worked example's 8.167
        // m/s and 15.67 would give about 0.52 m/s. Being compared exactly, the command must get
        // the same double as this division.
        EXPECT_EQ(numbers[2], speed / window.values.performance.GlideRatio);
        EXPECT_EQ(numbers[3], window.values.performance.GlideRatio);
        EXPECT_EQ(numbers[4], window.values.trim.LongitudinalDihedral);
    }

    // The two output forms exclude each other, and the message has to name both options; the rest
    // of its wording is left free here.
    const Outcome both = run({"--polar", "--json", WorkedExample.string()});
    EXPECT_EQ(both.code, 2);
    EXPECT_NE(both.err.find("--json et --polar"), std::string::npos) << both.err;
}

TEST_F(ReportCommand, JsonEscapesTheTextsOfTheFile) {
    // Quote, backslash, tab and a control byte in the name; Windows-1252 accents come out as UTF-8.
    const auto file = model("nom.ail", {"Le \"Grand\" \\ A\t1\x01 \xC9t\xE9", "PassePartout", "1000",
                                        "600;220;200;10;", "Stab", "180", "900", "300;120;90;20;"});
    const Outcome r = run({"--json", file});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json j = JsonParser(r.out).document();
    // The parser has already undone the escapes, so these are the characters themselves. The name
    // stands where the worked example prints "?", and the span counts both halves: one 600 mm
    // panel gives 1.2 m.
    EXPECT_EQ(std::get<std::vector<Json>>(j["report"].v)[0].text(),
              "Le \"Grand\" \\ A\t1\x01 Été     Envergure: 1.2 m");
}

TEST_F(ReportCommand, TheDefaultCatalogueIsTheOneInTheCurrentFolder) {
    // The airfoil wanted is the second entry, so taking the first one would show in the texts
    // below. Its accents are the same Windows-1252 bytes as in the model, and come out as UTF-8.
    dir.write("Profils.cmo", "E387;-4;-0.08;1.2;\r\nMon profil \xE9t\xE9;-2;-0.05;1.1;\r\n");
    const auto file = model("m.ail", {"Test", "Mon profil \xE9t\xE9", "1000", "600;220;200;10;", "Stab",
                                      "110.5", "900", "300;120;90;20;"});
    const Outcome r = run({file});
    EXPECT_EQ(r.code, 0);
    // An empty stderr shows that the catalogue was found and that it holds the model's airfoil;
    // either failing would leave a remark.
    EXPECT_EQ(r.err, "");
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[18], "Profil: Mon profil été");
    EXPECT_EQ(lines[19], " alpha0: -2°  cM0: -0.05 cZ max: 1.1");

    // --catalogue overrides it; a name it does not hold gives the built-in airfoil.
    const auto other = dir.write("autres.cmo", "SD7037;-3;-0.08;1.2;\r\n");
    const Outcome lacking = run({"--catalogue", other.string(), file});
    EXPECT_EQ(linesOf(lacking.out)[18], "Profil: PassePartout");
    // Said on stderr, beginning with the model's name.
    EXPECT_EQ(lacking.err, "tarvik-report: " + file + ": " +
                               aero::withText(cli::msg::AirfoilNotInCatalogue, "Mon profil été") + "\n");
}

// The worked example spans 2000 mm: scale 3, so wing panel 1 runs from the root (10, 50) to its tip
// leading edge at (10 + 600/3, 50 + 10/3) with chords of 220/3 and 200/3 pixels.
TEST_F(ReportCommand, SvgHoldsThePlanformAtTheWindowsScale) {
    const fs::path svg = dir.path() / "plan.svg";
    const Outcome r = run({"--svg", svg.string(), WorkedExample.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(svg);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(text.starts_with("<?xml")) << text.substr(0, 80);
    // Coordinates are whole pixels plus 0.5. The tip's leading edge at 50 + 10/3 = 53.33 becomes
    // 53.5 and its trailing edge, 66.67 lower, 120.5; at the root 50 + 73.33 gives 123.5. The
    // first point is repeated to close the outline.
    EXPECT_NE(text.find("points=\"10.5,50.5 210.5,53.5 210.5,120.5 10.5,123.5 10.5,50.5\""),
              std::string::npos)
        << text;
    EXPECT_EQ(r.out, run({WorkedExample.string()}).out);  // the texts are printed all the same
}

// The worked example at 1:1 takes 14 A4 pages, blank ones left out (worked out in the view tests). A
// session whose display cannot be reached must not matter: the command draws offscreen.
TEST_F(ReportCommand, TemplateWritesThePdfWithoutADisplay) {
    const fs::path pdf = dir.path() / "gabarit.pdf";
    const Outcome r = report({"--template", pdf.string(), WorkedExample.string()}, dir.path(),
                             "QT_QPA_PLATFORM=xcb DISPLAY=:99 WAYLAND_DISPLAY=");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, Missing);  // and nothing from Qt
    const std::string bytes = slurp(pdf);
    EXPECT_TRUE(bytes.starts_with("%PDF-"));
    // Counts page objects in the raw bytes. The lookahead leaves out "/Type /Pages", the node that
    // groups them, which would otherwise add to the count.
    const std::regex page(R"(/Type\s*/Page(?![a-zA-Z]))");
    EXPECT_EQ(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()),
              14);
    EXPECT_EQ(r.out, run({WorkedExample.string()}).out);  // the texts are printed all the same
}

TEST_F(ReportCommand, EachErrorGivesItsExitCodeAndMessage) {
    const std::string example = WorkedExample.string();
    // A maximum lift coefficient of 0.05 puts the upper end of the lift slider at 5, below its
    // lower end of 10. The "airfoil range" case needs this impossible range. Other cases use the
    // file just to keep the missing-catalogue remark off stderr.
    const auto cat = dir.write("cat.cmo", "Plat;0;0;0.05;\r\n");
    const std::string usage = std::string(cli::msg::Usage) + "\n";
    const std::string p = "tarvik-report: ";
    const auto conversion = [](std::string_view text) {
        return aero::withText(aero::msg::NotAReal, text) + "\n";
    };
    // Code 2 stands for refused arguments and for files that cannot be read, understood or
    // written; code 1 for an error raised by the computation, such as a mass of "1kg". Argument
    // errors add the usage text and come without the `Missing` line, as they are found before a
    // catalogue is looked for.
    const struct {
        const char* what;
        std::vector<std::string> args;
        int code;
        std::string err;
    } cases[] = {
        {"no model", {}, 2, p + "il manque le fichier du modèle\n" + usage},
        {"two models",
         {example, "b.ail"},
         2,
         p + "un seul fichier de modèle à la fois : « b.ail » est en trop\n" + usage},
        {"unknown option", {"--png", example}, 2, p + "option inconnue : --png\n" + usage},
        {"svg without a file", {example, "--svg"}, 2, p + "l'option --svg attend une valeur\n" + usage},
        {"svg into a missing folder",
         {"--svg", "absent/plan.svg", example},
         2,
         Missing + p + "absent/plan.svg: Erreur d'écriture : absent/plan.svg\n"},
        {"template without a file",
         {example, "--template"},
         2,
         p + "l'option --template attend une valeur\n" + usage},
        {"template into a missing folder",
         {"--template", "absent/gabarit.pdf", example},
         2,
         Missing + p + "absent/gabarit.pdf: Erreur d'écriture : absent/gabarit.pdf\n"},
        // A kilometre-long wing: 5714286 columns (1 + ceil((1e9 + 25 - 190) / 175)) by 5 rows.
        {"template of absurd size",
         {"--template", "gabarit.pdf",
          model("km.ail", {"n", "PassePartout", "1000", "1000000000;220;200;10;", "Stab", "180", "900",
                           "300;120;90;20;"})},
         2,
         Missing + p + (dir.path() / "km.ail").string() +
             ": Le gabarit demanderait 28571430 pages : vérifiez les dimensions\n"},
        {"missing value", {example, "--cg"}, 2, p + "l'option --cg attend une valeur\n" + usage},
        {"cg too high",
         {"--cg", "21", example},
         2,
         p + "--cg attend une position entière de 0 à 20, pas « 21 »\n" + usage},
        {"cg negative",
         {"--cg", "-1", example},
         2,
         p + "--cg attend une position entière de 0 à 20, pas « -1 »\n" + usage},
        {"cz not whole",
         {"--cz", "1.5", example},
         2,
         p + "--cz attend une position entière, pas « 1.5 »\n" + usage},
        {"cz empty", {"--cz", "", example}, 2, p + "--cz attend une position entière, pas «  »\n" + usage},
        {"model missing", {"absent.ail"}, 2, Missing + p + "absent.ail: Fichier introuvable : absent.ail\n"},
        {"model is a folder", {"."}, 2, Missing + p + ".: Erreur de lecture : . n'est pas un fichier ordinaire\n"},
        {"catalogue missing", {"--catalogue", "nul.cmo", example}, 2, p + "nul.cmo: Fichier introuvable : nul.cmo\n"},
        {"truncated model",
         {"--catalogue", cat.string(), model("court.ail", {"n", "E387", "1000", "1;2;3;4;"})},
         2,
         p + (dir.path() / "court.ail").string() + ": " +
             aero::withText(files::msg::EndsBeforeStab, (dir.path() / "court.ail").string()) + "\n"},
        {"tail angle not a number",
         {"--catalogue", cat.string(),
          model("angle.ail", {"n", "E387", "1000", "1;2;3;4;", "Stab", "cent", "900"})},
         2,
         p + (dir.path() / "angle.ail").string() + ": " + conversion("cent")},
        {"mass not a number",
         {"--catalogue", cat.string(),
          model("masse.ail",
                {"n", "E387", "1kg", "600;220;200;10;", "Stab", "180", "900", "300;120;90;20;"})},
         1,
         p + (dir.path() / "masse.ail").string() + ": " + conversion("1kg")},
        {"mass fails in the nested update of a V-tail",
         {"--catalogue", cat.string(),
          model("v.ail", {"n", "E387", "1kg", "600;220;200;10;", "Stab", "110", "900", "300;120;90;20;"})},
         1,
         p + (dir.path() / "v.ail").string() + ": " + conversion("1kg")},
        {"airfoil range",
         {"--catalogue", cat.string(),
          model("plat.ail",
                {"n", "Plat", "1000", "600;220;200;10;", "Stab", "180", "900", "300;120;90;20;"})},
         1,
         p + (dir.path() / "plat.ail").string() + ": " + std::string(aero::msg::ScrollBarRange) + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
        // A failed run leaves stdout empty, even when just the drawing could not be written, so a
        // script never receives texts along with an error code.
        EXPECT_EQ(r.out, "");
    }
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    // Asked for, the usage goes to stdout with code 0, and more text may follow it; after a
    // mistake the same text goes to stderr.
    EXPECT_TRUE(help.out.starts_with(usage)) << help.out;
}

TEST_F(ReportCommand, ArbitraryBytesEndInAMessageNotACrash) {
    std::string bytes;
    // 7919 is odd, so each run of 256 steps goes through all 256 byte values, NUL, CR and LF
    // included, and the 4096 bytes hold each one 16 times. The content is the same on every run.
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) % 256);
    const Outcome r = run({dir.write("bruit.ail", bytes).string()});
    // Which code depends on how far the reading gets, so both are accepted; a crash gives neither.
    EXPECT_TRUE(r.code == 1 || r.code == 2) << r.code;
    EXPECT_FALSE(r.err.empty());
}

// Opening goes through the tail-type button first: a V-tail file runs a full update there, before its
// distance line is read; a cross-tail file (already the checked button) does not.
TEST(HeadlessWindow, CheckingANewTailTypeRunsTheFullUpdateAtThatPoint) {
    for (const char* angle : {"110", "180"}) {
        SCOPED_TRACE(angle);
        cli::HeadlessWindow window(catalogue::Loaded{{}, model::BuiltInProfile(), {}});
        const std::string bytes = model::EncodeTextLines(
            {"n", "PassePartout", "1kg", "600;220;200;10;", "Stab", angle, "900", "300;120;90;20;"});
        // The mass "1kg" is there to make the first full update throw, which freezes the window at
        // that moment. The checks below then tell which lines of the file had been read by then.
        EXPECT_THROW(files::OpenModel(bytes, "m.ail", window.catalogue, window), aero::Error);
        EXPECT_TRUE(window.inComputation());
        const bool v = std::string_view(angle) == "110";
        // For 110 the update ran before the distance line, so the field still has its initial
        // 1000; for 180 the file's 900 is already in place.
        EXPECT_EQ(window.controls.distance, v ? "1000" : "900");
        EXPECT_EQ(window.controls.tail, v ? calc::TailType::V : calc::TailType::Cross);
        EXPECT_EQ(window.vAngleEnabled, v);
        EXPECT_EQ(window.wingPanels.count(), 1);  // read by the failing update
        // The stab panels come last in the file, so the grid is still empty when the V-tail's
        // update fails.
        EXPECT_EQ(window.stabGrid.cell(model::Span, 1), v ? "" : "300");
    }
}

// Every shipped example opens with the shipped catalogue and finds its airfoil there.
TEST(Examples, OpenWithTheirCatalogue) {
    const fs::path examples = Source / "examples";
    const auto cat = catalogue::ChargerProfils(examples);
    ASSERT_FALSE(cat.message);
    // A lower bound, so that airfoils can be added to the shipped catalogue without touching the
    // test.
    EXPECT_GE(cat.catalogue.profiles.size(), 12u);
    int models = 0;
    for (const auto& entry : fs::directory_iterator(examples / files::ModelFolder)) {
        if (entry.path().extension() != ".ail") continue;
        ++models;
        SCOPED_TRACE(entry.path().filename().string());
        const auto lines = model::ReadTextLines(entry.path(), files::MaxModelBytes);
        // Run from the examples folder with a relative path and no --catalogue, so the program has
        // to find the catalogue there by itself.
        const Outcome r = report({fs::path(files::ModelFolder) / entry.path().filename()}, examples);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const auto out = linesOf(r.out);
        ASSERT_EQ(out.size(), 26u);
        const bool builtIn = lines.at(1) == "PassePartout";
        EXPECT_EQ(
            out[18],
            "Profil: " + (builtIn ? lines[1] : catalogue::ChoisirProfil(cat.catalogue, lines[1]).comboText));
        if (!builtIn) {
            // A name that is not found falls back to the built-in airfoil, so getting anything
            // else proves that the catalogue holds it.
            EXPECT_NE(catalogue::ChoisirProfil(cat.catalogue, lines[1]).current, model::BuiltInProfile());
        }
    }
    // Without this the test would pass on a folder with no model in it, as the loop would check
    // nothing.
    EXPECT_GE(models, 2);
}

}  // namespace
