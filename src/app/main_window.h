#pragma once
// FTarvik1_3, the program's one window: a switchboard between the controls and session::Session,
// which holds the model and decides what every event does.
//
//   widget event -> act(): the fields' and grids' texts into the session, the session's handler,
//   then its state back into the widgets (texts, enabled and shown controls, sliders, drawing) and
//   its message in a box
//
// What stays here is the platform's and the document's: key releases told from the keys of a box,
// sliders let go before a box, file dialogs, the caption, recent models, dropped files and the tool
// windows that follow each recompute. Handlers run inside handle(), which shows an error of the
// window's own code (a file that cannot be written) in the error box.

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/airfoil_import_dialog.h"
#include "app/language.h"
#include "app/translated.h"
#include "calc/plain_controls.h"
#include "calc/polar.h"
#include "files/model_file.h"
#include "model/panels.h"
#include "session/session.h"
#include "view/plan.h"

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSettings;
class QUrl;
class QTableWidget;
class QTimer;

namespace app {

class AboutBox;
class BallastDialog;
class Dialogs;
class FlyingWingWindow;
class PolarView;
class PanelGridWidget;
class PlanImage;

class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Builds every control and runs the start-up set-up in `startDir` (catalogue, current airfoil);
    // a missing catalogue's message comes up through `dialogs` before the window is shown. The recent
    // models and the language chosen are kept in `settings`; without it, for this run only. The
    // window starts in that language, installed for the whole program.
    MainWindow(const QString& title, const QString& startDir, Dialogs& dialogs,
               QSettings* settings = nullptr);
    ~MainWindow() override;

    const QString& applicationTitle() const { return title_; }
    const calc::Results& results() const { return session_.results; }
    const model::PanelTable& wingPanels() const { return session_.wingPanels; }
    const model::PanelTable& stabPanels() const { return session_.stabPanels; }
    const view::Plan& plan() const { return session_.plan; }
    // Built on first use: the first screen does not show it.
    AboutBox& aboutBox();
    // The inputs as the computation reads them now, the sliders' ranges included, as plain values.
    calc::PlainControls inputsNow() const;
    // What "Importer un profil…" asks and writes through; tests put their own answers in place.
    AirfoilImportSeam& airfoilImport() { return airfoilImport_; }

