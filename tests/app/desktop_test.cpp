// The window on a desktop: keys and menus, Qt's dialogs in French, small and dense screens, dark
// themes, screen readers, and what start-up leaves for later.
#include "app/desktop.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <set>

#include "aero/error.h"
#include "app/about_box.h"
#include "app/artwork.h"
#include "app/language.h"
#include "app/paint.h"
#include "app/panel_grid.h"
#include "app/plan_image.h"
#include "app/polar_view.h"
#include "window_fixture.h"

using testing_app::Window;

namespace {

// Presses a key as the user does, through the window system, so shortcuts and mnemonics apply.
void press(Window& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The event goes to the QWindow, not to a widget, so Qt picks the receiver: a matching
    // shortcut, or else the widget with the focus. Tests that care which widget that is set the
    // focus first.
    QTest::keyClick(w.window().windowHandle(), key, modifiers);
}

// WCAG relative luminance and contrast ratio.
double luminance(const QColor& colour) {
    // Undoes the sRGB curve for one channel in 0 to 1; the three weights then add up to 1. The
    // grey 53 is 53 / 255 = 0.208, above the linear part, so ((0.208 + 0.055) / 1.055)^2.4 gives a
    // luminance of about 0.036.
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the two colours does not matter, as the lighter goes on top. The result runs from 1
// for equal colours to 1.05 / 0.05 = 21 for black and white.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Stands in for a desktop's dark theme. Normal text, 230 on the window grey 53, has a contrast of
// about 9.8, while the disabled grey 127 on the same 53 has only about 3.1.
QPalette darkFusionPalette() {
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), disabled(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Mid, QColor(80, 80, 80));
    // setColor without a group writes the active, inactive and disabled groups alike, so the
    // disabled grey must come after the calls above, or they would overwrite it.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

// Controls that the keyboard reaches.
QList<QWidget*> focusable(QWidget& root) {
    // TabFocus is one bit of the policy, so click-only widgets drop out and StrongFocus ones stay.
    // The window() test leaves out controls inside dialogs that the window owns. isHidden() is
    // true for a widget hidden itself, not for one whose parent alone is hidden.
    QList<QWidget*> out;
    for (QWidget* child : root.findChildren<QWidget*>())
        if ((child->focusPolicy() & Qt::TabFocus) && child->isWindow() == false && !child->isHidden() &&
            child->window() == &root)
            out << child;
    return out;
}

// The letters after '&' in a menu's items, each distinct, one per item; the same in its submenus.
void checkAccessLetters(QMenu& menu) {
    // A new set for each call: a letter has to be unique within one menu, and a submenu may use
    // its parent's letters again.
    std::set<QChar> letters;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        const QString text = action->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        // An '&' at the very end marks no letter, hence the second condition. When a check fails
        // here, QVERIFY2 leaves this call alone: the caller goes on, with the test already
        // recorded as failed.
        QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
        // insert() reports false for a letter already taken. Lower case makes "E" and "e" clash,
        // as they are the same key.
        QVERIFY2(letters.insert(text.at(amp + 1).toLower()).second, qPrintable(text));
        if (action->menu()) checkAccessLetters(*action->menu());
    }
}

}  // namespace

