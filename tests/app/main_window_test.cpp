/*
 * Drives the main window from outside through the Window fixture: widgets are found by object
 * name, fed with keys, clicks and slider actions, and read back as texts, states and results. Most
 * tests first load the worked example, note drawings(), change one input and compare the count,
 * since a recompute shows up as a new drawing. Two lists keep the kinds of dialog apart: messages
 * takes the boxes for refused cells and a missing catalogue, errors takes what stops a
 * computation. The test functions build their own Window, so no widget state passes from one to
 * the next.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "app/about_box.h"
#include "app/panel_grid.h"
#include "app/plan_image.h"
#include "window_fixture.h"

using testing_app::Window;

namespace {

// Empty lines are kept by split, so an index is the line's position in the memo counted from 0:
// report[5] is the sixth line. An empty memo gives a list of one empty string, not an empty list.
QStringList reportOf(Window& w) {
    return w.find<QPlainTextEdit>("MemoPlus")->toPlainText().split(QLatin1Char('\n'));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a matching _data slot
// runs once per row of that table, with a fresh Window for each row.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // State before any computation: the result fields still show their captions, and what needs a
    // result (sliders, airfoil list, the MPlus menu) is disabled or hidden.
    // okComputesTheWorkedExample checks the same controls once they are unlocked.
    void startsWithEveryControlInItsInitialState() {
        Window w;
        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b"));
        QCOMPARE(w.text("EVe"), QStringLiteral("Angle Vé"));
        QCOMPARE(w.text("ETas"), QStringLiteral("Vitesse vraie"));
        QCOMPARE(w.text("EFinesse"), QStringLiteral("Finesse"));
        QCOMPARE(w.text("E_Masse"), QStringLiteral("100"));
        QCOMPARE(w.text("E_BaBa"), QStringLiteral("1000"));
        QCOMPARE(w.text("E_AngleStab"), QStringLiteral("110"));
        // The V angle already holds its default but can't be edited, because the tail type checked
        // at the start is RBStabCroix, not RBStabV.
        QVERIFY(!w.find<QLineEdit>("E_AngleStab")->isEnabled());
        QCOMPARE(w.find<QLabel>("LCdGpc")->text(), QStringLiteral("-"));
        QCOMPARE(w.find<QLabel>("LcZ")->text(), QStringLiteral("LcZ"));
        QVERIFY(w.find<QRadioButton>("RBStabCroix")->isChecked());
        for (const char* name : {"BFinA", "BFinS"}) QVERIFY(!w.find<QPushButton>(name)->isEnabled());
        for (const char* name : {"PCentrage", "PcZ"}) QVERIFY(!w.find<QWidget>(name)->isEnabled());
        QVERIFY(!w.find<QComboBox>("CBProfils")->isEnabled());
        QCOMPARE(w.find<QComboBox>("CBProfils")->currentText(), QStringLiteral("Choix du Profil"));
        // The prompt shown in the list is not one of the three entries. No entry is selected, so
        // the first Down key picks entry 0, which firstFlightSetsSixtyPercentOfTheMaximumLift
        // relies on.
        QCOMPARE(w.find<QComboBox>("CBProfils")->count(), 3);
        QVERIFY(!w.find<QMenu>("MPlus")->menuAction()->isEnabled());
        QVERIFY(w.find<QLabel>("PPremier")->isHidden());
        QVERIFY(w.find<QWidget>("PGraph")->isHidden());
        QVERIFY(w.find<QLabel>("Image1")->isVisible());
        QCOMPARE(w.find<QScrollBar>("SBCdG")->value(), 12);
        // The lift slider counts in hundredths: 70 is a lift coefficient of 0.7, the value the LcZ
        // label shows after the first computation.
        QCOMPARE(w.find<QScrollBar>("SBcZ")->value(), 70);
        // The first airfoil of the catalogue is current although the list shows no pick yet.
        auto* current = w.find<QTableWidget>("SGProfils");
        // The hidden table holds the current airfoil: headings in row 0, values in row 1, the name
        // in column 0 and the maximum lift coefficient in column 3. Tests read it to learn which
        // airfoil the computation uses.
        QVERIFY(current->isHidden());
        QCOMPARE(current->item(0, 3)->text(), QStringLiteral("cZ max"));
        QCOMPARE(current->item(1, 0)->text(), QStringLiteral("PassePartout"));
        auto* grid = w.find<app::PanelGridWidget>("GAile");
        // The panel grid takes the column first, then the row: (1, 0) is the heading of column 1
        // and (0, 5) the number of row 5. QTableWidget::item above takes them the other way round.
        QCOMPARE(grid->text(1, 0), QStringLiteral("Long."));
        QCOMPARE(grid->text(0, 5), QStringLiteral("5"));
        QVERIFY(w.dialogs().messages.isEmpty());
    }

    void missingCatalogueIsReportedBeforeTheWindowShowsAndFallsBack() {
        // A null byte array as the catalogue gives the missing-file case. The braces matter: with
        // round brackets the line would declare a function and build no window.
        Window w{QByteArray()};
        QCOMPARE(w.dialogs().messages.size(), 1);
        QCOMPARE(w.dialogs().messages[0].title, QStringLiteral("Tarvik1_3b"));
        QCOMPARE(w.dialogs().messages[0].text,
                 QStringLiteral("Le Fichier des profils n'est pas trouvé...Valeurs par défaut introduites"));
        // Without a catalogue there is nothing to pick, yet a default airfoil is current, with a
        // maximum lift coefficient of 1, so a computation still has values to read.
        QCOMPARE(w.find<QComboBox>("CBProfils")->count(), 0);
        QCOMPARE(w.find<QTableWidget>("SGProfils")->item(1, 3)->text(), QStringLiteral("1"));
    }

    void typingACompleteRowEnablesOkAndCopiesTheRootChord() {
        Window w;
        auto* ok = w.find<QPushButton>("BFinA");
        w.typeCell("GAile", 1, 1, QStringLiteral("600"));
        w.typeCell("GAile", 2, 1, QStringLiteral("220"));
        w.typeCell("GAile", 3, 1, QStringLiteral("200"));
        // Three of the four columns are filled. A row counts as complete with its sweep in column
        // 4 too, typed next.
        QVERIFY(!ok->isEnabled());
        w.typeCell("GAile", 4, 1, QStringLiteral("10"));
        QVERIFY(ok->isEnabled());
        // The first key in an empty row 2: the row is incomplete, its root chord follows row 1's tip.
        w.typeCell("GAile", 1, 2, QStringLiteral("4"));
        QVERIFY(!ok->isEnabled());
        auto* grid = w.find<app::PanelGridWidget>("GAile");
        QCOMPARE(grid->text(2, 2), QStringLiteral("200"));
        // A root chord typed by hand in row 2 is overwritten at once; in row 1 it stays.
        w.typeCell("GAile", 2, 2, QStringLiteral("999"));
        // The copy is made again on every change, so 999 can't survive: row 2 has to start with
        // the chord row 1 ends with, here 200.
        QCOMPARE(grid->text(2, 2), QStringLiteral("200"));
        QCOMPARE(grid->text(2, 1), QStringLiteral("220"));
        // A span of 0 in a complete row: no message, OK disabled.
        w.typeCell("GAile", 1, 1, QStringLiteral("0"));
        QVERIFY(!ok->isEnabled());
        QVERIFY(w.dialogs().messages.isEmpty());
        // The other grid and its button are untouched.
        QVERIFY(!w.find<QPushButton>("BFinS")->isEnabled());
        // Typing in a grid computes nothing by itself; the panels are read when the grid is
        // validated.
        QCOMPARE(w.drawings(), 0);
    }

    // Each row types its keys into an empty cell. A refusal shows one box and empties the cell, so
    // cellAfter holds just what was typed after the refusal.
    void refusedEntries_data() {
        QTest::addColumn<QString>("keys");  // one character a key; "K" is the keypad's minus
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("cellAfter");
        QTest::newRow("lone main-keyboard minus") << "-" << true << "";
        QTest::newRow("exponent without digits") << "1e" << true << "";
        QTest::newRow("decimal comma") << "1," << true << "";
        // A minus alone is not a number, but the keypad's is let through so that a negative value
        // can be started. The same sign from the main keyboard is refused on the spot, as the
        // first row shows.
        QTest::newRow("keypad minus then digits") << "K5" << false << "-5";
        QTest::newRow("number ending in a point") << "1." << false << "1.";
        // Traced: "1" is accepted, "1e" is refused and the cell emptied, then "5" lands in the
        // empty cell and is valid. That makes one box, not two.
        QTest::newRow("exponent with digits") << "1e5" << true << "5";  // refused at the e, 5 typed after
    }
    void refusedEntries() {
        QFETCH(QString, keys);
        QFETCH(bool, refused);
        QFETCH(QString, cellAfter);
        Window w;
        QLineEdit* cell = w.find<app::PanelGridWidget>("GAile")->editor(1, 1);
        cell->setFocus();
        // The keys go in one at a time because the cell is checked after each key, not once at the
        // end. The two minus signs share a key code and differ in the keypad modifier, hence the
        // separate branch.
        for (QChar key : keys) {
            if (key == QLatin1Char('K'))
                QTest::keyClick(cell, Qt::Key_Minus, Qt::KeypadModifier);
            else
                QTest::keyClicks(cell, QString(key));
        }
        // One box at most, even when keys follow the refused one.
        QCOMPARE(w.dialogs().messages.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(w.dialogs().messages[0].text, QStringLiteral("Entrée incorrecte"));
            QCOMPARE(w.dialogs().messages[0].title, QStringLiteral("Tarvik1_3b"));
        }
        QCOMPARE(cell->text(), cellAfter);
    }

    // The cell check hangs on the key's release, so it matters which cell has the focus at that
    // moment and which key is let go.
    void tabIntoAnEmptyCellIsRefusedArrowsAndBackspaceAreNot() {
        Window w;
        auto* grid = w.find<app::PanelGridWidget>("GAile");
        w.typeCell("GAile", 1, 1, QStringLiteral("600"));
        // A real Tab: pressed in the cell, released in the next one.
        QTest::keyPress(grid->editor(1, 1), Qt::Key_Tab);
        // The press has moved the focus already, so the release below reaches the next cell, which
        // is empty, and an empty cell is not a valid number: one box.
        QCOMPARE(QApplication::focusWidget(), grid->editor(2, 1));
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.dialogs().messages.size(), 1);

        // Backspace emptying a cell of a complete row: no message, OK stays enabled.
        for (auto [c, text] : {std::pair{2, "220"}, std::pair{3, "200"}, std::pair{4, "10"}})
            w.typeCell("GAile", c, 1, QString::fromLatin1(text));
        QVERIFY(w.find<QPushButton>("BFinA")->isEnabled());
        QLineEdit* sweep = grid->editor(4, 1);
        sweep->setFocus();
        // The cursor goes to the end without selecting anything, so the two Backspaces remove one
        // character each: "10", "1", then empty.
        sweep->end(false);
        QTest::keyClick(sweep, Qt::Key_Backspace);
        QTest::keyClick(sweep, Qt::Key_Backspace);
        QCOMPARE(sweep->text(), QString());
        // The row now lacks its sweep, but Backspace does not run the check that would disable OK.
        // The button keeps the state of the last checked key.
        QVERIFY(w.find<QPushButton>("BFinA")->isEnabled());
        // Arrow keys move between rows and validate nothing.
        QTest::keyClick(sweep, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), grid->editor(4, 2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), sweep);
        // Both arrow keys were released in empty cells, (4, 2) and then the emptied (4, 1), and
        // neither added a box to the one from Tab.
        QCOMPARE(w.dialogs().messages.size(), 1);
    }

    // The documented example typed with the keyboard alone, Tab from cell to cell: the boxes of the
    // empty cells leave OK disabled, and Ctrl+Enter (main keyboard or keypad) validates the grid.
    void ctrlEnterValidatesTheGridAsItsOkButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return);
        QTest::newRow("Ctrl+Enter of the keypad") << int(Qt::Key_Enter);
    }
    void ctrlEnterValidatesTheGridAsItsOkButton() {
        QFETCH(int, key);
        Window w;
        // Each key pressed where the focus is and released where it went, as on a keyboard.
        auto press = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
            QTest::keyPress(QApplication::focusWidget(), k, modifiers);
            if (!text.isEmpty()) QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyRelease(QApplication::focusWidget(), k, modifiers);
        };
        // Types a list of cells in tab order, with a Tab after each; an empty string is a cell
        // passed with Tab alone. The last value of a grid is typed separately, without a Tab, so
        // that the focus stays in its cell.
        auto typeTabbed = [&](const QStringList& cells) {
            for (const QString& cell : cells) {
                if (!cell.isEmpty()) QTest::keyClicks(QApplication::focusWidget(), cell);
                press(Qt::Key_Tab);
            }
        };
        auto* wing = w.find<app::PanelGridWidget>("GAile");
        wing->editor(1, 1)->setFocus();
        // Row 2's root chord is copied from row 1's tip chord: Tab passes over it.
        typeTabbed({"600", "220", "200", "10", "400", "", "140"});
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("40"));
        // A lower bound is enough here: the test is about what Ctrl+Enter does after such boxes,
        // not about their exact number.
        QVERIFY(w.dialogs().messages.size() >= 2);  // Tab into the empty cells
        auto* stab = w.find<app::PanelGridWidget>("GStab");
        stab->editor(1, 1)->setFocus();
        typeTabbed({"300", "120", "90"});
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
        press(Qt::Key_Tab);  // into row 2: a box, OK disabled
        QVERIFY(!w.find<QPushButton>("BFinS")->isEnabled());
        // Taken after the typing, as the Tabs have already added boxes; the shortcut itself must
        // add none although the focus is in an empty cell.
        const int messages = w.dialogs().messages.size();
        press(Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(w.dialogs().messages.size(), messages);  // the key's release checks no cell
        // The shortcut was pressed in the tail grid, with BFinS disabled, and still read both
        // grids: two wing rows and one tail row. The tail's empty second row is left out, not
        // treated as an error.
        QCOMPARE(w.window().wingPanels().count(), 2);
        QCOMPARE(w.window().stabPanels().count(), 1);
        w.type("E_BaBa", QStringLiteral("900"));
        w.type("E_Masse", QStringLiteral("1000"));
        // The same angle and speed as in okComputesTheWorkedExample, so the keyboard route ends in
        // the same computation as the OK buttons.
        QCOMPARE(w.text("EVe"), QStringLiteral("Vé longitudinal: 1.5 °"));
        QCOMPARE(w.text("ETas"), QStringLiteral("Vitesse [TAS]: 29.4 km/h"));
        QVERIFY(w.dialogs().errors.isEmpty());
        // From the wing grid too, and nowhere else.
        w.find<app::PanelGridWidget>("GAile")->setText(1, 2, QString());
        // Row 2 of the wing has just lost its length, so a new reading would give one panel. From
        // the distance field the shortcut reads nothing and the count stays at 2; from the wing
        // grid below it drops to 1.
        w.find<QLineEdit>("E_BaBa")->setFocus();
        press(Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(w.window().wingPanels().count(), 2);
        wing->editor(4, 1)->setFocus();
        press(Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(w.window().wingPanels().count(), 1);
        for (const char* ok : {"BFinA", "BFinS"})
            QVERIFY(w.find<QPushButton>(ok)->toolTip().endsWith(QStringLiteral("(Ctrl+Entrée)")));
    }

    // A V angle no V-tail has is computed as typed, but shown in red with the possible range.
    void vAngleOutsideZeroTo180ShowsRed_data() {
        // 180 is still inside the range. Text that is no number isn't out of range either, so
        // "abc" stays uncoloured and runs nothing.
        QTest::addColumn<QString>("angle");
        QTest::addColumn<bool>("red");
        QTest::newRow("110") << "110" << false;
        QTest::newRow("180, a flat tail") << "180" << false;
        QTest::newRow("1100") << "1100" << true;
        QTest::newRow("1e9") << "1e9" << true;
        QTest::newRow("-20") << "-20" << true;
        QTest::newRow("not a number") << "abc" << false;
    }
    void vAngleOutsideZeroTo180ShowsRed() {
        QFETCH(QString, angle);
        QFETCH(bool, red);
        Window w;
        w.enterWorkedExample();
        // The angle field is enabled for the V tail alone, so V is checked before typing. That
        // click draws as well, which is why the drawings are counted after it.
        QTest::mouseClick(w.find<QRadioButton>("RBStabV"), Qt::LeftButton);
        const int drawings = w.drawings();
        w.type("E_AngleStab", angle);
        auto* field = w.find<QLineEdit>("E_AngleStab");
        // The Active group is asked for by name, so the colour read does not depend on whether the
        // test window is active.
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text) == QColor(Qt::red), red);
        QCOMPARE(field->toolTip().contains(QStringLiteral("de 0 à 180°")), red);
        // The run as ever: every key of a number recomputes.
        QCOMPARE(w.drawings() > drawings, angle != QLatin1String("abc"));
        // Opened from a file, the same.
        w.find<QLineEdit>("E_AngleStab")->setText(QStringLiteral("110"));
        // setText sends no key event, so the colour has to follow the text itself and not the
        // typing: 110 clears the red left by a value such as 1100.
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text) == QColor(Qt::red), false);
    }

    void tabReachesOnlyTheCheckedTailTypeButton() {
        Window w;
        auto* stab = w.find<app::PanelGridWidget>("GStab");
        w.find<QLineEdit>("E_BaBa")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stab->editor(1, 1));  // RBStabT passed by
        // Column 4 of row 5 is the grid's last cell, so one Tab leaves the grid for the tail-type
        // buttons.
        stab->editor(4, 5)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.find<QRadioButton>("RBStabCroix"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // RBStabV unchecked, BFinS disabled: on to the name.
        QCOMPARE(QApplication::focusWidget(), w.find<QLineEdit>("ENomPlaneur"));
        // Once V is checked, Tab stops there instead.
        w.click("RBStabV");
        stab->editor(4, 5)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.find<QRadioButton>("RBStabV"));
    }

    void okComputesTheWorkedExample() {
        Window w;
        w.enterWorkedExample();
        QVERIFY(w.dialogs().errors.isEmpty());
        QCOMPARE(w.find<QLabel>("LcZ")->text(), QStringLiteral("0.7"));
        QCOMPARE(w.find<QLabel>("LCdGpc")->text(), QStringLiteral("41 %"));
        QCOMPARE(w.text("EVe"), QStringLiteral("Vé longitudinal: 1.5 °"));
        QCOMPARE(w.text("ETas"), QStringLiteral("Vitesse [TAS]: 29.4 km/h"));
        QCOMPARE(w.text("EFinesse"), QStringLiteral("Finesse voilure: 15.6"));
        // The bar takes whole numbers: the ratio 15.6 is rounded to 16, not cut to 15.
        QCOMPARE(w.find<QProgressBar>("PBFinesse")->value(), 16);
        const QStringList report = reportOf(w);
        QCOMPARE(report.size(), 19);
        QCOMPARE(report[5], QStringLiteral("Centre de Gravité: 41 %  ==> 91.4 mm"));
        QCOMPARE(report[17], QStringLiteral("Nbre Reynold Moy = 110914"));
        // Every computation enables what the first one unlocks, and draws.
        for (const char* name : {"PCentrage", "PcZ", "CBProfils"})
            QVERIFY(w.find<QWidget>(name)->isEnabled());
        QVERIFY(w.find<QMenu>("MPlus")->menuAction()->isEnabled());
        QVERIFY(w.find<QLabel>("PPremier")->isVisible());
        QVERIFY(w.find<QWidget>("PGraph")->isVisible());
        QVERIFY(w.drawings() > 0);
    }

    void drawsThePlanformOnTheImage() {
        Window w;
        w.enterWorkedExample();
        const QImage& image = w.window().findChild<app::PlanImage*>(QStringLiteral("I_Plan"))->image();
        QCOMPARE(image.size(), QSize(489, 433));
        // The wing's outline in black and the CG mark in blue somewhere on the white image.
        int black = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Only exact black and exact blue are counted, each match adding 1; blended edge
                // pixels are not. The limits below are therefore low and leave room for small
                // shifts of the drawing.
                const QColor c = image.pixelColor(x, y);
                black += c == QColor(Qt::black);
                blue += c == QColor(Qt::blue);
            }
        QVERIFY(black > 100);
        QVERIFY(blue > 10);
        QCOMPARE(w.find<QPlainTextEdit>("MemoLegendeFoyer")->toPlainText().split(QLatin1Char('\n')).last(),
                 QStringLiteral("   _ __ _ __Foyer général _ __ _ __ _ __"));
        // The picture of the whole window, for the README when asked for.
        const QPixmap shot = w.window().grab();
        // At least, not exactly: grab returns device pixels, so a scaled screen gives a wider
        // picture than the window's logical width.
        QVERIFY(shot.width() >= 1015);
        if (const QByteArray path = qgetenv("TARVIK_SCREENSHOT"); !path.isEmpty())
            QVERIFY(shot.save(QString::fromLocal8Bit(path)));
    }

    void gridChangesCountOnlyAfterOk() {
        Window w;
        w.enterWorkedExample();
        const double span = w.window().results().WingSpan;
        w.typeCell("GAile", 1, 1, QStringLiteral("700"));
        w.find<QScrollBar>("SBCdG")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The slider did recompute, but from the panels read at the last validation, so the 700 in
        // the cell has no effect yet.
        QCOMPARE(w.window().results().WingSpan, span);
        // BFinS reads the wing grid as well.
        w.click("BFinS");
        QVERIFY(w.window().results().WingSpan > span);
    }

    void draggingEachSliderRecomputes() {
        Window w;
        w.enterWorkedExample();
        auto* cg = w.find<QScrollBar>("SBCdG");
        auto* lift = w.find<QScrollBar>("SBcZ");
        int before = w.drawings();
        const QString cgText = w.find<QLabel>("LCdGpc")->text();
        cg->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        cg->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // One drawing per change of value: two single steps give two recomputes, which are not
        // merged into one.
        QCOMPARE(w.drawings(), before + 2);
        QVERIFY(w.find<QLabel>("LCdGpc")->text() != cgText);
        before = w.drawings();
        const QString dihedral = w.text("EVe");
        lift->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(w.drawings(), before + 1);
        // A page step is one hundredth here: the slider goes from 70 to 69.
        QCOMPARE(w.find<QLabel>("LcZ")->text(), QStringLiteral("0.69"));
        lift->setValue(50);  // a drag lands where the thumb is let go
        // A jump from 69 to 50 is a single change of value, so it costs one recompute and not
        // nineteen.
        QCOMPARE(w.drawings(), before + 2);
        QCOMPARE(w.find<QLabel>("LcZ")->text(), QStringLiteral("0.5"));
        QVERIFY(w.text("EVe") != dihedral);
    }

    // The expected slider value is 60 % of the maximum lift coefficient, in hundredths: 1.2 x 0.6
    // = 0.72, so 72; 1.35 x 0.6 = 0.81, so 81.
    void firstFlightSetsSixtyPercentOfTheMaximumLift_data() {
        QTest::addColumn<int>("item");  // catalogue line, counted from 0
        QTest::addColumn<int>("expected");
        QTest::newRow("cz max 1") << 0 << 60;
        QTest::newRow("cz max 1.2") << 1 << 72;
        QTest::newRow("cz max 1.35") << 2 << 81;
    }
    void firstFlightSetsSixtyPercentOfTheMaximumLift() {
        QFETCH(int, item);
        QFETCH(int, expected);
        Window w;
        w.enterWorkedExample();
        auto* list = w.find<QComboBox>("CBProfils");
        list->setFocus();
        // One Down more than the item's index, because the list starts with no entry selected:
        // item 0 takes one key, item 2 takes three.
        for (int i = 0; i <= item; ++i) QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(w.find<QTableWidget>("SGProfils")->item(1, 0)->text(), list->itemText(item));
        QCOMPARE(w.dialogs().errors.size(), 0);
        // Counted after the airfoil has been picked, so that drawings caused by the pick don't mix
        // with those of the click.
        const int before = w.drawings();
        QTest::mouseClick(w.find<QLabel>("PPremier"), Qt::LeftButton);
        QCOMPARE(w.find<QScrollBar>("SBCdG")->value(), 13);
        QCOMPARE(w.find<QScrollBar>("SBcZ")->value(), expected);
        // Both sliders moved: two recomputes, the CG slider's first.
        QCOMPARE(w.drawings(), before + 2);
        // Clicked again, nothing moves and nothing runs.
        QTest::mouseClick(w.find<QLabel>("PPremier"), Qt::LeftButton);
        // The sliders already stand at 13 and at the expected value, and a QScrollBar set to the
        // value it has emits no change.
        QCOMPARE(w.drawings(), before + 2);
    }

    void typingIntoTheAirfoilTextAloneChangesNothing() {
        Window w;
        w.enterWorkedExample();
        const int before = w.drawings();
        auto* list = w.find<QComboBox>("CBProfils");
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("HQ"));
        // "HQ" is the start of a catalogue name, but text in the edit line is not a pick: the
        // current airfoil changes when an entry is selected.
        QCOMPARE(w.drawings(), before);
        QCOMPARE(w.find<QTableWidget>("SGProfils")->item(1, 0)->text(), QStringLiteral("PassePartout"));
    }

    void tailTypeButtons() {
        Window w;
        // A tail-type button runs the full update while both OK buttons are still disabled.
        w.click("RBStabT");
        QCOMPARE(w.drawings(), 1);
        QVERIFY(!w.find<QLineEdit>("E_AngleStab")->isEnabled());
        w.click("RBStabT");  // already checked: nothing
        QCOMPARE(w.drawings(), 1);
        w.click("RBStabV");
        QCOMPARE(w.drawings(), 2);
        // Of the three tail types, V alone enables the angle. Going back to another type disables
        // the field but keeps its 110 for the next time.
        QVERIFY(w.find<QLineEdit>("E_AngleStab")->isEnabled());
        QCOMPARE(w.text("E_AngleStab"), QStringLiteral("110"));
        w.click("RBStabCroix");
        QCOMPARE(w.drawings(), 3);
        QVERIFY(!w.find<QLineEdit>("E_AngleStab")->isEnabled());
        QCOMPARE(w.text("E_AngleStab"), QStringLiteral("110"));
    }

    void typing1500IntoAnEmptyDistanceRecomputesFourTimes() {
        Window w;
        w.enterWorkedExample();
        auto* distance = w.find<QLineEdit>("E_BaBa");
        distance->setFocus();
        // Selecting the text first lets one Delete empty the field; removing the digits one by one
        // would pass through valid distances and recompute for them.
        distance->selectAll();
        QTest::keyClick(distance, Qt::Key_Delete);  // empty: runs nothing
        const int before = w.drawings();
        QTest::keyClicks(distance, QStringLiteral("1500"));
        // The field reads 1, 15, 150 and then 1500, each a distance above zero, so each of the
        // four keys runs once.
        QCOMPARE(w.drawings(), before + 4);
        distance->selectAll();
        QTest::keyClicks(distance, QStringLiteral("0"));  // zero: runs nothing
        QCOMPARE(w.drawings(), before + 4);
    }

    void anErrorEndsTheHandlerAndTheWindowGoesOn() {
        Window w;
        w.enterWorkedExample();
        const QString speed = w.text("ETas");
        w.type("E_Masse", QStringLiteral("x"));
        // The mass is converted during the run; the failed conversion ends it and is reported in
        // one error box, not in messages.
        QCOMPARE(w.dialogs().errors.size(), 1);
        QCOMPARE(w.dialogs().errors[0].title, QStringLiteral("Tarvik1_3b"));
        QCOMPARE(w.dialogs().errors[0].text,
                 QStringLiteral("'x' n'est pas une valeur en virgule flottante correcte"));
        // The run stopped before the speed; the window still answers.
        QCOMPARE(w.text("ETas"), speed);
        w.type("E_Masse", QStringLiteral("2000"));
        QCOMPARE(w.dialogs().errors.size(), 1);
        QVERIFY(w.text("ETas") != speed);
        // A nested handler's error ends the outer one too: "1er Vol" with a lift coefficient that is
        // not a number moves the CG slider, then stops.
        w.find<QTableWidget>("SGProfils")->item(1, 3)->setText(QStringLiteral("abc"));
        QTest::mouseClick(w.find<QLabel>("PPremier"), Qt::LeftButton);
        QCOMPARE(w.dialogs().errors.size(), 2);
        QCOMPARE(w.dialogs().errors[1].text,
                 QStringLiteral("'abc' n'est pas une valeur en virgule flottante correcte"));
        // What was done before the error is not undone: the CG slider keeps the 13 it was given
        // before the lift coefficient was converted.
        QCOMPARE(w.find<QScrollBar>("SBCdG")->value(), 13);
    }

    void detailsMenu() {
        Window w;
        w.enterWorkedExample();
        const int before = w.drawings();
        w.trigger("MDetails");
        QVERIFY(w.find<QPlainTextEdit>("MemoPlus")->isVisible());
        QVERIFY(w.find<QTableWidget>("SGProfils")->isVisible());
        // The report is written by the computation while the memo is still hidden; the menu entry
        // just shows it, together with the airfoil table.
        QCOMPARE(reportOf(w).size(), 19);
        QCOMPARE(w.drawings(), before);  // no redraw
        w.trigger("Cacher1");
        QVERIFY(w.find<QPlainTextEdit>("MemoPlus")->isHidden());
        QVERIFY(w.find<QTableWidget>("SGProfils")->isHidden());
    }

    void aboutBoxIsOneAndComesBackWhereItWasLeft() {
        Window w;
        w.trigger("APropos1");
        w.trigger("APropos1");
        const auto boxes = w.window().findChildren<app::AboutBox*>();
        // The second trigger reuses the box of the first. Closing it with OK hides it and does not
        // delete it, so the pointer stays usable and the position is kept.
        QCOMPARE(boxes.size(), 1);
        app::AboutBox* box = boxes[0];
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("A propos"));
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("ProductName"))->text(),
                 QStringLiteral("Tarvik1_3b"));
        box->move(box->pos() + QPoint(40, 30));
        // The position is read back instead of being worked out, because the platform may place
        // the window somewhere else than asked.
        const QPoint left = box->pos();
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
        QVERIFY(box->isHidden());
        w.trigger("APropos1");
        QVERIFY(box->isVisible());
        QCOMPARE(box->pos(), left);
        // The main window stays usable while it is open.
        w.click("RBStabT");
        QCOMPARE(w.drawings(), 1);
    }
};

// Supplies main() with the QApplication that widgets need. The .moc include has to follow the
// class, since a Q_OBJECT class defined in a .cpp file gets its meta-object code from there.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
