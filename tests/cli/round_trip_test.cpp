// Save and reopen as a property: thousands of random models, seeded, written with WriteModelFile and
// opened with OpenModel into the headless window, come back with every text as saved and with the
// results of a fresh full update of the same inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "aero/error.h"
#include "cli/headless.h"
#include "files/model_file.h"
#include "model/numbers.h"
#include "model/text_file.h"

namespace {

using files::PanelRow;
using files::Surface;

constexpr std::uint32_t Seed = 20261215;
constexpr int Models = 3000;

// Names, duplicates and near misses included; czmax 0.05 makes the lift slider's range fail.
catalogue::Loaded testCatalogue() {
    return catalogue::ParseCatalogue(
        "E387;-3.2;-0.08;1.15;\r\nProfil\xE9;-1;-0.01;0.8;\r\nSD7037;-2.9;-0.075;1.2;\r\n"
        "E387;-4;-0.09;1.3;\r\nPlat;0;0;0.05;\r\nVide;;;;\r\n");
}

// Draws from the generator by modulo rather than through the standard distributions, whose
// sequences differ between standard libraries: the same seed gives the same models everywhere.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : rng_(seed) {}

    std::size_t below(std::size_t n) { return rng_() % n; }
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
    template <class T, std::size_t N>
    const T& oneOf(const T (&items)[N]) {
        return items[below(N)];
    }

    // A number as a user types one: whole, with decimals, negative now and then.
    std::string number() {
        std::string text = std::to_string(1 + below(1200));
        if (chance(30)) text += "." + std::to_string(below(100));
        if (chance(5)) text = "-" + text;
        return text;
    }

    // Any text the model file can hold: characters of Windows-1252 (accents, the euro sign, control
    // characters and the five bytes Windows leaves undefined included) but no ";" and no line break.
    std::string anyText() {
        static const char* const words[] = {"Épervier", "Profilé", "ça", "€", "œuvre", "ÿ",   "« 2 m »",
                                            "Stab",     "180",     " ",  "",  "1kg",   "1,5", "\t"};
        if (chance(30)) return oneOf(words);
        std::string bytes;
        for (std::size_t n = below(12); n > 0; --n) {
            char b;
            do b = static_cast<char>(below(256));
            while (b == ';' || b == '\r' || b == '\n');
            bytes += b;
        }
        return model::DecodeCp1252(bytes);
    }

    std::string cell() {
        static const char* const numbers[] = {"400", "-12.5", "1.",  "1e3", "",   "0",  "200", "180", " 12",
                                              ".5",  "300",   "150", "90",  "15", "+7", "e5",  "5e",  "40.5"};
        if (chance(25)) return anyText();
        return chance(50) ? oneOf(numbers) : number();
    }

    PanelRow row() { return {cell(), cell(), cell(), cell()}; }
    std::vector<PanelRow> rows() {
        std::vector<PanelRow> out(1 + below(5));
        for (auto& r : out) r = row();
        return out;
    }

private:
    std::mt19937 rng_;
};

enum class Tail { T, Cross, V };

struct RandomModel {
    files::ModelTexts texts;
    Tail tail;
};

RandomModel randomModel(Draw& d, const catalogue::ProfileCatalogue& cat) {
    static const char* const angles[] = {"110",   "110.5", " 90",  "95",   "180", "180.0",
                                         " 180 ", "1.8e2", "+180", "-180", "1e3", "0"};
    RandomModel m;
    files::ModelTexts& t = m.texts;
    t.gliderName = d.anyText();
    static const char* const nearMisses[] = {"e387", "E387 ", "Choix du Profil", "PassePartout"};
    t.profileName = d.chance(50)   ? cat.profiles[d.below(cat.profiles.size())][0]
                    : d.chance(30) ? d.oneOf(nearMisses)
                                   : d.anyText();
    t.mass = d.chance(85) ? d.number() : d.anyText();
    t.wingRows = d.rows();
    m.tail = static_cast<Tail>(d.below(3));
    const std::string angle = d.chance(90) ? d.oneOf(angles) : d.anyText();
    t.tailAngle = files::TailAngleLine(m.tail == Tail::T   ? calc::TailType::T
                                       : m.tail == Tail::V ? calc::TailType::V
                                                           : calc::TailType::Cross,
                                       angle);
    t.distance = d.chance(85) ? d.number() : d.anyText();
    t.stabRows = d.rows();
    return m;
}

// The file's bytes as printable text, for the failure messages.
std::string shown(const std::string& bytes) { return testing::PrintToString(bytes); }

