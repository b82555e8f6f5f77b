#include "session/session.h"

#include <gtest/gtest.h>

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

void typeRow(session::Session& s, Surface surface, int row, const std::array<std::string, 4>& cells) {
    for (int c = 1; c <= 4; ++c) s.typeCell(surface, c, row, cells[c - 1]);
}

TEST(Session, ARefusedCellIsBlankedWithItsMessage) {
    session::Session s = fresh();
    typeRow(s, Surface::Wing, 1, {"600", "220", "200", "10"});
    EXPECT_TRUE(s.wingOkEnabled);
    s.typeCell(Surface::Wing, 3, 1, "2OO");
    EXPECT_EQ(s.message, model::msg::IncorrectEntry);
    EXPECT_EQ(s.wingGrid.cell(3, 1), "");
    EXPECT_FALSE(s.wingOkEnabled);  // the row is no longer complete
}

TEST(Session, ANewRowStartsFromTheTipChordOfTheRowAbove) {
    session::Session s = fresh();
    typeRow(s, Surface::Wing, 1, {"600", "220", "200", "10"});
    s.typeCell(Surface::Wing, 1, 2, "400");
    EXPECT_EQ(s.wingGrid.cell(2, 2), "200");
}

TEST(Session, SlidersAndFirstFlightWaitForAComputation) {
    session::Session s = fresh();
    s.moveCgSlider(3);
    s.firstFlight();
    EXPECT_EQ(s.controls.cgSlider.Position, 12);
    EXPECT_FALSE(s.computed);

    typeRow(s, Surface::Wing, 1, {"600", "220", "200", "10"});
    typeRow(s, Surface::Stab, 1, {"300", "120", "90", "20"});
    s.pressOk(Surface::Stab);
    ASSERT_TRUE(s.computed) << s.message;
    s.firstFlight();
    // 60 % of the current airfoil's cz max of 1.2, in hundredths.
    EXPECT_EQ(s.controls.cgSlider.Position, session::SafeCgPosition);
    EXPECT_EQ(s.controls.liftSlider.Position, 72);
}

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
    EXPECT_TRUE(s.openModel(bad, "Bad.ail"));
    EXPECT_TRUE(s.messageIsError);
    EXPECT_EQ(s.controls.gliderNameText, "Exemple");
    EXPECT_EQ(s.wingGrid.cell(1, 2), "400");
    EXPECT_FALSE(s.computed);
    EXPECT_TRUE(s.controls.report.empty());
    EXPECT_EQ(s.controls.text(calc::ResultText::ETas), "Vitesse vraie");
}

TEST(Session, SaveGivesBackTheBytesOpenedAndNewModelStartsOver) {
    session::Session s = fresh();
    s.openModel(Exemple, "Exemple.ail");
    EXPECT_EQ(s.saveModel(), std::string(Exemple));
    s.typeCell(Surface::Wing, 1, 1, "1;2");  // refused as a cell: never reaches a saved file
    s.typeGliderName("Line\nbreak");
    EXPECT_EQ(s.saveModel(), std::nullopt);
    EXPECT_TRUE(s.messageIsError);

    s.newModel();
    EXPECT_EQ(s.controls.mass, "1000");
    EXPECT_EQ(s.wingGrid.cell(1, 1), "");
    EXPECT_FALSE(s.controls.runControlsEnabled);
    EXPECT_FALSE(s.computed);
    const session::Session::PolarOutcome polar = s.polar();
    EXPECT_EQ(polar.polar, std::nullopt);
    EXPECT_EQ(polar.message, calc::msg::PolarNeedsComputation);
    EXPECT_EQ(s.message, "");  // the main window's box says nothing of it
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
        ASSERT_EQ(s.controls.tail, calc::TailType::Cross);
        s.typeCell(Surface::Wing, 3, 1, "2OO");
        ASSERT_FALSE(s.message.empty());
        c.event(s);
        EXPECT_EQ(s.message, "");
    }
}

TEST(Session, AnAirfoilIsAddedAsTheWindowAddsIt) {
    session::Session s = fresh();
    // A decimal comma is stored as a point; a cZ max of 0 or a control character is refused.
    EXPECT_FALSE(s.addAirfoil({{"Mon profil", "-2,5", "-0.06", "0"}}, Catalogue));
    EXPECT_EQ(s.message, "cZ max : « 0 » doit être plus grand que 0");
    EXPECT_FALSE(s.addAirfoil({{"A\x01", "-2,5", "-0.06", "1"}}, Catalogue));
    EXPECT_EQ(s.message, "Le nom « A\\x01 » contient un caractère de contrôle : choisissez un autre nom");
    EXPECT_EQ(s.addAirfoil({{"Mon profil", "-2,5", "-0.06", "1,2"}}, Catalogue),
              std::string(Catalogue) + "Mon profil;-2.5;-0.06;1.2;\r\n");
}

TEST(Units, WhatIsShownComesBackAsTheSameModelValue) {
    using session::Unit;
    struct Case {
        std::string model;
        Unit unit;
        std::string shown;
    };
    const Case cases[] = {{"25.4", Unit::Inch, "1"},      {"200", Unit::Inch, "7.874"},
                          {"1000", Unit::Ounce, "35.274"}, {"0.1", Unit::Inch, "0.0039"},
                          {"200", Unit::Millimetre, "200"}, {"abc", Unit::Inch, "abc"},
                          {"", Unit::Ounce, ""},           {"28.35", Unit::Ounce, "1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(session::ForDisplay(c.model, c.unit), c.shown) << c.model;
        if (c.model != "abc" && !c.model.empty()) {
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
    EXPECT_EQ(session::ToolFromDisplay("1,5,2", Unit::Inch), "1,5,2");
}

}  // namespace
