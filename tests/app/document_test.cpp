// The model as a document: the ways of opening it, the question before unsaved changes are set aside,
// the caption's mark, the recent models, dropped files and the command line.
#include "app/document.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "../catalogue/naca.h"
#include "app/panel_grid.h"
#include "app/start_arguments.h"
#include "window_fixture.h"

using testing_app::Window;
using Answer = app::SaveChanges;

namespace {

// A failed open or a short write ends the whole program through qFatal. A QVERIFY in a helper
// would only return from the helper, and the test would go on without its file.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file that cannot be opened reads as empty bytes, so a check on the start of its content fails
// instead of the test stopping here.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One item to a line, ended by CRLF: name, airfoil, a number, the wing rows, the line "Stab", the
// tail angle, a number, the tail rows. A row is four values, each followed by a semicolon; this
// model has two wing rows and one tail row.
const QByteArray Pente =
    "Pente\r\nClark "
    "Y\r\n1200\r\n600;220;200;10;\r\n400;200;140;40;\r\nStab\r\n180\r\n900\r\n300;120;90;20;\r\n";
// Name, airfoil, numbers and rows all differ from Pente's, and there is one wing row instead of
// two, so a text left over from one model cannot pass for the other's.
const QByteArray Autre =
    "Autre\r\nHQ 2.5\r\n800\r\n500;200;150;5;\r\nStab\r\n110\r\n850\r\n250;110;80;10;\r\n";
// Fails part-way: the tail angle is no number.
const QByteArray Casse = "Casse\r\nPassePartout\r\n1000\r\n400;200;180;10;\r\nStab\r\nxyz\r\n900\r\n";

// The texts a user sees of a model, the caption included.
QStringList shown(Window& w) {
    QStringList texts{w.window().windowTitle()};
    // Cells count from 1 and text() takes the column first, so the texts come row by row, five
    // rows of four for each grid.
    for (const char* grid : {"GAile", "GStab"})
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 4; ++c) texts << w.find<app::PanelGridWidget>(grid)->text(c, r);
    for (const char* field : {"ENomPlaneur", "E_Masse", "E_BaBa", "E_AngleStab", "EVe", "ETas", "EFinesse"})
        texts << w.text(field);
    texts << w.find<QComboBox>("CBProfils")->currentText();
    return texts;
}

// Plays a drop with two made-up events, the enter and then the drop, both at the target's centre
// and carrying the same data. sendEvent delivers each before it returns, and `data` lives on the
// stack until the queued work has run too.
void drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    QCoreApplication::processEvents();  // the drop is taken once it is over
}

// A window whose recent models live in a settings file of the test's own.
struct Session {
    // The order of these members matters: the settings file is placed in `files`, so the folder
    // must be made first, and `w` holds a pointer to `settings`, so it must come last to be
    // destroyed first.
    QTemporaryDir files;
    QSettings settings;
    // Empty until start(), so that a test can write its files and its recent list before the
    // window exists, and can later destroy the window while the settings live on.
    std::optional<Window> w;
    // The key is written even for an empty list. A path inside `files` is not known before the
    // session exists; a test that needs one sets the key again itself, before start().
    explicit Session(const QStringList& recent = {})
        : settings(files.filePath(QStringLiteral("Tarvik.conf")), QSettings::IniFormat) {
        settings.setValue(QString::fromLatin1(app::RecentModelsKey), recent);
    }
    // Gives back the full path. The file goes with the session's folder, and a second call with
    // the same name overwrites it.
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = files.filePath(QString::fromUtf8(name));
        writeAll(path, bytes);
        return path;
    }
    // Called again, emplace first destroys the window there was, so a reference from an earlier
    // start() must not be used afterwards.
    Window& start() {
        w.emplace(testing_app::TestCatalogue, &settings);
        return *w;
    }
};

