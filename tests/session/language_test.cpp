// A session switched to another language shows what a session in that language from the start would
// show after the same events: fields, report, message, legends and the airfoil list's caption.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "examples.h"
#include "session/session.h"

namespace {

using files::Surface;
using words::Language;

using session_examples::Exemple;
using session_examples::fresh;

// Holds copies rather than references, so a value taken before a switch does not change with the
// session it came from. One comparison then covers everything the tests mean by shown.
struct Shown {
    std::array<std::string, 5> fields;
    std::vector<std::string> report;
    std::string message;
    bool messageIsError;
    std::string profileComboText;
    std::string cgLegend;
    std::string neutralPointLegend;

    // Compares member by member, so a member added to the struct joins the comparison by itself;
    // shown() still has to fill it.
    bool operator==(const Shown&) const = default;
};

// The values go in by position, in the order Shown declares its members. The two legends are asked
// for by call at this moment, the rest is read from the session.
Shown shown(const session::Session& s) {
    return {s.controls.texts, s.controls.report,      s.message,           s.messageIsError,
            s.profileComboText, s.cgLegend(), s.neutralPointLegend()};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shown.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Shown& s, std::ostream* out) {
    for (const std::string& f : s.fields) *out << f << " | ";
    for (const std::string& l : s.report) *out << l << " / ";
    *out << s.message << " | " << s.profileComboText << " | " << s.cgLegend;
}

// A named sequence of events, replayed on two sessions. The session comes by reference because the
// events must change the caller's.
struct Script {
    const char* name;
    std::function<void(session::Session&)> events;
};

// The test gives each entry new sessions, so entries do not depend on their order and one can be
// added on its own.
const Script Scripts[] = {
    {"nothing yet", [](session::Session&) {}},
    {"an example opened", [](session::Session& s) { s.openModel(Exemple, "Exemple.ail"); }},
    {"slider moved",
     [](session::Session& s) {
         s.openModel(Exemple, "Exemple.ail");
         s.moveLiftSlider(40);
         s.moveCgSlider(3);
     }},
    // The run fails after the lift coefficient's field: the others keep the last run's texts.
    {"a mass that is no number",
     [](session::Session& s) {
         s.openModel(Exemple, "Exemple.ail");
         s.moveLiftSlider(40);
         s.typeMass("abc");
     }},
    // The report keeps the name of its run until the next one.
    {"a name typed after the run",
     [](session::Session& s) {
         s.openModel(Exemple, "Exemple.ail");
         s.typeGliderName("Autre");
     }},
    {"a refused cell", [](session::Session& s) { s.typeCell(Surface::Wing, 1, 1, "6OO"); }},
    {"a file that is no model",
     [](session::Session& s) {
         s.openModel(Exemple, "Exemple.ail");
         // The refusal names the second file while the first model's texts stay up, so a switch
         // has to translate old results and a new message together.
         s.openModel("Court\r\nE205\r\n", "Court.ail");
     }},
    {"a model whose run fails",
     [](session::Session& s) {
         std::string bad(Exemple);
         // The first "1000" is the whole third line of the example. 1e999 is written like a number
         // but exceeds the largest double, about 1.8e308, so the file still reads as a model and
         // only the run fails.
         bad.replace(bad.find("1000"), 4, "1e999");
         s.openModel(bad, "Grand.ail");
         // A failed ASSERT returns from this lambda only, which therefore must return void; the
         // comparisons in the test still run.
         ASSERT_TRUE(s.messageIsError);
     }},
    {"a new model", [](session::Session& s) {
         s.openModel(Exemple, "Exemple.ail");
         s.newModel();
     }},
    {"an airfoil picked", [](session::Session& s) {
         s.openModel(Exemple, "Exemple.ail");
         s.pickProfile(1);
     }},
    {"a file that is no model, then a disabled slider",
     [](session::Session& s) {
         s.openModel("Court\r\nE205\r\n", "Court.ail");
         // Nothing has been computed at this point, yet the move is still an event that follows
         // the refusal and its message.
         s.moveLiftSlider(40);
     }},
};

// Runs each script in French, in English from the start, and in French with a switch afterwards.
// The last must match the English session, then match the French one again after switching back.
TEST(SessionLanguage, ASwitchShowsWhatTheSameEventsShowInThatLanguage) {
    for (const Script& script : Scripts) {
        SCOPED_TRACE(script.name);
        session::Session french = fresh();
        session::Session english = fresh();
        english.setLanguage(Language::English);
        script.events(french);
        script.events(english);
        // Copied after the events, so the French session stays untouched as the reference for the
        // way back.
        session::Session switched = french;
        switched.setLanguage(Language::English);
        EXPECT_EQ(shown(switched), shown(english));
        switched.setLanguage(Language::French);
        EXPECT_EQ(shown(switched), shown(french));
        // Nothing but texts moved.
        EXPECT_EQ(switched.controls.liftSlider.Position, french.controls.liftSlider.Position);
        // A switch may rewrite texts but must not drop or create a computation.
        EXPECT_EQ(switched.computed, french.computed);
    }
}

TEST(SessionLanguage, EveryTextOfAnOpenedModelIsInEnglish) {
    session::Session s = fresh();
    s.openModel(Exemple, "Exemple.ail");
    EXPECT_EQ(s.cgLegend(), s.plan.MemoLegende().back());  // the window's memo, in French
    EXPECT_EQ(s.neutralPointLegend(), s.plan.MemoLegendeFoyer().back());
    s.setLanguage(Language::English);
    // rfind with position 0 can match only at the start, so a result of 0 means "starts with". The
    // number behind the label is left open.
    EXPECT_EQ(s.controls.text(calc::ResultText::ETas).rfind("Speed [TAS]: ", 0), 0u);
    EXPECT_EQ(s.controls.text(calc::ResultText::EFinesse).rfind("Wing glide ratio: ", 0), 0u);
    EXPECT_EQ(s.controls.report.at(0).rfind("Exemple     Span: ", 0), 0u);
    EXPECT_EQ(s.controls.report.size(), 19u);
    EXPECT_EQ(s.cgLegend().rfind(" ______ CG ", 0), 0u);
    EXPECT_EQ(s.neutralPointLegend(), "   _ __ _ __Neutral point _ __ _ __ _ __");

    // What the session makes after the switch is English too.
    s.typeMass("x");
    EXPECT_EQ(s.message, "'x' is not a valid floating-point value");
    EXPECT_EQ(s.ballast("", "").message, "Enter the CG measured on the glider, in mm behind the leading edge");
    // This outcome makes its text on request for a given language, whereas the ballast outcome
    // above carries its message ready made.
    EXPECT_EQ(s.flyingWing("abc", "0.3", 0, 0).messageIn(s.language()),
              "Flying wing: the static margin is not a number (a fraction of the mean chord, 0.05 for example)");
    EXPECT_FALSE(s.readAirfoil(""));
    EXPECT_EQ(s.message, "Line 1: the file is empty; expected: the airfoil's name");
    // The numbers are valid and E205 is in the catalogue passed in, so the name is the reason for
    // the refusal.
    EXPECT_FALSE(s.addAirfoil({{"E205", "-2", "-0.05", "1"}}, session_examples::Catalogue));
    EXPECT_EQ(s.message, "The airfoil “E205” is already in the catalogue: choose another name");
    // The mass is a number again before New, which can recompute on its way and stop at a field it
    // cannot read.
    s.typeMass("1000");
    s.newModel();
    EXPECT_EQ(s.controls.text(calc::ResultText::EVe), "Decalage");
    EXPECT_EQ(s.shownPolar().message, "The polar starts from the computed model: first confirm a wing (OK button)");
    // The same refusal by two routes: shownPolar() returns it in its outcome, polar() puts it in
    // the session's message.
    EXPECT_FALSE(s.polar());
    EXPECT_EQ(s.message, "The polar starts from the computed model: first confirm a wing (OK button)");
    EXPECT_EQ(s.profileComboText, "PassePartout");  // a name stays a name
}

}  // namespace