    // Opens a model file as Ouvrir does once its dialog is answered (the file on the command line, a
    // recent model, a dropped file), asking first about unsaved changes; errors in the error box.
    void openModelFile(const QString& path);
    // Whether the model on screen differs from the file last opened or saved (or from the model New
    // or the start left).
    bool hasChanges() const;
    // The recent models, newest first.
    QStringList recentModels() const;
    // "Langue / Language": the choice, kept in the settings, and the language installed at once.
    LanguageChoice languageChoice() const { return languageChoice_; }
    void chooseLanguage(LanguageChoice choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A new language: every text again in it, the results and the report the session keeps in it.
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void setTabOrder();
    void nameForScreenReaders();  // accessible_names.cpp
    void formCreate();

    // The window's language (main_window_language.cpp).
    static void keep(QObject* object, Shown kind, const char* source) {
        Translate(object, kind, staticMetaObject.className(), source);
    }
    words::Language language() const { return InstalledLanguage(); }
    void buildLanguageMenu(QMenu& menu);
    void showLanguage();
    void showVAngleRange(bool recolour);
    void showProfileHeaders();
    QString legendLine(const std::string& line) const;

    // Runs a handler; an error that ends it is shown in the error box and the window goes on.
    void handle(const std::function<void()>& handler);
    // One event on the session: the widgets' texts in, `event`, the session's state out, then its
    // message in its box. `shown` runs once the state is shown, before the box. A mass the event
    // changed is left selected unless `selectMass` is false (New's, typed over as any text).
    void act(const std::function<void()>& event, const std::function<void()>& shown = {}, bool selectMass = true);
    void pull();
    void push(bool selectMass = true);
    // Before a modal box: lets go of a pressed slider and forgets the keys that are down.
    void beforeBox();
    // A key release is taken only for a key that went down in this window since the last box: the
    // release of the key that closed a box is no key typed into a cell or field.
    bool releaseCounts(const QEvent* keyRelease);

    void syncTailTabStops();
    void showTailType(calc::TailType type);
    // Written when it changed, or anew after a run (a run writes every field, its cursor to the start).
    void showResultText(calc::ResultText field, const std::string& text, bool rewrite);
    void showReport(const std::vector<std::string>& lines, bool appended);
    void MDetailsClick() { act([this] { session_.showDetails(); }); }
    void Cacher1Click() { act([this] { session_.hideDetails(); }); }
    void PPremierClick() { act([this] { session_.firstFlight(); }); }
    void Ouvrir1Click();
    void MenuEnregistrerClick();
    void MenuNouveauClick();
    void MAfFichClick();
    void MPolaireClick();
    void MGabaritClick();
    void MLestClick();
    void MImportProfilClick();
    void MAileVolanteClick();
    void followRecompute();
    // The polar follows a burst of recomputes once, on the inputs of the last of them, when the
    // window has handled the events of the burst; a minimised polar catches up when restored.
    void schedulePolar();
    void refreshPolar();
    void sayReasons(calc::Polar& polar) const;

    // The model as a document (main_window_document.cpp).
    void watchChanges();
    files::ModelTexts modelTexts() const;
    // After Open, Save or New: what is on screen is what the file holds; the caption follows.
    void markSaved();
    void updateCaption();
    // Asks "Enregistrer les modifications…" when there are changes; false when the model must stay
    // (Annuler, or a save that was cancelled or failed).
    bool maySetModelAside();
    bool saveModel();  // false when the dialog was cancelled or a text cannot go into the file
    void openModel(const QString& path);
    void importAirfoil(const QString& path);
    void filesDropped(const QList<QUrl>& urls);
    void buildRecentMenu(QMenu& fichier);
    void fillRecentMenu();
    void openRecent(const QString& path);
    void rememberModel(const QString& path);
    void setRecentModels(const QStringList& paths);

    QString modelFolder() const;  // StartDir/Voilures
    // Where a save dialog opens: beside the model's file, else where Open looked, else `fallback`.
    QString saveFolder(const QString& fallback) const;
    void appendLegend(QPlainTextEdit& memo, const std::vector<std::string>& lines, std::size_t& shown);

    const QString title_;
    const QString startDir_;
    Dialogs& dialogs_;
    AirfoilImportSeam airfoilImport_;
    QString openFolder_;  // OdVoilure's initial folder, set by the first Open
    // The file the model on screen was opened from or last saved to; empty after New or an Open
    // that failed. The save dialogs propose it.
    QString modelFile_;
    files::ModelTexts savedTexts_;  // the model as modelFile_ holds it, or as New left it
    bool trackingChanges_ = false;
    QSettings* settings_;
    QStringList recent_;  // the list itself when there are no settings
    QMenu* recentMenu_ = nullptr;
    LanguageChoice languageChoice_;
    QActionGroup* languageActions_ = nullptr;
    words::Language shownLanguage_;  // of the texts on screen

    session::Session session_;
    // What the widgets show of it: the runs and recomputes they have seen, the report lines.
    std::uint64_t shownRuns_ = 0;
    std::uint64_t shownRecomputes_ = 0;
    std::vector<std::string> shownReport_;
    std::size_t legendShown_ = 0;
    std::size_t foyerLegendShown_ = 0;
    QSet<int> keysDown_;

    // Controls, named as their objectName.
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LRepertoire = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    PanelGridWidget* GAile = nullptr;
    QPushButton* BFinA = nullptr;
    QGroupBox* GB_Stab = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* E_AngleStab = nullptr;
    QLineEdit* E_BaBa = nullptr;
    PanelGridWidget* GStab = nullptr;
    QRadioButton* RBStabT = nullptr;
    QRadioButton* RBStabCroix = nullptr;
    QRadioButton* RBStabV = nullptr;
    QPushButton* BFinS = nullptr;
    QLineEdit* ENomPlaneur = nullptr;
    QLineEdit* E_Masse = nullptr;
    QFrame* PCentrage = nullptr;
    QLabel* LCdGpc = nullptr;
    QScrollBar* SBCdG = nullptr;
    QLineEdit* EVe = nullptr;
    QLineEdit* ETas = nullptr;
    QLineEdit* EFinesse = nullptr;
    QProgressBar* PBFinesse = nullptr;
    QFrame* PcZ = nullptr;
    QLabel* LcZ = nullptr;
    QScrollBar* SBcZ = nullptr;
    QTableWidget* SGProfils = nullptr;
    QComboBox* CBProfils = nullptr;
    QLabel* PPremier = nullptr;
    QFrame* PGraph = nullptr;
    PlanImage* I_Plan = nullptr;
    QPlainTextEdit* MemoLegende = nullptr;
    QPlainTextEdit* MemoLegendeFoyer = nullptr;
    QPlainTextEdit* MemoPlus = nullptr;
    QMenu* MPlus = nullptr;
    AboutBox* about_ = nullptr;
    PolarView* polar_ = nullptr;  // a child window, loaded on first use
    struct PolarInputs {
        model::PanelTable wing;
        model::PanelTable stab;
        calc::PlainControls controls;
    };
    std::optional<PolarInputs> polarPending_;
    QTimer* polarTimer_ = nullptr;
    calc::PolarCache polarCache_;  // a lift-slider step runs one position, not the whole sweep
    BallastDialog* ballast_ = nullptr;
    FlyingWingWindow* flyingWing_ = nullptr;
};

}  // namespace app