// Opens `path` by one of the ways a user has; for "recent", `path` is the first recent model.
void openBy(Window& w, const QString& way, const QString& path) {
    if (way == QLatin1String("Ouvrir")) {
        // The answer is queued before the trigger because the dialog is asked for while the
        // trigger runs.
        w.dialogs().openAnswers << path;
        w.trigger("Ouvrir1");
    } else if (way == QLatin1String("argument")) {
        w.window().openModelFile(path);
    } else if (way == QLatin1String("recent")) {
        // The tool tip holds the full path, while the item's text has only a number and the file
        // name. The loop is left right after the trigger, since opening a model reorders the
        // recent list.
        for (QAction* item : w.find<QMenu>("MRecents")->actions())
            if (item->toolTip() == path) return item->trigger();
        qFatal("%s is no recent model", qPrintable(path));
    } else {
        // The drop falls on a cell's editor and not on the window: a line edit takes dropped text
        // by itself, so this is where a file could end up as typed text. Any way not named above
        // comes here as well.
        drop(w.find<app::PanelGridWidget>("GAile")->editor(2, 3), {QUrl::fromLocalFile(path)});
    }
}

// Makes one "title: text" string of each box, so that a list of boxes can be compared in one go
// and a failure prints readable texts.
QStringList boxes(const QList<testing_app::FakeDialogs::Box>& list) {
    QStringList texts;
    for (const auto& box : list) texts << box.title + QStringLiteral(": ") + box.text;
    return texts;
}

}  // namespace

// Each test that needs the main window builds its own Session, some of them one for each way of
// opening, so no file, recent model or typed text passes from one case to the next. Qt Test runs
// the private slots; a slot ending in _data fills the table for the slot named like it without the
// suffix.
class DocumentTest : public QObject {
    Q_OBJECT

private:
    // These are the very strings openBy compares. "Ouvrir" stands first, so in the comparison of
    // the ways its result becomes the reference for the other three.
    const QStringList ways{QStringLiteral("Ouvrir"), QStringLiteral("argument"), QStringLiteral("recent"),
                           QStringLiteral("drop")};
    // The four ways of opening and three actions that open nothing. act() hands a name it does not
    // know to openBy, which plays an unknown name as a drop, so a new entry needs a branch in one
    // of the two.
    const QStringList actions{QStringLiteral("close"),   QStringLiteral("Quitter"), QStringLiteral("Nouveau"),
                              QStringLiteral("Ouvrir"),  QStringLiteral("recent"),  QStringLiteral("drop"),
                              QStringLiteral("argument")};

    // Runs an action that sets the model aside; Ouvrir, the recent model and the drop open `other`.
    static void act(Session& s, const QString& action, const QString& other) {
        // start() must have been called: an empty optional may not be dereferenced.
        Window& w = *s.w;
        if (action == QLatin1String("close"))
            w.window().close();
        else if (action == QLatin1String("Quitter"))
            w.trigger("MQuitter");
        else if (action == QLatin1String("Nouveau"))
            w.trigger("MenuNouveau");
        else
            openBy(w, action, other);
    }

private slots:
    // Ouvrir, the command line, a recent model and a drop show the same model, caption and errors.
    void eachWayOfOpeningGoesThroughTheSameCommand() {
        // Three cases: a whole model, one that breaks off part-way, and a null array, which means
        // that the file is never written. The test uses isNull, so an empty but non-null array
        // would be a different case, an empty file.
        for (const QByteArray& bytes : {Pente, Casse, QByteArray()}) {
            QStringList reference;
            for (const QString& way : ways) {
                Session s;
                const QString path = bytes.isNull() ? s.files.filePath(QStringLiteral("absent.ail"))
                                                    : s.file("modele.ail", bytes);
                // Set in every round, though only "recent" needs it, and before start(), so that
                // the window finds the path in its settings.
                s.settings.setValue(QString::fromLatin1(app::RecentModelsKey), QStringList{path});
                Window& w = s.start();
                // A model on screen before, from a file: the caption must not keep its name.
                w.window().openModelFile(s.file("avant.ail", Autre));
                // Shows that Autre opened without error, so an error counted further down belongs
                // to the file under test.
                QVERIFY(w.dialogs().errors.isEmpty());
                if (way == QLatin1String("recent") && bytes.isNull()) continue;  // a message of its own below
                openBy(w, way, path);
                // Everything a user could notice goes into one list: the texts, then the errors,
                // then the messages. A way that reports a failure differently makes the lists
                // differ.
                QStringList seen = shown(w) << boxes(w.dialogs().errors) << boxes(w.dialogs().messages);
                // Each round has its own temporary folder, whose path would otherwise make error
                // texts differ between the ways.
                seen.replaceInStrings(s.files.path(), QStringLiteral("DIR"));
                // The first way sets the reference and is checked against fixed values: the
                // caption with the file's name for Pente, one error and the bare caption for the
                // other two cases. The later ways only have to match it.
                if (reference.isEmpty()) {
                    reference = seen;
                    if (bytes == Pente)
                        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b      ..../modele.ail"));
                    else
                        QCOMPARE(w.dialogs().errors.size(), 1);
                    if (bytes != Pente) QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b"));
                }
                QCOMPARE(seen, reference);
                // Autre was opened and not touched, so setting it aside must not bring up the
                // question, not even when the new file fails.
                QCOMPARE(w.dialogs().questions, QStringList());
            }
        }
    }