// Forwards Open's calls to the window, remembering the last one, so that an error can be placed.
enum class Step { None, Name, Profile, Mass, WingRow, TailType, Distance, StabRow, FullUpdate, CgSlider };
struct Tracking final : files::OpenTarget {
    explicit Tracking(cli::HeadlessWindow& w) : window(w) {}
    cli::HeadlessWindow& window;
    Step step = Step::None;

    void setGliderName(const std::string& text) override { step = Step::Name, window.setGliderName(text); }
    void setProfile(const catalogue::Choice& choice) override {
        step = Step::Profile, window.setProfile(choice);
    }
    // As applied: a computation puts "1" into an empty mass.
    std::string mass;
    void setMassText(const std::string& text) override {
        step = Step::Mass, mass = text, window.setMassText(text);
    }
    void setPanelRow(Surface surface, int row, const PanelRow& cells) override {
        step = surface == Surface::Wing ? Step::WingRow : Step::StabRow;
        window.setPanelRow(surface, row, cells);
    }
    void setTailType(calc::TailType type, const std::string& vAngleText) override {
        step = Step::TailType, window.setTailType(type, vAngleText);
    }
    void setDistanceText(const std::string& text) override {
        step = Step::Distance, window.setDistanceText(text);
    }
    void fullUpdate() override { step = Step::FullUpdate, window.fullUpdate(); }
    void setCgSliderPosition(int position) override {
        step = Step::CgSlider, window.setCgSliderPosition(position);
    }
};

// Every value of a run, bit for bit.
std::vector<std::uint64_t> bitsOf(const cli::HeadlessWindow& w) {
    std::vector<std::uint64_t> bits;
    const auto add = [&](const char*, double v) { bits.push_back(std::bit_cast<std::uint64_t>(v)); };
    calc::forEachValue(w.results, add);
    calc::forEachValue(w.values.geometry, add);
    calc::forEachValue(w.values.trim, add);
    calc::forEachValue(w.values.secondTrim, add);
    calc::forEachValue(w.values.performance, add);
    return bits;
}

// What one computation and drawing leave, apart from the legend memos, which only grow.
void expectSameRun(const cli::HeadlessWindow& opened, const cli::HeadlessWindow& fresh) {
    EXPECT_EQ(bitsOf(opened), bitsOf(fresh));
    EXPECT_EQ(opened.controls.texts, fresh.controls.texts);
    EXPECT_EQ(opened.controls.gauge, fresh.controls.gauge);
    EXPECT_EQ(opened.controls.report, fresh.controls.report);
    EXPECT_EQ(opened.controls.liftSlider, fresh.controls.liftSlider);
    EXPECT_EQ(opened.controls.cgSlider, fresh.controls.cgSlider);
    EXPECT_EQ(opened.plan.picture(), fresh.plan.picture());
    EXPECT_EQ(opened.plan.PlanScale(), fresh.plan.PlanScale());
    ASSERT_FALSE(fresh.plan.MemoLegende().empty());
    EXPECT_EQ(opened.plan.MemoLegende().back(), fresh.plan.MemoLegende().back());
    EXPECT_EQ(opened.plan.MemoLegendeFoyer().back(), fresh.plan.MemoLegendeFoyer().back());
}