// Qt Test runs initTestCase first, then the private slots in the order they are declared. A slot
// ending in _data fills the table for the test of the same name, which then runs once per row and
// reads it with QFETCH. A Window made in a test goes away at the end of its scope; the palette and
// the font belong to the whole application, so tests that change them put them back.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // As the program starts in the C locale: in French, Qt's own dialogs too.
    void initTestCase() { QVERIFY(app::InstallLanguage(app::SystemLanguage())); }

    // Keyboard --------------------------------------------------------------------------------

    void everyMenuAndItemHasAnAccessLetter_data() {
        QTest::addColumn<app::LanguageChoice>("language");
        QTest::newRow("French") << app::LanguageChoice::French;
        QTest::newRow("English") << app::LanguageChoice::English;
    }
    void everyMenuAndItemHasAnAccessLetter() {
        QFETCH(app::LanguageChoice, language);
        Window w;
        w.window().chooseLanguage(language);
        // The menu bar has its own set of letters, apart from those of the items, which
        // checkAccessLetters collects menu by menu.
        std::set<QChar> menus;
        for (QAction* top : w.window().menuBar()->actions()) {
            const QString text = top->text();
            QVERIFY2(text.indexOf(QLatin1Char('&')) >= 0, qPrintable(text));
            QVERIFY2(menus.insert(text.at(text.indexOf(QLatin1Char('&')) + 1).toLower()).second,
                     qPrintable(text));
            checkAccessLetters(*top->menu());
        }
        // Actions are looked up by object name, not by their text, so the same table holds in both
        // languages: the keys must not change with the translation.
        const std::pair<const char*, QKeySequence> keys[] = {
            {"Ouvrir1", QKeySequence(QStringLiteral("Ctrl+O"))},
            {"MenuEnregistrer", QKeySequence(QStringLiteral("Ctrl+S"))},
            {"MenuNouveau", QKeySequence(QStringLiteral("Ctrl+N"))},
            {"MQuitter", QKeySequence(QStringLiteral("Ctrl+Q"))},
            {"APropos1", QKeySequence(QStringLiteral("F1"))}};
        for (const auto& [name, key] : keys) QCOMPARE(w.find<QAction>(name)->shortcut(), key);
        QVERIFY(w.find<QLabel>("PPremier")->toolTip().endsWith(QStringLiteral(" (Ctrl+1)")));
    }

    void shortcutsRunTheirCommands() {
        {
            Window w;
            w.dialogs().openAnswers << QString();  // cancelled
            // The focus starts in a text cell, so the shortcuts have to work while an editor could
            // take the keys for itself.
            w.find<app::PanelGridWidget>("GAile")->editor(1, 1)->setFocus();
            press(w, Qt::Key_O, Qt::ControlModifier);
            // The queued answer has been used up, which shows that Ctrl+O did ask for a file. No
            // answer is queued for the save below, so that dialog is counted as unexpected
            // instead.
            QCOMPARE(w.dialogs().openAnswers.size(), 0);
            QCOMPARE(w.dialogs().folders.size(), 1);
            press(w, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(w.dialogs().folders.size(), 2);
            QCOMPARE(w.dialogs().unexpectedDialogs, 1);  // the save dialog, cancelled
            // Checked before F1 too, so that the box found afterwards is known to come from that
            // key.
            QVERIFY(!w.window().findChild<app::AboutBox*>());
            press(w, Qt::Key_F1);
            QVERIFY(w.window().findChild<app::AboutBox*>()->isVisible());
        }
        {
            // A second window, because Ctrl+Q closes it. Ctrl+N has to be tried first, while there
            // is still a window to take keys, and needs the worked example so that there is
            // something to clear.
            Window w;
            w.enterWorkedExample();
            press(w, Qt::Key_N, Qt::ControlModifier);
            QCOMPARE(w.find<app::PanelGridWidget>("GAile")->text(1, 1), QString());
            press(w, Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(!w.window().isVisible());
        }
    }

    // The keys of a shortcut, Ctrl included, went to the command, not into the cell that had the focus.
    void shortcutFromAnEmptyCellIsNoEntry_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N);
        QTest::newRow("Ctrl+1") << int(Qt::Key_1);
        QTest::newRow("Ctrl+& (the key of 1 on a French keyboard)") << int(Qt::Key_Ampersand);
        QTest::newRow("Ctrl+S") << int(Qt::Key_S);
    }
    void shortcutFromAnEmptyCellIsNoEntry() {
        QFETCH(int, key);
        Window w;
        w.enterWorkedExample();
        QLineEdit* cell = w.find<app::PanelGridWidget>("GAile")->editor(1, 3);
        cell->setFocus();
        QWindow* handle = w.window().windowHandle();
        // Ctrl goes down and comes up as a key of its own around the click, since the cell with
        // the focus may see those events as well. Neither may be taken for an entry.
        QTest::keyPress(handle, Qt::Key_Control);
        press(w, Qt::Key(key), Qt::ControlModifier);
        QTest::keyRelease(handle, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(w.dialogs().messages.size(), 0);
        QCOMPARE(w.dialogs().errors.size(), 0);
        // A key typed into the cell afterwards is checked as ever.
        cell->setFocus();
        // Sent straight to the cell, with no Ctrl held. A letter is no valid entry, so it must
        // bring a message: the cell's check is still at work after the shortcut.
        QTest::keyClick(cell, Qt::Key_A);
        // The list was empty just before, so one message means that this key alone caused it, and
        // once.
        QCOMPARE(w.dialogs().messages.size(), 1);
    }

    // Ctrl+1, or Ctrl and the key of 1 on a French keyboard, where it gives "&" without Shift.
    void firstFlightHasAKey_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+1") << int(Qt::Key_1);
        QTest::newRow("Ctrl+&") << int(Qt::Key_Ampersand);
    }
    void firstFlightHasAKey() {
        QFETCH(int, key);
        Window w;
        press(w, Qt::Key(key), Qt::ControlModifier);  // hidden before a computation: nothing
        // 12 here against 13 below, for the same key: pressed too early it must be ignored, and
        // not kept for later.
        QCOMPARE(w.find<QScrollBar>("SBCdG")->value(), 12);
        w.enterWorkedExample();
        press(w, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(w.find<QScrollBar>("SBCdG")->value(), 13);
        QCOMPARE(w.find<QScrollBar>("SBcZ")->value(), 60);
    }

    void altAndF10OpenTheFileMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("inCell");  // the focus in a grid's cell, else in the airfoil list
        // Two places for the focus times three ways to open the menu make six rows. Both places
        // take keys of their own: Alt+F could end up as a letter, and Down could move the list to
        // its next airfoil.
        for (bool inCell : {false, true}) {
            const char* where = inCell ? ", from a cell" : "";
            QTest::addRow("Alt+F%s", where) << int(Qt::Key_F) << int(Qt::AltModifier) << inCell;
            QTest::addRow("F10%s", where) << int(Qt::Key_F10) << int(Qt::NoModifier) << inCell;
            QTest::addRow("Alt, then Down%s", where) << int(Qt::Key_Alt) << int(Qt::NoModifier) << inCell;
        }
    }

    void altAndF10OpenTheFileMenu() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, inCell);
        Window w;
        w.enterWorkedExample();
        auto* combo = w.find<QComboBox>("CBProfils");
        QLineEdit* cell = w.find<app::PanelGridWidget>("GAile")->editor(1, 1);
        inCell ? cell->setFocus() : combo->setFocus();
        // Kept to show later that the keys went to the menu bar and left no trace in the widget
        // that had the focus.
        const QString before = combo->currentText();
        const QString cellBefore = cell->text();
        press(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (key == Qt::Key_Alt) press(w, Qt::Key_Down);  // Alt alone puts the menu bar under the keys
        // The comparison is retried for a while, as the menu may open only after further events
        // have been handled.
        QTRY_COMPARE(QApplication::activePopupWidget(), w.find<QMenu>("Fichie1"));
        QCOMPARE(combo->currentText(), before);
        QCOMPARE(cell->text(), cellBefore);
        QCOMPARE(w.dialogs().errors.size(), 0);
        // Down and Enter run the menu's second item, Enregistrer.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        // No answer was queued for a save dialog, so its opening shows up in this count.
        QCOMPARE(w.dialogs().unexpectedDialogs, 1);
    }

    // French ----------------------------------------------------------------------------------

    void qtDialogsSpeakFrench() {
        // An empty file is enough: it has to exist for the save dialog to ask about overwriting,
        // and the temporary folder goes with the test.
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("a.ail"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QFileDialog save(nullptr, QString(), dir.path(), QStringLiteral("*.ail"));
        // Qt's own dialog is made of widgets that can be searched and read here. A native one
        // would show the desktop's wording, not Qt's translation.
        save.setOption(QFileDialog::DontUseNativeDialog);
        save.setAcceptMode(QFileDialog::AcceptSave);
        save.show();
        auto* buttons = save.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        // The access letter's '&' is taken out before comparing, so the test holds whichever
        // letter the translation marks.
        QCOMPARE(buttons->button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Enregistrer"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Annuler"));

        // The overwrite question, and its buttons.
        QString question;
        QStringList answers;
        // The question box is modal and runs its own event loop inside click() below, which does
        // not return until the box is closed. The timer is therefore set beforehand: it fires in
        // that inner loop, reads the box and closes it. The captured locals are still alive then.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no box the strings stay empty, and the checks after the click fail.
            if (!box) return;
            question = box->text();
            for (QAbstractButton* b : box->buttons()) answers << b->text().remove(QLatin1Char('&'));
            // No leaves the existing file alone and lets click() return.
            box->button(QMessageBox::No)->click();
        });
        save.selectFile(QStringLiteral("a.ail"));
        buttons->button(QDialogButtonBox::Save)->click();
        QVERIFY2(question.contains(QStringLiteral("existe déjà")), qPrintable(question));
        // The order of the buttons follows the platform's habits, so the labels are sorted before
        // they are compared.
        answers.sort();
        QCOMPARE(answers, (QStringList{QStringLiteral("Non"), QStringLiteral("Oui")}));

        QFileDialog open(nullptr, QString(), dir.path(), QStringLiteral("*.ail"));
        open.setOption(QFileDialog::DontUseNativeDialog);
        open.setFileMode(QFileDialog::ExistingFile);
        open.show();
        QCOMPARE(open.findChild<QDialogButtonBox*>()
                     ->button(QDialogButtonBox::Open)
                     ->text()
                     .remove(QLatin1Char('&')),
                 QStringLiteral("Ouvrir"));
        QString missing;
        // As for the overwrite question, the timer has to be waiting before accept opens the modal
        // box, or nobody would close it.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                missing = box->text();
                box->accept();
            }
        });
        open.selectFile(QStringLiteral("absent.ail"));
        // The dialog greys its button for a name that is not there: accept as Enter would.
        QMetaObject::invokeMethod(&open, "accept");
        QVERIFY2(missing.contains(QStringLiteral("introuvable")), qPrintable(missing));
    }

    // Screens ---------------------------------------------------------------------------------

    void windowFitsTheScreen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("scrolls");  // -1: whichever the fonts make it
        // Sizes are in logical pixels, as Qt lays windows out. A panel of 40 leaves 768 - 40 =
        // 728; at 150 %, 1920 x 1080 becomes 1280 x 720, of which 690 is taken as free height.
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 0;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << -1;
        QTest::newRow("1366 x 768 with a panel") << QSize(1366, 728) << 1;
        QTest::newRow("1920 x 1080 at 150 %") << QSize(1280, 690) << 1;
    }

    void windowFitsTheScreen() {
        QFETCH(QSize, available);
        QFETCH(int, scrolls);
        Window w;
        w.enterWorkedExample();
        app::MainWindow& window = w.window();
        // Brings the window to the size its contents ask for, so that the result depends on the
        // screen given and not on an earlier size.
        window.adjustSize();
        const QSize before = window.size();
        const bool scrolled = app::FitToScreen(window, QRect(QPoint(0, 0), available));
        if (scrolls >= 0) QCOMPARE(scrolled, scrolls == 1);
        // The frame counts the title bar and borders, which have to fit on the screen as well as
        // the contents.
        const QSize frame = window.frameGeometry().size();
        QVERIFY2(frame.width() <= available.width() && frame.height() <= available.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
        auto* scroll = qobject_cast<QScrollArea*>(window.centralWidget());
        // On a screen that is large enough nothing may change: the same central widget, no scroll
        // area around it, the same size.
        if (!scrolled) {
            QVERIFY(!scroll);
            QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("client"));
            QCOMPARE(window.size(), before);
            return;
        }
        QVERIFY(scroll);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();  // the new size reaches the scroll area
        // In the viewport's own coordinates, starting at 0, 0. Positions of controls must be
        // mapped to the viewport before they are compared with it.
        const QRect viewport = scroll->viewport()->rect();
        // Every screen here is wide enough: only the height scrolls.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        for (QWidget* control : focusable(window)) {
            if (!scroll->widget()->isAncestorOf(control)) continue;
            // Margins of 0 ask for the least scrolling, so the check that follows also shows that
            // each control fits in the view as a whole.
            scroll->ensureWidgetVisible(control, 0, 0);
            const QRect place(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            QVERIFY2(viewport.contains(place), qPrintable(control->objectName()));
        }
        // Tab from the airfoil list to the legends, off view, scrolls them in by itself.
        scroll->ensureWidgetVisible(w.find<app::PanelGridWidget>("GAile")->editor(1, 1));
        w.find<QComboBox>("CBProfils")->setFocus();
        QTest::keyClick(w.find<QComboBox>("CBProfils"), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now && now != w.find<QComboBox>("CBProfils"));
        // Nothing here scrolls after the Tab key: QScrollArea itself brings the newly focused
        // widget into view.
        QVERIFY(viewport.contains(QRect(now->mapTo(scroll->viewport(), QPoint(0, 0)), now->size())));
    }

    void drawingAtPixelRatio2() {
        Window w;
        auto* plan = w.find<app::PlanImage>("I_Plan");
        // The scale is fixed when the application starts, so a test cannot switch it, and an
        // ordinary run skips this one.
        if (plan->devicePixelRatioF() != 2) QSKIP("run with QT_SCALE_FACTOR=2");
        w.enterWorkedExample();
        const QImage& image = plan->image();
        QCOMPARE(image.size(), QSize(2 * 489, 2 * 433));
        QCOMPARE(image.devicePixelRatio(), 2.0);
        // The same picture at ratio 1 serves as reference, both for the colours allowed and for
        // what plain enlargement would give.
        QImage single(489, 433, QImage::Format_RGB32);
        app::PaintPicture(w.window().plan().picture(), single);
        // Sharp: no colour that the drawing itself does not use, so no blur between them.
        std::set<QRgb> used, seen;
        for (int y = 0; y < single.height(); ++y)
            for (int x = 0; x < single.width(); ++x) used.insert(single.pixel(x, y));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
        for (QRgb colour : seen) QVERIFY2(used.count(colour), qPrintable(QColor(colour).name()));
        // Drawn again at the finer grid, not the small image blown up.
        QVERIFY(image.convertToFormat(QImage::Format_RGB32) !=
                single.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    // The picture beside the grids is drawn when the program is built; the window shows that
    // drawing, at the screen's ratio, exactly as it would draw it now.
    void measuringPictureAsDrawnAtBuild() {
        Window w;
        const QPixmap shown = w.find<QLabel>("Image1")->pixmap();
        // There are two drawings, for ratios 1 and 2: a screen at 1.5 gets the one at 2.
        const qreal ratio = w.window().devicePixelRatioF() > 1 ? 2 : 1;
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(500, 417));
        // The font belongs to the whole application. It is put back before the last check, since a
        // failing QVERIFY returns at once and would leave it changed for the tests that follow.
        const QFont saved = QGuiApplication::font();
        QGuiApplication::setFont(app::WindowFont());  // as the program starts
        const QImage drawn = app::MeasuringPicture(ratio);
        QGuiApplication::setFont(saved);
        // Images in different formats do not compare equal even when they look the same, hence the
        // conversion.
        QVERIFY(shown.toImage().convertToFormat(QImage::Format_RGB32) == drawn);
    }

    // Dark theme ------------------------------------------------------------------------------

    void textsReadOnFixedColourPanelsUnderADarkTheme() {
        const QPalette saved = QApplication::palette();
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QApplication::setStyle(fusion);
        QApplication::setPalette(darkFusionPalette());
        {
            // Made after the palette is set, so that it starts up under the dark theme, and gone
            // at the end of this block, before the old palette returns.
            Window w;
            // The window's own look gives these captions pure red on white (a ratio of 4.0).
            const QStringList red = {QStringLiteral("Label10"), QStringLiteral("Label6"),
                                     QStringLiteral("MemoLegendeFoyer")};
            // Once as the window opens and once after a computation, since enabled states and
            // texts can differ between the two.
            for (int step = 0; step < 2; ++step) {
                if (step == 1) w.enterWorkedExample();
                int checked = 0;
                for (const char* name : {"PCentrage", "PcZ", "PPremier", "PGraph", "GAile"}) {
                    QWidget* panel = w.find<QWidget>(name);
                    // findChildren does not return the widget it is called on, so the panel is
                    // added by hand.
                    QList<QWidget*> texts = panel->findChildren<QWidget*>();
                    texts.prepend(panel);
                    for (QWidget* t : texts) {
                        QColor fg, bg;
                        // Disabled texts are held to the same limit, with the colours they have in
                        // that state.
                        const auto group = t->isEnabled() ? QPalette::Active : QPalette::Disabled;
                        if (auto* l = qobject_cast<QLabel*>(t); l && !l->text().isEmpty()) {
                            fg = l->palette().color(group, l->foregroundRole());
                        } else if (qobject_cast<QLineEdit*>(t) || qobject_cast<QPlainTextEdit*>(t)) {
                            fg = t->palette().color(group, QPalette::Text);
                            bg = t->palette().color(group, QPalette::Base);
                        } else {
                            continue;
                        }
                        if (!bg.isValid()) {
                            // A label paints no background of its own by default, so what lies
                            // behind it is the nearest widget above that fills itself. The climb
                            // relies on there being one.
                            QWidget* filled = t;
                            while (!filled->autoFillBackground()) filled = filled->parentWidget();
                            bg = filled->palette().color(group, filled->backgroundRole());
                        }
                        const double ratio = contrast(fg, bg);
                        // Pure red has a luminance of 0.2126, so on white it gives 1.05 / 0.2626 =
                        // 3.998, just under the rounded 4.0: hence 3.99. Everything else must
                        // reach 4.5, WCAG's level AA for normal text.
                        const double least = red.contains(t->objectName()) ? 3.99 : 4.5;
                        QVERIFY2(ratio >= least,
                                 qPrintable(QStringLiteral("%1 in %2: %3 on %4, %5")
                                                .arg(t->objectName() + QLatin1Char('/') +
                                                         QLatin1String(t->metaObject()->className()) +
                                                         QLatin1Char('/') + t->parentWidget()->objectName(),
                                                     QLatin1String(name), fg.name(), bg.name())
                                                .arg(ratio)));
                        ++checked;
                    }
                }
                // Guards against a loop that passes because it found hardly anything to check.
                QVERIFY(checked > 40);
            }
            // Both grids alike, in the theme's colours.
            auto* wing = w.find<app::PanelGridWidget>("GAile");
            auto* tail = w.find<app::PanelGridWidget>("GStab");
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::WindowText})
                QCOMPARE(wing->editor(1, 1)->palette().color(role), tail->editor(1, 1)->palette().color(role));
            // 35 is the Base of darkFusionPalette, so the cells follow the theme instead of
            // keeping a light colour.
            QCOMPARE(wing->editor(1, 1)->palette().color(QPalette::Base), QColor(35, 35, 35));
            // Saves a picture to look at when the variable holds a file path; otherwise nothing is
            // written.
            if (const QByteArray path = qgetenv("TARVIK_DARK_SCREENSHOT"); !path.isEmpty())
                QVERIFY(w.window().grab().save(QString::fromLocal8Bit(path)));
        }
        QApplication::setPalette(saved);
    }

    // Screen readers --------------------------------------------------------------------------

    void everyFocusableControlHasAName() {
        Window w;
        w.enterWorkedExample();
        w.trigger("MDetails");
        std::set<QString> names;
        const QList<QWidget*> controls = focusable(w.window());
        // A lower bound, so that the loop cannot pass on a list that has lost controls.
        QVERIFY(controls.size() >= 54);
        for (QWidget* control : controls) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            // Asked through the accessibility interface, as a screen reader does, so a name that
            // Qt derives from a label or a text counts too.
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
            // The combo's text field speaks for the combo.
            if (control != w.find<QComboBox>("CBProfils")->lineEdit())
                QVERIFY2(names.insert(name).second, qPrintable(name));
        }
        QCOMPARE(w.find<app::PanelGridWidget>("GAile")->editor(2, 2)->accessibleName(),
                 QStringLiteral("Voilure, panneau 2, corde à l'emplanture"));
        QCOMPARE(w.find<QPushButton>("BFinA")->accessibleName(), QStringLiteral("OK voilure"));
    }

    // Start-up --------------------------------------------------------------------------------

    void startBuildsOnlyWhatTheFirstScreenShows() {
        Window w;
        QVERIFY(!w.window().findChild<app::AboutBox*>());
        // No dialog of any kind may exist yet, as each one built early would lengthen the start.
        // The about box must then appear on the first request.
        QVERIFY(!w.window().findChild<QDialog*>());
        w.trigger("APropos1");
        QVERIFY(w.window().findChild<app::AboutBox*>());
    }

    // The polar's library is found where an installed program looks for it, and a library that
    // cannot load is named with the reason.
    void polarLibraryLoadsFromTheInstalledPlace() {
        QTemporaryDir tree;
        const QDir bin(tree.filePath(QStringLiteral("bin")));
        QVERIFY(QDir().mkpath(bin.path()));
        const QStringList places = app::PolarLibraryPlaces(bin.path());
        QCOMPARE(places.size(), 3);
        QCOMPARE(places[0], bin.filePath(QString::fromLatin1(app::PolarLibraryName)));
        QCOMPARE(places[2], QString::fromLatin1(app::PolarLibraryName));
        const QString installed = places[1];
        // The second place must lie inside the temporary tree, because the folder and the link
        // made next are written there.
        QVERIFY2(installed.startsWith(tree.path() + QLatin1Char('/')), qPrintable(installed));
        QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
        // A link to the built library: the loader takes it for the copy this test already holds,
        // rather than a second copy of every class in it.
        QVERIFY(QFile::link(QStringLiteral(TARVIK_POLAR_LIBRARY), installed));

        QWidget parent;
        // The bare file name, places[2], is left out, so a library found elsewhere by the system's
        // loader cannot make this pass. Nothing was put at places[0], so the search has to go on
        // to the second place.
        app::PolarView* view = app::NewPolarView(&parent, {places[0], places[1]});
        QVERIFY(view);
        // As a child of the parent, the widget is deleted together with it.
        QCOMPARE(view->widget()->parent(), &parent);
        QCOMPARE(view->widget()->windowTitle(), QStringLiteral("Polaire des vitesses"));
    }

    void polarLibraryThatCannotLoadIsSaid() {
        QTemporaryDir tree;
        const QString missing = tree.filePath(QStringLiteral("none/libtarvik-polar.so"));
        const QString broken = tree.filePath(QString::fromLatin1(app::PolarLibraryName));
        // Gives the text of the error, or an empty string if the view was made after all, which
        // then fails the comparisons below.
        auto messageFor = [](const QStringList& places) {
            QWidget parent;
            try {
                app::NewPolarView(&parent, places);
            } catch (const aero::Error& error) {
                // QVERIFY contains a plain return, which does not compile in a function that
                // returns a QString, so it sits in a small lambda of its own. The check is that a
                // failed load leaves no widget behind in the parent.
                [&] { QVERIFY(parent.findChildren<QWidget*>().isEmpty()); }();
                return QString::fromUtf8(error.what());
            }
            return QString();
        };
        const QString prefix = QStringLiteral("La polaire des vitesses ne peut s'ouvrir : ");
        // Nowhere: every place looked at is named.
        QCOMPARE(messageFor({missing, broken}),
                 prefix + QStringLiteral("bibliothèque introuvable (%1, %2)").arg(missing, broken));
        // There but not a library: the loader's reason, for that file.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
        file.close();
        // The same places as before, but the second file now exists. The search must pass over the
        // missing one and report why this one fails, not that nothing was found.
        const QString message = messageFor({missing, broken});
        QVERIFY2(message.startsWith(prefix) && message.contains(broken), qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("introuvable")));
    }
};

// Supplies main(), with the QApplication that widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
