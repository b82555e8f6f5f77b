/*
 * Checks reading, writing and showing model files without a window. Most opening tests build a
 * file's bytes in memory, pass them through open() to files::OpenModel, and compare the calls it
 * makes on a recording target, written out as text, with an expected log and error message. The
 * writing tests go the other way, from texts to exact bytes, and one of them opens its result
 * again to prove that nothing is lost on the way. The last tests cover the helpers that prepare a
 * save, the caption of an opened file and the limits on showing a text file.
 */
#include "files/model_file.h"

#include <gtest/gtest.h>

#include <random>

#include "../support/temp_dir.h"
#include "aero/error.h"
#include "model/text_file.h"

namespace {

using files::PanelRow;
using files::Surface;
using Log = std::vector<std::string>;

// Records what Open applies, in order.
struct RecordingTarget : files::OpenTarget {
    // One text per call, in call order, so a single vector comparison checks the values, the order
    // and that nothing extra was applied.
    Log log;
    void setGliderName(const std::string& text) override { log.push_back("name " + text); }
    void setProfile(const catalogue::Choice& choice) override {
        // The record's CzMax is logged beside the shown name, so a test notices when the right
        // name comes with another airfoil's figures.
        log.push_back("profile " + choice.comboText + " " + choice.current[model::ProfileRecord::CzMax]);
    }
    void setMassText(const std::string& text) override { log.push_back("mass " + text); }
    void setPanelRow(Surface surface, int row, const PanelRow& cells) override {
        // The bars keep empty cells visible: a blank row gives "wing 3 |||". Both prefixes are
        // five characters long, so the row digit sits at index 5, where the random-file test reads
        // it.
        log.push_back((surface == Surface::Wing ? "wing " : "stab ") + std::to_string(row) + " " + cells[0] +
                      "|" + cells[1] + "|" + cells[2] + "|" + cells[3]);
    }
    void setTailType(calc::TailType type, const std::string& vAngleText) override {
        // The angle text is logged for a V-tail only. A T-tail has its own entry, so a log
        // expecting "cross" fails if the other type is applied.
        log.push_back(type == calc::TailType::V       ? "V " + vAngleText
                      : type == calc::TailType::Cross ? "cross"
                                                      : "T");
    }
    void setDistanceText(const std::string& text) override { log.push_back("distance " + text); }
    void fullUpdate() override { log.push_back("full update"); }
    void setCgSliderPosition(int position) override { log.push_back("cg " + std::to_string(position)); }
};

// The accented name is UTF-8 here, while model files hold it as the single byte E9, so finding it
// proves that the name was decoded. PassePartout is deliberately not in the list: the logs show
// it, with 1, for names such as "x" or "Stab" that match no record.
catalogue::ProfileCatalogue testCatalogue() {
    return {"2", {{{"E387", "-4", "-0.08", "1.2"}}, {{"Profilé", "-1", "-0.01", "0.8"}}}};
}

// The log and the error message (empty when none) of opening these bytes.
struct Opened {
    Log log;
    std::string error;
};
// Only aero::Error is turned into a text; an exception of another type escapes and fails the test.
Opened open(std::string_view bytes, const catalogue::ProfileCatalogue& cat = testCatalogue()) {
    // Declared outside the try block so that what was applied before an error is still there to be
    // compared.
    RecordingTarget target;
    std::string error;
    try {
        files::OpenModel(bytes, "m.ail", cat, target);
    } catch (const aero::Error& e) {
        error = e.what();
    }
    return {target.log, error};
}

// The last line gets its line end too. The inner += returns the string itself, which is why the
// line end can be added in the same statement.
std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (auto line : lines) (out += line) += "\r\n";
    return out;
}

// What the nine lines of the first test must produce. The angle 180 shows up as "cross", and a
// successful opening ends with the full update followed by the slider at 13.
const Log ModelA = {"name Model A",
                    "profile PassePartout 1",
                    "mass 1000",
                    "wing 1 400|200|180|10",
                    "wing 2 300|180|120|40",
                    "cross",
                    "distance 1000",
                    "stab 1 150|120|90|15",
                    "full update",
                    "cg 13"};

