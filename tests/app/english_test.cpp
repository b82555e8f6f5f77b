// The window on an English desktop (run with LANG=en_US.UTF-8): its captions, boxes, results and
// report in English, Qt's own dialogs too; "Langue / Language" switching every text in place, and kept
// in the settings.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLegend>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include "app/about_box.h"
#include "app/artwork.h"
#include "app/ballast_dialog.h"
#include "app/flying_wing_window.h"
#include "app/language.h"
#include "app/panel_grid.h"
#include "app/platform.h"
#include "app/polar_window.h"
#include "app/start_arguments.h"
#include "calc/plain_controls.h"
#include "calc/run.h"
#include "window_fixture.h"
#include "words/words.h"

using testing_app::Window;

namespace {

// One message of the .ts file: its French source and its English forms (one, or one a plural form).
struct Translation {
    QString context;
    QString source;
    QStringList english;
};

QList<Translation> readTs() {
    QFile file(QStringLiteral(TARVIK_TS));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no %s", TARVIK_TS);
    QXmlStreamReader xml(&file);
    QList<Translation> all;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            all.append({context, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            all.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            if (all.last().source.contains(QLatin1String("%n"))) continue;  // its numerus forms follow
            all.last().english << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            all.last().english << xml.readElementText();
        }
    }
    if (xml.hasError() || all.isEmpty()) qFatal("cannot read %s", TARVIK_TS);
    return all;
}

// A text of one language that the other words differently, as a pattern: Qt's %1 and %n and the
// core's %s stand for anything. Texts of fewer than three letters besides are no sign of a language.
std::optional<QRegularExpression> patternOf(QString text) {
    text.remove(QLatin1Char('&'));
    static const QRegularExpression placeholder(QStringLiteral("%[0-9ns]"));
    QString letters = text;
    letters.remove(placeholder);
    if (letters.count(QRegularExpression(QStringLiteral("\\p{L}"))) < 3) return std::nullopt;
    QStringList parts = text.split(placeholder);
    for (QString& part : parts) part = QRegularExpression::escape(part);
    return QRegularExpression(
        QStringLiteral("\\A") + parts.join(QStringLiteral(".*")) + QStringLiteral("\\z"),
        QRegularExpression::DotMatchesEverythingOption);
}

// Every text the program shows in one language only: the window's own (the .ts file) and the core's.
QList<QRegularExpression> onlyIn(words::Language language) {
    QList<QRegularExpression> patterns;
    const auto add = [&](const QString& text) {
        if (auto p = patternOf(text)) patterns << *p;
    };
    for (const Translation& t : readTs())
        for (const QString& english : t.english)
            if (english != t.source) add(language == words::Language::French ? t.source : english);
    for (const words::Wording& w : words::Table)
        if (w.french != w.english) add(app::qt(language == words::Language::French ? w.french : w.english));
    return patterns;
}

// Every text the user can meet in the program's windows that are shown: each control's text,
// title, tooltip and accessible name and description, the lines of its memos, the items of its lists
// and grids, the charts' titles and names, and every menu's title and items.
QStringList shownTexts() {
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        if (text.isEmpty()) return;
        texts << text;
        if (text.contains(QLatin1Char('\n'))) texts << text.split(QLatin1Char('\n'));
    };
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            add(w->windowTitle());
            add(w->toolTip());
            add(w->accessibleName());
            add(w->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
            if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title());
            if (auto* edit = qobject_cast<QLineEdit*>(w)) add(edit->text());
            if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) add(memo->toPlainText());
            if (auto* menu = qobject_cast<QMenu*>(w)) add(menu->title());
            if (auto* list = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < list->count(); ++i) add(list->itemText(i));
            if (auto* list = qobject_cast<QComboBox*>(w)) add(list->currentText());
            if (auto* table = qobject_cast<QTableWidget*>(w))
                for (int r = 0; r < table->rowCount(); ++r)
                    for (int c = 0; c < table->columnCount(); ++c)
                        if (table->item(r, c)) add(table->item(r, c)->text());
            if (auto* view = qobject_cast<QChartView*>(w)) {
                add(view->chart()->title());
                for (QAbstractSeries* series : view->chart()->series()) add(series->name());
                for (QAbstractAxis* axis : view->chart()->axes()) add(axis->titleText());
            }
            for (QAction* action : w->actions()) {
                add(action->text());
                add(action->toolTip());
            }
        }
    }
    return texts;
}

// The shown texts that only the other language has, and how many are the language's own.
struct Languages {
    QStringList wrong;
    int own = 0;
};

