/*
 * Drives the main window's three tools, the speed polar, the PDF template and the ballast dialog,
 * and checks what they show and when they refuse. Most tests build a Window fixture, enter the
 * worked example, trigger a menu action by name and read the child widgets back by name. File
 * dialogs and boxes go through the fixture's lists: a save answer is queued before the action,
 * messages and errors are read after it. Two tests hand made-up polars straight to a PolarWindow
 * instead. The polar follows the model through the event loop, hence the waits; the ballast dialog
 * is read at once.
 */
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QXYSeries>
#include <cstdlib>

#include "app/ballast_dialog.h"
#include "app/panel_grid.h"
#include "app/polar_window.h"
#include "app/texts.h"
#include "calc/ballast.h"
#include "calc/polar.h"
#include "view/template.h"
#include "window_fixture.h"

using testing_app::Window;

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the rows for
// the test of the same name, which then runs once per row. A failed QVERIFY or QCOMPARE returns
// from its slot at once, so later lines may rely on earlier checks.
class ToolsTest : public QObject {
    Q_OBJECT

private slots:
    void polarWindowIsOneAndFollowsEveryRecompute() {
        Window w;
        w.enterWorkedExample();
        w.trigger("MPolaire");
        w.trigger("MPolaire");
        const auto windows = w.window().findChildren<app::PolarWindow*>();
        // findChildren searches the whole tree under the main window, so a second window made by
        // the second trigger would be counted here.
        QCOMPARE(windows.size(), 1);
        app::PolarWindow* polar = windows[0];
        QVERIFY(polar->isVisible());
        auto* marks = polar->findChild<QLabel*>(QStringLiteral("LMarques"));
        const QStringList lines = marks->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QStringLiteral("Curseur : finesse 15.6 à 29.4 km/h")));
        QVERIFY(lines[1].startsWith(QStringLiteral("Finesse max : ")));
        QVERIFY(lines[2].startsWith(QStringLiteral("Chute mini : ")));
        // Empty because the worked example leaves out no slider position; polarSaysWhatWasLeftOut
        // covers the other case.
        QCOMPARE(polar->findChild<QLabel*>(QStringLiteral("LLaisses"))->text(), QString());

        // The main window's slider moves: the polar's own mark follows, nothing else of it changes.
        w.find<QScrollBar>("SBcZ")->setValue(50);
        // The polar is redrawn later, from the event loop, so the text is polled. It is split
        // afresh each time because lines is a copy taken before the move.
        QTRY_VERIFY(marks->text().split(QLatin1Char('\n'))[0] != lines[0]);
        const QStringList after = marks->text().split(QLatin1Char('\n'));
        QVERIFY(after[0] != lines[0]);
        QCOMPARE(after[1], lines[1]);
        QCOMPARE(after[2], lines[2]);
        QCOMPARE(w.find<QScrollBar>("SBcZ")->value(), 50);  // the sweep left the slider alone

        // An unset variable reads as an empty path, so an ordinary run writes no picture.
        if (const QByteArray path = qgetenv("TARVIK_POLAR_SCREENSHOT"); !path.isEmpty())
            QVERIFY(polar->grab().save(QString::fromLocal8Bit(path)));
    }

    // A held arrow key sends slider steps faster than the polar is computed and drawn: the polar
    // follows a burst once, when the window has handled its steps, and shows the last of them.
    // Minimised, it waits for its restore.
    void polarFollowsABurstOfStepsOnce() {
        Window w;
        w.enterWorkedExample();
        w.trigger("MPolaire");
        auto* polar = w.window().findChild<app::PolarWindow*>();
        QVERIFY(polar && polar->isVisible());
        auto* marks = polar->findChild<QLabel*>(QStringLiteral("LMarques"));
        // The spy starts after the polar was opened, so the counts below leave out that first
        // drawing.
        QSignalSpy shown(polar, &app::PolarWindow::polarShown);
        // The expected text is computed anew from the main window's present panels and inputs, so
        // it cannot agree merely by repeating what the polar window has kept.
        const auto polarNow = [&w] {
            return app::PolarMarksText(
                calc::ComputePolar(w.window().wingPanels(), w.window().stabPanels(), w.window().inputsNow()));
        };
        // The slider's own marks stand on the point of the slider's position, on both charts.
        const auto marksOnTheSlider = [&w, polar] {
            const calc::Polar now =
                calc::ComputePolar(w.window().wingPanels(), w.window().stabPanels(), w.window().inputsNow());
            // current is empty when the slider's position has no point; returning false makes the
            // check fail instead of dereferencing nothing.
            if (!now.current) return false;
            const calc::PolarPoint& p = now.points[*now.current];
            // The flag picks the chart: true for sink against speed, false for dihedral against
            // speed.
            return polar->markOfTheSlider(true).value() == QPointF(p.speedKmh, p.sinkMs) &&
                   polar->markOfTheSlider(false).value() == QPointF(p.speedKmh, p.dihedralDeg);
        };

        auto* lift = w.find<QScrollBar>("SBcZ");
        lift->setFocus();
        // Key clicks are delivered directly, without running the event loop between them, so the
        // 25 steps arrive as one burst.
        for (int i = 0; i < 25; ++i) QTest::keyClick(lift, Qt::Key_Up);
        QCOMPARE(lift->value(), 70 - 25);  // each step reached the main window at once
        // The slider counts in hundredths: 70 - 25 = 45 reads as 0.45.
        QCOMPARE(w.find<QLabel>("LcZ")->text(), QStringLiteral("0.45"));
        // Still zero, since control has not gone back to the event loop: the polar must not be
        // recomputed inside the slider's own handling.
        QCOMPARE(shown.count(), 0);
        QTRY_COMPARE(shown.count(), 1);
        // QTRY_COMPARE stops at the first signal; this wait gives a surplus second one the time to
        // show up before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(marks->text(), polarNow());
        QVERIFY(marksOnTheSlider());
        QVERIFY(marks->text().contains(QStringLiteral("Curseur : ")));

        polar->showMinimized();
        // Ten steps back, from 45 to 55, while minimised: the count must stay at 1, then rise by
        // just one on restore, with the marks at the last position.
        for (int i = 0; i < 10; ++i) QTest::keyClick(lift, Qt::Key_Down);
        QTest::qWait(50);
        QCOMPARE(shown.count(), 1);
        polar->showNormal();
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(marks->text(), polarNow());
        QVERIFY(marksOnTheSlider());

        // A CG step changes the curves themselves: they are drawn anew.
        QList<QXYSeries*> curves;
        // Only line series are gathered; the scatter series that belong to the marks are passed
        // over.
        for (QChartView* view : polar->findChildren<QChartView*>())
            for (QAbstractSeries* series : view->chart()->series())
                if (series->type() == QAbstractSeries::SeriesTypeLine) curves << static_cast<QXYSeries*>(series);
        // One curve per chart. Below, curves[1] is taken to be the dihedral curve, so the test
        // relies on the order in which the window's charts are found.
        QCOMPARE(curves.size(), 2);
        // A copy of the points, kept to prove that the curve really changed and did not just match
        // the new values by standing still.
        const QList<QPointF> before = curves[1]->points();
        w.find<QScrollBar>("SBCdG")->setValue(w.find<QScrollBar>("SBCdG")->value() - 3);
        QTRY_COMPARE(shown.count(), 3);
        const calc::Polar now =
            calc::ComputePolar(w.window().wingPanels(), w.window().stabPanels(), w.window().inputsNow());
        QList<QPointF> dihedral;
        for (const calc::PolarPoint& p : now.points) dihedral << QPointF(p.speedKmh, p.dihedralDeg);
        QVERIFY(curves[1]->points() != before);
        QCOMPARE(curves[1]->points(), dihedral);

        // Closed, it is not computed at all; opened again, it shows the model as it is.
        polar->close();
        for (int i = 0; i < 5; ++i) QTest::keyClick(lift, Qt::Key_Down);
        QTest::qWait(50);
        QCOMPARE(shown.count(), 3);
        w.trigger("MPolaire");
        // No wait here: opening the window again computes and shows the polar within the trigger
        // itself.
        QCOMPARE(shown.count(), 4);
        QCOMPARE(marks->text(), polarNow());
    }

    // The marks are items of the window's own, over charts whose mark series stay empty: they must
    // look exactly as the chart draws a point of those series (pen, brush, size, centre, which is on
    // top where they overlap, cut at the plot's edge), light or dark, large or at the least size.
    void polarMarksLookAsTheChartDrawsItsPoints_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("smallest");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("light, least size") << false << true;
    }
    // Grabs each chart with the window's own marks, hides those, appends the same points to the
    // chart's scatter series and grabs again. The two images must be equal pixel for pixel.
    void polarMarksLookAsTheChartDrawsItsPoints() {
        QFETCH(bool, dark);
        QFETCH(bool, smallest);
        const QPalette saved = QApplication::palette();
        // The palette belongs to the whole application and is set before the window is built, so
        // that the window starts out with it.
        if (dark) {
            QPalette p = saved;
            p.setColor(QPalette::Window, QColor(53, 53, 53));
            p.setColor(QPalette::WindowText, QColor(230, 230, 230));
            QApplication::setPalette(p);
        }
        {
            // The slider's own point a km/h before the least sink, their marks overlapping; its
            // dihedral, 0.954 on an axis from -0.5 to 1, cut by the top of the plot.
            calc::Polar polar;
            // Sink is least at i = 3 (23 km/h, 0.5 m/s) and the slider's point is i = 2 (22 km/h,
            // 0.502 m/s), close enough to overlap. The glide, speed / 3.6 / sink, peaks at i = 8
            // with 28 / 3.6 / 0.55, about 14.1. Dihedral falls from 0.954 at i = 2 to 0.034 at i =
            // 38.
            for (int i = 0; i < 39; ++i) {
                const double speed = 20 + i, sink = 0.5 + 0.002 * (i - 3) * (i - 3);
                polar.points.push_back(
                    {i, 0.1 * i, speed, sink, speed / 3.6 / sink, 0.954 - 0.92 * std::abs(i - 2) / 36});
            }
            polar.bestGlide = calc::BestGlideIndex(polar.points);
            polar.minSink = calc::MinSinkIndex(polar.points);
            polar.current = 2;
            app::PolarWindow window(nullptr);
            if (smallest) window.resize(window.minimumSize());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.showPolar(polar);
            QTest::qWait(20);  // the charts laid out on their axes
            for (QChartView* view : window.findChildren<QChartView*>()) {
                const QImage ours = view->grab().toImage();
                // Hidden before the points are appended, so that nothing the chart then adds to
                // the scene is hidden with them.
                for (QGraphicsItem* item : view->scene()->items())
                    if (item->type() == QGraphicsEllipseItem::Type) item->hide();
                for (QAbstractSeries* series : view->chart()->series()) {
                    if (series->type() != QAbstractSeries::SeriesTypeScatter) continue;
                    // The series name tells which point it marks; a scatter series with neither
                    // name is taken as the slider's.
                    const std::size_t at = series->name() == QStringLiteral("Finesse max") ? *polar.bestGlide
                                           : series->name() == QStringLiteral("Chute mini") ? *polar.minSink
                                                                                            : *polar.current;
                    const calc::PolarPoint& p = polar.points[at];
                    // The same three points go on both charts; the title tells whether their
                    // height is the sink or the dihedral.
                    const bool sink = view->chart()->title().startsWith(QStringLiteral("Taux"));
                    static_cast<QXYSeries*>(series)->append(p.speedKmh, sink ? p.sinkMs : p.dihedralDeg);
                }
                QCOMPARE(view->grab().toImage(), ours);
            }
        }
        // Put back for the tests that follow, after the inner block has destroyed the window.
        QApplication::setPalette(saved);
    }

    // The marks' text keeps the height of its lines, whatever their number, and the charts take the
    // room it leaves.
    void polarMarksTextIsAsHighAsItsLines() {
        // Three polars for three line counts: all three marks set gives 3 lines, the best glide
        // alone gives 1, and no points at all gives 0, even with positions skipped.
        calc::Polar three;
        for (int i = 0; i < 20; ++i)
            three.points.push_back({i, 0.1 * i, 20.0 + i, 1.0 + 0.01 * i, 10.0 - 0.1 * i, 1});
        three.current = 5;
        three.bestGlide = 0;
        three.minSink = 0;
        calc::Polar one = three;
        one.current.reset();
        one.minSink.reset();
        calc::Polar none;
        none.skipped = 3;
        none.skipReasons = {"x"};
        app::PolarWindow window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* marks = window.findChild<QLabel*>(QStringLiteral("LMarques"));
        const auto views = window.findChildren<QChartView*>();
        int chartsUnderThree = 0;
        // three comes first to set the reference height and again last, after shorter texts, to
        // show that the label grows back and the charts return to the same height.
        for (const calc::Polar* polar : {&three, &none, &one, &three}) {
            window.showPolar(*polar);
            QTest::qWait(10);
            // Line breaks plus one, except for an empty text, which must count as 0 and not 1: two
            // breaks make 3 lines.
            const int lines =
                static_cast<int>(marks->text().count(QLatin1Char('\n'))) + !marks->text().isEmpty();
            QCOMPARE(lines, polar == &three ? 3 : polar == &one ? 1 : 0);
            QCOMPARE(marks->height(), marks->sizeHint().height());
            // The text, laid out with the label's font, must lie within the label's contents, so
            // no line is cut.
            QVERIFY(marks->contentsRect().contains(marks->fontMetrics().boundingRect(
                marks->contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, marks->text())));
            const int high = views[0]->height() + views[1]->height();
            if (!chartsUnderThree) chartsUnderThree = high;
            if (polar == &three)
                QCOMPARE(high, chartsUnderThree);
            else
                QVERIFY(high > chartsUnderThree);
        }
    }

    void polarSaysWhatWasLeftOut() {
        Window w;
        w.enterWorkedExample();
        w.find<QLineEdit>("E_Masse")->setText(QStringLiteral("x"));  // no key: nothing recomputed yet
        w.trigger("MPolaire");
        auto* polar = w.window().findChild<app::PolarWindow*>();
        // The 91 positions fail for the same reason, so the reason is given once, after the count.
        // With no point left there are no marks, and the text of LMarques is empty.
        QCOMPARE(polar->findChild<QLabel*>(QStringLiteral("LLaisses"))->text(),
                 QStringLiteral("91 position(s) du curseur laissée(s) de côté : "
                                "'x' n'est pas une valeur en virgule flottante correcte"));
        QCOMPARE(polar->findChild<QLabel*>(QStringLiteral("LMarques"))->text(), QString());
    }

    void templateIsWrittenOnceSomethingWasComputed() {
        Window w;
        w.trigger("MGabarit");
        QCOMPARE(w.dialogs().messages.size(), 1);
        QCOMPARE(w.dialogs().messages[0].text,
                 QStringLiteral("Le gabarit montre le C.G. calculé : validez d'abord une aile (bouton OK)"));
        QCOMPARE(w.dialogs().folders.size(), 0);  // no dialog asked

        w.enterWorkedExample();
        // Given without an extension, yet looked for below as gabarit.pdf: the export has to add
        // it.
        const QString path = QDir(w.dir()).filePath(QStringLiteral("gabarit"));
        w.dialogs().saveAnswers << path;
        w.trigger("MGabarit");
        QVERIFY(w.dialogs().errors.isEmpty());
        QFile pdf(path + QStringLiteral(".pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // The example's 14 pages.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                 14);

        // The folder "absent" does not exist, so the file cannot be opened for writing; this must
        // end in one error box.
        w.dialogs().saveAnswers << QDir(w.dir()).filePath(QStringLiteral("absent/gabarit.pdf"));
        w.trigger("MGabarit");
        QCOMPARE(w.dialogs().errors.size(), 1);
        QVERIFY(w.dialogs().errors[0].text.startsWith(QStringLiteral("Erreur d'écriture : ")));
    }

    // A computation on an empty wing runs on substitutes: the three tools that start from the computed
    // model refuse it as they refuse no computation at all.
    void toolsRefuseAComputationWithoutAWingPanel_data() {
        // The text is read by its parts, in a fixed order: "example" enters the model, "new"
        // empties it, a final T or V clicks that tail type. So "example new T" does all three, and
        // "tail" matches none of them and takes its own branch.
        QTest::addColumn<QString>("how");
        QTest::newRow("Stab T at start") << "T";
        QTest::newRow("New, then Stab V") << "new V";
        QTest::newRow("a tail panel only, then its OK") << "tail";
        QTest::newRow("the example, then New, then Stab T") << "example new T";
    }
    void toolsRefuseAComputationWithoutAWingPanel() {
        QFETCH(QString, how);
        Window w;
        if (how.contains(QLatin1String("example"))) w.enterWorkedExample();
        if (how.contains(QLatin1String("new"))) w.trigger("MenuNouveau");
        if (how.endsWith(QLatin1Char('T'))) QTest::mouseClick(w.find<QRadioButton>("RBStabT"), Qt::LeftButton);
        if (how.endsWith(QLatin1Char('V'))) QTest::mouseClick(w.find<QRadioButton>("RBStabV"), Qt::LeftButton);
        if (how == QLatin1String("tail")) {
            w.typeCell("GStab", 1, 1, QStringLiteral("300"));
            w.typeCell("GStab", 2, 1, QStringLiteral("120"));
            w.typeCell("GStab", 3, 1, QStringLiteral("90"));
            w.typeCell("GStab", 4, 1, QStringLiteral("20"));
            w.click("BFinS");
        }
        // An empty wing raises no error, which is why the tools have to look for a wing panel
        // themselves.
        QVERIFY(w.dialogs().errors.isEmpty());
        QVERIFY(w.find<QWidget>("PGraph")->isVisible());  // a computation did run
        QCOMPARE(w.window().wingPanels().count(), 0);

        w.trigger("MPolaire");
        w.trigger("MGabarit");
        QCOMPARE(w.dialogs().messages.size(), 2);
        QCOMPARE(w.dialogs().messages[0].text, app::qt(calc::msg::PolarNeedsComputation));
        QCOMPARE(w.dialogs().messages[1].text, app::qt(view::msg::TemplateNeedsComputation));
        auto* polar = w.window().findChild<app::PolarWindow*>();
        // The polar window may not exist yet; both absent and hidden count as refused.
        QVERIFY(!polar || !polar->isVisible());
        QCOMPARE(w.dialogs().folders.size(), 0);  // no save dialog asked
        // Unlike the other two, the ballast tool opens all the same and says in its own labels
        // that it has no target.
        w.trigger("MLest");
        auto* dialog = w.window().findChild<app::BallastDialog*>();
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("LLest"))->text(), app::qt(calc::msg::BallastNoTarget));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("LCdGVise"))->text(), QStringLiteral("-"));
    }

    // An open polar closes when the model it showed loses its wing.
    void openPolarClosesWhenTheWingIsGone() {
        Window w;
        w.enterWorkedExample();
        w.trigger("MPolaire");
        auto* polar = w.window().findChild<app::PolarWindow*>();
        QVERIFY(polar && polar->isVisible());
        // Blanks the cells directly; the model keeps its wing until the button below has the grid
        // read.
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r <= 2; ++r) w.find<app::PanelGridWidget>("GAile")->setText(c, r, QString());
        w.click("BFinS");  // reads the emptied wing grid
        QVERIFY(!polar->isVisible());
        // The polar closes without a word: the message asking for a computation belongs to opening
        // it.
        QVERIFY(w.dialogs().messages.isEmpty());
    }

    // Figures a builder cannot use are said so; a decimal comma is taken.
    void ballastSaysWhenItsFiguresAreAbsurd_data() {
        // Taking the target as 91.4 mm and the mass as 1000 g: the first row needs 1000 * 9.1 /
        // 291.9, about 31 g. The second needs 1000 * -11.4 / -0.5 = 22800 g, more than the model
        // weighs, hence the warning. The third gives about -41 g, so weight has to come off. The
        // fourth is no number.
        QTest::addColumn<QString>("measured");
        QTest::addColumn<QString>("place");  // "target+0.5": half a millimetre behind the target CG
        QTest::addColumn<QString>("result");  // what LLest starts with; "grams" for the computed lead
        QTest::addColumn<bool>("warned");
        QTest::newRow("decimal comma") << "100,5" << "-200,5" << "grams" << false;
        QTest::newRow("almost at the target") << "80" << "target+0.5" << "grams" << true;
        QTest::newRow("lead to take off") << "100" << "300" << "Il faudrait enlever " << false;
        QTest::newRow("two commas") << "100,5,1" << "-200" << app::qt(calc::msg::BallastMeasured) << false;
    }
    void ballastSaysWhenItsFiguresAreAbsurd() {
        QFETCH(QString, measured);
        QFETCH(QString, place);
        QFETCH(QString, result);
        QFETCH(bool, warned);
        Window w;
        w.enterWorkedExample();
        w.trigger("MLest");
        auto* dialog = w.window().findChild<app::BallastDialog*>();
        const double target = w.window().results().CgMm;
        // Six fixed decimals, with a point whatever the locale. The expected weight is computed
        // from this same string, so its rounding counts on both sides.
        if (place == QLatin1String("target+0.5")) place = QString::number(target + 0.5, 'f', 6);
        // Typed key by key, as a user would; the result is read right after, so the dialog must
        // keep up with the typing.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("E_CdGMesure")), measured);
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("E_PlaceLest")), place);
        const QString shown = dialog->findChild<QLabel*>(QStringLiteral("LLest"))->text();
        if (result == QLatin1String("grams")) {
            const double m = QString(measured).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            const double p = QString(place).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            // From the balance of moments, 1000 * m + grams * p = (1000 + grams) * target, solved
            // for grams; 1000 is the example's mass in grams.
            const double grams = 1000 * (m - target) / (target - p);
            QVERIFY2(shown.startsWith(QStringLiteral("Lest : ") + app::number(grams, 3) + QStringLiteral(" g")),
                     qPrintable(shown));
        } else {
            QVERIFY2(shown.startsWith(result), qPrintable(shown));
        }
        auto* warning = dialog->findChild<QLabel*>(QStringLiteral("LAvertissement"));
        QCOMPARE(warning->isVisible(), warned);
        if (warned) QCOMPARE(warning->text(), app::qt(calc::msg::BallastHeavierThanModel));
    }

    // One dialog stays open throughout while the model changes behind it: no computation, the
    // example, a new mass, a moved CG, then an emptied model.
    void ballastFollowsItsFieldsTheMassAndTheComputation() {
        Window w;
        w.trigger("MLest");
        auto* dialog = w.window().findChild<app::BallastDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        auto* result = dialog->findChild<QLabel*>(QStringLiteral("LLest"));
        QCOMPARE(result->text(), app::qt(calc::msg::BallastNoTarget));
        w.enterWorkedExample();  // CG 91.4 mm (slider at 12)
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("E_CdGMesure")), QStringLiteral("100"));
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("E_PlaceLest")),
                         QStringLiteral("-200"));
        const double target = w.window().results().CgMm;
        // With a target of 91.4 mm: 1000 * 8.6 / 291.4, about 29.5 g.
        const double grams = 1000 * (100 - target) / (target + 200);
        QVERIFY(result->text().startsWith(QStringLiteral("Lest : %1 g").arg(grams, 0, 'g', 3)));
        w.type("E_Masse", QStringLiteral("2000"));
        // The lead is proportional to the mass, so 2000 g doubles it to about 59 g. The old target
        // still serves, since the mass does not move it.
        QVERIFY(result->text().startsWith(QStringLiteral("Lest : %1 g").arg(2 * grams, 0, 'g', 3)));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("LMasse"))->text(), QStringLiteral("2000 g"));
        // Moving the CG slider moves the target.
        w.find<QScrollBar>("SBCdG")->setValue(20);
        QVERIFY(w.window().results().CgMm != target);
        // The same figures typed in the dialog must now give another weight, or the dialog would
        // still be using the old target.
        QVERIFY(!result->text().startsWith(QStringLiteral("Lest : %1 g").arg(2 * grams, 0, 'g', 3)));
        // After New there is no target again.
        w.trigger("MenuNouveau");
        // Rereads the model on request, so what is checked is the text for an emptied model, not
        // whether New refreshes the dialog.
        dialog->refresh();
        QCOMPARE(result->text(), app::qt(calc::msg::BallastNoTarget));
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a .cpp file, and its generated code has to be compiled
// along with it.
QTEST_MAIN(ToolsTest)
#include "tools_test.moc"
