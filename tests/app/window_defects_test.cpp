// The window in a user's hands: the traps met trying it, each driven with real mouse and key events.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <cmath>

#include "app/panel_grid.h"
#include "app/polar_window.h"
#include "app/texts.h"
#include "calc/polar.h"
#include "files/model_file.h"
#include "view/template.h"
#include "window_fixture.h"

using testing_app::Window;

namespace {

// Opening for writing is enough to create the file, and it would empty one already there. The
// QFile closes it on leaving the function.
void createEmpty(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot create %s", qPrintable(path));
}

// Where a press lands on a vertical slider: the lower arrow, or the trough between thumb and arrow.
QPoint pointOn(QScrollBar* bar, QStyle::SubControl part) {
    // QScrollBar keeps its own initStyleOption protected, so the option is filled by hand. Range,
    // position and page step must all match the bar: the style computes the thumb from them, and
    // the trough is what the thumb leaves free.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = Qt::Vertical;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    // The centre stays inside the part whatever size the current style gives it.
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
}

// Counts clearly red pixels only: (255, 0, 0) counts, a grey caption such as (128, 128, 128) does
// not, nor does an edge pixel blended halfway to a light background.
int redPixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The condition yields a bool, added as 0 or 1.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return red;
}

}  // namespace

class WindowDefectsTest : public QObject {
    Q_OBJECT

private slots:
    // One click on a slider with a recompute that fails: one step, one run, one box, and the slider
    // still afterwards, although the box took the mouse button's release.
    void sliderPressWithAFailingRecompute_data() {
        // Two sliders by three ways of moving them make six rows, named like "SBCdG arrow".
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("how");
        for (const char* slider : {"SBCdG", "SBcZ"})
            for (const char* how : {"arrow", "trough", "key"})
                QTest::addRow("%s %s", slider, how)
                    << QString::fromLatin1(slider) << QString::fromLatin1(how);
    }
    void sliderPressWithAFailingRecompute() {
        QFETCH(QString, slider);
        QFETCH(QString, how);
        Window w;
        w.enterWorkedExample();
        // The bad value waits in the field until the slider's recompute reads it, which is what
        // makes that recompute fail.
        w.type("E_BaBa", QStringLiteral("9a"));  // not a number: no recompute of its own
        // No box yet, so that the single error counted further down can only come from the slider.
        QVERIFY(w.dialogs().errors.isEmpty());
        auto* bar = w.find<QScrollBar>(qPrintable(slider));
        QVERIFY(bar->isEnabled());
        const int before = bar->value();
        // At its maximum the slider could not move, and the one-step check would prove nothing.
        QVERIFY(before < bar->maximum());
        // The user reads the box for most of a second; the box's own event loop runs meanwhile.
        w.dialogs().whileBoxShown = [] { QTest::qWait(800); };

        if (how == QStringLiteral("key")) {
            bar->setFocus();
            // A press without a release, as keyClick would send both to the bar.
            QTest::keyPress(bar, Qt::Key_Down);  // the release goes to the box
        } else {
            // Arrow and trough are both expected to move the value by one, so the same check
            // serves all three ways.
            const auto part =
                how == QStringLiteral("arrow") ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarAddPage;
            // The call returns only after the box has been shown and closed, since the error is
            // counted straight after it. The 800 ms wait runs inside this press, long enough for a
            // held arrow or trough to repeat if the slider still believed itself pressed.
            QTest::mousePress(bar, Qt::LeftButton, {}, pointOn(bar, part));  // the release goes to the box
        }
        // Cleared before the idle wait, so that an unwanted second box would be counted without a
        // further 800 ms.
        w.dialogs().whileBoxShown = nullptr;
        QCOMPARE(w.dialogs().errors.size(), 1);
        QCOMPARE(w.dialogs().errors[0].text,
                 QStringLiteral("'9a' n'est pas une valeur en virgule flottante correcte"));
        // Exactly one step: a value left at its start would mean the click was lost, a larger one
        // that the slider went on moving behind the box.
        QCOMPARE(bar->value(), before + 1);

        // The box is closed: nothing moves by itself.
        QTest::qWait(1000);
        // A slider still repeating would have moved on during this second, and each failing
        // recompute would have added a box.
        QCOMPARE(bar->value(), before + 1);
        QCOMPARE(w.dialogs().errors.size(), 1);
        // Ends the mouse press begun above, so that no button stays down after the test. The
        // keyboard row pressed none.
        if (how != QStringLiteral("key")) QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(1, 1));
    }

    // The key that closes a box goes down in the box; its release in the cell or field is no entry.
    void keyThatClosedABoxIsNoEntry_data() {
        // Two keys by three fields make six rows. The key travels as an int, so the column, the
        // cast and the QFETCH must agree on that type.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        for (auto [name, key] : {std::pair{"Enter", Qt::Key_Return}, std::pair{"Escape", Qt::Key_Escape}}) {
            QTest::addRow("wing cell, %s", name) << "GAile" << int(key);
            QTest::addRow("tail cell, %s", name) << "GStab" << int(key);
            QTest::addRow("mass, %s", name) << "E_Masse" << int(key);
        }
    }
    void keyThatClosedABoxIsNoEntry() {
        QFETCH(QString, field);
        QFETCH(int, key);
        Window w;
        w.enterWorkedExample();
        QWidget box;  // stands for the message box, a window of its own
        // The press goes to the box while it is up, and the release is sent to the field only
        // later, as when a user closes a box with a key. The captured box and key are locals that
        // outlive the hook's last use.
        w.dialogs().whileBoxShown = [&] { QTest::keyPress(&box, Qt::Key(key)); };
        QLineEdit* typedInto = nullptr;
        if (field == QStringLiteral("E_Masse")) {
            typedInto = w.find<QLineEdit>("E_Masse");
            // Neither this "x" nor the "a" typed in a cell is a number, so each brings up one box.
            w.type("E_Masse", QStringLiteral("x"));
        } else {
            typedInto = w.find<app::PanelGridWidget>(qPrintable(field))->editor(1, 1);
            w.typeCell(qPrintable(field), 1, 1, QStringLiteral("a"));
        }
        // Messages and errors are added together, so the check holds whichever of the two kinds a
        // field uses.
        const int boxes = w.dialogs().messages.size() + w.dialogs().errors.size();
        QCOMPARE(boxes, 1);
        w.dialogs().whileBoxShown = nullptr;
        // The box is gone; its key comes up in the field that has the focus again.
        QTest::keyRelease(typedInto, Qt::Key(key));
        // The release is repeated to show that ignoring it does not wear off after the first: a
        // release without its press in the field is never an entry.
        QTest::keyRelease(typedInto, Qt::Key(key));
        QCOMPARE(w.dialogs().messages.size() + w.dialogs().errors.size(), 1);
        // A key typed there afterwards is taken as ever.
        QTest::keyClick(typedInto, Qt::Key_Return);
        // The bad text is still in the field, so a real entry must complain again: the count goes
        // from 1 to 2. This guards against a field that ignores keys for good.
        QCOMPARE(w.dialogs().messages.size() + w.dialogs().errors.size(), 2);
    }

    // Tab walks the controls in their order, through the legends and the report, never into them.
    void tabWalksFromTheWingGridToTheReport() {
        Window w;
        w.enterWorkedExample();
        w.trigger("MDetails");  // the report and the current airfoil's grid shown
        w.find<app::PanelGridWidget>("GAile")->editor(1, 1)->setFocus();
        QStringList walk;
        // Eighty steps is a bound, so that a control that traps Tab ends in a failed comparison
        // and not in an endless loop. The test for an empty walk must come first, since last()
        // needs an element.
        for (int i = 0; i < 80 && (walk.isEmpty() || walk.last() != QStringLiteral("MemoPlus")); ++i) {
            // Each Tab goes to whatever has the focus now, not to a fixed widget, so the walk
            // follows the window's real order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QString name = QApplication::focusWidget()->objectName();
            // Cells have names of their own that begin with the grid's; both grid names have five
            // letters, so left(5) gives the grid.
            if (name.startsWith(QStringLiteral("GAile_")) || name.startsWith(QStringLiteral("GStab_")))
                name = name.left(5);
            // Only a change of name is noted, so the many cells of one grid make one stop. A
            // control met again later is noted again and breaks the comparison.
            if (walk.isEmpty() || walk.last() != name) walk << name;
        }
        // BFinA, BFinS and the angle are disabled; of the tail types, the checked one only.
        const QStringList expected{QStringLiteral("GAile"),       QStringLiteral("E_BaBa"),
                                   QStringLiteral("GStab"),       QStringLiteral("RBStabCroix"),
                                   QStringLiteral("ENomPlaneur"), QStringLiteral("E_Masse"),
                                   QStringLiteral("SBCdG"),       QStringLiteral("EVe"),
                                   QStringLiteral("ETas"),        QStringLiteral("EFinesse"),
                                   QStringLiteral("SBcZ"),        QStringLiteral("SGProfils"),
                                   QStringLiteral("CBProfils"),   QStringLiteral("MemoLegendeFoyer"),
                                   QStringLiteral("MemoLegende"), QStringLiteral("MemoPlus")};
        // Joined into one string, a failure prints both walks whole; comparing the lists would
        // show only the first difference.
        QCOMPARE(walk.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
        // The loop stops on reaching the report, so one more Tab is needed to show that it can be
        // left again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget()->objectName() != QStringLiteral("MemoPlus"));
        // A memo that took Tab as text would hold a tab character.
        for (const char* memo : {"MemoLegendeFoyer", "MemoLegende", "MemoPlus"})
            QVERIFY2(!w.find<QPlainTextEdit>(memo)->toPlainText().contains(QLatin1Char('\t')), memo);
    }

    // Disabled, BFinA shows no red caption; enabled, it does.
    void disabledWingOkLooksDisabled() {
        Window w;
        auto* ok = w.find<QPushButton>("BFinA");
        // A new window has no wing yet, which is what keeps the button disabled for the first
        // picture.
        QVERIFY(!ok->isEnabled());
        const QImage disabled = ok->grab().toImage();
        // Four numbers complete one panel of the wing, and that enables the button.
        w.typeCell("GAile", 1, 1, QStringLiteral("600"));
        w.typeCell("GAile", 2, 1, QStringLiteral("220"));
        w.typeCell("GAile", 3, 1, QStringLiteral("200"));
        w.typeCell("GAile", 4, 1, QStringLiteral("10"));
        QVERIFY(ok->isEnabled());
        const QImage enabled = ok->grab().toImage();
        QVERIFY(disabled != enabled);
        // None at all when disabled, but more than ten when enabled: a stray pixel is not enough
        // to pass for a caption.
        QCOMPARE(redPixels(disabled), 0);
        QVERIFY(redPixels(enabled) > 10);
    }

    // The glide gauge on screen follows every value it is given: Qt leaves a bar that moves by less
    // than its style's chunk unpainted, so a step of 1 or 2 on a range of 30 stayed behind.
    void glideGaugeIsRepaintedAtEveryChange() {
        Window w;
        w.enterWorkedExample();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        auto* gauge = w.find<QProgressBar>("PBFinesse");
        auto* lift = w.find<QScrollBar>("SBcZ");
        struct Paints : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) ++count;
                return false;
            }
        } paints;
        gauge->installEventFilter(&paints);
        int smallChanges = 0;
        for (int step = 0; step < 60 && lift->value() > lift->minimum(); ++step) {
            const int before = gauge->value();
            paints.count = 0;
            lift->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QTest::qWait(1);
            if (gauge->value() == before) continue;
            QVERIFY2(paints.count > 0, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(gauge->value())));
            if (std::abs(gauge->value() - before) <= 2) ++smallChanges;
        }
        QVERIFY(smallChanges > 0);
    }

    // Three drawings: six lines in each legend, an empty line before each legend line.
    void legendsAfterThreeDrawings() {
        Window w;
        // Each button differs from the one before, so each click changes the tail type and draws
        // once.
        for (const char* button : {"RBStabT", "RBStabV", "RBStabCroix"}) w.click(button);
        QCOMPARE(w.drawings(), 3);
        for (const char* name : {"MemoLegende", "MemoLegendeFoyer"}) {
            const QStringList lines = w.find<QPlainTextEdit>(name)->toPlainText().split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 6);
            for (int i = 0; i < 6; ++i) QCOMPARE(lines[i].isEmpty(), i % 2 == 0);
        }
        QVERIFY(w.find<QPlainTextEdit>("MemoLegende")->toPlainText().contains(QStringLiteral("C.G.")));
    }

    // The speed polar asks first for a computation, at start and after New, as the template does.
    void polarAsksFirstForAComputation_data() {
        QTest::addColumn<bool>("afterNew");
        QTest::newRow("at start") << false;
        QTest::newRow("after New") << true;
    }
    void polarAsksFirstForAComputation() {
        QFETCH(bool, afterNew);
        Window w;
        if (afterNew) {
            // A computation that New has since wiped must count for nothing, so this row makes one
            // first.
            w.enterWorkedExample();
            w.trigger("MenuNouveau");
        }
        w.trigger("MPolaire");
        QCOMPARE(w.dialogs().messages.size(), 1);
        QCOMPARE(w.dialogs().messages[0].text, app::qt(calc::msg::PolarNeedsComputation));
        auto* polar = w.window().findChild<app::PolarWindow*>();
        // Both outcomes are right: the polar window was not made at all, or it exists and stays
        // hidden.
        QVERIFY(!polar || !polar->isVisible());
        w.trigger("MGabarit");
        QCOMPARE(w.dialogs().messages.size(), 2);
        // The template's refusal is the second message; the first is still the polar's.
        QCOMPARE(w.dialogs().messages[1].text, app::qt(view::msg::TemplateNeedsComputation));
    }

    // The polar's axes end and tick on round numbers: 1, 2 or 5 times a power of ten apart.
    void polarTicksOnRoundNumbers() {
        Window w;
        w.enterWorkedExample();
        w.trigger("MPolaire");
        auto* polar = w.window().findChild<app::PolarWindow*>();
        QVERIFY(polar && polar->isVisible());
        // Counted so that the loops cannot pass by finding no chart or no axis; the polar has four
        // axes in all.
        int axes = 0;
        for (QChartView* view : polar->findChildren<QChartView*>())
            for (QAbstractAxis* a : view->chart()->axes()) {
                auto* values = qobject_cast<QValueAxis*>(a);
                QVERIFY(values);
                // The tick count includes both ends, so there is one interval fewer than ticks: 0
                // to 100 with 6 ticks gives 100 / 5 = 20.
                const double step = (values->max() - values->min()) / (values->tickCount() - 1);
                // For a step of 20, log10 is about 1.3, its floor 1 and the decade 10, which
                // leaves a mantissa of 2.
                const double decade = std::pow(10.0, std::floor(std::log10(step)));
                const double mantissa = step / decade;
                // A mantissa of 2.5 passes too, as in steps of 25. The tolerance absorbs the
                // rounding of the division and the power.
                QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                             std::abs(mantissa - 2.5) < 1e-9 || std::abs(mantissa - 5) < 1e-9,
                         qPrintable(values->titleText()));
                // The axis must start on a multiple of its step: with steps of 20, a start at 60
                // gives 3 and passes, one at 50 gives 2.5 and fails.
                const double first = values->min() / step;
                QVERIFY2(std::abs(first - std::round(first)) < 1e-6, qPrintable(values->titleText()));
                ++axes;
            }
        QCOMPARE(axes, 4);
    }

    // Under a dark palette the charts are dark too; light under a light one.
    void polarChartsFollowThePalette_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void polarChartsFollowThePalette() {
        QFETCH(bool, dark);
        const QPalette saved = QApplication::palette();
        if (dark) {
            QPalette p = saved;
            // Only these four roles change, to light text (230) on dark grounds (53 and 35); the
            // others keep the saved palette's colours.
            for (auto [role, colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                        std::pair{QPalette::WindowText, QColor(230, 230, 230)},
                                        std::pair{QPalette::Base, QColor(35, 35, 35)},
                                        std::pair{QPalette::Text, QColor(230, 230, 230)}})
                p.setColor(role, colour);
            // In place before the window exists, so the charts are built under the dark palette.
            QApplication::setPalette(p);
        }
        {
            // As with the font, the window is destroyed at the end of this block, before the
            // palette is restored.
            Window w;
            w.enterWorkedExample();
            w.trigger("MPolaire");
            auto* polar = w.window().findChild<app::PolarWindow*>();
            QVERIFY(polar && polar->isVisible());
            const auto views = polar->findChildren<QChartView*>();
            QCOMPARE(views.size(), 2);
            for (QChartView* view : views)
                QCOMPARE(view->chart()->theme(), dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
            // A picture of the dark polar is written only when this variable names a file; in an
            // ordinary run nothing is saved.
            if (const QByteArray path = qgetenv("TARVIK_DARK_POLAR_SCREENSHOT"); dark && !path.isEmpty())
                QVERIFY(polar->grab().save(QString::fromLocal8Bit(path)));
        }
        QApplication::setPalette(saved);
    }

    // The "1" the computation writes into an emptied mass is replaced by the next key.
    void massEmptiedThenTypedReplacesTheOne() {
        Window w;
        w.enterWorkedExample();
        auto* mass = w.find<QLineEdit>("E_Masse");
        mass->setFocus();
        mass->selectAll();
        // With all the text selected, one Backspace empties the field in a single edit, so no
        // half-deleted mass comes in between.
        QTest::keyClick(mass, Qt::Key_Backspace);
        QCOMPARE(mass->text(), QStringLiteral("1"));
        QTest::keyClicks(mass, QStringLiteral("800"));
        // The 8 replaces the written 1, and both zeros are then added after it. A 1 that stayed
        // would give 1800 or 8001, and a replacement at each key would leave only 0.
        QCOMPARE(mass->text(), QStringLiteral("800"));
        QVERIFY(w.dialogs().errors.isEmpty());
    }

    // Wherever the tables are emptied, the results of the model that was there go with them.
    void resultsBlankedWithTheTables_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("New") << "new";
        QTest::newRow("Open of a missing file") << "missing";
        QTest::newRow("Open of a file whose mass is no number") << "bad mass";
    }
    void resultsBlankedWithTheTables() {
        QFETCH(QString, how);
        Window w;
        w.enterWorkedExample();
        // Shows that real results stood in the fields, otherwise finding the starting texts below
        // would prove nothing.
        QVERIFY(w.text("EVe") != QStringLiteral("Angle Vé"));
        if (how == QStringLiteral("new")) {
            w.trigger("MenuNouveau");
        } else {
            // In the "missing" row nothing is written at this path, yet it is still given as the
            // dialog's answer.
            const QString path = QDir(w.dir()).filePath(QStringLiteral("Voilures/m.ail"));
            if (how == QStringLiteral("bad mass")) {
                QFile file(path);
                // The third line, where the mass belongs, is "x"; the wing and tail rows around it
                // are complete.
                const QByteArray bytes =
                    "M\r\nPassePartout\r\nx\r\n500;200;150;10;\r\nStab\r\n180\r\n800\r\n"
                    "200;100;80;10;\r\n";
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            }
            w.dialogs().openAnswers << path;
            w.trigger("Ouvrir1");
            // Either failure brings up exactly one error; New brings none and is not counted here.
            QCOMPARE(w.dialogs().errors.size(), 1);
        }
        // The starting texts are expected, not empty fields: each result goes back to what a new
        // window shows.
        QCOMPARE(w.text("EVe"), QStringLiteral("Angle Vé"));
        QCOMPARE(w.text("ETas"), QStringLiteral("Vitesse vraie"));
        QCOMPARE(w.text("EFinesse"), QStringLiteral("Finesse"));
        QCOMPARE(w.find<QLabel>("LCdGpc")->text(), QStringLiteral("-"));
        QCOMPARE(w.find<QLabel>("LcZ")->text(), QStringLiteral("LcZ"));
        QCOMPARE(w.find<QProgressBar>("PBFinesse")->value(), w.find<QProgressBar>("PBFinesse")->minimum());
        QCOMPARE(w.find<QPlainTextEdit>("MemoPlus")->toPlainText(), QString());
        // The drawing gives up its place, and the picture Image1 is seen again.
        QVERIFY(w.find<QWidget>("PGraph")->isHidden());
        QVERIFY(w.find<QLabel>("Image1")->isVisible());
    }

    // "Pente" saved beside "Pente.ail" is "Pente.ail", and the caption shows it.
    void saveAddsLowerCaseExtensionAndShowsTheFile() {
        Window w;
        w.enterWorkedExample();
        // The name carries no extension, as a user would type it.
        const QString base = QDir(w.dir()).filePath(QStringLiteral("Voilures/Pente"));
        QFile old(base + QStringLiteral(".ail"));
        // "old" with its line end makes five bytes. This content lets the test tell a replaced
        // file from one left alone.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\r\n") == 5);
        old.close();
        w.dialogs().saveAnswers << base;
        w.trigger("MenuEnregistrer");
        QVERIFY(w.dialogs().errors.isEmpty());
        // The suffix is handed to the dialog without a dot.
        QCOMPARE(w.dialogs().suffixes.last(), QStringLiteral("ail"));
        // The folder must hold this one file only: a bare "Pente" or a second file in capitals
        // would show here.
        QCOMPARE(QDir(QDir(w.dir()).filePath(QStringLiteral("Voilures"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("Pente.ail")});
        QFile saved(base + QStringLiteral(".ail"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // These are the first wing panel's numbers from the worked example, so the old content has
        // been replaced.
        QVERIFY(saved.readAll().contains("600;220;200;10;"));
        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b      ..../Pente.ail"));
    }

    // The open dialog's filter lists models whatever the case of their extension.
    void openFilterMatchesAnyCase() {
        QTemporaryDir dir;
        // Three spellings of the extension must be listed and the text file must not. Empty files
        // will do, as only their names are filtered.
        for (const char* name : {"Pente.ail", "ANCIEN.AIL", "Mixte.Ail", "notes.txt"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog(nullptr, QString(), dir.path(), app::qt(files::DialogFilter));
        // The model and the list are looked up inside the dialog, and only Qt's own dialog has
        // them; a platform dialog would leave both null.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* model = dialog.findChild<QFileSystemModel*>();
        QVERIFY(model);
        // The spy is set before the dialog is shown, as the folder is read in the background and
        // may be done early.
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        dialog.show();
        // wait() sees only signals still to come, so one that has already arrived must be counted
        // first.
        QVERIFY(loaded.count() > 0 || loaded.wait(5000));
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(list);
        QStringList shown;
        // Rows can appear some time after the folder is loaded, so the list is read anew until
        // three are there, emptied before each try so that names do not pile up. Asking for at
        // least three, not exactly three, lets a fourth, unwanted name reach the comparison.
        QTRY_VERIFY((shown.clear(), [&] {
            for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r)
                shown << list->model()->index(r, 0, list->rootIndex()).data().toString();
            return shown.size() >= 3;
        }()));
        // Sorted here, so the comparison does not depend on the order the dialog chooses.
        shown.sort();
        QCOMPARE(shown, (QStringList{QStringLiteral("ANCIEN.AIL"), QStringLiteral("Mixte.Ail"),
                                     QStringLiteral("Pente.ail")}));
    }

    // "Pente" typed in the save dialog beside "Pente.ail": the dialog asks before replacing it.
    void saveDialogAsksBeforeReplacingTheLowerCaseFile() {
        QTemporaryDir dir;
        createEmpty(dir.filePath(QStringLiteral("Pente.ail")));
        QString question;
        // saveFileName blocks until its dialog closes, so the user's part is set up beforehand and
        // runs from the dialog's own event loop.
        QTimer::singleShot(300, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, QStringLiteral("Pente"));
            // Set before Return is pressed: the question opens during that key press and holds it
            // until someone answers.
            QTimer::singleShot(300, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                question = box->text();
                box->button(QMessageBox::Yes)->click();
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        // The real dialogs are used here, not the fixture's recorded ones, because the question
        // comes from Qt's file dialog.
        app::StandardDialogs dialogs;
        const QString chosen = dialogs.saveFileName(nullptr, dir.path(), app::qt(files::DialogFilter),
                                                    app::qt(files::DefaultExtension), QString());
        // The question stays empty if no box ever came up, and this check then fails.
        QVERIFY2(question.contains(QStringLiteral("Pente.ail")), qPrintable(question));
        QCOMPARE(QFileInfo(chosen).fileName(), QStringLiteral("Pente.ail"));
    }

    // The proposed name stands in the name field; taken as it is, it still asks before replacing.
    void saveDialogShowsTheProposedName() {
        QTemporaryDir dir;
        createEmpty(dir.filePath(QStringLiteral("Pente.ail")));
        QString shown;
        QString question;
        QTimer::singleShot(300, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Read before any key is sent, so it is the proposal itself.
            shown = name->text();
            // Without a proposed name Return would not lead to the question, so the dialog is
            // closed here; otherwise saveFileName would never return and the test would hang.
            if (shown.isEmpty()) return dialog->reject();
            QTimer::singleShot(300, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                question = box->text();
                box->button(QMessageBox::No)->click();
                // After No the file dialog stays open and must be cancelled in its turn, once the
                // question has gone. The pointer is copied because this runs later, when the outer
                // function's local may no longer exist.
                QTimer::singleShot(100, [dialog] { dialog->reject(); });
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        app::StandardDialogs dialogs;
        const QString chosen = dialogs.saveFileName(nullptr, dir.path(), app::qt(files::DialogFilter),
                                                    app::qt(files::DefaultExtension), QStringLiteral("Pente.ail"));
        QCOMPARE(shown, QStringLiteral("Pente.ail"));
        QVERIFY2(question.contains(QStringLiteral("Pente.ail")), qPrintable(question));
        // A cancelled dialog gives an empty name, so refusing to replace chooses no file.
        QCOMPARE(chosen, QString());
    }
};

// Supplies main with a QApplication and runs the class's slots. As the class is declared in a
// .cpp, its moc output has to be included below, after the declaration.
QTEST_MAIN(WindowDefectsTest)
#include "window_defects_test.moc"
