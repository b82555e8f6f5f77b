/*
 * Drives the airfoil import through a test window, from the menu action to the catalogue file, the
 * airfoil list and the grid. Most tests queue their answers first, the file to open in openAnswers
 * and the entry in FakeAirfoilDialog, then trigger "MImportProfil" and check what was shown and
 * written. The order matters, because the whole import has run by the time trigger returns. The
 * last two tests build the real dialog and work its widgets directly.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include "../catalogue/naca.h"
#include "app/airfoil_import_dialog.h"
#include "app/texts.h"
#include "window_fixture.h"

using model::ProfileRecord;
using testing_app::Window;

namespace {

// Answers the small dialog in place of a user: each answer gets what the dialog was filled with.
struct FakeAirfoilDialog {
    // Used from the front, one for each showing of the dialog. Once the queue is empty a showing
    // counts as cancelled, which is how a test ends an import that keeps asking.
    QList<std::function<std::optional<ProfileRecord>(ProfileRecord)>> answers;
    QList<ProfileRecord> proposals;

    // The stored function holds a pointer to this object, so the fake must stay alive and in place
    // for as long as the window may import.
    void install(Window& w) {
        w.window().airfoilImport().dialog = [this](QWidget*, const catalogue::airfoil::Imported&,
                                                   const ProfileRecord& proposal) {
            // Recorded before an answer is chosen, so cancelled showings count too and the size
            // tells how often the dialog was opened.
            proposals << proposal;
            if (answers.isEmpty()) return std::optional<ProfileRecord>();
            return answers.takeFirst()(proposal);
        };
    }
};

// Fills in the one value the import leaves blank and accepts the rest as proposed.
std::optional<ProfileRecord> withCzMax(ProfileRecord entry) {
    entry[ProfileRecord::CzMax] = "1.1";
    return entry;
}

// Writes the bytes unchanged, without text mode, so line ends stay as given. The file is closed
// when the function returns, so the import can read it at once. A file that cannot be opened ends
// the whole test run.
QString writeFile(const Window& w, const char* name, const std::string& bytes) {
    const QString path = QDir(w.dir()).filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", name);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

// The first line of this file holds the name "NACA section", so that is what the import proposes,
// not the file name.
QString naca2412(const Window& w) {
    using namespace testing_airfoil;
    return writeFile(w, "naca2412.dat", DatFile(Naca(2412), 80, Spacing::Cosine, false));
}

// Returns the raw bytes, so comparisons cover the "\r\n" line ends. A missing file and an empty
// one both give an empty result.
QByteArray catalogueBytes(const Window& w) {
    QFile file(QDir(w.dir()).filePath(QStringLiteral("Profils.cmo")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the grid's row 1 from left to right: name, alpha0, Cm0 and CzMax, as the comparisons below
// expect them.
QStringList currentAirfoil(Window& w) {
    QStringList texts;
    for (int c = 0; c < 4; ++c) texts << w.find<QTableWidget>("SGProfils")->item(1, c)->text();
    return texts;
}

}  // namespace

class AirfoilImportTest : public QObject {
    Q_OBJECT

private slots:
    void appendsOneLineAndMakesTheAirfoilCurrent() {
        Window w;
        w.enterWorkedExample();
        // Counted after the example is entered, so that only drawings made by the import show in
        // the comparison at the end.
        const int drawings = w.drawings();
        FakeAirfoilDialog dialog;
        dialog.install(w);
        dialog.answers << withCzMax;
        w.dialogs().openAnswers << naca2412(w);
        w.trigger("MImportProfil");

        QVERIFY(w.dialogs().errors.isEmpty());
        QVERIFY(w.dialogs().messages.isEmpty());
        // The file dialog was opened once, in the window's own folder.
        QCOMPARE(w.dialogs().folders, QStringList{w.dir()});
        QCOMPARE(dialog.proposals.size(), 1);
        const ProfileRecord& proposal = dialog.proposals[0];
        QCOMPARE(proposal[ProfileRecord::Name], std::string("NACA section"));
        const QString alpha0 = app::qt(proposal[ProfileRecord::Alpha0]);
        const QString cm0 = app::qt(proposal[ProfileRecord::Cm0]);
        // Checks the rounding as text: a negative number with a point and at most two decimals, so
        // "-2.08" passes and "-2.077" does not.
        QVERIFY2(QRegularExpression(QStringLiteral("^-\\d+(\\.\\d{1,2})?$")).match(alpha0).hasMatch(),
                 qPrintable(alpha0));
        QVERIFY2(QRegularExpression(QStringLiteral("^-0\\.\\d{1,3}$")).match(cm0).hasMatch(),
                 qPrintable(cm0));
        // Adding 2.077 gives the distance from the expected -2.077: a proposal of "-2.08" is 0.003
        // away, well within 0.1.
        QVERIFY(std::abs(alpha0.toDouble() + 2.077) < 0.1);
        QVERIFY(std::abs(cm0.toDouble() + 0.053) < 0.002);
        // Left blank by the import; the user has to supply it.
        QCOMPARE(proposal[ProfileRecord::CzMax], std::string());

        // Built from the proposed strings, so the test asks that the catalogue gets just what the
        // dialog showed. The closing ";" and "\r\n" are part of a catalogue line.
        const QByteArray line = "NACA section;" + alpha0.toLatin1() + ";" + cm0.toLatin1() + ";1.1;\r\n";
        QCOMPARE(catalogueBytes(w), QByteArray(testing_app::TestCatalogue) + line);
        auto* list = w.find<QComboBox>("CBProfils");
        // The test catalogue has three airfoils; the new one follows them at index 3.
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->itemText(3), QStringLiteral("NACA section"));
        QCOMPARE(list->currentIndex(), 3);
        QCOMPARE(currentAirfoil(w),
                 (QStringList{QStringLiteral("NACA section"), alpha0, cm0, QStringLiteral("1.1")}));
        QCOMPARE(w.drawings(), drawings + 1);  // recomputed and drawn, as a pick in the list does
    }

    // Each row gives the name and cZ max typed and the message they must raise. The imported file
    // is the same good one for all rows, so only the typing can cause the refusal.
    void refusedNamesWriteNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("czMax");
        QTest::addColumn<QString>("message");
        QTest::newRow("already there")
            << QStringLiteral("Clark Y") << QStringLiteral("1.1")
            << QStringLiteral(
                   "Le profil « Clark Y » est déjà dans le catalogue : choisissez un "
                   "autre nom");
        QTest::newRow("semicolon")
            << QStringLiteral("NACA;2412") << QStringLiteral("1.1")
            << QStringLiteral(
                   "Le nom « NACA;2412 » contient « ; », qui sépare les champs du catalogue "
                   ": choisissez un autre nom");
        // The message shows the character as the escape \x01, since it could not be seen
        // otherwise.
        QTest::newRow("control character")
            << QStringLiteral("Aile\u0001X") << QStringLiteral("1.1")
            << QStringLiteral("Le nom « Aile\\x01X » contient un caractère de contrôle : choisissez un autre nom");
        // The length 3 is given because the text would otherwise end at the NUL and the name would
        // be just "A".
        QTest::newRow("NUL") << QString::fromUtf8("A\0B", 3) << QStringLiteral("1.1")
                             << QStringLiteral(
                                    "Le nom « A\\0B » contient un caractère de contrôle : choisissez un autre nom");
        // The lift slider's range would be empty: every model using the airfoil would fail.
        QTest::newRow("cZ max 0") << QStringLiteral("Mon profil") << QStringLiteral("0")
                                  << QStringLiteral("cZ max : « 0 » doit être plus grand que 0");
        // The decimal comma is turned into a point before the check, so the message shows "-1.2"
        // for a typed "-1,2".
        QTest::newRow("cZ max below 0") << QStringLiteral("Mon profil") << QStringLiteral("-1,2")
                                        << QStringLiteral("cZ max : « -1.2 » doit être plus grand que 0");
        // With two commas the text is no number, and the message shows it as typed.
        QTest::newRow("two commas") << QStringLiteral("Mon profil") << QStringLiteral("1,2,3")
                                    << QStringLiteral("cZ max : « 1,2,3 » n'est pas un nombre");
        QTest::newRow("outside Windows-1252") << QStringLiteral("Aile ✈") << QStringLiteral("1.1")
                                              << QStringLiteral(
                                                     "Le caractère « ✈ » ne peut pas être enregistré : il "
                                                     "n'existe pas dans le jeu de caractères "
                                                     "Windows-1252");
    }

    void refusedNamesWriteNothing() {
        QFETCH(QString, name);
        QFETCH(QString, czMax);
        QFETCH(QString, message);
        Window w;
        // Taken before the import, to show at the end that the airfoil in use has not changed.
        const QStringList before = currentAirfoil(w);
        FakeAirfoilDialog dialog;
        dialog.install(w);
        // Captures the row's values by reference, which holds because the answer is used while
        // trigger runs.
        dialog.answers << [&](ProfileRecord entry) {
            entry[ProfileRecord::Name] = app::str(name);
            entry[ProfileRecord::CzMax] = app::str(czMax);
            return std::optional(entry);
        };  // then cancelled
        w.dialogs().openAnswers << naca2412(w);
        w.trigger("MImportProfil");

        QCOMPARE(w.dialogs().messages.size(), 1);
        QCOMPARE(w.dialogs().messages[0].text, message);
        // Asked again with what the user typed, then cancelled.
        QCOMPARE(dialog.proposals.size(), 2);
        QCOMPARE(app::qt(dialog.proposals[1][ProfileRecord::Name]), name);
        // The second showing has the raw typing, "-1,2" and not the "-1.2" of the message, so the
        // user goes on from what was entered.
        QCOMPARE(app::qt(dialog.proposals[1][ProfileRecord::CzMax]), czMax);
        QCOMPARE(catalogueBytes(w), QByteArray(testing_app::TestCatalogue));
        QCOMPARE(w.find<QComboBox>("CBProfils")->count(), 3);
        QCOMPARE(currentAirfoil(w), before);
    }

    void aWriteFailingHalfWayLeavesTheCatalogueIntact() {
        Window w;
        const QStringList before = currentAirfoil(w);
        const QString dat = naca2412(w);
        // Listed after the airfoil file is written, so that a difference at the end can only come
        // from the import.
        QStringList files = QDir(w.dir()).entryList(QDir::Files);
        FakeAirfoilDialog dialog;
        dialog.install(w);
        dialog.answers << withCzMax;
        int writes = 0;
        // Stands in for a disk that fails during the write: half of the bytes reach the file, then
        // -1 reports the error. The catalogue must keep its old content all the same.
        w.window().airfoilImport().write = [&](QIODevice& file, const char* data, qint64 size) {
            ++writes;
            file.write(data, size / 2);
            return qint64(-1);
        };
        w.dialogs().openAnswers << dat;
        w.trigger("MImportProfil");

        // The import does not try again by itself; a second write would need another accepted
        // dialog.
        QCOMPARE(writes, 1);
        QCOMPARE(w.dialogs().errors.size(), 1);
        // Only the opening is compared, as the rest of the message names the file.
        QVERIFY(w.dialogs().errors[0].text.startsWith(QStringLiteral("Erreur d'écriture : ")));
        // Back in the dialog with what was typed; cancelled there.
        QCOMPARE(dialog.proposals.size(), 2);
        QCOMPARE(dialog.proposals[1][ProfileRecord::CzMax], std::string("1.1"));
        QCOMPARE(catalogueBytes(w), QByteArray(testing_app::TestCatalogue));
        QCOMPARE(QDir(w.dir()).entryList(QDir::Files), files);  // no half-written file left behind
        QCOMPARE(w.find<QComboBox>("CBProfils")->count(), 3);
        QCOMPARE(currentAirfoil(w), before);
    }

    void afterAWriteErrorTheTypingIsKeptAndAddedOnTheNextTry() {
        Window w;
        FakeAirfoilDialog dialog;
        dialog.install(w);
        const auto typed = [](ProfileRecord entry) {
            entry[ProfileRecord::Name] = "Mon profil";
            entry[ProfileRecord::CzMax] = "1,15";  // a French keyboard's decimal separator
            return std::optional(entry);
        };
        // The second answer returns its proposal unchanged, so the import can only succeed if the
        // dialog was filled again with the earlier typing.
        dialog.answers << typed << [](ProfileRecord entry) { return std::optional(entry); };
        int writes = 0;
        w.window().airfoilImport().write = [&](QIODevice& file, const char* data, qint64 size) {
            // The first call fails without writing anything; later calls write as usual.
            return ++writes == 1 ? qint64(-1) : file.write(data, size);
        };
        w.dialogs().openAnswers << naca2412(w);
        w.trigger("MImportProfil");

        QCOMPARE(writes, 2);
        QCOMPARE(w.dialogs().errors.size(), 1);
        QCOMPARE(dialog.proposals.size(), 2);
        QCOMPARE(dialog.proposals[1][ProfileRecord::Name], std::string("Mon profil"));
        // The dialog gets the comma back as typed, while the catalogue line below has "1.15" with
        // a point.
        QCOMPARE(dialog.proposals[1][ProfileRecord::CzMax], std::string("1,15"));
        // Alpha0 and Cm0 were not edited, so the values first proposed are the ones to expect in
        // the file.
        const ProfileRecord& p = dialog.proposals[0];
        const QByteArray line = "Mon profil;" + QByteArray::fromStdString(p[ProfileRecord::Alpha0]) + ";" +
                                QByteArray::fromStdString(p[ProfileRecord::Cm0]) + ";1.15;\r\n";
        QCOMPARE(catalogueBytes(w), QByteArray(testing_app::TestCatalogue) + line);
        QCOMPARE(currentAirfoil(w)[3], QStringLiteral("1.15"));
    }

    void aNameHoldingTheSeparatorIsProposedWithAComma() {
        using namespace testing_airfoil;
        Window w;
        FakeAirfoilDialog dialog;
        dialog.install(w);
        // The text line after the points must not make the import fail.
        std::string file = DatFile(Naca(2412), 80, Spacing::Cosine, false) + "The NACA 2412 airfoil\n";
        file.replace(0, file.find('\n'), "NACA;2412");
        w.dialogs().openAnswers << writeFile(w, "point_virgule.dat", file);
        w.trigger("MImportProfil");

        QVERIFY(w.dialogs().errors.isEmpty());
        // No answer is queued, so the dialog is cancelled after its one showing; only the proposal
        // matters here.
        QCOMPARE(dialog.proposals.size(), 1);
        QCOMPARE(dialog.proposals[0][ProfileRecord::Name], std::string("NACA,2412"));
    }

    void aMissingCatalogueIsCreated() {
        Window w{QByteArray()};
        FakeAirfoilDialog dialog;
        dialog.install(w);
        dialog.answers << [](ProfileRecord entry) {
            // Replaces the whole record, so the expected file can be written out in full without
            // the computed values.
            entry = {{"Mon profil", "-2.5", "-0.06", "1.2"}};
            return std::optional(entry);
        };
        w.dialogs().openAnswers << naca2412(w);
        w.trigger("MImportProfil");

        QVERIFY(w.dialogs().errors.isEmpty());
        // The new file is the one line alone, with no heading before it.
        QCOMPARE(catalogueBytes(w), QByteArray("Mon profil;-2.5;-0.06;1.2;\r\n"));
        QCOMPARE(w.find<QComboBox>("CBProfils")->count(), 1);
        QCOMPARE(currentAirfoil(w), (QStringList{QStringLiteral("Mon profil"), QStringLiteral("-2.5"),
                                                 QStringLiteral("-0.06"), QStringLiteral("1.2")}));
    }

    void aFileThatIsNoAirfoilIsRefusedBeforeTheDialog() {
        Window w;
        FakeAirfoilDialog dialog;
        dialog.install(w);
        w.dialogs().openAnswers << writeFile(w, "faux.dat", "Profil\n1 0\n0.5 abc\n");
        w.trigger("MImportProfil");

        QCOMPARE(w.dialogs().errors.size(), 1);
        QCOMPARE(
            w.dialogs().errors[0].text,
            QStringLiteral("Ligne 3 : « abc » n'est pas un nombre ; attendu : deux nombres x y, avec « . » "
                           "comme séparateur décimal"));
        // The file is refused with an error before anything is proposed, so the user is not asked
        // about an airfoil that cannot be used.
        QVERIFY(dialog.proposals.isEmpty());
        QCOMPARE(catalogueBytes(w), QByteArray(testing_app::TestCatalogue));
    }

    // Some collections give the points alone: the file's own name is the one to propose.
    void aFileWithoutANameLineProposesTheFileName() {
        Window w;
        FakeAirfoilDialog dialog;
        dialog.install(w);
        using namespace testing_airfoil;
        const std::string dat = DatFile(Naca(2412), 80, Spacing::Cosine, false);
        // Drops everything up to and including the first line break, so the file begins with its
        // points.
        w.dialogs().openAnswers << writeFile(w, "sd2412.dat", dat.substr(dat.find('\n') + 1));
        w.trigger("MImportProfil");

        QVERIFY(w.dialogs().errors.isEmpty());
        QCOMPARE(dialog.proposals.size(), 1);
        // The proposed name is the file name without ".dat".
        QCOMPARE(dialog.proposals[0][ProfileRecord::Name], std::string("sd2412"));
    }

    void theDialogWantsCzMaxBeforeAdding() {
        catalogue::airfoil::Imported imported;
        catalogue::airfoil::Values& values = imported.values;
        // Fractions of the chord: a thickness of 0.1201 at 0.3 must appear below as "12 % à 30 %
        // de la corde".
        values.camber = 0.0191, values.camberX = 0.41, values.thickness = 0.1201, values.thicknessX = 0.3;
        // In degrees, shown with at most two decimals and no closing zeros: 1.604 becomes "1.6"
        // and -3.214 becomes "-3.21".
        values.chordAngleDeg = 1.604, values.alpha0AxisDeg = -3.214;
        app::AirfoilImportDialog dialog(imported, {{"NACA section", "-2.02", "-0.053", ""}}, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* add = dialog.findChild<QPushButton*>(QStringLiteral("BAjouter"));
        QCOMPARE(add->text(), QStringLiteral("Ajouter"));
        // The entry starts without a cZ max, so it cannot be added yet.
        QVERIFY(!add->isEnabled());
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("LAideCzMax"))
                    ->text()
                    .contains(QStringLiteral("Reynolds")));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("LEpaisseur"))->text(),
                 QStringLiteral("12 % à 30 % de la corde"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("LCorde"))->text(),
                 QStringLiteral("Corde (du bord de fuite au point le plus éloigné, comme la prend un incidencemètre) : "
                                "1.6° par rapport à l'axe x du fichier, positif bord d'attaque relevé ; Alpha 0 "
                                "rapporté à cet axe : -3.21°"));
        // The dialog itself is on screen, so this shows that the label is hidden when there are no
        // remarks.
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("LRemarques"))->isVisible());

        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ECzMax")), QStringLiteral("1.1"));
        QVERIFY(add->isEnabled());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("ENomProfil"));
        name->setFocus();
        // Selects the old name so that the typing replaces it.
        name->selectAll();
        // The blank at the end is typed on purpose; entry() must return the name without it.
        QTest::keyClicks(name, QStringLiteral("Mon profil "));
        auto* alpha0 = dialog.findChild<QLineEdit*>(QStringLiteral("EAlpha0"));
        alpha0->setFocus();
        alpha0->selectAll();
        QTest::keyClicks(alpha0, QStringLiteral("-2.1"));
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Cm0 was not touched and comes back as it was proposed.
        QCOMPARE(dialog.entry(), (ProfileRecord{{"Mon profil", "-2.1", "-0.053", "1.1"}}));
    }

    void theDialogShowsTheRemarks() {
        catalogue::airfoil::Imported imported;
        imported.remarks = {"2 lignes après le contour ignorées, à partir de la ligne 163",
                            "Profil épais (30 % de la corde, plus de 25 %) : la théorie du profil mince y est un "
                            "guide peu sûr"};
        app::AirfoilImportDialog dialog(imported, {{"NACA section", "0", "0", ""}}, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* remarks = dialog.findChild<QLabel*>(QStringLiteral("LRemarques"));
        QVERIFY(remarks->isVisible());
        // The remarks keep their order, one to a line.
        QCOMPARE(remarks->text(), app::qt(imported.remarks[0] + "\n" + imported.remarks[1]));
    }
};

QTEST_MAIN(AirfoilImportTest)
#include "airfoil_import_test.moc"
