// The window against what a long session or a hostile file brings: a clipboard without text, a
// full disk, lines of a million characters, thousands of drawings.

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "../support/write_failure.h"
#include "app/about_box.h"
#include "app/paste_guard.h"
#include "files/model_file.h"
#include "view/plan.h"
#include "window_fixture.h"

using testing_app::Window;

namespace {

// A file that cannot be opened reads as empty, so callers must compare with contents that are not
// empty.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An existing file is truncated first. The file is closed on return, so the program can open the
// path straight afterwards.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every text widget of every window the program has open.
QList<QWidget*> textWidgets() {
    // Only the top level's visibility is tested, so callers skip hidden children themselves.
    // findChildren goes down through child windows as well: a dialog owned by the main window is
    // reached on its own and through its parent, and its widgets can occur twice. The two
    // multi-line editors are separate classes in Qt, hence a cast for each.
    QList<QWidget*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QWidget* w : top->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                qobject_cast<QTextEdit*>(w))
                found << w;
    }
    return found;
}

// The widget must be one of the three kinds textWidgets collects: the last cast is used without a
// check.
QString textOf(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText();
    return qobject_cast<QTextEdit*>(w)->toPlainText();
}

// The two multi-line editors are scroll areas that take their mouse events through the viewport,
// so a click has to be sent there. A line edit takes it directly.
QWidget* mouseTarget(QWidget* w) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->viewport();
    if (auto* rich = qobject_cast<QTextEdit*>(w)) return rich->viewport();
    return w;
}

}  // namespace

