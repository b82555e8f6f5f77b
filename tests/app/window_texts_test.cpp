// Every text of the windows shown whole, in both languages: captions and results, those of absurd
// models too, the about box's lines and the polar's titles.
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>

#include "app/about_box.h"
#include "app/polar_window.h"
#include "app/whole_text.h"
#include "window_fixture.h"

using testing_app::Window;

namespace {

// Reads a file from the examples folder of the source tree. A file that can't be opened ends the
// whole run through qFatal, so callers use the bytes without checking for failure.
QByteArray exampleFile(const QString& name) {
    QFile file(QStringLiteral(TARVIK_SOURCE_DIR "/examples/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("no example %s", qPrintable(name));
    return file.readAll();
}

// The room a control leaves for its text, the way the style lays it out.
int textRoom(QWidget* widget) {
    // Handles three kinds of control, tried in order: a button, a line edit, and otherwise a
    // label. The last cast is unchecked, so a caller must pass nothing else; textsCut filters its
    // widgets to these three before calling.
    QStyle* style = widget->style();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        // The style places the text of a radio button beside its indicator, and that of other
        // buttons inside the bevel, so each needs its own sub-element to get the right width.
        const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
        const QRect r = style->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &opt, button);
        return r.width();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        // The style takes lineWidth off each side of the field. A frameless field must therefore
        // pass 0, or its room would come out too small and a text that fits would be reported.
        opt.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        opt.state |= QStyle::State_Sunken;
        const QRect r = style->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
                            .marginsRemoved(edit->textMargins());
        return r.width() - 2 * 2;  // the editor's own margin on each side
    }
    // contentsRect leaves out the frame but not the label's margin, which is taken off here on
    // both sides: a contents width of 100 with a margin of 3 leaves 94.
    auto* label = static_cast<QLabel*>(widget);
    return label->contentsRect().width() - 2 * label->margin();
}

// Where a label draws its text, in its parent's coordinates.
QRect labelTextRect(QLabel* label) {
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // The alignment is first resolved for the layout direction, then joined with the wrap flag, so
    // the rectangle covers the text itself and not the whole label. Adding the label's position
    // puts it in the same coordinates as the geometry() of its siblings.
    const int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment()) |
                      (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics().boundingRect(room, flags, label->text()).translated(label->pos());
}

// A label's text over another control beside it (a slider, a field): hidden under it or hiding it.
QStringList textsOverlapping(QWidget* parent) {
    QStringList over;
    // Direct children only, because their geometries share one coordinate system. Deeper levels
    // are covered by textsCut, which calls this once for each visible parent it finds.
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        auto* label = qobject_cast<QLabel*>(child);
        if (!label || !label->isVisible() || label->text().isEmpty()) continue;
        const QRect text = labelTextRect(label);
        for (QWidget* other : children) {
            // A dialog can be a child of this parent too, but as a window its geometry is in
            // screen coordinates and can't be compared with the label's.
            if (other == label || !other->isVisible() || other->isWindow()) continue;
            auto* otherLabel = qobject_cast<QLabel*>(other);
            // Another label counts by the place of its text, not by its box: two label boxes may
            // overlap as long as their texts stay apart. A label without text has nothing to run
            // into. Two texts that do collide are reported twice, once from each side.
            if (otherLabel && otherLabel->text().isEmpty()) continue;
            const QRect place = otherLabel ? labelTextRect(otherLabel) : other->geometry();
            if (text.intersects(place))
                over << QStringLiteral("%1: \"%2\" runs into %3")
                            .arg(label->objectName(), label->text(), other->objectName());
        }
    }
    return over;
}