TEST(OpenModel, AppliesTheLinesInTheOrderOfTheOpenCommand) {
    const std::string lines[] = {"Model A", "PassePartout", "1000", "400;200;180;10;", "300;180;120;40;",
                                 "Stab",    "180",          "1000", "150;120;90;15;"};
    // Files may end their lines in any of these three ways; the same model must come out of each.
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        std::string bytes;
        for (const auto& line : lines) bytes += line + end;
        EXPECT_EQ(open(bytes).log, ModelA);
        // Removes two bytes for CR LF and one for the others, so the final tail row ends with the
        // file itself.
        bytes.resize(bytes.size() - std::string_view(end).size());  // no end on the last line
        EXPECT_EQ(open(bytes).log, ModelA);
    }
}

TEST(OpenModel, TailAngleLineGivesTheTailType) {
    // The angle is judged by its value but kept as typed: "1.8e2" counts as 180 and gives a cross
    // tail, while " 90" gives "V  90", one space from the log and one from the line. A decimal
    // comma, an empty line and the overflowing 1e999 are refused.
    const struct {
        const char* line;
        const char* applied;  // empty when opening stops there
    } cases[] = {
        {"180", "cross"},   {"180.0", "cross"}, {" 180 ", "cross"},   {"+180", "cross"},
        {"1.8e2", "cross"}, {"110", "V 110"},   {"110.5", "V 110.5"}, {" 90", "V  90"},
        {"-180", "V -180"}, {"0", "V 0"},       {"abc", ""},          {"", ""},
        {"110,5", ""},      {"Stab", ""},       {"1e999", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto opened = open(crlf({"n", "E387", "800", "1;2;3;4;", "Stab", c.line, "950", "5;6;7;8;"}));
        const Log before = {"name n", "profile E387 1.2", "mass 800", "wing 1 1|2|3|4"};
        if (*c.applied) {
            EXPECT_EQ(opened.error, "");
            Log expected = before;
            // The lines after the angle are applied only when it was accepted.
            expected.insert(expected.end(),
                            {c.applied, "distance 950", "stab 1 5|6|7|8", "full update", "cg 13"});
            EXPECT_EQ(opened.log, expected);
        } else {
            EXPECT_EQ(opened.error, aero::withText(aero::msg::NotAReal, c.line));
            EXPECT_EQ(opened.log, before);  // what was read so far stays
        }
    }
}

TEST(OpenModel, RowLinesAreSplitIntoTheFourColumns) {
    // Rows are numbered by their position, so the empty fourth entry still uses up wing row 3.
    // Spaces inside a cell are kept, a missing final separator is accepted, and the 5 and 6 beyond
    // the fourth column are dropped.
    const auto opened = open(crlf({"n", "x", "1", "400;;180;10;", "400;200;180;10", "", "1;2;3;4;5;6;",
                                   " 7 ;8;9;10;", "Stab", "180", "900", ";;;;"}));
    EXPECT_EQ(opened.log, (Log{"name n", "profile PassePartout 1", "mass 1", "wing 1 400||180|10",
                               "wing 2 400|200|180|10", "wing 3 |||", "wing 4 1|2|3|4", "wing 5  7 |8|9|10",
                               "cross", "distance 900", "stab 1 |||", "full update", "cg 13"}));
}

TEST(OpenModel, RowsPastTheFifthAndStabLinesInTheTailAreSkipped) {
    const auto opened =
        open(crlf({"n",     "Profil\xE9", "1",     "1;;;;", "2;;;;", "3;;;;", "4;;;;", "5;;;;",
                   "6;;;;", "7;;;;",      "Stab",  "180",   "900",   "Stab",  "a;;;;", "Stab",
                   "Stab",  "b;;;;",      "c;;;;", "d;;;;", "e;;;;", "f;;;;", "Stab"}));
    EXPECT_EQ(opened.error, "");
    EXPECT_EQ(opened.log,
              (Log{"name n", "profile Profilé 0.8", "mass 1", "wing 1 1|||", "wing 2 2|||", "wing 3 3|||",
                   "wing 4 4|||", "wing 5 5|||", "cross", "distance 900", "stab 1 a|||", "stab 2 b|||",
                   "stab 3 c|||", "stab 4 d|||", "stab 5 e|||", "full update", "cg 13"}));
}

TEST(OpenModel, AFileEndingEarlyStopsWithAMessageNamingIt) {
    const std::string full[] = {"n", "E387", "1000", "1;2;3;4;", "Stab", "110", "900", "5;6;7;8;"};
    // The count says how many lines of the full file are kept: 5 ends right after "Stab", and 7
    // right after the distance, which is already enough to open, with no tail rows.
    const struct {
        int lines;
        std::string_view message;  // empty: opens
    } cases[] = {
        {0, files::msg::EndsBeforeStab},
        {1, files::msg::EndsBeforeStab},
        {2, files::msg::EndsBeforeStab},
        {3, files::msg::EndsBeforeStab},
        {4, files::msg::EndsBeforeStab},
        {5, files::msg::EndsBeforeTailAngle},
        {6, files::msg::EndsBeforeDistance},
        {7, {}},
        {8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        std::string bytes;
        for (int i = 0; i < c.lines; ++i) bytes += full[i] + "\r\n";
        const auto opened = open(bytes);
        EXPECT_EQ(opened.error, c.message.empty() ? "" : aero::withText(c.message, "m.ail"));
        // Every line that was there was applied, and nothing past them: no full update after an error.
        const bool updated = !opened.log.empty() && opened.log.back() == "cg 13";
        // With zero lines the log is empty, and back() on an empty vector is undefined, hence the
        // test for empty() before it.
        EXPECT_EQ(updated, c.message.empty());
    }
    // The checks above build their expected text with withText as well, so the French wording
    // itself is pinned down once here.
    EXPECT_EQ(aero::withText(files::msg::EndsBeforeStab, "Aile1.ail"),
              "Le fichier « Aile1.ail » se termine avant sa ligne « Stab » : le modèle est incomplet");
}

TEST(OpenModel, AHugeLineIsQuotedByItsFirstEightyCharacters) {
    // A tail-angle line of 10 MB that is not a number: the message quotes its start only.
    const std::string angle = "12" + std::string(10'000'000, 'z');
    const Opened opened =
        open(crlf({"Model A", "PassePartout", "1000", "400;200;180;10;", "Stab", angle, "1000"}));
    EXPECT_EQ(opened.error, aero::withText(aero::msg::NotAReal, angle.substr(0, 80) + "…"));
}

TEST(OpenModel, AFileOfOnlyStabLinesStopsAtTheTailAngle) {
    std::string bytes;
    for (int i = 0; i < 10000; ++i) bytes += "Stab\r\n";
    const auto opened = open(bytes);
    EXPECT_EQ(opened.error, aero::withText(aero::msg::NotAReal, "Stab"));
    // The first three lines are taken by position, whatever they say, as name, airfoil and mass.
    // The fourth ends the wing with no row, and the fifth is read as the tail angle, which fails.
    EXPECT_EQ(opened.log, (Log{"name Stab", "profile PassePartout 1", "mass Stab"}));
}

TEST(OpenModel, NeverCrashesOrHangsOnArbitraryBytes) {
    // Random files biased towards the format's own pieces; each either opens or stops with an Error,
    // and rows always land within the grid.
    const std::string_view pieces[] = {"Stab", ";",    "\r\n", "\n", "\r", "180",
                                       "12.5", "\xE9", "\x81", "",   "x"};
    // The fixed seed makes each run try the same files, so a failure can be repeated.
    std::mt19937 rng(20240601);
    for (int file = 0; file < 3000; ++file) {
        std::string bytes;
        const int n = std::uniform_int_distribution<>(0, 60)(rng);
        for (int i = 0; i < n; ++i) {
            // About one time in three a raw byte is added, otherwise a piece of the format, so
            // that many files get past the first lines.
            if (rng() % 3 == 0)
                bytes += static_cast<char>(rng() % 256);
            else
                bytes += pieces[rng() % std::size(pieces)];
        }
        RecordingTarget target;
        try {
            files::OpenModel(bytes, "fuzz", testCatalogue(), target);
        } catch (const aero::Error&) {
        }
        for (const auto& entry : target.log) {
            if (entry.starts_with("wing ") || entry.starts_with("stab ")) {
                const int row = entry[5] - '0';
                ASSERT_TRUE(row >= 1 && row <= 5) << testing::PrintToString(bytes);
            }
        }
    }
    // A very long line is just a long text.
    const std::string longName(1 << 20, 'A');
    EXPECT_EQ(open(crlf({longName, "E387", "1", "Stab", "180", "900"})).log.front(), "name " + longName);
}

TEST(WriteModelFile, WritesTheLineLayoutInWindows1252WithCrLf) {
    const files::ModelTexts model{"Épervier « 2 m »",
                                  "Profilé",
                                  "1250",
                                  {{"600", "220", "200", "10"}, {"400", "", "140", "40.5"}},
                                  "110.5",
                                  "900",
                                  {{"", "", "", ""}}};
    const std::string bytes = files::WriteModelFile(model);
    // Each accented letter or guillemet is one byte here, though it takes two in the UTF-8 texts
    // above. Every row ends with a separator, so an entirely blank one is written as ";;;;".
    EXPECT_EQ(
        bytes,
        "\xC9pervier \xAB 2 m \xBB\r\nProfil\xE9\r\n1250\r\n600;220;200;10;\r\n400;;140;40.5;\r\nStab\r\n"
        "110.5\r\n900\r\n;;;;\r\n");

    // And back: the same texts, the V-tail with its decimals included.
    const auto opened = open(bytes);
    EXPECT_EQ(opened.error, "");
    EXPECT_EQ(opened.log,
              (Log{"name Épervier « 2 m »", "profile Profilé 0.8", "mass 1250", "wing 1 600|220|200|10",
                   "wing 2 400||140|40.5", "V 110.5", "distance 900", "stab 1 |||", "full update", "cg 13"}));
}

TEST(WriteModelFile, TextsThatWouldNotReadBackAreRefused) {
    const files::ModelTexts good{
        "n", "E387", "1000", {{"1", "2", "3", "4"}}, "180", "900", {{"5", "6", "7", "8"}}};
    // The unchanged model must be writable, so that each refusal below can only come from the one
    // change its case makes.
    ASSERT_NO_THROW(files::WriteModelFile(good));
    const struct {
        const char* what;
        std::function<void(files::ModelTexts&)> change;
        std::string message;
    } cases[] = {
        {"outside the code page", [](auto& m) { m.gliderName = "Ωmega"; },
         aero::withText(model::msg::NotInCodePage, "Ω")},
        {"line break in the name", [](auto& m) { m.gliderName = "a\nb"; },
         aero::withText(files::msg::LineBreakInText, "a\nb")},
        {"carriage return in the distance", [](auto& m) { m.distance = "9\r00"; },
         aero::withText(files::msg::LineBreakInText, "9\r00")},
        {"separator in a tail cell", [](auto& m) { m.stabRows[0][2] = "7;8"; },
         aero::withText(files::msg::SeparatorInCell, "7;8")},
        {"line break in a wing cell", [](auto& m) { m.wingRows[0][0] = "1\n"; },
         aero::withText(files::msg::LineBreakInText, "1\n")},
        {"a long name quoted by its start",
         [](auto& m) { m.gliderName = std::string(1'000'000, 'n') + "\n"; },
         aero::withText(files::msg::LineBreakInText, std::string(80, 'n') + "…")},
        {"a long cell quoted by its start", [](auto& m) { m.stabRows[0][1] = std::string(100, 'c') + ";"; },
         aero::withText(files::msg::SeparatorInCell, std::string(80, 'c') + "…")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the changes from adding up.
        files::ModelTexts model = good;
        c.change(model);
        try {
            files::WriteModelFile(model);
            // Reached only when nothing was thrown, which would mean that a text unable to survive
            // the round trip was accepted.
            ADD_FAILURE() << "written";
        } catch (const aero::Error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(SavingHelpers, RowsRunToTheLastRowHoldingText) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> filled;  // (row, column) cells holding text
        // A blank grid still gives one row, and a blank row before a filled one is kept: with rows
        // 1, 2 and 4 filled, four rows are saved, so row 4 keeps its number when read back.
        std::size_t rows;
    } cases[] = {
        {"blank grid", {}, 1},
        {"row 1", {{1, 1}}, 1},
        {"rows 1 and 2", {{1, 1}, {2, 3}}, 2},
        {"a gap: row 4 after blank row 3", {{1, 1}, {2, 1}, {4, 4}}, 4},
        {"only a sweep in row 5", {{5, 4}}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model::PanelGrid grid;
        model::LabelPanelGrid(grid);
        // setCell takes the column before the row, the reverse of the pairs above. The value names
        // its own place, "23" for row 2, column 3, so swapped indexes would show.
        for (auto [row, column] : c.filled) grid.setCell(column, row, std::to_string(10 * row + column));
        const auto rows = files::RowsToSave(grid);
        // An assertion that ends the test, because the lines below index into the rows and a short
        // result would be read out of bounds.
        ASSERT_EQ(rows.size(), c.rows);
        for (auto [row, column] : c.filled)
            EXPECT_EQ(rows[row - 1][column - 1], std::to_string(10 * row + column));
    }

    // The two panel tables handed over below are temporaries that last until the call returns;
    // only the grid is used afterwards.
    model::PanelGrid grid;
    // Right after New: one blank row, which opens as blank grids.
    model::ClearPanelGrid(grid, *std::make_unique<model::PanelTable>(),
                          *std::make_unique<model::PanelTable>());
    // The angle 110 given with the T-tail does not reach the file, and each blank grid becomes a
    // single ";;;;" line.
    const std::string bytes = files::WriteModelFile({"", "Choix du Profil", "1000", files::RowsToSave(grid),
                                                     files::TailAngleLine(calc::TailType::T, "110"), "1000",
                                                     files::RowsToSave(grid)});
    EXPECT_EQ(bytes, "\r\nChoix du Profil\r\n1000\r\n;;;;\r\nStab\r\n180\r\n1000\r\n;;;;\r\n");
}

TEST(SavingHelpers, OnlyAVTailSavesItsAngle) {
    // T and cross tails both save 180, which OpenModel reads back as a cross tail; the file does
    // not tell the two apart.
    EXPECT_EQ(files::TailAngleLine(calc::TailType::T, "110"), "180");
    EXPECT_EQ(files::TailAngleLine(calc::TailType::Cross, "110"), "180");
    EXPECT_EQ(files::TailAngleLine(calc::TailType::V, "110.5"), "110.5");
}

TEST(OpenedCaption, EndsWithTheFileNameFromItsLastSlash) {
    // The slash itself is kept after the dots. A bare name has none, so it follows the dots whole.
    EXPECT_EQ(files::OpenedCaption("Tarvik1_3b", "/home/pilote/Voilures/Aile1.ail"),
              "Tarvik1_3b      ..../Aile1.ail");
    EXPECT_EQ(files::OpenedCaption("Tarvik1_3b", "Aile1.ail"), "Tarvik1_3b      ....Aile1.ail");
}

// "Afficher" takes a whole catalogue, but neither a file with more lines than the window shows at
// once without stalling, nor one past the byte limit; the messages name the file.
TEST(ReadShownLines, StopsAtItsLineAndByteLimits) {
    const testing_support::TempDir dir;
    // A file of n line ends counts as n lines: the last one does not start another, so exactly the
    // maximum must still pass and one more must fail.
    const auto lines = [](std::size_t n) { return std::string(n, '\n'); };
    EXPECT_EQ(files::ReadShownLines(dir.write("juste.txt", lines(files::MaxShownLines))).size(),
              files::MaxShownLines);
    const auto many = dir.write("long.txt", lines(files::MaxShownLines + 1));
    try {
        files::ReadShownLines(many);
        ADD_FAILURE() << "shown";
    } catch (const aero::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Fichier trop long : " + many.string() + " (plus de 10000 lignes)");
    }
    // One single line without a line end, so the line limit cannot be what stops it; one byte over
    // the size limit must be enough.
    const auto big = dir.write("gros.txt", std::string(files::MaxShownBytes + 1, 'x'));
    try {
        files::ReadShownLines(big);
        ADD_FAILURE() << "shown";
    } catch (const aero::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Fichier trop grand : " + big.string() + " (plus de 1 Mo)");
    }
}

}  // namespace