// Each test that needs the program builds its own Window, and its dialogs() hands out queued file
// names and records the messages shown. The clipboard is different: it belongs to the whole
// application and carries over from one row or test to the next.
class RobustTest : public QObject {
    Q_OBJECT

private slots:
    // Qt 6.4 crashes pasting data without a format into a text box: the about box's text, a legend,
    // a field, a grid cell, the airfoil list's text.
    void pastingWithoutTextChangesNothingAnywhere_data() {
        // The row "as it stands" has to come first. Every run ends by putting the text Colle on
        // the clipboard, so in a later place it would find text there and fail the HoldsText
        // check.
        QTest::addColumn<QString>("clipboard");
        // Left as found: empty at the start, or held by another program (the X server lane).
        QTest::newRow("as it stands") << "as it stands";
        QTest::newRow("empty data") << "empty";
        QTest::newRow("an image only") << "image";
        QTest::newRow("cleared") << "cleared";
    }
    void pastingWithoutTextChangesNothingAnywhere() {
        QFETCH(QString, clipboard);
        Window w;
        w.enterWorkedExample();
        // The about box and the ballast dialog are opened so that their text widgets are among
        // those tried.
        w.trigger("APropos1");
        w.trigger("MLest");
        for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
            if (clipboard == QLatin1String("as it stands")) break;
            // The selection is what the middle button pastes. Platforms without one only get the
            // ordinary clipboard.
            if (mode == QClipboard::Selection && !QGuiApplication::clipboard()->supportsSelection()) continue;
            // Each mode needs its own object, because setMimeData takes ownership of it. In the
            // "cleared" case nobody takes it, so it is deleted here.
            auto* data = new QMimeData;
            if (clipboard == QLatin1String("image")) {
                QImage image(4, 4, QImage::Format_RGB32);
                image.fill(Qt::red);
                data->setImageData(image);
            }
            if (clipboard == QLatin1String("cleared")) {
                delete data;
                QGuiApplication::clipboard()->clear(mode);
            } else {
                QGuiApplication::clipboard()->setMimeData(data, mode);
            }
        }
        // Makes sure the row really produced a clipboard without text. Otherwise the loop below
        // would be trying ordinary pastes.
        QVERIFY(!app::HoldsText(QGuiApplication::clipboard()->mimeData()));
        const QList<QWidget*> widgets = textWidgets();
        // A lower bound, so that a search that finds next to nothing cannot pass the loop by
        // having nothing to try.
        QVERIFY(widgets.size() >= 20);
        // The about box's text is asked for by name, since the count alone would not notice its
        // absence.
        QVERIFY(widgets.contains(
            w.window().findChild<app::AboutBox*>()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))));
        for (QWidget* widget : widgets) {
            if (!widget->isVisible()) continue;
            const QString before = textOf(widget);
            widget->activateWindow();
            widget->setFocus();
            // Three ways to paste are tried on each widget: two key combinations, then the middle
            // button, which uses the selection. The text is compared once, after all three.
            QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(widget, Qt::Key_Insert, Qt::ShiftModifier);
            QTest::mouseClick(mouseTarget(widget), Qt::MiddleButton);
            QVERIFY2(textOf(widget) == before, qPrintable(widget->objectName()));
        }
        // Text on the clipboard still pastes.
        auto* name = w.find<QLineEdit>("ENomPlaneur");
        // The counter-check: a guard that blocked every paste would pass the loop above but fail
        // here.
        QGuiApplication::clipboard()->setText(QStringLiteral("Colle"));
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("Colle"));
    }

    // Several lines pasted or dropped into a one-line field arrive on one line, whichever way they
    // come: every editable line edit of the window and of the tool windows.
    void severalLinesPasteOnOneLine_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+V") << "ctrl+v";
        QTest::newRow("Shift+Insert") << "shift+insert";
        QTest::newRow("context menu") << "menu";
        QTest::newRow("drop") << "drop";
        QTest::newRow("middle button") << "middle";
    }
    void severalLinesPasteOnOneLine() {
        QFETCH(QString, way);
        // The middle button pastes the selection and the other ways the clipboard or the dragged
        // data, so the text has to be put in the right place.
        const bool selection = way == QLatin1String("middle");
        if (selection && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("no selection on this platform: the X server lane pastes with the middle button");
        Window w;
        w.enterWorkedExample();
        w.trigger("MLest");
        w.trigger("MAileVolante");
        // One break of each kind: a line feed, a tab, a CR LF pair, a lone CR and the paragraph
        // separator U+2029. Each becomes one space, the pair included, so five breaks give the
        // five spaces of the expected text.
        const QString pasted = QStringLiteral("abc\n456\tx\r\ny\rz\u2029é");
        const QString expected = QStringLiteral("abc 456 x y z é");
        QGuiApplication::clipboard()->setText(pasted, selection ? QClipboard::Selection : QClipboard::Clipboard);
        int fields = 0;
        for (QWidget* widget : textWidgets()) {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            // Fields that cannot be typed into are passed over, as they take no paste.
            if (!edit || edit->isReadOnly() || !edit->isEnabled() || !edit->isVisible()) continue;
            edit->activateWindow();
            edit->setFocus();
            // The field is emptied so that its whole text can be compared with the expected line.
            edit->clear();
            // The text is looked at before the key comes up: a cell's check then blanks what is no number.
            auto check = [&] {
                // An empty answer means the text is right. Otherwise it names the field and quotes
                // what it holds, for the failure message.
                return edit->text() == expected ? QString() : edit->objectName() + QStringLiteral(": ") + edit->text();
            };
            QString wrong;
            if (way == QLatin1String("ctrl+v")) {
                // Press and release are sent separately so that the check can run between them.
                QTest::keyPress(edit, Qt::Key_V, Qt::ControlModifier);
                wrong = check();
                QTest::keyRelease(edit, Qt::Key_V, Qt::ControlModifier);
            } else if (way == QLatin1String("shift+insert")) {
                QTest::keyPress(edit, Qt::Key_Insert, Qt::ShiftModifier);
                wrong = check();
                QTest::keyRelease(edit, Qt::Key_Insert, Qt::ShiftModifier);
            } else if (way == QLatin1String("menu")) {
                QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
                // The menu opens without blocking, so control comes back here and the menu can be
                // found among the visible top-level widgets.
                QCoreApplication::sendEvent(edit, &open);
                QMenu* menu = nullptr;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible()) menu = m;
                QVERIFY2(menu, qPrintable(edit->objectName()));
                QAction* paste = nullptr;
                // Paste is recognised by the shortcut at the end of its label, as in "Paste"
                // followed by a tab and Ctrl+V, so the search does not depend on the language of
                // the menu.
                const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
                for (QAction* a : menu->actions())
                    if (a->text().endsWith(keys)) paste = a;
                QVERIFY(paste && paste->isEnabled());
                paste->trigger();
                // A menu left open would still be visible when the next field looks for its own.
                menu->close();
            } else if (way == QLatin1String("drop")) {
                QMimeData data;
                data.setText(pasted);
                QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(edit, &enter);
                // In a real drag a widget that refuses the enter event gets no drop, so the
                // acceptance is checked before the drop is sent.
                QVERIFY(enter.isAccepted());
                QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(edit, &drop);
                QVERIFY(drop.isAccepted());
            } else {
                QTest::mouseClick(edit, Qt::MiddleButton);
            }
            // The two key ways, whose names contain a plus sign, were checked before the release.
            // The menu, the drop and the middle button are checked here.
            if (!way.contains(QLatin1Char('+'))) wrong = check();
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            ++fields;
        }
        QVERIFY(fields >= 20 + 3);  // the cells, the name, mass and distance, the tools' fields

        // The name then saves on one line: the model's first line.
        w.find<QLineEdit>("ENomPlaneur")->setText(QStringLiteral("Pente"));
        auto* name = w.find<QLineEdit>("ENomPlaneur");
        name->setFocus();
        // Everything is selected so that the paste replaces Pente instead of joining it.
        name->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("abc\n456"));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("abc 456"));
        const QString path = QDir(w.dir()).filePath(QStringLiteral("Voilures/colle.ail"));
        w.dialogs().errors.clear();  // the mass pasted above did not compute
        w.dialogs().saveAnswers << path;
        w.trigger("MenuEnregistrer");
        QVERIFY(w.dialogs().errors.isEmpty());
        // The file holds one value per line, so a break kept in the name would push every
        // following line down by one.
        QVERIFY(readAll(path).startsWith("abc 456\r\n"));
        // The clipboard outlives this window, so the text is taken off it.
        QGuiApplication::clipboard()->clear();
    }

    void oneLineTurnsEveryBreakAndTabIntoOneSpace() {
        // Breaks are replaced one for one, with CR LF counting as one: two line feeds give two
        // spaces, and so do two CR LF pairs. Nothing is merged or trimmed, so a leading tab stays
        // as a leading space.
        const std::pair<QString, QString> cases[] = {
            {QStringLiteral("abc"), QStringLiteral("abc")},
            {QStringLiteral("a\r\nb"), QStringLiteral("a b")},
            {QStringLiteral("a\n\nb"), QStringLiteral("a  b")},
            {QStringLiteral("a\r\rb"), QStringLiteral("a  b")},
            {QStringLiteral("\ta\v\f"), QStringLiteral(" a  ")},
            {QStringLiteral("a\u0085b\u2028c\u2029"), QStringLiteral("a b c ")},
            {QStringLiteral("1\r\n\r\n2"), QStringLiteral("1  2")},
        };
        for (const auto& [text, line] : cases) QCOMPARE(app::OneLine(text), line);
    }

    void legendsKeepTheirLastThousandLines() {
        Window w;
        w.enterWorkedExample();
        auto* cg = w.find<QScrollBar>("SBCdG");
        const int start = w.drawings();
        // The steps alternate up and down, so the slider stays around its start. At an end of its
        // range a step would change nothing and no drawing would follow, and the count of 600
        // would fall short.
        for (int i = 0; i < 600; ++i)
            cg->triggerAction(i % 2 ? QAbstractSlider::SliderSingleStepSub
                                    : QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w.drawings(), start + 600);
        const std::vector<std::string>& kept = w.window().plan().MemoLegende();
        QCOMPARE(kept.size(), view::MaxLegendLines);
        for (const char* name : {"MemoLegende", "MemoLegendeFoyer"}) {
            const QStringList lines = w.find<QPlainTextEdit>(name)->toPlainText().split(QLatin1Char('\n'));
            // The text has no line break after its last line, so the number of pieces is the
            // number of lines the box holds.
            QCOMPARE(lines.size(), qsizetype(view::MaxLegendLines));
            QVERIFY(lines.first().isEmpty());
        }
        // The count alone would accept the wrong lines, so the box is compared with the plan's own
        // list, line by line.
        const QStringList shown =
            w.find<QPlainTextEdit>("MemoLegende")->toPlainText().split(QLatin1Char('\n'));
        for (std::size_t i = 0; i < kept.size(); ++i)
            QCOMPARE(shown[qsizetype(i)], QString::fromStdString(kept[i]));
    }

    // Afficher cuts a long line and marks the cut; the short lines are shown whole.
    void afficherCutsAHugeLineWithAMark() {
        Window w;
        const QString path = QDir(w.dir()).filePath(QStringLiteral("Voilures/long.ail"));
        QVERIFY(writeAll(path, "court\r\n" + QByteArray(1'000'000, 'x') + "\r\nfin\r\n"));
        w.dialogs().openAnswers << path;
        w.trigger("MAfFich");
        QVERIFY(w.dialogs().errors.isEmpty());
        const QStringList lines = w.find<QPlainTextEdit>("MemoPlus")->toPlainText().split(QLatin1Char('\n'));
        // The file's closing CR LF must not add a fourth, empty line.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("court"));
        // The cut keeps 1000 characters and adds the mark after them, so 1001 are shown.
        QCOMPARE(lines[1], QString(1000, QLatin1Char('x')) + QStringLiteral("…"));
        QCOMPARE(lines[2], QStringLiteral("fin"));
    }

    // A name line of 60 000 characters, near the model's size limit, comes back whole: opened, saved,
    // the same bytes. One of a million characters, past the limit, is refused unread.
    void aLongNameSurvivesOpenAndSave() {
        Window w;
        files::ModelTexts model;
        model.gliderName = std::string(1'000'000, 'N') + "é";
        const QString huge = QDir(w.dir()).filePath(QStringLiteral("Voilures/énorme.AIL"));
        QVERIFY(writeAll(huge, QByteArray::fromStdString(files::WriteModelFile(model))));
        // The name shown before is kept to prove that the refused file changed nothing in the
        // window.
        const QString nameBefore = w.text("ENomPlaneur");
        w.dialogs().openAnswers << huge;
        w.trigger("Ouvrir1");
        QCOMPARE(w.dialogs().errors.size(), 1);
        QCOMPARE(w.dialogs().errors.value(0).text,
                 QStringLiteral("Fichier trop grand : ") + huge + QStringLiteral(" (plus de 64 Ko)"));
        QCOMPARE(w.text("ENomPlaneur"), nameBefore);
        // The refusal just recorded is removed, so that the check after the save sees only new
        // errors.
        w.dialogs().errors.clear();

        // The é takes two bytes in UTF-8: the name is 60 001 characters but 60 002 bytes, which
        // leaves room for the other lines under 64 KiB, or 65 536 bytes. Standing last, it also
        // shows whether the end of the name survives.
        model.gliderName = std::string(60'000, 'N') + "é";
        model.profileName = "Clark Y";
        model.mass = "1000";
        model.wingRows = {{"600", "220", "200", "10"}};
        model.tailAngle = "180";
        model.distance = "900";
        model.stabRows = {{"300", "120", "90", "20"}};
        const std::string bytes = files::WriteModelFile(model);
        const QString path = QDir(w.dir()).filePath(QStringLiteral("Voilures/nom.AIL"));
        QVERIFY(writeAll(path, QByteArray::fromStdString(bytes)));
        w.dialogs().openAnswers << path;
        w.trigger("Ouvrir1");
        // A QLineEdit takes 32 767 characters unless told otherwise, so this fails if the name
        // field falls back to Qt's default limit.
        QCOMPARE(w.text("ENomPlaneur").size(), 60'001);
        // The report quotes the name cut, as the text box shows every long line.
        const QString report = w.find<QPlainTextEdit>("MemoPlus")->toPlainText();
        QVERIFY(report.contains(QString(1000, QLatin1Char('N')) + QStringLiteral("…")));
        QVERIFY(report.size() < 100'000);
        const QString again = QDir(w.dir()).filePath(QStringLiteral("Voilures/encore.AIL"));
        w.dialogs().saveAnswers << again;
        w.trigger("MenuEnregistrer");
        // The message is cut to 200 characters because it might quote the long name.
        QVERIFY2(w.dialogs().errors.isEmpty(), qPrintable(w.dialogs().errors.value(0).text.left(200)));
        // Comparing the whole file covers the panel rows and the line ends as well as the name.
        QCOMPARE(readAll(again), QByteArray::fromStdString(bytes));
    }

    // A 64 KiB tmpfs filled up: Save over a model and to a new name.
    void saveOnAFullDiskKeepsTheOldFileAndSaysSo() {
        // Declared before the window, so the disk outlives it: locals are destroyed in reverse
        // order.
        const testing_support::SmallTmpfs disk;
        if (!disk.mounted()) QSKIP("no tmpfs can be mounted here");
        Window w;
        w.enterWorkedExample();
        const QString folder = QString::fromStdString(disk.path().string());
        const QString old = QDir(folder).filePath(QStringLiteral("modele.AIL"));
        const QByteArray oldBytes =
            "Ancien\r\nPassePartout\r\n1000\r\n400;200;180;10;\r\nStab\r\n180\r\n900\r\n";
        // The old model has to be written before fill(), while there is still room for it.
        QVERIFY(writeAll(old, oldBytes));
        QVERIFY(disk.fill());
        const QString fresh = QDir(folder).filePath(QStringLiteral("nouveau.AIL"));
        for (const QString& path : {old, fresh}) {
            w.dialogs().saveAnswers << path;
            w.trigger("MenuEnregistrer");
            QCOMPARE(w.dialogs().errors.size(), 1);
            // takeFirst removes the message, so the count is 1 again for the second path.
            QCOMPARE(w.dialogs().errors.takeFirst().text, QStringLiteral("Erreur d'écriture : ") + path);
        }
        QCOMPARE(readAll(old), oldBytes);
        // Only the file that filled the disk and the old model may remain: no nouveau.AIL and no
        // temporary file, hidden ones included.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("filler"), QStringLiteral("modele.AIL")}));
    }
};

QTEST_MAIN(RobustTest)
#include "robust_test.moc"