// The rows of a grid as saved: the rows written, then blank ones.
void expectGrid(const model::PanelGrid& grid, const std::vector<PanelRow>& rows) {
    for (int r = 1; r <= model::MaxPanels; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(grid.cell(c, r), r <= static_cast<int>(rows.size()) ? rows[r - 1][c - 1] : "")
                << "column " << c << ", row " << r;
}

std::optional<double> realOf(const std::string& text) {
    try {
        return model::TextToReal(text);
    } catch (const aero::Error&) {
        return std::nullopt;
    }
}

// The error message of a full update, empty when it succeeds.
std::string updateError(cli::HeadlessWindow& w) {
    try {
        w.fullUpdate();
    } catch (const aero::Error& e) {
        return e.what();
    }
    return {};
}

TEST(RoundTrip, RandomModelsReopenWithTheirTextsAndTheResultsOfAFreshFullUpdate) {
    SCOPED_TRACE("seed " + std::to_string(Seed));
    const catalogue::Loaded loaded = testCatalogue();
    Draw d(Seed);
    int opened = 0, failedInFinalUpdate = 0, failedInNestedUpdate = 0, angleNotANumber = 0;
    for (int i = 0; i < Models && !testing::Test::HasFatalFailure(); ++i) {
        const RandomModel m = randomModel(d, loaded.catalogue);
        const files::ModelTexts& t = m.texts;
        const std::string bytes = files::WriteModelFile(t);
        SCOPED_TRACE("model " + std::to_string(i) + ": " + shown(bytes));

        cli::HeadlessWindow window(loaded);
        Tracking tracking(window);
        std::string error;
        try {
            files::OpenModel(bytes, "rt.ail", window.catalogue, tracking);
        } catch (const aero::Error& e) {
            error = e.what();
        }

        // Name, airfoil and mass come first and always arrive.
        EXPECT_EQ(window.controls.gliderNameText, t.gliderName);
        const catalogue::Choice choice = catalogue::ChoisirProfil(window.catalogue, t.profileName);
        EXPECT_EQ(window.profileComboText, choice.comboText);
        EXPECT_EQ(window.controls.profile, choice.current);
        const bool known = std::any_of(loaded.catalogue.profiles.begin(), loaded.catalogue.profiles.end(),
                                       [&](const auto& p) { return p[0] == t.profileName; });
        EXPECT_EQ(choice.comboText, known ? t.profileName : "PassePartout");
        EXPECT_EQ(tracking.mass, t.mass);
        expectGrid(window.wingGrid, t.wingRows);

        // The tail: T and cross as cross, a V with a number other than 180 as that V, text unchanged.
        const std::optional<double> angle = realOf(t.tailAngle);
        if (!angle) {
            ++angleNotANumber;
            EXPECT_EQ(m.tail, Tail::V);
            // what() ends at a NUL character, which a random text may hold.
            EXPECT_EQ(error, std::string(aero::withText(aero::msg::NotAReal, t.tailAngle).c_str()));
            EXPECT_EQ(window.controls.tail, calc::TailType::Cross);  // not reached: as at start
            continue;
        }
        const bool v = *angle != 180;
        if (m.tail != Tail::V) {
            EXPECT_EQ(t.tailAngle, "180");
        }
        EXPECT_EQ(window.controls.tail, v ? calc::TailType::V : calc::TailType::Cross);
        EXPECT_EQ(window.vAngleEnabled, v);
        EXPECT_EQ(window.controls.vAngle, v ? t.tailAngle : "110");

        // A fresh window given the same inputs directly, updated once.
        cli::HeadlessWindow fresh(loaded);
        fresh.setGliderName(t.gliderName);
        fresh.setProfile(choice);
        fresh.setMassText(t.mass);
        for (std::size_t r = 0; r < t.wingRows.size(); ++r)
            fresh.setPanelRow(Surface::Wing, static_cast<int>(r + 1), t.wingRows[r]);
        fresh.controls.tail = v ? calc::TailType::V : calc::TailType::Cross;
        fresh.controls.vAngle = window.controls.vAngle;

        if (tracking.step == Step::TailType) {
            // Checking the V button ran a full update before the distance and the tail rows were
            // read; it failed as a fresh update of the model read so far fails.
            ++failedInNestedUpdate;
            ASSERT_TRUE(v);
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(window.controls.distance, "1000");
            expectGrid(window.stabGrid, {});
            EXPECT_EQ(updateError(fresh), error);
            EXPECT_EQ(window.controls.mass, fresh.controls.mass);
            continue;
        }

        // Everything else arrives as saved.
        EXPECT_EQ(window.controls.distance, t.distance);
        expectGrid(window.stabGrid, t.stabRows);
        fresh.setDistanceText(t.distance);
        for (std::size_t r = 0; r < t.stabRows.size(); ++r)
            fresh.setPanelRow(Surface::Stab, static_cast<int>(r + 1), t.stabRows[r]);

        if (tracking.step == Step::FullUpdate) {
            // Open's own full update, with the CG slider still where start-up put it.
            ++failedInFinalUpdate;
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(updateError(fresh), error);
            EXPECT_EQ(window.controls.mass, fresh.controls.mass);
            continue;
        }
        ASSERT_EQ(tracking.step, Step::CgSlider);
        fresh.controls.cgSlider.setPosition(files::OpenCgPosition);
        EXPECT_EQ(updateError(fresh), error);
        EXPECT_EQ(window.controls.mass, fresh.controls.mass);
        if (!error.empty()) continue;
        ++opened;
        expectSameRun(window, fresh);
        EXPECT_EQ(window.wingPanels.v, fresh.wingPanels.v);
        EXPECT_EQ(window.stabPanels.v, fresh.stabPanels.v);

        // Saved again from the window, the model gives the same bytes, but for the tail (T as cross, a
        // V at 180 as cross too) and an empty mass (now "1").
        files::ModelTexts again = t;
        again.mass = window.controls.mass;
        again.wingRows = files::RowsToSave(window.wingGrid);
        again.stabRows = files::RowsToSave(window.stabGrid);
        again.tailAngle = files::TailAngleLine(window.controls.tail, window.controls.vAngle);
        files::ModelTexts expected = t;
        expected.wingRows = files::RowsToSave(fresh.wingGrid);
        expected.stabRows = files::RowsToSave(fresh.stabGrid);
        expected.tailAngle = v ? t.tailAngle : "180";
        expected.mass = t.mass.empty() ? "1" : t.mass;
        EXPECT_EQ(files::WriteModelFile(again), files::WriteModelFile(expected));
    }
    // The mix reaches every outcome, so that none of the checks above is vacuous.
    EXPECT_GT(opened, Models / 10);
    EXPECT_GT(failedInFinalUpdate, 10);
    EXPECT_GT(failedInNestedUpdate, 10);
    EXPECT_GT(angleNotANumber, 10);
    std::printf(
        "[ stats ] %d opened, %d failed in Open's full update, %d in the V button's, %d angle not a number\n",
        opened, failedInFinalUpdate, failedInNestedUpdate, angleNotANumber);
}

// One fault injected into an otherwise valid random model: the writer refuses it, naming the text.
TEST(RoundTrip, TextsTheFileCannotHoldAreRefusedBeforeAnyByte) {
    SCOPED_TRACE("seed " + std::to_string(Seed + 1));
    const catalogue::Loaded loaded = testCatalogue();
    Draw d(Seed + 1);
    // Outside Windows-1252: U+0080 (byte 0x80 is the euro sign), Greek, CJK, an emoji, a lone
    // surrogate's bytes and malformed UTF-8.
    static const char* const outside[] = {"\xC2\x80",     "Ω",    "中",  "\xF0\x9F\x9B\xA9",
                                          "\xED\xA0\x80", "\xE9", "\xC3"};
    static const char* const breaks[] = {"\n", "\r", "\r\n"};
    for (int i = 0; i < 1000; ++i) {
        files::ModelTexts t = randomModel(d, loaded.catalogue).texts;
        ASSERT_NO_THROW(files::WriteModelFile(t));
        SCOPED_TRACE("model " + std::to_string(i) + ": " + shown(files::WriteModelFile(t)));

        // Which text: 0 name, 1 airfoil, 2 mass, 3 angle, 4 distance, 5 a wing cell, 6 a tail cell.
        const std::size_t which = d.below(7);
        PanelRow& row =
            which == 5 ? t.wingRows[d.below(t.wingRows.size())] : t.stabRows[d.below(t.stabRows.size())];
        std::string* const texts[] = {&t.gliderName, &t.profileName,   &t.mass,         &t.tailAngle,
                                      &t.distance,   &row[d.below(4)], &row[d.below(4)]};
        std::string& text = *texts[which];
        const std::size_t fault = d.below(3);  // 0 separator (cells only), 1 line break, 2 code page
        const std::string inserted = fault == 0 ? ";" : fault == 1 ? d.oneOf(breaks) : d.oneOf(outside);
        // At a character's start, so that the text around the fault stays well formed.
        std::size_t at = d.below(text.size() + 1);
        while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
        text.insert(at, inserted);

        std::string expected;
        if (fault == 2)
            // Malformed UTF-8 (a lone byte, a surrogate) is named as the replacement character.
            expected = aero::withText(
                model::msg::NotInCodePage,
                inserted.size() == 1 || inserted == "\xED\xA0\x80" ? "\xEF\xBF\xBD" : inserted);
        else if (fault == 1)
            expected = aero::withText(files::msg::LineBreakInText, text);
        else if (which >= 5)
            expected = aero::withText(files::msg::SeparatorInCell, text);
        try {
            const std::string bytes = files::WriteModelFile(t);
            // Only a ";" outside the rows is no fault: the line is written and read back as it is.
            EXPECT_TRUE(fault == 0 && which < 5) << shown(bytes);
        } catch (const aero::Error& e) {
            // what() ends at a NUL character, which a random text may hold.
            EXPECT_EQ(e.what(), std::string(expected.c_str()));
        }
    }
}

}  // namespace
