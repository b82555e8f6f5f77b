/*
 * Exercises the app's platform helpers against real Qt widgets, images and files. Table-driven
 * slots feed paths and keys to pure functions and compare the results. The other slots build a
 * scroll bar, a temporary folder or an image, call one helper on it and inspect what it left
 * behind. The file tests save an old model first, make a later save fail, then check the error
 * text, the old bytes and the folder's listing. No slot depends on another, since each makes its
 * own objects.
 */
#include "app/platform.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "../support/write_failure.h"
#include "aero/error.h"
#include "app/paint.h"

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // The name is cut at its first full stop, not its last: BALANCE.V2.EXE gives BALANCE, then
        // every letter but the first is lowered.
        QTest::newRow("several full stops") << "/opt/BALANCE.V2.EXE"
                                            << "Balance";
        QTest::newRow("our program") << "/usr/local/bin/Tarvik1_3b"
                                     << "Tarvik1_3b";
        QTest::newRow("first letter kept") << "/x/tARVIK.exe"
                                           << "tarvik";
        QTest::newRow("accents lowered") << "/x/ÉTÉ.EXE"
                                         << "Été";
    }
    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(app::ApplicationTitle(path), title);
    }

    void virtualKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << false << 8;
        QTest::newRow("tab") << int(Qt::Key_Tab) << false << 9;
        QTest::newRow("left") << int(Qt::Key_Left) << false << 37;
        QTest::newRow("down") << int(Qt::Key_Down) << false << 40;
        QTest::newRow("keypad down") << int(Qt::Key_Down) << true << 40;
        QTest::newRow("delete") << int(Qt::Key_Delete) << false << 46;
        QTest::newRow("digit 0") << int(Qt::Key_0) << false << 48;
        QTest::newRow("digit 9") << int(Qt::Key_9) << false << 57;
        // The keypad flag moves digits from 48..57 to 96..105, and minus and point from 189 and
        // 190 to 109 and 110. Down stays 40 with or without it.
        QTest::newRow("keypad 0") << int(Qt::Key_0) << true << 96;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << true << 105;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << 109;
        QTest::newRow("keypad point") << int(Qt::Key_Period) << true << 110;
        QTest::newRow("minus") << int(Qt::Key_Minus) << false << 189;
        QTest::newRow("point") << int(Qt::Key_Period) << false << 190;
        QTest::newRow("comma") << int(Qt::Key_Comma) << false << 188;
        QTest::newRow("letter e") << int(Qt::Key_E) << false << 69;
    }
    void virtualKeys() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        QCOMPARE(app::VirtualKey(key, keypad ? Qt::KeypadModifier : Qt::NoModifier), code);
    }

    // What the session's sliders hold reaches the widget without setting off its change handler;
    // the user's own moves still do.
    void slidersShowTheSessionsStateAndEmitNothing() {
        QScrollBar bar;
        bar.setRange(0, 100);
        // Set before the spy is attached, so this change is not counted.
        bar.setValue(70);
        QSignalSpy changes(&bar, &QScrollBar::valueChanged);
        // A narrower range with the position pulled in, a move within it, a range above the old one.
        for (const calc::ScrollBar shown : {calc::ScrollBar{0, 60, 60}, calc::ScrollBar{10, 60, 10},
                                            calc::ScrollBar{10, 60, 33}, calc::ScrollBar{120, 140, 120}}) {
            // A plain setRange would clamp the value and emit: 70 does not fit 0..60, nor 33 in
            // 120..140. Either would show in the count checked after the loop.
            app::ShowSlider(bar, shown);
            QCOMPARE(bar.minimum(), shown.Min);
            QCOMPARE(bar.maximum(), shown.Max);
            QCOMPARE(bar.value(), shown.Position);
        }
        QCOMPARE(changes.count(), 0);
        // The bar stands at 120 in 120..140, so one step has room to move. Exactly one signal
        // shows that the bar was not left with its signals blocked.
        bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(changes.count(), 1);
    }

    void aWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("model.ail"));
        app::SaveFileBytes(path, "old model\r\n");
        // The disk fills after a few bytes.
        const app::WriteFunction diskFull = [](QIODevice& file, const char* data, qint64 size) -> qint64 {
            // Asked for more than 4 bytes, it really writes 4 and then reports -1, so partial data
            // has reached the device when the save gives up.
            return file.write(data, qMin<qint64>(size, 4)) == size ? size : -1;
        };
        try {
            app::SaveFileBytes(path, "a new model, longer than four bytes\r\n", diskFull);
            QFAIL("a failed write was taken for a save");
        } catch (const aero::Error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Erreur d'écriture : ") + path);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old model\r\n"));
        // The whole listing is compared, so a working file left beside the model would fail the
        // test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("model.ail")});
        // And a save that works replaces it whole.
        app::SaveFileBytes(path, "new\r\n");
        // The handle was opened on the old contents and read to their end. Reopening by path reads
        // what the name refers to now.
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new\r\n"));
    }

    // A real failing write: the file-size limit of a child process, before a byte is written, half-way,
    // or past the file buffer's size; over an existing file and to a new name.
    void aWriteThatFailsForRealLeavesTheOldFileAndNoLitter_data() {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("size");
        // In each row the limit is below the size, so the save cannot succeed.
        QTest::newRow("nothing may be written") << qint64(0) << qint64(300);
        QTest::newRow("cut half-way") << qint64(100) << qint64(300);
        QTest::newRow("past the buffer") << qint64(40000) << qint64(200000);
    }
    void aWriteThatFailsForRealLeavesTheOldFileAndNoLitter() {
        QFETCH(qint64, limit);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("model.ail"));
        const QString fresh = dir.filePath(QStringLiteral("nouveau.ail"));
        app::SaveFileBytes(path, "old model\r\n");
        const std::string bytes(static_cast<std::size_t>(size), 'n');
        // The body reports by number: 0 when both saves failed with the expected text, 1 when a
        // save went through, 2 when the message was wrong.
        const int code = testing_support::RunWithFileSizeLimit(static_cast<rlim_t>(limit), [&] {
            for (const QString& target : {path, fresh}) {
                try {
                    app::SaveFileBytes(target, bytes);
                    return 1;
                } catch (const aero::Error& error) {
                    if (QString::fromUtf8(error.what()) != QStringLiteral("Erreur d'écriture : ") + target)
                        return 2;
                }
            }
            return 0;
        });
        QCOMPARE(code, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old model\r\n"));
        // Hidden files are listed too, so a working file with a dot name counts as litter. The
        // single name also proves that the failed save to nouveau.ail created nothing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("model.ail")});
    }

    void picturesArePaintedPixelForPixel() {
        QImage image(view::ImageWidth, view::ImageHeight, QImage::Format_RGB32);
        // Black beneath, so that a white pixel later proves the white rectangle was painted there.
        image.fill(Qt::black);
        // Shapes are painted in list order: the white ground must come first or it would cover the
        // others.
        const view::Picture picture = {
            view::FillRect{{0, 0, view::ImageWidth, view::ImageHeight}, view::White},
            view::Polyline{{{10, 50}, {100, 50}}, {view::Black, 1, view::PenStyle::Solid}},
            view::Polyline{{{20, 100}, {20, 200}}, {view::Red, 3, view::PenStyle::Solid}},
            view::Ellipse{{6, 10, 12, 16}, {view::Blue, 1, view::PenStyle::Solid}, view::Red},
        };
        app::PaintPicture(picture, image);
        auto at = [&image](int x, int y) { return image.pixelColor(x, y); };
        QCOMPARE(at(0, 0), QColor(Qt::white));
        QCOMPARE(at(488, 432), QColor(Qt::white));
        QCOMPARE(at(10, 50), QColor(Qt::black));
        QCOMPARE(at(55, 50), QColor(Qt::black));
        // The rows next to the 1-pixel line stay pure white, so nothing is smoothed into them.
        QCOMPARE(at(55, 49), QColor(Qt::white));
        QCOMPARE(at(55, 51), QColor(Qt::white));
        // A 3-pixel pen covers the line's column and one on each side.
        for (int x : {19, 20, 21}) QCOMPARE(at(x, 150), QColor(Qt::red));
        QCOMPARE(at(23, 150), QColor(Qt::white));
        // The ellipse fills its box from left/top to one short of right/bottom.
        QCOMPARE(at(6, 13), QColor(Qt::blue));
        QCOMPARE(at(11, 13), QColor(Qt::blue));
        QCOMPARE(at(12, 13), QColor(Qt::white));
        // Along row 13 of the box {6, 10, 12, 16}, columns 6 and 11 are the blue outline, 9 the
        // red inside and 12 already outside.
        QCOMPARE(at(9, 13), QColor(Qt::red));
        QCOMPARE(at(9, 10), QColor(Qt::blue));
        QCOMPARE(at(9, 16), QColor(Qt::white));
    }
};

// Supplies main and the application object that the scroll bar needs. The .moc include must follow
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