Languages languagesShown(words::Language expected) {
    const words::Language other =
        expected == words::Language::French ? words::Language::English : words::Language::French;
    const QList<QRegularExpression> wrong = onlyIn(other);
    const QList<QRegularExpression> own = onlyIn(expected);
    Languages found;
    QSet<QString> counted;
    for (QString text : shownTexts()) {
        text.remove(QLatin1Char('&'));
        for (const QRegularExpression& p : wrong)
            if (p.match(text).hasMatch()) {
                found.wrong << text;
                break;
            }
        for (const QRegularExpression& p : own)
            if (p.match(text).hasMatch() && !counted.contains(text)) {
                counted.insert(text);
                ++found.own;
                break;
            }
    }
    found.wrong.removeDuplicates();
    return found;
}

QStringList reportOf(Window& w) {
    return w.find<QPlainTextEdit>("MemoPlus")->toPlainText().split(QLatin1Char('\n'));
}

// Shows the tools that open windows of their own, over the worked example.
void openEveryTool(Window& w) {
    w.enterWorkedExample();
    w.trigger("MDetails");
    for (const char* tool : {"MLest", "MAileVolante", "MPolaire"}) w.trigger(tool);
    w.window().aboutBox().present();
    QTest::qWait(20);  // the polar's first drawing
    QVERIFY(w.dialogs().errors.isEmpty());
    for (QWidget* tool : {static_cast<QWidget*>(w.window().findChild<app::PolarWindow*>()),
                          static_cast<QWidget*>(w.window().findChild<app::BallastDialog*>()),
                          static_cast<QWidget*>(w.window().findChild<app::FlyingWingWindow*>()),
                          static_cast<QWidget*>(&w.window().aboutBox())})
        QVERIFY(tool && tool->isVisible());
}

// The tool windows laid out in one language hold the texts of another whole.
QStringList toolsTooSmall(Window& w) {
    QStringList small;
    for (QWidget* tool : {static_cast<QWidget*>(w.window().findChild<app::BallastDialog*>()),
                          static_cast<QWidget*>(w.window().findChild<app::FlyingWingWindow*>())}) {
        QLayout* layout = tool->layout();
        const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(tool->width())
                                                       : layout->totalSizeHint().height();
        if (tool->height() < needed || tool->width() < layout->totalMinimumSize().width())
            small << QStringLiteral("%1: %2 x %3 for %4 high")
                         .arg(tool->objectName())
                         .arg(tool->width())
                         .arg(tool->height())
                         .arg(needed);
        // And each wrapped text given the lines it needs, not those the other language's needed.
        for (QLabel* label : tool->findChildren<QLabel*>())
            if (label->isVisible() && label->wordWrap() &&
                label->height() < label->heightForWidth(label->width()))
                small << QStringLiteral("%1: \"%2\" %3 px high for %4")
                             .arg(label->objectName(), label->text())
                             .arg(label->height())
                             .arg(label->heightForWidth(label->width()));
    }
    return small;
}

// What Qt's own dialogs say: the file dialogs' buttons, and the question before a file is replaced.
struct QtDialogTexts {
    QString save, cancel, open, question;
    QStringList answers;
};