// Every label, button, radio button and read-only field shown in the main window, and the current
// airfoil's grid, with the text that does not fit.
QStringList textsCut(app::MainWindow& window) {
    QStringList cut;
    // The search goes down through all levels and also finds the controls of dialogs owned by the
    // main window, so each widget is kept only if its top-level window is this one.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisible()) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty()) continue;
            text = label->text();
            // A wrapped text is judged by height, since its full length on one line may well
            // exceed the label's width. It then skips the single-line checks below.
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    cut << QStringLiteral("%1: \"%2\" needs more lines").arg(widget->objectName(), text);
                continue;
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Only read-only fields are measured in the next branch: an editable one scrolls as
            // the user types, so a longer text there is no defect.
            text = button->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isReadOnly()) {
            text = edit->text();
        } else {
            continue;
        }
        // Measured with the widget's own font, which may have been shrunk to fit. A text exactly
        // as wide as the room passes: 41 px in 41 px is whole, 42 px is cut.
        const int width = widget->fontMetrics().horizontalAdvance(text);
        const int room = textRoom(widget);
        if (width > room)
            cut << QStringLiteral("%1: \"%2\" %3 px in %4 px")
                       .arg(widget->objectName(), text)
                       .arg(width)
                       .arg(room);
        // A label that runs past its panel is cut as well.
        if (qobject_cast<QLabel*>(widget) && !widget->parentWidget()->rect().contains(widget->geometry()))
            cut << QStringLiteral("%1: \"%2\" runs out of its panel").arg(widget->objectName(), text);
    }
    for (QWidget* parent : window.findChildren<QWidget*>())
        if (parent->window() == &window && parent->isVisible()) cut << textsOverlapping(parent);
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("SGProfils"));
    // Item views indent a cell's text by the focus frame margin plus one pixel on each side. With
    // a style margin of 2, a cell needs 2 * (2 + 1) = 6 px more than its text.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            // Every cell must hold an item, even an empty one, as item() returns null for a cell
            // never set. The cells are measured whether or not the grid is on screen.
            const QString text = table->item(r, c)->text();
            const int width = table->fontMetrics().horizontalAdvance(text) + margin;
            if (width > table->columnWidth(c))
                cut << QStringLiteral("SGProfils %1,%2: \"%3\" %4 px in %5 px")
                           .arg(c)
                           .arg(r)
                           .arg(text)
                           .arg(width)
                           .arg(table->columnWidth(c));
        }
    return cut;
}

}  // namespace

