#include "app/flying_wing_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "app/texts.h"
#include "calc/flying_wing.h"
#include "window_fixture.h"

using testing_app::Window;

namespace {

// A tailless wing in the wing grid: 500 mm a side, 200 mm chord, its tip 100 mm back. Mean
// aerodynamic chord 200 with its leading edge 50 back (half the sweep at mid span): neutral point
// 100 mm, CG 90 mm for the default margin of 0.05.
void enterFlyingWing(Window& w, const QString& sweep = QStringLiteral("100")) {
    w.typeCell("GAile", 1, 1, QStringLiteral("500"));
    w.typeCell("GAile", 2, 1, QStringLiteral("200"));
    w.typeCell("GAile", 3, 1, QStringLiteral("200"));
    w.typeCell("GAile", 4, 1, sweep);
    w.click("BFinA");
}

}  // namespace

class FlyingWingWindowTest : public QObject {
    Q_OBJECT

    app::FlyingWingWindow* open(Window& w) {
        w.trigger("MAileVolante");
        w.trigger("MAileVolante");
        const auto windows = w.window().findChildren<app::FlyingWingWindow*>();
        if (windows.size() != 1) qFatal("%d flying-wing windows", int(windows.size()));
        return windows[0];
    }
    static QString text(app::FlyingWingWindow* f, const char* name) {
        return f->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

private slots:
    void isOneWindowAndFollowsEveryRecompute() {
        Window w;
        w.type("E_BaBa", QStringLiteral("900"));
        enterFlyingWing(w);
        app::FlyingWingWindow* f = open(w);
        QVERIFY(f->isVisible());
        QVERIFY(!f->isModal());
        QCOMPARE(text(f, "LFoyer"), QStringLiteral("100 mm derrière le B.A. (25 % de la CMA)"));
        QCOMPARE(text(f, "LCdG"), QStringLiteral("90 mm derrière le B.A. (20 % de la CMA)"));
        QCOMPARE(text(f, "LEnvergure"), QStringLiteral("1000 mm"));
        QCOMPARE(text(f, "LMessage"), QString());
        // Both airfoils default to the current one; CL to the lift slider's value.
        const QString current = w.find<QTableWidget>("SGProfils")->item(1, 0)->text();
        QCOMPARE(current, QStringLiteral("PassePartout"));
        QCOMPARE(f->findChild<QComboBox*>(QStringLiteral("CBProfilEmplanture"))->currentText(), current);
        QCOMPARE(f->findChild<QComboBox*>(QStringLiteral("CBProfilSaumon"))->currentText(), current);
        auto* lift = f->findChild<QLineEdit*>(QStringLiteral("E_Cz"));
        QCOMPARE(lift->text(), app::number(w.find<QScrollBar>("SBcZ")->value() / 100.0, 3));

        // The tip 200 mm back: the MAC's leading edge 100, the neutral point 150.
        enterFlyingWing(w, QStringLiteral("200"));
        QCOMPARE(text(f, "LFoyer"), QStringLiteral("150 mm derrière le B.A. (25 % de la CMA)"));
        if (const QByteArray path = qgetenv("TARVIK_FLYING_WING_SCREENSHOT"); !path.isEmpty())
            QVERIFY(f->grab().save(QString::fromLocal8Bit(path)));
        // The lift slider moves: CL follows, and so does the twist.
        const QString twist = text(f, "LVrillageTotal");
        w.find<QScrollBar>("SBcZ")->setValue(40);
        QCOMPARE(lift->text(), QStringLiteral("0.4"));
        QVERIFY(text(f, "LVrillageTotal") != twist);
        QCOMPARE(text(f, "LCm0Requis"), QStringLiteral("-"));  // a swept wing has its washout
        // A straight wing has its neutral point 50 mm back and the CG 10 mm ahead of it; no washout,
        // but the moment its airfoil needs, 0.05 x 0.4, which PassePartout (-0.07) cannot give.
        enterFlyingWing(w, QStringLiteral("0"));
        QCOMPARE(text(f, "LMessage"), QString());
        QCOMPARE(text(f, "LFoyer"), QStringLiteral("50 mm derrière le B.A. (25 % de la CMA)"));
        QCOMPARE(text(f, "LCdG"), QStringLiteral("40 mm derrière le B.A. (20 % de la CMA)"));
        QCOMPARE(text(f, "LVrillage"), app::qt(calc::msg::FlyingWingWashoutNotApplicable));
        QCOMPARE(text(f, "LCm0Requis"), QStringLiteral("0.02 (profils : -0.07) : ") +
                                            app::qt(calc::msg::FlyingWingAirfoilCannotTrim));
    }

    void marginAndAirfoilsChangeTheResults() {
        Window w;
        w.type("E_BaBa", QStringLiteral("900"));
        enterFlyingWing(w);
        app::FlyingWingWindow* f = open(w);
        auto* margin = f->findChild<QLineEdit*>(QStringLiteral("E_Marge"));
        margin->selectAll();
        QTest::keyClicks(margin, QStringLiteral("0.1"));
        QCOMPARE(text(f, "LCdG"), QStringLiteral("80 mm derrière le B.A. (15 % de la CMA)"));
        // A decimal comma, as a French keypad types it, is the same margin.
        margin->selectAll();
        QTest::keyClicks(margin, QStringLiteral("0,1"));
        QCOMPARE(text(f, "LMessage"), QString());
        QCOMPARE(text(f, "LCdG"), QStringLiteral("80 mm derrière le B.A. (15 % de la CMA)"));
        QTest::keyClicks(margin, QStringLiteral("x"));
        QCOMPARE(text(f, "LMessage"), app::qt(calc::msg::FlyingWingMarginNotNumber));
        QCOMPARE(text(f, "LCdG"), QStringLiteral("-"));
        QTest::keyClick(margin, Qt::Key_Backspace);
        QCOMPARE(text(f, "LMessage"), QString());

        // A tip airfoil of another zero-lift angle and moment changes the twist and the washout.
        const QString twist = text(f, "LVrillageTotal");
        const QString washout = text(f, "LVrillage");
        auto* tip = f->findChild<QComboBox*>(QStringLiteral("CBProfilSaumon"));
        QCOMPARE(tip->currentText(), QStringLiteral("PassePartout"));  // alpha0 -3, cm0 -0.07
        tip->setFocus();
        QTest::keyClick(tip, Qt::Key_Down);
        QCOMPARE(tip->currentText(), QStringLiteral("Clark Y"));  // alpha0 -3.5, cm0 -0.08
        QVERIFY(text(f, "LVrillage") != washout);
        QVERIFY(text(f, "LVrillageTotal") != twist);
        // The main window's airfoil changes: the tip, chosen here, stays.
        auto* root = f->findChild<QComboBox*>(QStringLiteral("CBProfilEmplanture"));
        QCOMPARE(root->currentText(), QStringLiteral("PassePartout"));
        auto* mainList = w.find<QComboBox>("CBProfils");
        mainList->setFocus();
        for (int i = 0; i < 3; ++i) QTest::keyClick(mainList, Qt::Key_Down);
        QCOMPARE(mainList->currentText(), QStringLiteral("HQ 2.5"));
        QCOMPARE(root->currentText(), QStringLiteral("HQ 2.5"));
        QCOMPARE(tip->currentText(), QStringLiteral("Clark Y"));
    }
};

QTEST_MAIN(FlyingWingWindowTest)
#include "flying_wing_window_test.moc"