QtDialogTexts qtDialogTexts() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a.ail")));
    if (!file.open(QIODevice::WriteOnly)) qFatal("a.ail");
    file.close();
    QtDialogTexts said;
    QFileDialog save(nullptr, QString(), dir.path(), QStringLiteral("*.ail"));
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.show();
    auto* buttons = save.findChild<QDialogButtonBox*>();
    said.save = buttons->button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&'));
    said.cancel = buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        said.question = box->text();
        for (QAbstractButton* b : box->buttons()) said.answers << b->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::No)->click();
    });
    save.selectFile(QStringLiteral("a.ail"));
    buttons->button(QDialogButtonBox::Save)->click();
    said.answers.sort();
    QFileDialog open(nullptr, QString(), dir.path(), QStringLiteral("*.ail"));
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.setFileMode(QFileDialog::ExistingFile);
    open.show();
    said.open =
        open.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&'));
    return said;
}

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    void anEnglishDesktopGetsEnglish() {
        QVERIFY2(app::MessagesLocaleName().startsWith(QLatin1String("en_")),
                 qPrintable(app::MessagesLocaleName()));
        Window w;
        QCOMPARE(app::InstalledLanguage(), words::Language::English);
        QCOMPARE(w.window().languageChoice(), app::LanguageChoice::System);
        QVERIFY(w.find<QAction>("MLangueSysteme")->isChecked());
        // The caption is the program's name, in every language.
        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b"));
        QCOMPARE(w.find<QLabel>("Label2")->text(), QStringLiteral("Glider:"));
        QCOMPARE(w.find<QGroupBox>("GroupBox3")->title(),
                 QStringLiteral("WING  [All measurements in whole mm]"));
        QCOMPARE(w.find<QGroupBox>("GB_Stab")->title(), QStringLiteral("TAILPLANE"));
        QCOMPARE(w.find<QMenu>("Fichie1")->title(), QStringLiteral("&File"));
        QCOMPARE(w.find<QAction>("Ouvrir1")->text(), QStringLiteral("&Open"));
        QCOMPARE(w.find<QMenu>("MLangue")->title(), QStringLiteral("La&ngue / Language"));
        QCOMPARE(w.text("EVe"), QStringLiteral("Decalage"));
        QCOMPARE(w.find<QComboBox>("CBProfils")->currentText(), QStringLiteral("Choose an airfoil"));
        QCOMPARE(w.find<app::PanelGridWidget>("GAile")->text(1, 0), QStringLiteral("Span"));
        QCOMPARE(w.find<QTableWidget>("SGProfils")->item(0, 3)->text(), QStringLiteral("CL max"));
        QCOMPARE(w.find<QLabel>("PPremier")->toolTip(),
                 QStringLiteral("Sets the sliders for a safe first flight (Ctrl+1)"));
        QCOMPARE(w.find<QWidget>("E_Masse")->accessibleName(), QStringLiteral("Mass, in grams"));
        // Not a word of French anywhere, and most of the window's texts are English ones.
        const Languages shown = languagesShown(words::Language::English);
        QVERIFY2(shown.wrong.isEmpty(), qPrintable(shown.wrong.join(QLatin1Char('\n'))));
        QVERIFY2(shown.own > 40, qPrintable(QString::number(shown.own)));
    }

    void messagesInEnglish() {
        {
            Window w{QByteArray()};
            QCOMPARE(w.dialogs().messages.size(), 1);
            QCOMPARE(w.dialogs().messages[0].text,
                     QStringLiteral("The airfoil file was not found... Default values entered"));
        }
        Window w;
        w.typeCell("GAile", 1, 1, QStringLiteral("x"));
        QCOMPARE(w.dialogs().messages.size(), 1);
        QCOMPARE(w.dialogs().messages[0].title, QStringLiteral("Tarvik1_3b"));
        QCOMPARE(w.dialogs().messages[0].text, QStringLiteral("Incorrect entry"));
        w.trigger("MPolaire");
        QCOMPARE(
            w.dialogs().messages.last().text,
            QStringLiteral("The polar starts from the computed model: first confirm a wing (OK button)"));
        // An error that ends a handler, in the error box.
        w.enterWorkedExample();
        w.type("E_Masse", QStringLiteral("1x"));
        QCOMPARE(w.dialogs().errors.size(), 1);
        QCOMPARE(w.dialogs().errors[0].text, QStringLiteral("'1x' is not a valid floating-point value"));
        // The question before changes are set aside.
        w.trigger("MenuNouveau");
        QCOMPARE(w.dialogs().questions, QStringList{QStringLiteral("Save the changes to “Untitled”?")});
    }

    // The box itself, as a user meets it: its buttons in English, Enter saving.
    void theSaveQuestionBoxInEnglish() {
        app::StandardDialogs dialogs;
        QStringList buttons;
        QString text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        const app::SaveChanges answer = dialogs.askSaveChanges(nullptr, QStringLiteral("Tarvik1_3b"),
                                                               QStringLiteral("Save the changes?"));
        QCOMPARE(text, QStringLiteral("Save the changes?"));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("&Save"), QStringLiteral("Cancel"),
                                       QStringLiteral("Do&n't save")}));
        QCOMPARE(answer, app::SaveChanges::Save);
    }

    // The result fields and the report are the core's, in English: the same numbers as in French.
    void resultsAndReportInEnglish() {
        Window w;
        w.enterWorkedExample();
        QCOMPARE(w.text("EVe"), QStringLiteral("Decalage: 1.5 °"));
        QCOMPARE(w.text("ETas"), QStringLiteral("Speed [TAS]: 29.4 km/h"));
        QCOMPARE(w.text("EFinesse"), QStringLiteral("Wing glide ratio: 15.6"));
        // The picture of the whole window, for the README when asked for.
        if (const QByteArray path = qgetenv("TARVIK_SCREENSHOT"); !path.isEmpty())
            QVERIFY(w.window().grab().save(QString::fromLocal8Bit(path)));
        w.trigger("MDetails");
        const QStringList report = reportOf(w);
        QCOMPARE(report.size(), 19);
        QCOMPARE(report[5], QStringLiteral("Centre of gravity: 41 %  ==> 91.4 mm"));
        QCOMPARE(report[17], QStringLiteral("Mean Reynolds number = 110914"));
        // Line for line what the core writes in English for the inputs on screen.
        calc::PlainControls controls = w.window().inputsNow();
        controls.textLanguage = words::Language::English;
        calc::Results results;
        calc::RunValues values;
        calc::RunComputation(w.window().wingPanels(), w.window().stabPanels(), controls, results, values);
        QStringList core;
        for (const std::string& line : controls.report) core << app::qt(line);
        QCOMPARE(report, core);
        QCOMPARE(w.find<QPlainTextEdit>("MemoLegendeFoyer")->toPlainText().split(QLatin1Char('\n')).last(),
                 QStringLiteral("   _ __ _ __Neutral point _ __ _ __ _ __"));
    }

    void qtDialogsFollowTheLanguage() {
        Window w;
        QtDialogTexts said = qtDialogTexts();
        QCOMPARE(said.save, QStringLiteral("Save"));
        QCOMPARE(said.cancel, QStringLiteral("Cancel"));
        QCOMPARE(said.open, QStringLiteral("Open"));
        QVERIFY2(said.question.contains(QStringLiteral("already exists")), qPrintable(said.question));
        QCOMPARE(said.answers, (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
        w.window().chooseLanguage(app::LanguageChoice::French);
        said = qtDialogTexts();
        QCOMPARE(said.save, QStringLiteral("Enregistrer"));
        QCOMPARE(said.cancel, QStringLiteral("Annuler"));
        QCOMPARE(said.open, QStringLiteral("Ouvrir"));
        QVERIFY2(said.question.contains(QStringLiteral("existe déjà")), qPrintable(said.question));
        QCOMPARE(said.answers, (QStringList{QStringLiteral("Non"), QStringLiteral("Oui")}));
        // And back: no French of Qt's left behind.
        w.window().chooseLanguage(app::LanguageChoice::English);
        said = qtDialogTexts();
        QCOMPARE(said.open, QStringLiteral("Open"));
        QCOMPARE(said.answers, (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
    }

    // "Langue / Language" with every window of the program open: each text is in the language chosen
    // at once, none left in the other, and the results and the report are computed again in it.
    void switchingLanguageTranslatesEveryShownText() {
        Window w;
        openEveryTool(w);
        if (QTest::currentTestFailed()) return;
        Languages shown = languagesShown(words::Language::English);
        QVERIFY2(shown.wrong.isEmpty(), qPrintable(shown.wrong.join(QLatin1Char('\n'))));
        const QString englishSpeed = w.text("ETas");

        w.find<QAction>("MLangueFrancais")->trigger();
        QCOMPARE(w.text("ETas"), QStringLiteral("Vitesse [TAS]: 29.4 km/h"));  // at once
        QTest::qWait(20);  // the tool windows' turn, and the polar's new drawing
        QCOMPARE(app::InstalledLanguage(), words::Language::French);
        QVERIFY(w.find<QAction>("MLangueFrancais")->isChecked());
        QVERIFY(!w.find<QAction>("MLangueSysteme")->isChecked());
        shown = languagesShown(words::Language::French);
        QVERIFY2(shown.wrong.isEmpty(), qPrintable(shown.wrong.join(QLatin1Char('\n'))));
        QVERIFY2(shown.own > 80, qPrintable(QString::number(shown.own)));
        QCOMPARE(reportOf(w)[5], QStringLiteral("Centre de Gravité: 41 %  ==> 91.4 mm"));
        // The flying wing's row titles, which the report command shares.
        QStringList titles;
        for (QLabel* label : w.window().findChild<app::FlyingWingWindow*>()->findChildren<QLabel*>())
            titles << label->text();
        QVERIFY2(titles.contains(QStringLiteral("Envergure b :")), qPrintable(titles.join(QLatin1Char('|'))));
        QVERIFY(titles.contains(QStringLiteral("Profil d'emplanture :")));
        QStringList small = toolsTooSmall(w);
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QLatin1Char('\n'))));
        QCOMPARE(w.find<QMenu>("Fichie1")->title(), QStringLiteral("&Fichier"));

        w.find<QAction>("MLangueSysteme")->trigger();
        QTest::qWait(20);
        QCOMPARE(app::InstalledLanguage(), words::Language::English);
        shown = languagesShown(words::Language::English);
        QVERIFY2(shown.wrong.isEmpty(), qPrintable(shown.wrong.join(QLatin1Char('\n'))));
        QVERIFY2(shown.own > 80, qPrintable(QString::number(shown.own)));
        QCOMPARE(w.text("ETas"), englishSpeed);
        titles.clear();
        for (QLabel* label : w.window().findChild<app::FlyingWingWindow*>()->findChildren<QLabel*>())
            titles << label->text();
        QVERIFY2(titles.contains(QStringLiteral("Span b:")), qPrintable(titles.join(QLatin1Char('|'))));
        small = toolsTooSmall(w);
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QLatin1Char('\n'))));
    }

    // Before any computation the window shows its start-up texts, and those change language too.
    void startUpTextsFollowTheLanguage() {
        Window w;
        w.find<QAction>("MLangueFrancais")->trigger();
        QCOMPARE(w.text("EVe"), QStringLiteral("Angle Vé"));
        QCOMPARE(w.find<QComboBox>("CBProfils")->currentText(), QStringLiteral("Choix du Profil"));
        QCOMPARE(w.find<app::PanelGridWidget>("GStab")->text(4, 0), QStringLiteral("Flèche"));
        QCOMPARE(w.find<QLabel>("Label7")->text(), QStringLiteral("cZ profil:"));
        const Languages shown = languagesShown(words::Language::French);
        QVERIFY2(shown.wrong.isEmpty(), qPrintable(shown.wrong.join(QLatin1Char('\n'))));
        // What the user typed is no text of the program's: it stays as it was.
        w.type("ENomPlaneur", QStringLiteral("Glider"));
        w.find<QAction>("MLangueAnglais")->trigger();
        QCOMPARE(w.text("ENomPlaneur"), QStringLiteral("Glider"));
        QCOMPARE(w.text("EVe"), QStringLiteral("Decalage"));
    }

    void theChoiceIsKeptInTheSettings() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("Tarvik.conf")), QSettings::IniFormat);
        {
            Window w(testing_app::TestCatalogue, &settings);
            w.find<QAction>("MLangueFrancais")->trigger();
            QCOMPARE(settings.value(QLatin1String(app::LanguageKey)).toString(), QStringLiteral("fr"));
        }
        {
            Window w(testing_app::TestCatalogue, &settings);
            QCOMPARE(app::InstalledLanguage(), words::Language::French);
            QCOMPARE(w.find<QLabel>("Label2")->text(), QStringLiteral("Planeur:"));
            QVERIFY(w.find<QAction>("MLangueFrancais")->isChecked());
            w.find<QAction>("MLangueSysteme")->trigger();
            QVERIFY(!settings.contains(QLatin1String(app::LanguageKey)));
        }
        Window w(testing_app::TestCatalogue, &settings);
        QCOMPARE(app::InstalledLanguage(), words::Language::English);
        QCOMPARE(w.find<QLabel>("Label2")->text(), QStringLiteral("Glider:"));
    }

    // The measuring picture shown is the one drawn at build time in English, as it would be drawn now.
    void measuringPictureInEnglish() {
        Window w;
        const QPixmap shown = w.find<QLabel>("Image1")->pixmap();
        const qreal ratio = w.window().devicePixelRatioF() > 1 ? 2 : 1;
        const QFont saved = QGuiApplication::font();
        QGuiApplication::setFont(app::WindowFont());
        const QImage english = app::MeasuringPicture(ratio);
        w.window().chooseLanguage(app::LanguageChoice::French);
        const QImage french = app::MeasuringPicture(ratio);
        QGuiApplication::setFont(saved);
        QVERIFY(shown.toImage().convertToFormat(QImage::Format_RGB32) == english);
        QVERIFY(english != french);
        QVERIFY(w.find<QLabel>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32) == french);
    }

    void commandLineHelpInEnglish() {
        app::InstallLanguage(app::SystemLanguage());
        const app::StartArguments help =
            app::ParseStartArguments({QStringLiteral("Tarvik1_3b"), QStringLiteral("--help")});
        QCOMPARE(help.action, app::StartArguments::Action::Help);
        QVERIFY2(help.text.contains(QStringLiteral("Displays this help.")), qPrintable(help.text));
        QVERIFY2(help.text.contains(QStringLiteral("FILE.ail")), qPrintable(help.text));
        const app::StartArguments two = app::ParseStartArguments(
            {QStringLiteral("Tarvik1_3b"), QStringLiteral("a.ail"), QStringLiteral("b.ail")});
        QCOMPARE(two.text, QStringLiteral("Tarvik1_3b: one model at a time\nSee “Tarvik1_3b --help”.\n"));
    }
};

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