// Each test slot runs once per row of the _data slot named after it, and each row builds its own
// Window, so a model entered in one row is not there in the next.
class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    // The about box: each reference line whole on one line and centred, the credit line whole, in
    // both languages.
    void aboutBoxLinesAreWholeAndCentred_data() {
        QTest::addColumn<app::LanguageChoice>("language");
        QTest::newRow("French") << app::LanguageChoice::French;
        QTest::newRow("English") << app::LanguageChoice::English;
    }
    void aboutBoxLinesAreWholeAndCentred() {
        QFETCH(app::LanguageChoice, language);
        Window w;
        w.window().chooseLanguage(language);
        w.window().aboutBox().present();
        auto* memo = w.window().aboutBox().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        // QFontInfo tells the font really in use, not the one asked for. It is checked first
        // because the widths measured below mean little if another font was substituted.
        QCOMPARE(QFontInfo(memo->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(memo->document()->blockCount(), 4);
        const qreal room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            QTextLayout* layout = block.layout();
            // Each reference is one text block, so more than one layout line in a block means that
            // the reference wrapped.
            QCOMPARE(layout->lineCount(), 1);
            // The natural rectangle covers only the part of the line the text fills, which the
            // centring check needs. In a viewport 300 px wide, a text of 200 px should start at
            // 50, and 48 to 52 is accepted.
            const QRectF text = layout->lineAt(0).naturalTextRect();
            QVERIFY2(text.width() <= room, qPrintable(block.text()));
            QVERIFY2(std::abs(text.left() - (memo->viewport()->width() - text.width()) / 2) <= 2,
                     qPrintable(block.text()));
        }
        QVERIFY(memo->verticalScrollBar()->maximum() == 0);  // the four lines in sight
        QVERIFY(!memo->horizontalScrollBar()->isVisible());
        auto* credit = w.window().aboutBox().findChild<QLabel*>(QStringLiteral("Label1"));
        // Two conditions are needed: the text fits the label, and the label itself lies inside its
        // parent, which would clip it otherwise.
        QVERIFY(credit->fontMetrics().horizontalAdvance(credit->text()) <= credit->contentsRect().width());
        QVERIFY(credit->parentWidget()->contentsRect().contains(credit->geometry()));
    }

    // Every caption and result text shown whole, after the worked example and each example model, in
    // both languages (English texts are often longer).
    void everyTextFitsItsControl_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<app::LanguageChoice>("language");
        for (const auto& [suffix, language] : {std::pair{"", app::LanguageChoice::French},
                                               std::pair{" (English)", app::LanguageChoice::English}}) {
            // An empty model name stands for the worked example, typed in by the test instead of
            // being opened from a file.
            QTest::addRow("worked example%s", suffix) << QString() << language;
            // The rows come from the folder's contents, so an .ail file added there is tested in
            // both languages without a change here.
            for (const QString& name : QDir(QStringLiteral(TARVIK_SOURCE_DIR "/examples/Voilures"))
                                           .entryList({QStringLiteral("*.ail")}, QDir::Files, QDir::Name))
                QTest::addRow("%s%s", qPrintable(name), suffix) << name << language;
        }
    }
    void everyTextFitsItsControl() {
        QFETCH(QString, model);
        QFETCH(app::LanguageChoice, language);
        Window w{exampleFile(QStringLiteral("Profils.cmo"))};
        QCOMPARE(QFontInfo(w.window().font()).family(), QStringLiteral("Liberation Sans"));
        // Before and after a computation: the start-up texts have to fit as well.
        w.window().chooseLanguage(language);
        QStringList cut = textsCut(w.window());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        if (model.isEmpty()) {
            w.enterWorkedExample();
        } else {
            // The model is copied under the window's temporary folder. Opening a file for writing
            // doesn't create folders, so Voilures must already exist there once the window is
            // built, or the check below fails.
            const QString path = QDir(w.dir()).filePath(QStringLiteral("Voilures/") + model);
            QFile file(path);
            const QByteArray bytes = exampleFile(QStringLiteral("Voilures/") + model);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            // Closed before the window opens the model, so that buffered bytes have reached the
            // file.
            file.close();
            // The answer must be queued before the action is triggered: with none left, the
            // scripted dialog cancels and no model would be loaded.
            w.dialogs().openAnswers << path;
            w.trigger("Ouvrir1");
        }
        // Without these two checks, a model that failed to load would leave the start-up texts in
        // place, and they would simply be measured a second time.
        QVERIFY(w.dialogs().errors.isEmpty());
        QVERIFY(w.find<QWidget>("PGraph")->isVisible());
        w.trigger("MDetails");  // the current airfoil's grid as well
        cut = textsCut(w.window());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

    // Result texts of absurd models, shown whole: sign, figure and unit (the fonts may shrink).
    void absurdResultsShowWhole_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<app::LanguageChoice>("language");
        for (const auto& [suffix, language] : {std::pair{"", app::LanguageChoice::French},
                                               std::pair{" (English)", app::LanguageChoice::English}}) {
            QTest::addRow("Stab T on an empty window: -1.3E4 %%, 3.93E4 km/h%s", suffix)
                << "empty" << language;
            QTest::addRow("mass 1e300%s", suffix) << "1e300" << language;
            QTest::addRow("mass 1e-300%s", suffix) << "1e-300" << language;
            QTest::addRow("mass -1e-300%s", suffix) << "-1e-300" << language;
            QTest::addRow("lift slider at 1e6 x czmax%s", suffix) << "lift" << language;
        }
    }
    void absurdResultsShowWhole() {
        QFETCH(QString, how);
        QFETCH(app::LanguageChoice, language);
        // Adds a fourth airfoil, H, with a maximum lift coefficient of one million, for the rows
        // that push the lift slider to its end.
        Window w{QByteArray(testing_app::TestCatalogue) + "H;-3;-0.07;1e6;\r\n"};
        w.window().chooseLanguage(language);
        if (how == QLatin1String("empty")) {
            QTest::mouseClick(w.find<QRadioButton>("RBStabT"), Qt::LeftButton);
            QVERIFY(w.find<QLabel>("LCdGpc")->text().startsWith(QLatin1Char('-')));
        } else {
            w.enterWorkedExample();
        }
        // The row's value is itself the text typed as the mass. The two prefixes pick out the mass
        // rows and leave "empty" and "lift" alone.
        if (how.startsWith(QLatin1String("1e")) || how.startsWith(QLatin1String("-1e"))) w.type("E_Masse", how);
        if (how == QLatin1String("lift")) {
            auto* list = w.find<QComboBox>("CBProfils");
            list->setFocus();
            // H is the last of the four catalogue lines. Four steps down reach it from the top,
            // and the list stays on its last entry if a step is left over.
            for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentText(), QStringLiteral("H"));
            auto* lift = w.find<QScrollBar>("SBcZ");
            lift->setValue(lift->maximum());
            QCOMPARE(w.find<QLabel>("LcZ")->text(), QStringLiteral("1000000"));
        }
        const QStringList cut = textsCut(w.window());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        // Readable still, and the usual size again once the values are usual.
        for (const char* name : {"EVe", "ETas", "EFinesse", "LCdGpc", "LcZ"})
            QVERIFY2(w.find<QWidget>(name)->font().pointSizeF() >= app::MinResultPointSize, name);
        if (how == QLatin1String("lift")) return;  // airfoil H stays current after New
        w.trigger("MenuNouveau");
        w.enterWorkedExample();
        // Compared exactly, so that shrinking a font for an absurd value leaves no trace: the size
        // must return, and for LCdGpc the position and extent as well.
        QCOMPARE(w.find<QWidget>("ETas")->font().pointSizeF(), 12.0);
        QCOMPARE(w.find<QWidget>("LCdGpc")->font().pointSizeF(), 10.0);
        QCOMPARE(w.find<QWidget>("LCdGpc")->geometry(), QRect(24, 97, 41, 16));
    }

    // Made as small as a user can, the polar keeps its titles and labels whole, in a larger font too.
    void polarKeepsItsTitlesWhole_data() {
        QTest::addColumn<int>("pointSize");
        // Zero leaves the application's font as it is.
        QTest::newRow("window font") << 0;
        QTest::newRow("a 10 pt desktop font") << 10;
    }
    void polarKeepsItsTitlesWhole() {
        QFETCH(int, pointSize);
        // The application font is shared by the whole process, so it is kept here and put back
        // after the inner block, once that block's window is gone.
        const QFont saved = QApplication::font();
        if (pointSize) {
            QFont large = saved;
            large.setPointSize(pointSize);
            QApplication::setFont(large);
        }
        {
            Window w;
            w.enterWorkedExample();
            w.trigger("MPolaire");
            auto* polar = w.window().findChild<app::PolarWindow*>();
            QVERIFY(polar && polar->isVisible());
            // Asks for less than the polar should accept. Both sides must end up above 400, which
            // shows that a minimum size holds the window open.
            polar->resize(400, 400);
            QVERIFY(polar->width() > 400 && polar->height() > 400);
            // Lets the event loop run, so the charts are laid out at the new size before their
            // texts are read.
            QTest::qWait(50);
            int texts = 0;
            for (QChartView* view : polar->findChildren<QChartView*>()) {
                // Whole titles are not enough: the curves must keep some height as well, rather
                // than be squeezed out by the texts.
                QVERIFY(view->chart()->plotArea().height() > 50);
                for (QGraphicsItem* item : view->scene()->items())
                    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
                        const QString shown = text->toPlainText();
                        // A chart shortens a title that lacks room and ends it with dots. Both
                        // spellings are looked for, three full stops and the single ellipsis
                        // character.
                        QVERIFY2(!shown.contains(QStringLiteral("...")) && !shown.contains(QChar(0x2026)),
                                 qPrintable(shown));
                        ++texts;
                    }
            }
            // Also keeps the test from passing when the loops found no chart or no text at all.
            QVERIFY(texts >= 6);  // two chart titles, four axis titles at least
        }
        QApplication::setFont(saved);
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
