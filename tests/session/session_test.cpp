/*
 * Drives a session through the events of its window and checks what it then holds: cells, buttons,
 * slider positions, result texts, messages and run counters. The session tests start from fresh()
 * and share no session, and typically type rows or open the example, send an event and read the
 * state back. Much depends on whether a computation has succeeded, since sliders, first flight and
 * the tools wait for one. Refusals come back either as the session's message or inside a returned
 * outcome. The last test leaves sessions aside and checks the conversion between model values and
 * displayed units.
 */
#include "session/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "examples.h"
#include "model/grid_entry.h"
#include "session/units.h"

namespace {

using files::Surface;

using session_examples::Catalogue;
using session_examples::Exemple;
using session_examples::fresh;

// Grid columns count from 1 and the array from 0, hence c - 1. Typing through typeCell, not
// writing the grid directly, runs the entry check on each cell, so a full valid row also enables
// the OK button.
void typeRow(session::Session& s, Surface surface, int row, const std::array<std::string, 4>& cells) {
    for (int c = 1; c <= 4; ++c) s.typeCell(surface, c, row, cells[c - 1]);
}

TEST(Session, ARefusedCellIsBlankedWithItsMessage) {
    session::Session s = fresh();
    typeRow(s, Surface::Wing, 1, {"600", "220", "200", "10"});
    EXPECT_TRUE(s.wingOkEnabled);
    // These are capital letters O, not zeros, so the text is no number.
    s.typeCell(Surface::Wing, 3, 1, "2OO");
    EXPECT_EQ(s.message, model::msg::IncorrectEntry);
    EXPECT_EQ(s.wingGrid.cell(3, 1), "");
    EXPECT_FALSE(s.wingOkEnabled);  // the row is no longer complete
}

TEST(Session, ANewRowStartsFromTheTipChordOfTheRowAbove) {
    session::Session s = fresh();
    typeRow(s, Surface::Wing, 1, {"600", "220", "200", "10"});
    // Typing only the first cell of row 2 fills its second cell with 200, the third cell of row 1.
    s.typeCell(Surface::Wing, 1, 2, "400");
    EXPECT_EQ(s.wingGrid.cell(2, 2), "200");
}

TEST(Session, SlidersAndFirstFlightWaitForAComputation) {
    session::Session s = fresh();
    s.moveCgSlider(3);
    s.firstFlight();
    // 12 is the starting position: neither the move to 3 nor the first flight took effect.
    EXPECT_EQ(s.controls.cgSlider.Position, 12);
    EXPECT_FALSE(s.computed);

    typeRow(s, Surface::Wing, 1, {"600", "220", "200", "10"});
    typeRow(s, Surface::Stab, 1, {"300", "120", "90", "20"});
    // One OK is enough to compute once both tables have a row.
    s.pressOk(Surface::Stab);
    ASSERT_TRUE(s.computed) << s.message;
    s.firstFlight();
    // 60 % of the current airfoil's cz max of 1.2, in hundredths.
    EXPECT_EQ(s.controls.cgSlider.Position, session::SafeCgPosition);
    EXPECT_EQ(s.controls.liftSlider.Position, 72);
}

// openModel() leaves the earlier model and its results in place when the text is refused;
// openModelFile(), tested further down, clears them.
TEST(Session, AFileThatIsNoModelChangesNothing) {
    session::Session s = fresh();
    ASSERT_TRUE(s.openModel(Exemple, "Exemple.ail"));
    const std::string report = s.controls.report.at(0);
    EXPECT_FALSE(s.openModel("Court\r\nE205\r\n", "Court.ail"));
    EXPECT_NE(s.message.find("Court.ail"), std::string::npos);
    EXPECT_EQ(s.controls.gliderNameText, "Exemple");
    EXPECT_EQ(s.controls.report.at(0), report);
    EXPECT_TRUE(s.computed);
}

TEST(Session, AModelWhoseComputationFailsStaysWithItsResultsBlanked) {
    session::Session s = fresh();
    std::string bad(Exemple);
    bad.replace(bad.find("1000"), 4, "abc");
    // True although the run fails: the return value tells whether the text was a model, and
    // messageIsError tells about the computation.
    EXPECT_TRUE(s.openModel(bad, "Bad.ail"));
    EXPECT_TRUE(s.messageIsError);
    EXPECT_EQ(s.controls.gliderNameText, "Exemple");
    EXPECT_EQ(s.wingGrid.cell(1, 2), "400");
    EXPECT_FALSE(s.computed);
    EXPECT_TRUE(s.controls.report.empty());
    // A blanked result goes back to its start-up label, not to an empty string.
    EXPECT_EQ(s.controls.text(calc::ResultText::ETas), "Vitesse vraie");
}

// In the controls' language: the messages, and the results blanked as the English window's start-up
// texts.
TEST(Session, MessagesAndBlankedResultsInTheControlsLanguage) {
    session::Session s = fresh();
    // Set on the controls directly, without setLanguage(), so what follows depends on this field
    // alone.
    s.controls.textLanguage = words::Language::English;
    std::string bad(Exemple);
    bad.replace(bad.find("1000"), 4, "abc");
    EXPECT_TRUE(s.openModel(bad, "Bad.ail"));
    EXPECT_EQ(s.message, "'abc' is not a valid floating-point value");
    EXPECT_EQ(s.controls.text(calc::ResultText::EVe), "Decalage");
    EXPECT_EQ(s.controls.text(calc::ResultText::ETas), "True airspeed");
    EXPECT_EQ(s.controls.text(calc::ResultText::EFinesse), "Glide ratio");
    EXPECT_EQ(s.controls.text(calc::ResultText::LCdGpc), "-");
    EXPECT_FALSE(s.polar());
    EXPECT_EQ(s.message, "The polar starts from the computed model: first confirm a wing (OK button)");
    EXPECT_EQ(s.ballast("100", "-200").message, "No target CG yet: first confirm a wing (OK button)");
    s.typeCell(Surface::Wing, 1, 1, "x");
    EXPECT_EQ(s.message, "Incorrect entry");
}

// A change of language: the texts in the new one, the same numbers, nothing else changed.
TEST(Session, ANewLanguageTellsTheSameResultsAgain) {
    session::Session s = fresh();
    s.setLanguage(words::Language::English);
    EXPECT_EQ(s.profileComboText, "Choose an airfoil");
    EXPECT_EQ(s.controls.text(calc::ResultText::EVe), "Decalage");
    ASSERT_TRUE(s.openModel(Exemple, "Exemple.ail"));
    // A copy, because the comparison below needs the numbers as they were before the switch.
    const calc::Results english = s.results;
    const std::string speed = s.controls.text(calc::ResultText::ETas);
    s.setLanguage(words::Language::French);
    EXPECT_EQ(s.wingGrid.cell(1, 1), "600");
    EXPECT_EQ(s.profileComboText, "PassePartout");  // a pick stays as it was
    EXPECT_TRUE(s.controls.report[5].starts_with("Centre de Gravité: "));
    // Compared without tolerance: telling the results again must not alter a number.
    EXPECT_EQ(s.results.CgMm, english.CgMm);
    EXPECT_TRUE(s.message.empty());
    s.setLanguage(words::Language::English);
    // There and back gives the identical text, its figures included.
    EXPECT_EQ(s.controls.text(calc::ResultText::ETas), speed);
    EXPECT_TRUE(s.controls.report[5].starts_with("Centre of gravity: "));
}

TEST(Session, SaveGivesBackTheBytesOpenedAndNewModelStartsOver) {
    session::Session s = fresh();
    s.openModel(Exemple, "Exemple.ail");
    // Compared byte for byte, the \r\n line ends included.
    EXPECT_EQ(s.saveModel(), std::string(Exemple));
    s.typeCell(Surface::Wing, 1, 1, "1;2");  // refused as a cell: never reaches a saved file
    // The model file is made of lines, so a name with a line break would shift everything after
    // it. Saving returns no text and reports an error instead.
    s.typeGliderName("Line\nbreak");
    EXPECT_EQ(s.saveModel(), std::nullopt);
    EXPECT_TRUE(s.messageIsError);

    s.newModel();
    EXPECT_EQ(s.controls.mass, "1000");
    EXPECT_EQ(s.wingGrid.cell(1, 1), "");
    EXPECT_FALSE(s.controls.runControlsEnabled);
    EXPECT_FALSE(s.computed);
    EXPECT_EQ(s.polar(), std::nullopt);
    EXPECT_EQ(s.message, calc::msg::PolarNeedsComputation);
    // The polar an open tool shows says its refusal in the tool, and the event's message stays.
    s.typeMass("x");
    // The mass error above is the event's message. shownPolar() must return its own refusal
    // without overwriting it, which polar() would do.
    const session::Session::PolarOutcome shown = s.shownPolar();
    EXPECT_EQ(shown.polar, std::nullopt);
    EXPECT_EQ(shown.message, calc::msg::PolarNeedsComputation);
    EXPECT_EQ(s.message, "'x' n'est pas une valeur en virgule flottante correcte");
}

// The page shows the last event's message until the next event, whatever that event is.
TEST(Session, EveryEventStartsWithoutTheLastMessage) {
    struct Case {
        const char* name;
        std::function<void(session::Session&)> event;
    };
    const Case cases[] = {
        {"a name typed", [](session::Session& s) { s.typeGliderName("Autre"); }},
        {"a disabled V angle", [](session::Session& s) { s.typeVAngle("100"); }},
        {"the checked tail type", [](session::Session& s) { s.clickTailType(calc::TailType::Cross); }},
        {"an airfoil picked", [](session::Session& s) { s.pickProfile(1); }},
        {"CG slider", [](session::Session& s) { s.moveCgSlider(5); }},
        {"lift slider", [](session::Session& s) { s.moveLiftSlider(50); }},
        {"1er Vol", [](session::Session& s) { s.firstFlight(); }},
        {"a disabled OK", [](session::Session& s) { s.pressOk(Surface::Stab); }},
        {"a cell", [](session::Session& s) { s.typeCell(Surface::Wing, 1, 5, "10"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session::Session s = fresh();
        s.openModel(Exemple, "Exemple.ail");
        // Makes sure that clicking Cross later really is a click on the type already checked.
        ASSERT_EQ(s.controls.tail, calc::TailType::Cross);
        s.typeCell(Surface::Wing, 3, 1, "2OO");
        // Without a message to begin with, the final check would pass without proving anything.
        ASSERT_FALSE(s.message.empty());
        c.event(s);
        EXPECT_EQ(s.message, "");
    }
}

TEST(Session, KeysWhoseReleaseIsNotCheckedLeaveTheCellAndOkAsTheyAre) {
    session::Session s = fresh();
    typeRow(s, Surface::Wing, 1, {"600", "220", "200", "10"});
    // cell is the text standing in the grid when the key is released; refused tells whether that
    // release is expected to check it.
    struct Case {
        int virtualKey;
        const char* cell;
        bool refused;
    };
    // Backspace, Delete, the keypad's minus: unchecked; the main keyboard's minus (189) and a letter are.
    for (const Case& c : {Case{8, "", false}, Case{46, "", false}, Case{109, "-", false},
                          Case{189, "-", true}, Case{65, "1a", true}}) {
        // Writes the text without any check, so the key release alone decides. The same "-" passes
        // with key 109 and is refused with 189.
        s.wingGrid.setCell(4, 1, c.cell);
        s.releaseKeyInCell(Surface::Wing, 4, 1, c.virtualKey);
        EXPECT_EQ(s.message.empty(), !c.refused) << c.virtualKey;
        EXPECT_EQ(s.wingGrid.cell(4, 1), c.refused ? "" : c.cell) << c.virtualKey;
        // An unchecked key leaves OK enabled even when the cell is now empty, because the button
        // follows the last check and not the grid's present content.
        EXPECT_EQ(s.wingOkEnabled, !c.refused) << c.virtualKey;  // complete until a check says otherwise
        // Completes the row and its check again, so the next case starts with OK enabled.
        typeRow(s, Surface::Wing, 1, {"600", "220", "200", "10"});
    }
}

TEST(Session, NewModelKeepsTheOkButtonsAndStopsWhereItsRecomputeFails) {
    session::Session s = fresh();
    typeRow(s, Surface::Wing, 1, {"600", "220", "200", "10"});
    typeRow(s, Surface::Stab, 1, {"300", "120", "90", "20"});
    s.pressOk(Surface::Wing);
    s.newModel();
    EXPECT_TRUE(s.wingOkEnabled);  // clearing a model leaves them as the last check did
    EXPECT_TRUE(s.stabOkEnabled);
    EXPECT_FALSE(s.controls.runControlsEnabled);

    s.pressOk(Surface::Wing);
    // Takes the slider off its starting position, so that New has something to put back and
    // recomputes in doing so.
    s.moveCgSlider(3);
    s.typeDistance("x");  // no number: nothing recomputes
    const std::uint64_t runs = s.runs;
    s.newModel();
    // The slider's recompute on the emptied model fails on the distance: New ends there.
    EXPECT_EQ(s.message, "'x' n'est pas une valeur en virgule flottante correcte");
    // A run that fails is counted too.
    EXPECT_EQ(s.runs, runs + 1);
    // New stopped before the step that disables these controls and drops the computation, unlike
    // the first New above, which went through to the end.
    EXPECT_TRUE(s.controls.runControlsEnabled);
    EXPECT_TRUE(s.computed);
}

// A successful computation is not enough for the tools. Choosing a tail type computes even with
// empty tables, so computed is true while the polar and the ballast still refuse for want of a
// wing panel.
TEST(Session, ToolsRefuseAComputationWithoutAWingPanel) {
    session::Session s = fresh();
    s.clickTailType(calc::TailType::V);  // a full update on empty tables
    ASSERT_TRUE(s.computed);
    EXPECT_EQ(s.polar(), std::nullopt);
    EXPECT_EQ(s.message, calc::msg::PolarNeedsComputation);
    EXPECT_EQ(s.ballast("100", "0").grams, std::nullopt);
    ASSERT_TRUE(s.openModel(Exemple, "Exemple.ail"));
    EXPECT_NE(s.polar(), std::nullopt);
    EXPECT_NE(s.ballast("100", "0").grams, std::nullopt);
}

TEST(Session, DetailsComputeWithoutDrawing) {
    session::Session s = fresh();
    ASSERT_TRUE(s.openModel(Exemple, "Exemple.ail"));
    // Two counters: runs goes up with a computation, recomputes only when the drawing is redone.
    // Showing the details must raise the first by one and leave the second.
    const std::uint64_t drawn = s.recomputes, runs = s.runs;
    s.showDetails();
    EXPECT_EQ(s.runs, runs + 1);
    EXPECT_EQ(s.recomputes, drawn);
    EXPECT_TRUE(s.reportShown && s.profileShown);
    s.hideDetails();
    EXPECT_FALSE(s.reportShown || s.profileShown);
}

TEST(Session, AFileThatIsNoModelLeavesTheWindowsModelCleared) {
    session::Session s = fresh();
    ASSERT_TRUE(s.openModel(Exemple, "Exemple.ail"));
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "session_test_court.ail";
    {
        // Binary mode keeps \r\n as written, where text mode on Windows would write \r\r\n. The
        // enclosing block closes the stream, so the content is on disk before the session opens
        // the file.
        std::ofstream out(file, std::ios::binary);
        out << "Court\r\nE205\r\n";
    }
    s.openModelFile(file);
    std::filesystem::remove(file);
    EXPECT_NE(s.message.find("session_test_court.ail"), std::string::npos);
    // The first line was taken as the glider's name before the file was refused, so the name comes
    // from the bad file while tables, computation and drawing are empty.
    EXPECT_EQ(s.controls.gliderNameText, "Court");
    EXPECT_EQ(s.wingGrid.cell(1, 1), "");
    EXPECT_EQ(s.wingPanels.count(), 0);
    EXPECT_FALSE(s.computed);
    EXPECT_FALSE(s.drawingShown);
}

TEST(Session, AnAirfoilIsAddedAsTheWindowAddsIt) {
    session::Session s = fresh();
    // A decimal comma is stored as a point; a cZ max of 0 or a control character is refused.
    EXPECT_FALSE(s.addAirfoil({{"Mon profil", "-2,5", "-0.06", "0"}}, Catalogue));
    EXPECT_EQ(s.message, "cZ max : « 0 » doit être plus grand que 0");
    EXPECT_FALSE(s.addAirfoil({{"A\x01", "-2,5", "-0.06", "1"}}, Catalogue));
    EXPECT_EQ(s.message, "Le nom « A\\x01 » contient un caractère de contrôle : choisissez un autre nom");
    // The result is the whole catalogue text with the new line at its end, not the new line alone.
    EXPECT_EQ(s.addAirfoil({{"Mon profil", "-2,5", "-0.06", "1,2"}}, Catalogue),
              std::string(Catalogue) + "Mon profil;-2.5;-0.06;1.2;\r\n");
}

TEST(Session, AnAirfoilFileWithoutANameTakesTheFileName) {
    session::Session s = fresh();
    // A Selig outline of points only: upper surface from the trailing edge, then the lower surface back.
    std::string points;
    // 41 points, with i negative on the upper surface. Cosine spacing sets them closer together
    // near x = 0 and x = 1, where i is ±20 and 0.
    for (int i = -20; i <= 20; ++i) {
        const double x = 0.5 + 0.5 * std::cos(3.141592653589793 * std::abs(i) / 20.0);
        // y is 0 at x = 0 and at x = 1, so the two surfaces meet at both ends. At x = 0.5 the
        // upper one is at about 0.0283 and the lower one at about -0.0141.
        const double y = (i < 0 ? 0.08 : -0.04) * std::sqrt(x) * (1 - x);
        points += std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    const auto named = s.readAirfoil(points, "sd7037.dat");
    ASSERT_TRUE(named) << s.message;
    // The proposed name is the file name without its extension.
    EXPECT_EQ(named->name, "sd7037");
    // Without a file name there is nothing to propose: the user types one.
    const auto nameless = s.readAirfoil(points);
    ASSERT_TRUE(nameless) << s.message;
    EXPECT_EQ(nameless->name, "");
}

TEST(Units, WhatIsShownComesBackAsTheSameModelValue) {
    using session::Unit;
    struct Case {
        std::string model;
        Unit unit;
        std::string shown;
    };
    // Display rounds: 200 / 25.4 = 7.87402 shows as 7.874, and 0.1 / 25.4 = 0.003937 as 0.0039.
    // Text that is no number, or empty, passes through unchanged.
    const Case cases[] = {{"25.4", Unit::Inch, "1"},      {"200", Unit::Inch, "7.874"},
                          {"1000", Unit::Ounce, "35.274"}, {"0.1", Unit::Inch, "0.0039"},
                          {"200", Unit::Millimetre, "200"}, {"abc", Unit::Inch, "abc"},
                          {"", Unit::Ounce, ""},           {"28.35", Unit::Ounce, "1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(session::ForDisplay(c.model, c.unit), c.shown) << c.model;
        // std::stod throws on these two texts, so they are checked for display only.
        if (c.model != "abc" && !c.model.empty()) {
            // The way back has to round as well: 0.0039 × 25.4 = 0.09906 must return as 0.1, or
            // merely showing a value would change the model.
            const std::string back = session::FromDisplay(session::ForDisplay(c.model, c.unit), c.unit);
            EXPECT_EQ(std::stod(back), std::stod(c.model)) << c.model;
        }
    }
    EXPECT_EQ(session::FromDisplay("8", Unit::Inch), "203.2");
    EXPECT_EQ(session::FromDisplay("10", Unit::Ounce), "283.5");
    EXPECT_EQ(session::FromDisplay("1,5", Unit::Inch), "1,5");  // left for the model's own message
    // A tool takes the comma, in inches as in millimetres.
    EXPECT_EQ(session::ToolFromDisplay("1,5", Unit::Inch), "38.1");
    EXPECT_EQ(session::ToolFromDisplay("-2", Unit::Inch), "-50.8");
    EXPECT_EQ(session::ToolFromDisplay("1,5", Unit::Millimetre), "1,5");
    // One comma is read as the decimal mark, but two make no number, so the text comes back as
    // typed.
    EXPECT_EQ(session::ToolFromDisplay("1,5,2", Unit::Inch), "1,5,2");
}

}  // namespace