    // Seven actions by nine states of the model make 63 rows. The answer depends on the state
    // alone, never on the action.
    void theQuestionComesExactlyWhenTheModelChanged_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("asked");
        for (const QString& action : actions) {
            // The text in `before` is more than a label: the test looks at its start and its end
            // to decide what to do. "a cell typed and saved" types the cell because of its start
            // and saves because of its end, so rewording a row can silently change its set-up.
            const auto row = [&](const char* before, bool asked) {
                QTest::addRow("%s, %s", qPrintable(action), before)
                    << action << QString::fromUtf8(before) << asked;
            };
            row("nothing typed", false);
            row("a cell typed", true);
            row("a cell typed and saved", false);
            row("opened", false);
            row("opened, then the name typed", true);
            row("a cell typed, then typed back", false);
            row("opened, then another airfoil picked", true);
            row("a T-tail made a cross tail: the same file", false);
            row("after New", false);
        }
    }
    void theQuestionComesExactlyWhenTheModelChanged() {
        QFETCH(QString, action);
        QFETCH(QString, before);
        QFETCH(bool, asked);
        Session s;
        const QString pente = s.file("Pente.ail", Pente);
        const QString other = s.file("Autre.ail", Autre);
        s.settings.setValue(QString::fromLatin1(app::RecentModelsKey), QStringList{other});
        Window& w = s.start();
        if (before.startsWith(QLatin1String("opened"))) w.window().openModelFile(pente);
        // Holds for three rows: the cell left as typed, then saved, then typed back.
        if (before.startsWith(QLatin1String("a cell typed")))
            w.typeCell("GAile", 1, 1, QStringLiteral("600"));
        if (before.endsWith(QLatin1String("and saved"))) {
            w.dialogs().saveAnswers << s.files.filePath(QStringLiteral("saved.ail"));
            w.trigger("MenuEnregistrer");
        }
        // The cell was empty in the new window, so selecting its text and deleting it brings the
        // model back to where it began. Changes are judged by the content, not by the fact that
        // someone typed.
        if (before.endsWith(QLatin1String("typed back"))) {
            QLineEdit* cell = w.find<app::PanelGridWidget>("GAile")->editor(1, 1);
            cell->selectAll();
            QTest::keyClick(cell, Qt::Key_Backspace);
        }
        if (before.endsWith(QLatin1String("name typed"))) w.type("ENomPlaneur", QStringLiteral("Pente 2"));
        if (before.endsWith(QLatin1String("picked"))) {
            auto* list = w.find<QComboBox>("CBProfils");
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);  // PassePartout, the first
        }
        // A file does not tell a T-tail from a cross tail. The click changes the window but not
        // what would be saved, so it is no change to ask about.
        if (before.startsWith(QLatin1String("a T-tail"))) {
            w.window().openModelFile(pente);
            w.click("RBStabT");
        }
        // The worked example is a change, so New asks its question here. That question is cleared,
        // so that only one raised by the action under test is counted below.
        if (before == QLatin1String("after New")) {
            w.enterWorkedExample();
            w.trigger("MenuNouveau");
            w.dialogs().questions.clear();
        }
        QCOMPARE(w.dialogs().errors.size(), 0);
        // The flag and the "*" of the caption must agree with the expectation before the action
        // runs, which tells a wrong state apart from a wrong question.
        QCOMPARE(w.window().hasChanges(), asked);
        QCOMPARE(w.window().windowTitle().endsWith(QLatin1Char('*')), asked);
        w.dialogs().openAnswers << QString();  // Ouvrir's dialog, cancelled
        act(s, action, other);
        QCOMPARE(w.dialogs().questions.size(), asked ? 1 : 0);
        if (asked) {
            // The question names the model by its file when it was opened from one, and as "Sans
            // titre" when it has none.
            const QString name = before.startsWith(QLatin1String("opened")) ? QStringLiteral("Pente.ail")
                                                                            : QStringLiteral("Sans titre");
            QCOMPARE(w.dialogs().questions[0],
                     QStringLiteral("Enregistrer les modifications de « %1 » ?").arg(name));
        }
    }

    // Seven actions by five answers make 35 rows. An empty `saveAs` means a cancelled save dialog
    // when the answer is Save and plays no part otherwise. "pas de dossier/garde.ail" lies in a
    // folder that is never made, so the write fails.
    void eachAnswerDoesWhatItSays_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("saveAs");  // the save dialog's answer
        QTest::addColumn<bool>("goesOn");
        for (const QString& action : actions) {
            const auto row = [&](const char* name, Answer answer, const char* saveAs, bool goesOn) {
                QTest::addRow("%s, %s", qPrintable(action), name)
                    << action << answer << QString::fromUtf8(saveAs) << goesOn;
            };
            row("Enregistrer", Answer::Save, "garde.ail", true);
            row("Enregistrer, its dialog cancelled", Answer::Save, "", false);
            row("Enregistrer on a failing disk", Answer::Save, "pas de dossier/garde.ail", false);
            row("Ne pas enregistrer", Answer::Discard, "", true);
            row("Annuler", Answer::Cancel, "", false);
        }
    }
    void eachAnswerDoesWhatItSays() {
        QFETCH(QString, action);
        QFETCH(Answer, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, goesOn);
        Session s;
        const QString other = s.file("Autre.ail", Autre);
        s.settings.setValue(QString::fromLatin1(app::RecentModelsKey), QStringList{other});
        Window& w = s.start();
        w.enterWorkedExample();
        w.type("ENomPlaneur", QStringLiteral("Mon planeur"));
        // Taken before the action, to show later that an action which was stopped has lost none of
        // the typed work.
        const QStringList typed = shown(w);
        // With an empty `saveAs` the path falls back to garde.ail, so that there is still a name
        // to look for and find missing.
        const QString saved = s.files.filePath(saveAs.isEmpty() ? QStringLiteral("garde.ail") : saveAs);
        w.dialogs().saveChangesAnswers << answer;
        // An answer is queued only where a save dialog is due; the null string is how the fake
        // dialog is told of a cancel.
        if (answer == Answer::Save) w.dialogs().saveAnswers << (saveAs.isEmpty() ? QString() : saved);

        act(s, action, other);
        // One question and no more: an action that ends by closing the window must not ask a
        // second time on the way out.
        QCOMPARE(w.dialogs().questions,
                 QStringList{QStringLiteral("Enregistrer les modifications de « Sans titre » ?")});
        // The slash marks the one row whose folder is missing.
        const bool failing = saveAs.contains(QLatin1Char('/'));
        QCOMPARE(w.dialogs().errors.size(), failing ? 1 : 0);
        // True only for the row "Enregistrer": Save was answered, a name was given and the folder
        // exists. For the failing row the name is there but `failing` is true, so no file may be
        // found.
        QCOMPARE(QFile::exists(saved), answer == Answer::Save && !saveAs.isEmpty() && !failing);
        if (QFile::exists(saved))
            QVERIFY(readAll(saved).startsWith("Mon planeur\r\nPassePartout\r\n1000\r\n600;220;"));
        if (!goesOn) {
            // The window and the typed work stay, still marked as changed.
            QVERIFY(w.window().isVisible());
            QCOMPARE(shown(w), typed);
            QVERIFY(w.window().hasChanges());
            return;
        }
        // Both of these end with the window hidden, and no new model is loaded whose texts could
        // be checked.
        if (action == QLatin1String("close") || action == QLatin1String("Quitter")) {
            QVERIFY(!w.window().isVisible());
            return;
        }
        if (action == QLatin1String("Nouveau"))
            QCOMPARE(w.text("ENomPlaneur"), QString());
        else
            QCOMPARE(w.text("ENomPlaneur"), QStringLiteral("Autre"));
        // Whatever took the old model's place starts unchanged, whether an empty model or the one
        // from the file.
        QVERIFY(!w.window().hasChanges());
    }

    // The caption: the file's name once opened or saved, a "*" while there are changes, no name
    // after an Open that failed part-way.
    void theCaptionFollowsTheModel() {
        Session s;
        const QString casse = s.file("casse.ail", Casse);
        Window& w = s.start();
        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b"));
        w.typeCell("GAile", 1, 1, QStringLiteral("600"));
        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b*"));
        // The answer has no extension, yet the caption checked next shows Pente.ail: the name
        // shown is that of the file written, not the text given to the dialog.
        w.dialogs().saveAnswers << s.files.filePath(QStringLiteral("Pente"));
        w.trigger("MenuEnregistrer");
        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b      ..../Pente.ail"));
        w.type("E_Masse", QStringLiteral("950"));
        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b      ..../Pente.ail*"));
        // The mark follows a comparison with the saved state: 950 sets it, and typing the saved
        // 100 again takes it away without another save.
        w.type("E_Masse", QStringLiteral("100"));  // as saved
        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b      ..../Pente.ail"));
        // The model is as saved at this point, so Open goes ahead without a question and no answer
        // to one is queued.
        w.dialogs().openAnswers << casse;
        w.trigger("Ouvrir1");
        QCOMPARE(w.dialogs().errors.size(), 1);
        QCOMPARE(w.window().windowTitle(), QStringLiteral("Tarvik1_3b"));
        QCOMPARE(w.text("ENomPlaneur"), QStringLiteral("Casse"));  // the part read stays
    }

    void recentModelsAreKeptNewestFirst() {
        Session s;
        QStringList paths;
        // Nine files, m1.ail to m9.ail, with index i holding m(i+1): paths[4] is m5 and paths[6]
        // is m7. The content is the same, so only the paths tell them apart.
        for (int i = 1; i <= 9; ++i) paths << s.file(qPrintable(QStringLiteral("m%1.ail").arg(i)), Pente);
        {
            // This reference lives in a block of its own because the window it names is destroyed
            // by the reset that follows.
            Window& w = s.start();
            QVERIFY(!w.find<QMenu>("MRecents")->menuAction()->isEnabled());
            for (const QString& path : paths) w.window().openModelFile(path);
            // Read from the back: m9, m8 and so on. The iterator would run past the end if
            // MaxRecentModels were more than the nine files made above.
            QStringList expected(paths.rbegin(), paths.rbegin() + app::MaxRecentModels);
            QCOMPARE(w.window().recentModels(), expected);
            // Opened again, or saved, a model comes first, once.
            w.window().openModelFile(paths[4]);
            w.dialogs().saveAnswers << paths[6];
            w.trigger("MenuEnregistrer");
            // m5 was opened and then m7 saved, so both leave their old places and the order
            // becomes m7, m5, m9, m8. Prepending m5 first and m7 second gives that order.
            expected.removeAll(paths[4]);
            expected.removeAll(paths[6]);
            expected.prepend(paths[4]);
            expected.prepend(paths[6]);
            QCOMPARE(w.window().recentModels(), expected);
            auto* first = w.window().findChild<QAction*>(QStringLiteral("MRecent1"));
            QVERIFY(first);
            // The item shows its number as the access key and the bare file name; the full path is
            // in the tool tip, which openBy searches by.
            QCOMPARE(first->text(), QStringLiteral("&1 m7.ail"));
            QCOMPARE(first->toolTip(), paths[6]);
            QVERIFY(w.find<QMenu>("MRecents")->menuAction()->isEnabled());
        }
        // Destroys the first window before the second is built, as when the program is left and
        // started again. The settings object stays and is handed to the new window.
        s.w.reset();
        // Another run finds them in its settings.
        Window& w = s.start();
        QCOMPARE(w.window().recentModels().size(), app::MaxRecentModels);
        QCOMPARE(w.window().recentModels()[0], paths[6]);
        // A model gone meanwhile is taken off the list, with a word, and nothing else changes.
        QFile::remove(paths[4]);
        const QStringList before = shown(w);
        w.trigger("MRecent2");
        QCOMPARE(boxes(w.dialogs().messages),
                 QStringList{
                     QStringLiteral("Tarvik1_3b: Le modèle « %1 » n'existe plus : il est retiré de la liste "
                                    "des modèles récents")
                         .arg(paths[4])});
        QVERIFY(!w.window().recentModels().contains(paths[4]));
        QCOMPARE(shown(w), before);
        QCOMPARE(w.dialogs().questions.size(), 0);
        w.trigger("MRecentsEffacer");
        QCOMPARE(w.window().recentModels(), QStringList());
        // Clearing must reach the settings as well as the menu, or the next run would bring the
        // list back.
        QCOMPARE(s.settings.value(QString::fromLatin1(app::RecentModelsKey)).toStringList(), QStringList());
        QVERIFY(!w.find<QMenu>("MRecents")->menuAction()->isEnabled());
    }

    void theListRuleTakesEachModelOnce() {
        const QString dir = QDir::currentPath();
        // "/c/./d.ail" is cleaned to "/c/d.ail", found in the list and moved to the front instead
        // of being added a second time. The expected lists with two entries stand in parentheses
        // because the macro would split its arguments at the comma between the braces.
        QCOMPARE(app::WithRecentModel({QStringLiteral("/a/b.ail"), QStringLiteral("/c/d.ail")},
                                      QStringLiteral("/c/./d.ail")),
                 (QStringList{QStringLiteral("/c/d.ail"), QStringLiteral("/a/b.ail")}));
        // A relative path is stored as an absolute one, so it still names the same file when a
        // later run starts in another folder.
        QCOMPARE(app::WithRecentModel({}, QStringLiteral("rel.ail")),
                 QStringList{dir + QStringLiteral("/rel.ail")});
    }

    void droppedFilesOtherThanModelsAndAirfoilsAreRefused() {
        Session s;
        const QString text = s.file("notes.txt", "Pente\r\n");
        using namespace testing_airfoil;
        const std::string naca = DatFile(Naca(2412), 80, Spacing::Cosine, false);
        const QString dat = s.file("naca2412.dat", QByteArray::fromStdString(naca));
        Window& w = s.start();
        w.enterWorkedExample();
        const QStringList before = shown(w);
        QLineEdit* cell = w.find<app::PanelGridWidget>("GAile")->editor(1, 3);
        // Three refusals, each with its own message: a wrong extension, two files at once even
        // though one is a good ".dat", and an address that ends in ".ail" but is no local file.
        drop(cell, {QUrl::fromLocalFile(text)});
        drop(&w.window(), {QUrl::fromLocalFile(text), QUrl::fromLocalFile(dat)});
        drop(cell, {QUrl(QStringLiteral("https://example.org/Pente.ail"))});
        QCOMPARE(
            boxes(w.dialogs().messages),
            (QStringList{
                QStringLiteral("Tarvik1_3b: « notes.txt » n'est ni un modèle (.ail) ni un profil (.dat) : "
                               "rien n'a changé"),
                QStringLiteral("Tarvik1_3b: Un seul fichier à la fois, un modèle (.ail) ou un profil "
                               "(.dat) : rien n'a changé"),
                QStringLiteral("Tarvik1_3b: « https://example.org/Pente.ail » n'est ni un modèle (.ail) "
                               "ni un profil (.dat) : rien n'a changé")}));
        // Not even the path typed into the cell it fell on.
        QCOMPARE(shown(w), before);
        QCOMPARE(w.dialogs().questions.size(), 0);

        // A ".dat" starts the airfoil import with that file, the model kept.
        int imports = 0;
        QString name;
        // Takes the place of the import's dialog: it counts the call, notes the proposed name and
        // accepts the proposal with "1.1" as its fourth field. The first field is the name that
        // the airfoil list must show afterwards.
        w.window().airfoilImport().dialog = [&](QWidget*, const catalogue::airfoil::Imported&,
                                                const model::ProfileRecord& proposal) {
            ++imports;
            name = QString::fromStdString(proposal[0]);
            return std::optional<model::ProfileRecord>{
                model::ProfileRecord{{proposal[0], proposal[1], proposal[2], std::string("1.1")}}};
        };
        drop(cell, {QUrl::fromLocalFile(dat)});
        QCOMPARE(boxes(w.dialogs().errors), QStringList());
        QCOMPARE(imports, 1);
        // Without this check, the comparison with the list's text could be met by two empty
        // strings.
        QVERIFY(!name.isEmpty());
        QCOMPARE(w.find<QComboBox>("CBProfils")->currentText(), name);
        QCOMPARE(w.dialogs().questions.size(), 0);
    }

    // The action is stored as an int, which Qt Test can keep and print without the enum being
    // registered as a meta-type.
    void theCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("terminal");
        using A = app::StartArguments::Action;
        // A relative file is expected as an absolute path from the working folder, while
        // "/m/Pente.ail" comes back as it was given.
        const QString here = QDir::currentPath() + QLatin1Char('/');
        QTest::newRow("none") << QStringList{} << int(A::Window) << QString() << false;
        QTest::newRow("a relative file")
            << QStringList{"Voilures/Pente.ail"} << int(A::Window) << here + "Voilures/Pente.ail" << false;
        QTest::newRow("an absolute file")
            << QStringList{"/m/Pente.ail"} << int(A::Window) << "/m/Pente.ail" << false;
        // After "--" nothing is read as an option, so "-v.ail" is a file name here.
        QTest::newRow("a file named like an option")
            << QStringList{"--", "-v.ail"} << int(A::Window) << here + "-v.ail" << false;
        QTest::newRow("--help") << QStringList{"--help"} << int(A::Help) << QString() << true;
        // Help wins over a file given beside it, and the file is dropped from the result.
        QTest::newRow("-h with a file") << QStringList{"m.ail", "-h"} << int(A::Help) << QString() << true;
        QTest::newRow("--version") << QStringList{"--version"} << int(A::Version) << QString() << true;
        QTest::newRow("two files") << QStringList{"a.ail", "b.ail"} << int(A::Refused) << QString() << false;
        QTest::newRow("an unknown option") << QStringList{"--pente"} << int(A::Refused) << QString() << false;
        // The option takes the argument after it as its text, so "pas de dossier" is a message
        // here and not a model to open.
        QTest::newRow("the launcher's failure") << QStringList{"--launcher-error", "pas de dossier"}
                                                << int(A::LauncherError) << QString() << false;
    }
    void theCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, file);
        QFETCH(bool, terminal);
        // The parser expects the program's own name first, as main receives it.
        arguments.prepend(QStringLiteral("/usr/bin/Tarvik1_3b"));
        const app::StartArguments start = app::ParseStartArguments(arguments);
        QCOMPARE(int(start.action), action);
        QCOMPARE(start.file, file);
        // `argv` holds bare pointers into these arrays, so `bytes` must stay alive and unchanged
        // as long as `argv` is used. There is no closing null pointer; the count passed along is
        // the only bound.
        std::vector<QByteArray> bytes;
        std::vector<const char*> argv;
        for (const QString& a : arguments) bytes.push_back(a.toLocal8Bit());
        for (const QByteArray& b : bytes) argv.push_back(b.constData());
        QCOMPARE(app::AnswersOnTerminal(static_cast<int>(argv.size()), argv.data()), terminal);
        using A = app::StartArguments::Action;
        if (start.action == A::Help)
            QVERIFY2(start.text.contains(QStringLiteral("[FICHIER.ail]")), qPrintable(start.text));
        // The option for the launcher's failure is meant for the launcher alone and must not show
        // up in the help.
        if (start.action == A::Help) QVERIFY(!start.text.contains(QStringLiteral("launcher")));
        if (start.action == A::Version) QVERIFY(start.text.startsWith(QStringLiteral("Tarvik1_3b 1.")));
        if (start.action == A::Refused) QVERIFY(start.text.startsWith(QStringLiteral("Tarvik1_3b : ")));
        if (start.action == A::LauncherError) QCOMPARE(start.text, QStringLiteral("pas de dossier"));
    }

    // With no model file yet, the file dialogs start with an empty name, even when the folder they
    // are given does not exist (Qt's dialog would take the folder's name as a file name).
    void fileDialogsStartWithNoNameWithoutAModelFile_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("Ouvrir") << false;
        QTest::newRow("Enregistrer") << true;
    }
    void fileDialogsStartWithNoNameWithoutAModelFile() {
        QFETCH(bool, save);
        QTemporaryDir dir;
        const QString voilures = dir.filePath(QStringLiteral("Voilures"));
        // If the timer finds no dialog this text stays, and the comparison with an empty name
        // fails instead of passing without a dialog.
        QString name = QStringLiteral("not shown");
        QString folder;
        // Set before the dialog is opened, because that call blocks until the dialog closes. The
        // timer fires inside the dialog's own event loop, reads its state and rejects it.
        QTimer::singleShot(300, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Looks up the name field by the object name it has in Qt's own file dialog, so this
            // needs that dialog and not a native one.
            name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        app::StandardDialogs dialogs;
        const QString chosen = save ? dialogs.saveFileName(nullptr, voilures, QStringLiteral("*.ail"),
                                                           QStringLiteral("ail"), QString())
                                    : dialogs.openFileName(nullptr, voilures, QStringLiteral("*.ail"));
        QCOMPARE(chosen, QString());
        QCOMPARE(name, QString());
        // "Voilures" was never made, so the dialog has to show the nearest folder that exists, the
        // temporary one.
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
        // b, a and Voilures are all missing, so the search climbs three levels.
        QCOMPARE(app::ExistingFolder(voilures + QStringLiteral("/a/b")), QDir(dir.path()).absolutePath());
    }

    // The real box: Enter saves, Escape changes nothing.
    void theBoxTakesEnterForEnregistrerAndEscapeForAnnuler() {
        for (const auto& [key, expected] :
             {std::pair{Qt::Key_Return, Answer::Save}, std::pair{Qt::Key_Escape, Answer::Cancel}}) {
            QStringList buttons;
            // The box blocks like the file dialogs, so the key has to come from a timer. `key =
            // key` makes a copy, since C++17 does not let a lambda capture a structured binding
            // directly.
            QTimer::singleShot(300, [&, key = key] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box) return;
                // The texts are read before the key is sent, because the key closes the box.
                for (auto* button : box->findChildren<QAbstractButton*>()) buttons << button->text();
                QTest::keyClick(box, key);
            });
            app::StandardDialogs dialogs;
            QCOMPARE(dialogs.askSaveChanges(nullptr, QStringLiteral("Tarvik1_3b"), QStringLiteral("?")),
                     expected);
            // The order of the buttons in a box depends on the platform's style, so they are
            // compared sorted; "&" comes before the letters, which puts "Annuler" last.
            buttons.sort();
            QCOMPARE(buttons,
                     (QStringList{QStringLiteral("&Enregistrer"), QStringLiteral("&Ne pas enregistrer"),
                                  QStringLiteral("Annuler")}));
        }
    }
};

// Makes the QApplication that widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DocumentTest)
#include "document_test.moc"
