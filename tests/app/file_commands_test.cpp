/*
 * Runs the commands that save, open, clear and display model files on a whole window, and checks
 * them by what the window shows and by the bytes on disk. A test queues the answer of a file
 * dialog, triggers the menu command, then looks at the texts, the files and the errors the fake
 * dialogs have collected. The answer must be queued first, because the dialog is asked for while
 * the command runs. Each test builds its own Window and keeps its files under that window's
 * folder, so the tests share no state.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "app/panel_grid.h"
#include "window_fixture.h"

using testing_app::Window;

namespace {

// A file that cannot be read gives the same empty result as an empty file. Where two results are
// compared, another check has to show that the files exist.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Opened without the Text flag, so CRLF and single-byte accents such as \xe8 reach the disk just
// as they are written in the tests.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// What a user sees of a model: the grids, the input fields, the tail type, the airfoil, the results.
QStringList shownModel(Window& w) {
    QStringList shown;
    for (const char* grid : {"GAile", "GStab"})
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 4; ++c) shown << w.find<app::PanelGridWidget>(grid)->text(c, r);
    for (const char* field : {"ENomPlaneur", "E_Masse", "E_BaBa", "EVe", "ETas", "EFinesse"})
        shown << w.text(field);
    // Each button gives "1" or "0", so a change of tail type shows even when the grids and fields
    // are the same.
    for (const char* button : {"RBStabT", "RBStabCroix", "RBStabV"})
        shown << QString::number(w.find<QRadioButton>(button)->isChecked());
    // The angle field is enabled for a V-tail only, so for the other tail types its text is left
    // out of the comparison.
    if (w.find<QRadioButton>("RBStabV")->isChecked()) shown << w.text("E_AngleStab");
    // Results are part of the snapshot, so after an Open it matches only if the model was computed
    // again as well as read.
    shown << w.find<QTableWidget>("SGProfils")->item(1, 0)->text() << w.find<QLabel>("LCdGpc")->text()
          << w.find<QLabel>("LcZ")->text();
    return shown;
}

}  // namespace

// Mostly whole round trips: a model is entered, saved, cleared and opened again. Clearing in
// between matters, since a window that Open left untouched would otherwise pass.
class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void saveThenOpenGivesTheSameModel() {
        Window w;
        w.enterWorkedExample();
        w.find<QLineEdit>("ENomPlaneur")->setText(QStringLiteral("Pente été"));
        auto* list = w.find<QComboBox>("CBProfils");
        list->setFocus();
        // The first Down picks PassePartout, the second Clark Y.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);        // "Clark Y"
        w.find<QScrollBar>("SBCdG")->setValue(13);  // where Open leaves it
        // Taken with the slider at 13 because results are in the snapshot: at another position
        // they could differ after Open for that reason alone.
        const QStringList before = shownModel(w);

        const QString path = QDir(w.dir()).filePath(QStringLiteral("Voilures/modele"));
        w.dialogs().saveAnswers << path;
        w.trigger("MenuEnregistrer");
        QVERIFY(w.dialogs().errors.isEmpty());
        // A name typed without extension gets the default one, in lower case as the files beside it.
        QVERIFY(QFile::exists(path + QStringLiteral(".ail")));
        QVERIFY(!QFile::exists(path + QStringLiteral(".AIL")));
        QCOMPARE(w.dialogs().suffixes.last(), QStringLiteral("ail"));
        // Each accented letter is one byte in the file, \xe9 for é, and every line ends in CRLF
        // whatever the platform.
        QVERIFY(readAll(path + QStringLiteral(".ail"))
                    .startsWith("Pente \xe9t\xe9\r\nClark Y\r\n1000\r\n600;220;200;10;\r\n"));

        w.trigger("MenuNouveau");
        // Shows that New really changed the window, so the equality after Open has to come from
        // the file.
        QVERIFY(shownModel(w) != before);
        w.dialogs().openAnswers << path + QStringLiteral(".ail");
        w.trigger("Ouvrir1");
        QVERIFY(w.dialogs().errors.isEmpty());
        QCOMPARE(shownModel(w), before);
        QCOMPARE(w.find<QScrollBar>("SBCdG")->value(), 13);
        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b      ..../modele.ail"));
        QCOMPARE(w.find<QComboBox>("CBProfils")->currentText(), QStringLiteral("Clark Y"));
        QVERIFY(w.find<QComboBox>("CBProfils")->isEnabled());
        // The dialog is offered the folder of the model just saved, and the label shows the same
        // folder.
        QCOMPARE(w.dialogs().folders.last(), QDir(w.dir()).filePath(QStringLiteral("Voilures")));
        QCOMPARE(w.find<QLabel>("LRepertoire")->text(), QDir(w.dir()).filePath(QStringLiteral("Voilures")));

        // Saved again, the file is the same to the byte.
        w.dialogs().saveAnswers << path + QStringLiteral("2.ail");
        w.trigger("MenuEnregistrer");
        // The second file is written from the model that was read back, so a value rounded or
        // reformatted on the way would show up here.
        QCOMPARE(readAll(path + QStringLiteral("2.ail")), readAll(path + QStringLiteral(".ail")));
    }

    void savingTakesTheCurrentAirfoilAndEveryTypedRow() {
        Window w;
        w.enterWorkedExample();
        // Typed after the last full update, never confirmed with OK: still what the user sees.
        w.typeCell("GAile", 1, 3, QStringLiteral("200"));
        const QString path = QDir(w.dir()).filePath(QStringLiteral("rows.ail"));
        w.dialogs().saveAnswers << path;
        w.trigger("MenuEnregistrer");
        const QList<QByteArray> lines = readAll(path).split('\n');
        // The list never picked shows "Choix du Profil"; the results were computed with PassePartout.
        QCOMPARE(lines[1], QByteArray("PassePartout\r"));
        // Index 5 is the third wing row, after three heading lines and two rows. It holds the
        // typed 200, a 140 that this test did not type, and two empty cells. The \r is still there
        // because the split is at \n.
        QCOMPARE(lines[5], QByteArray("200;140;;;\r"));
        QCOMPARE(lines[6], QByteArray("Stab\r"));
    }

    // A T-tail comes back as a cross tail because a file does not tell them apart. The angle
    // column counts only for the V-tail rows, where 110.5 shows that the decimals survive.
    void tailTypesComeBack_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("checkedAfter");
        QTest::newRow("T-tail as a cross tail") << "RBStabT"
                                                << "110"
                                                << "RBStabCroix";
        QTest::newRow("cross tail") << "RBStabCroix"
                                    << "110"
                                    << "RBStabCroix";
        QTest::newRow("V-tail 110") << "RBStabV"
                                    << "110"
                                    << "RBStabV";
        QTest::newRow("V-tail 110.5") << "RBStabV"
                                      << "110.5"
                                      << "RBStabV";
    }
    void tailTypesComeBack() {
        QFETCH(QString, button);
        QFETCH(QString, angle);
        QFETCH(QString, checkedAfter);
        Window w;
        w.enterWorkedExample();
        w.click(qPrintable(button));
        if (button == QStringLiteral("RBStabV")) w.type("E_AngleStab", angle);
        const QString path = QDir(w.dir()).filePath(QStringLiteral("tail.ail"));
        w.dialogs().saveAnswers << path;
        w.trigger("MenuEnregistrer");
        w.trigger("MenuNouveau");
        // No row expects RBStabT after opening, so the button found checked later must have been
        // set by Open.
        w.click("RBStabT");  // something else checked before opening
        w.dialogs().openAnswers << path;
        w.trigger("Ouvrir1");
        QVERIFY(w.dialogs().errors.isEmpty());
        QVERIFY(w.find<QRadioButton>(qPrintable(checkedAfter))->isChecked());
        const bool v = checkedAfter == QStringLiteral("RBStabV");
        QCOMPARE(w.find<QLineEdit>("E_AngleStab")->isEnabled(), v);
        if (v) QCOMPARE(w.text("E_AngleStab"), angle);
    }

    void cancelledOpenChangesNothing() {
        Window w;
        w.enterWorkedExample();
        w.trigger("MenuNouveau");
        QVERIFY(!w.find<QComboBox>("CBProfils")->isEnabled());
        // New has switched the airfoil list off; entering the example again switches it on, and a
        // cancelled Open must leave it on.
        w.enterWorkedExample();
        const QString veBefore = w.text("EVe");
        const QString captionBefore = w.window().windowTitle();
        w.dialogs().openAnswers << QString();
        w.trigger("Ouvrir1");
        auto* grid = w.find<app::PanelGridWidget>("GAile");
        QCOMPARE(grid->text(1, 1), QStringLiteral("600"));
        // The panel counts look at the model behind the window, the grid text only at what is on
        // screen; a cancel must leave both alone.
        QCOMPARE(w.window().wingPanels().count(), 2);
        QCOMPARE(w.window().stabPanels().count(), 1);
        QCOMPARE(w.text("EVe"), veBefore);
        QVERIFY(w.find<QWidget>("PGraph")->isVisible());
        QVERIFY(w.find<QComboBox>("CBProfils")->isEnabled());
        QCOMPARE(w.window().windowTitle(), captionBefore);
    }

    // Save and Gabarit propose the file the model came from or went to, in its folder; nothing once
    // the model on screen is no longer that file's.
    void saveDialogsProposeTheModelsOwnFile() {
        Window w;
        w.enterWorkedExample();
        const QString voilures = QDir(w.dir()).filePath(QStringLiteral("Voilures"));
        auto& d = w.dialogs();
        // Runs a command that saves and gives back the folder and the file name its dialog was
        // offered. An empty answer cancels the dialog, so such a call only looks at the proposal
        // and writes nothing.
        auto asked = [&d](const char* command, Window& window, const QString& answer) {
            d.saveAnswers << answer;
            window.trigger(command);
            return QStringList{d.folders.last(), d.names.last()};
        };

        // Without a file of its own, a model is saved under Voilures while MGabarit starts in the
        // folder above; neither gets a name.
        QCOMPARE(asked("MenuEnregistrer", w, QString()), (QStringList{voilures, QString()}));
        QCOMPARE(asked("MGabarit", w, QString()), (QStringList{w.dir(), QString()}));

        QDir(w.dir()).mkdir(QStringLiteral("ailleurs"));
        const QString elsewhere = QDir(w.dir()).filePath(QStringLiteral("ailleurs"));
        asked("MenuEnregistrer", w, elsewhere + QStringLiteral("/Pente 2"));
        QVERIFY(QFile::exists(elsewhere + QStringLiteral("/Pente 2.ail")));
        QCOMPARE(asked("MenuEnregistrer", w, QString()), (QStringList{elsewhere, QStringLiteral("Pente 2.ail")}));
        // MGabarit follows the model's file: same folder and same name, with .pdf in place of
        // .ail.
        QCOMPARE(asked("MGabarit", w, QString()), (QStringList{elsewhere, QStringLiteral("Pente 2.pdf")}));

        w.dialogs().openAnswers << elsewhere + QStringLiteral("/Pente 2.ail");
        w.trigger("Ouvrir1");
        QVERIFY(d.errors.isEmpty());
        QCOMPARE(asked("MenuEnregistrer", w, QString()), (QStringList{elsewhere, QStringLiteral("Pente 2.ail")}));

        w.trigger("MenuNouveau");
        QCOMPARE(asked("MenuEnregistrer", w, QString()), (QStringList{voilures, QString()}));

        // An Open that fails part-way leaves a model that is no file's.
        w.dialogs().openAnswers << elsewhere + QStringLiteral("/Pente 2.ail");
        // A good Open first, so that there is a file name which the failed Open has to forget.
        w.trigger("Ouvrir1");
        writeAll(elsewhere + QStringLiteral("/casse.ail"), "Casse\r\nPassePartout\r\n1000\r\nStab\r\n1.5\r\n");
        w.dialogs().openAnswers << elsewhere + QStringLiteral("/casse.ail");
        w.trigger("Ouvrir1");
        QCOMPARE(d.errors.size(), 1);
        QCOMPARE(asked("MenuEnregistrer", w, QString()), (QStringList{voilures, QString()}));
    }

    // Moving the slider makes the window compute again, which could switch the controls back on,
    // so New must disable them after that move. The test reads the state once everything has run.
    void newModelEndsWithTheRunControlsDisabled() {
        Window w;
        w.enterWorkedExample();
        w.find<QScrollBar>("SBCdG")->setValue(5);  // elsewhere than 13: New's slider move recomputes
        w.trigger("MenuNouveau");
        for (const char* name : {"PCentrage", "PcZ", "CBProfils"})
            QVERIFY(!w.find<QWidget>(name)->isEnabled());
        QVERIFY(!w.find<QMenu>("MPlus")->menuAction()->isEnabled());
        QVERIFY(w.find<QLabel>("PPremier")->isHidden());
        QVERIFY(w.find<QWidget>("PGraph")->isHidden());
        QCOMPARE(w.find<QScrollBar>("SBCdG")->value(), 13);
        QCOMPARE(w.text("ENomPlaneur"), QString());
        QCOMPARE(w.text("E_Masse"), QStringLiteral("1000"));
        QCOMPARE(w.text("E_BaBa"), QStringLiteral("900"));  // left as it was
        QCOMPARE(w.find<QPlainTextEdit>("MemoPlus")->toPlainText(), QString());
    }

    void fileErrorsNameTheFileAndTheWindowGoesOn() {
        Window w;
        w.enterWorkedExample();
        const QString missing = QDir(w.dir()).filePath(QStringLiteral("absent.ail"));
        w.dialogs().openAnswers << missing;
        w.trigger("Ouvrir1");
        QCOMPARE(w.dialogs().errors.size(), 1);
        QVERIFY2(w.dialogs().errors[0].text.contains(QStringLiteral("absent.ail")),
                 qPrintable(w.dialogs().errors[0].text));
        QCOMPARE(w.find<app::PanelGridWidget>("GAile")->text(1, 1), QString());  // cleared before the dialog

        // The folder does not exist, so the write fails, and the message has to name the file.
        const QString nowhere = QDir(w.dir()).filePath(QStringLiteral("no folder/m.ail"));
        w.dialogs().saveAnswers << nowhere;
        w.trigger("MenuEnregistrer");
        QCOMPARE(w.dialogs().errors.size(), 2);
        QVERIFY(w.dialogs().errors[1].text.contains(QStringLiteral("m.ail")));
        // The window still reacts after two failures: the click works on the emptied model and
        // adds no third error.
        w.click("RBStabV");
        QCOMPARE(w.dialogs().errors.size(), 2);
    }

    void aModelThatVanishesAfterTheDialogIsReported() {
        Window w;
        const QString path = QDir(w.dir()).filePath(QStringLiteral("Voilures/parti.ail"));
        writeAll(
            path,
            "Parti\r\nPassePartout\r\n1000\r\n400;200;180;10;\r\nStab\r\n180\r\n1000\r\n150;120;90;15;\r\n");
        // Runs between the dialog's answer and the reading, so the file is there when chosen and
        // gone when opened. `path` is captured by copy because the function is kept in the dialogs
        // object.
        w.dialogs().afterChoice = [path] { QFile::remove(path); };
        w.dialogs().openAnswers << path;
        w.trigger("Ouvrir1");
        QCOMPARE(w.dialogs().errors.size(), 1);
        QCOMPARE(w.dialogs().errors[0].text, QStringLiteral("Fichier introuvable : ") + path);
        // Still usable: the tail-type buttons compute on the cleared model.
        w.click("RBStabT");
        QCOMPARE(w.dialogs().errors.size(), 1);
        // One drawing in all, after the click; the failed Open made none.
        QCOMPARE(w.drawings(), 1);
    }

    void aFailedSaveLeavesTheOldFileAsItWas() {
        Window w;
        w.enterWorkedExample();
        // A name so long that no temporary file can be made beside it: the write fails before the
        // old file is touched, whoever runs the test.
        const QString path = QDir(w.dir()).filePath(QString(250, QLatin1Char('m')) + QStringLiteral(".ail"));
        const QByteArray old =
            "Ancien\r\nPassePartout\r\n500\r\n400;200;180;10;\r\nStab\r\n180\r\n1000\r\n150;120;90;15;\r\n";
        writeAll(path, old);
        w.dialogs().saveAnswers << path;
        w.trigger("MenuEnregistrer");
        QCOMPARE(w.dialogs().errors.size(), 1);
        QVERIFY(w.dialogs().errors[0].text.startsWith(QStringLiteral("Erreur d'écriture : ")));
        QCOMPARE(readAll(path), old);
    }

    void aTextThatCannotBeStoredIsRefusedBeforeWriting() {
        Window w;
        w.enterWorkedExample();
        // Files hold one byte for each character, and the aeroplane sign has no place in such an
        // encoding. The save must notice this before it creates the file, so nothing may be left
        // at that path.
        w.find<QLineEdit>("ENomPlaneur")->setText(QStringLiteral("Planeur ✈"));
        const QString path = QDir(w.dir()).filePath(QStringLiteral("refused.ail"));
        w.dialogs().saveAnswers << path;
        w.trigger("MenuEnregistrer");
        QCOMPARE(w.dialogs().errors.size(), 1);
        QVERIFY(!QFile::exists(path));
    }

    void showFileDisplaysAnyFileAsText() {
        Window w;
        const QString path = QDir(w.dir()).filePath(QStringLiteral("Voilures/vu.ail"));
        writeAll(path, "Mod\xe8le\r\nPassePartout\r\n");
        w.dialogs().openAnswers << path;
        w.trigger("MAfFich");
        QVERIFY(w.find<QWidget>("PGraph")->isVisible());
        QVERIFY(w.find<QPlainTextEdit>("MemoPlus")->isVisible());
        // The byte \xe8 is shown as è, CRLF becomes a plain line break, and the last line end adds
        // no empty line.
        QCOMPARE(w.find<QPlainTextEdit>("MemoPlus")->toPlainText(), QStringLiteral("Modèle\nPassePartout"));
        // No panels and no drawing: the file is displayed only as text and is not loaded as the
        // model, although it has the extension of one.
        QCOMPARE(w.window().wingPanels().count(), 0);
        QCOMPARE(w.drawings(), 0);
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
