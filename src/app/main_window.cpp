#include "app/main_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "app/about_box.h"
#include "app/artwork.h"
#include "app/panel_grid.h"
#include "app/paste_guard.h"
#include "app/plan_image.h"
#include "app/platform.h"
#include "app/polar_view.h"
#include "app/texts.h"
#include "app/whole_text.h"

namespace app {

namespace {

// Notes the keys that go down in one window, for a release to be told from the release of a key
// pressed in a box.
class KeyDownWatch final : public QObject {
public:
    KeyDownWatch(QWidget* window, QSet<int>& down) : QObject(window), window_(window), down_(down) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            down_.insert(static_cast<QKeyEvent*>(event)->key());
        // The keys of a shortcut (Ctrl+N, F1, a menu's letter) went to a command, not to the cell.
        if (event->type() == QEvent::Shortcut) down_.clear();
        return false;
    }

private:
    QWidget* window_;
    QSet<int>& down_;
};

}  // namespace

MainWindow::MainWindow(const QString& title, const QString& startDir, Dialogs& dialogs, QSettings* settings)
    : title_(title),
      startDir_(startDir),
      dialogs_(dialogs),
      settings_(settings),
      languageChoice_(StoredLanguageChoice(settings)) {
    InstallLanguage(LanguageOf(languageChoice_));
    shownLanguage_ = InstalledLanguage();
    setObjectName(QStringLiteral("FTarvik1_3"));
    setWindowIcon(BalanceIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    buildControls();
    // The fields take a file's texts whole, however long: Qt's default limit of 32,767 characters
    // would cut them without a word, and a save would then lose the rest.
    for (QLineEdit* field : findChildren<QLineEdit*>()) field->setMaxLength(std::numeric_limits<int>::max());
    GuardTextPasting();
    buildMenu();
    setTabOrder();
    nameForScreenReaders();
    formCreate();
    QCoreApplication::instance()->installEventFilter(new KeyDownWatch(this, keysDown_));
    watchChanges();
    markSaved();
}

MainWindow::~MainWindow() {
    // The members go before the controls: a control that still signals (the airfoil list takes its
    // edited text when the focus leaves it as the window closes) must not reach them.
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

AboutBox& MainWindow::aboutBox() {
    if (!about_) {
        about_ = new AboutBox(title_, this);
        GiveKeyboardBackOnHide(about_);
    }
    return *about_;
}

void MainWindow::formCreate() {
    setWindowTitle(title_);
    model::PanelGrid labels;
    model::LabelPanelGrid(labels, language());
    GAile->setTexts(labels);
    GStab->setTexts(labels);

    catalogue::Loaded loaded;
    try {
        loaded = catalogue::ChargerProfils(fsPath(startDir_));
    } catch (const std::exception& error) {
        // A catalogue that is there but cannot be read: say so, and go on with the built-in airfoil.
        dialogs_.error(this, title_, ErrorText(error));
        loaded.current = model::BuiltInProfile();
    }
    // The one message a load gives: the catalogue is missing.
    if (loaded.message) dialogs_.message(this, title_, Said(words::Id::CatalogueMissing));
    session_ = session::Session(std::move(loaded));
    session_.setLanguage(language());
    shownReport_ = session_.controls.report;
    push();  // the list's items
    CBProfils->setCurrentIndex(-1);  // no pick yet, whatever the current airfoil

    showProfileHeaders();
    push();
}

void MainWindow::handle(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        beforeBox();
        dialogs_.error(this, title_, ErrorText(error));
    }
}

void MainWindow::beforeBox() {
    // A press on a slider's arrow or trough repeats until the button comes up, and the modal box
    // takes that release: the slider would walk on by itself, a box at each step, and go on once the
    // box is closed. Let go of it now: one click, one step, one box.
    for (QScrollBar* bar : {SBCdG, SBcZ}) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &release);
    }
    // The key that will close the box goes down in the box; its release here is no key typed here.
    keysDown_.clear();
}

bool MainWindow::releaseCounts(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return !key->isAutoRepeat() && keysDown_.remove(key->key());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && releaseCounts(event)) {
        if (watched == E_Masse) act([this] { session_.typeMass(session_.controls.mass); });
        if (watched == E_BaBa) act([this] { session_.typeDistance(session_.controls.distance); });
        if (watched == E_AngleStab) act([this] { session_.typeVAngle(session_.controls.vAngle); });
    }
    if (polar_ && watched == polar_->widget() && event->type() == QEvent::WindowStateChange &&
        polarPending_ && !polar_->widget()->isMinimized())
        polarTimer_->start(0);
    if (watched == PPremier && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && PPremier->isEnabled())
        PPremierClick();
    return QMainWindow::eventFilter(watched, event);
}

// The session ------------------------------------------------------------------------------

void MainWindow::act(const std::function<void()>& event, const std::function<void()>& shown, bool selectMass) {
    pull();
    try {
        event();
    } catch (const std::exception& e) {
        // Past the session's own errors (memory): shown as the platform shows any error.
        session_.message = str(ErrorText(e));
        session_.messageIsError = true;
    }
    const QString message = qt(session_.message);
    const bool error = session_.messageIsError;
    // A check's box comes before what the check then changes (a refused cell blanked once it is
    // closed); an error's box after what its handler reached.
    if (!message.isEmpty() && !error) {
        beforeBox();
        dialogs_.message(this, title_, message);
    }
    push(selectMass);
    if (shown) shown();
    if (!message.isEmpty() && error) {
        beforeBox();
        dialogs_.error(this, title_, message);
    }
}

// The widgets hold what the user types, and the current airfoil in SGProfils' row 1; the session
// takes them before each event.
void MainWindow::pull() {
    session_.wingGrid = GAile->texts();
    session_.stabGrid = GStab->texts();
    session_.controls = inputsNow();
    session_.profileComboText = str(CBProfils->currentText());
}

namespace {

// Only what changed, so that a field keeps its cursor and selection, and nothing a user typed is set
// again; true when it changed.
bool showText(QLineEdit& field, const std::string& text) {
    const QString shown = qt(text);
    if (field.text() == shown) return false;
    field.setText(shown);
    return true;
}

}  // namespace

void MainWindow::push(bool selectMass) {
    const session::Session& s = session_;
    const calc::PlainControls& c = s.controls;
    for (auto [grid, texts] : {std::pair{GAile, &s.wingGrid}, std::pair{GStab, &s.stabGrid}})
        for (int r = 1; r <= model::MaxPanels; ++r)
            for (int col = 1; col <= 4; ++col) showText(*grid->editor(col, r), texts->cell(col, r));
    showText(*ENomPlaneur, c.gliderNameText);
    // The "1" put into an emptied field stays selected: the next key typed replaces it.
    if (showText(*E_Masse, c.mass) && selectMass) E_Masse->selectAll();
    showText(*E_BaBa, c.distance);
    showText(*E_AngleStab, c.vAngle);
    E_AngleStab->setEnabled(s.vAngleEnabled);
    showTailType(c.tail);
    BFinA->setEnabled(s.wingOkEnabled);
    BFinS->setEnabled(s.stabOkEnabled);

    // The airfoil list and the current airfoil.
    if (const auto count = static_cast<qsizetype>(s.catalogue.profiles.size()); CBProfils->count() < count) {
        // All at once: one by one, a catalogue near its size limit would hold the window back for seconds.
        QStringList names;
        for (auto i = static_cast<std::size_t>(CBProfils->count()); i < s.catalogue.profiles.size(); ++i)
            names << qt(s.catalogue.profiles[i][model::ProfileRecord::Name]);
        CBProfils->addItems(names);
    }
    if (CBProfils->currentText() != qt(s.profileComboText)) CBProfils->setEditText(qt(s.profileComboText));
    for (int col = 0; col < 4; ++col)
        if (SGProfils->item(1, col)->text() != qt(c.profile[col])) SGProfils->item(1, col)->setText(qt(c.profile[col]));

    ShowSlider(*SBCdG, c.cgSlider);
    ShowSlider(*SBcZ, c.liftSlider);

    // Every run writes every result field and the report anew.
    const bool ran = s.runs != shownRuns_;
    for (calc::ResultText field : calc::AllResultTexts) showResultText(field, c.text(field), ran);
    if (PBFinesse->value() != c.gauge) {
        PBFinesse->setValue(c.gauge);
        // Qt repaints a bar only once it has moved by a chunk of the style: the gauge would lag.
        PBFinesse->update();
    }
    if (ran || c.report != shownReport_) showReport(c.report, ran);
    shownRuns_ = s.runs;

    if (I_Plan->picture() != s.plan.picture()) I_Plan->show(s.plan.picture());
    appendLegend(*MemoLegende, s.plan.MemoLegende(), legendShown_);
    appendLegend(*MemoLegendeFoyer, s.plan.MemoLegendeFoyer(), foyerLegendShown_);

    // The controls the first run enables.
    const bool run = c.runControlsEnabled;
    PPremier->setVisible(run);
    MPlus->setEnabled(run);
    MPlus->menuAction()->setEnabled(run);
    CBProfils->setEnabled(run);
    PCentrage->setEnabled(run);
    PcZ->setEnabled(run);
    PGraph->setVisible(s.drawingShown);
    MemoPlus->setVisible(s.reportShown);
    SGProfils->setVisible(s.profileShown);

    if (s.recomputes != shownRecomputes_) {
        shownRecomputes_ = s.recomputes;
        followRecompute();
    }
    updateCaption();  // the tail-type buttons change silently
}

void MainWindow::showTailType(calc::TailType type) {
    QRadioButton* button = type == calc::TailType::T ? RBStabT : type == calc::TailType::V ? RBStabV : RBStabCroix;
    if (button->isChecked()) return;
    {
        const QSignalBlocker t(RBStabT), c(RBStabCroix), v(RBStabV);
        button->setChecked(true);
    }
    syncTailTabStops();
}

// Of the three tail-type buttons, Tab reaches the checked one only.
void MainWindow::syncTailTabStops() {
    for (QRadioButton* button : {RBStabT, RBStabCroix, RBStabV})
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void MainWindow::showResultText(calc::ResultText field, const std::string& text, bool rewrite) {
    const QString shown = qt(text);
    switch (field) {
        // The two labels beside the sliders may take the panel's width left of the slider.
        case calc::ResultText::LcZ:
            if (!rewrite && LcZ->text() == shown) return;
            LcZ->setText(shown);
            ShowWhole(*LcZ, 10, QRect(40, 96, 31, LcZ->height()), QRect(2, 96, 69, LcZ->height()));
            return;
        case calc::ResultText::LCdGpc:
            if (!rewrite && LCdGpc->text() == shown) return;
            LCdGpc->setText(shown);
            ShowWhole(*LCdGpc, 10, QRect(24, 97, 41, 16), QRect(1, 97, 68, 16));
            return;
        case calc::ResultText::EVe:
        case calc::ResultText::ETas:
        case calc::ResultText::EFinesse: {
            QLineEdit* edit = field == calc::ResultText::EVe ? EVe : field == calc::ResultText::ETas ? ETas : EFinesse;
            if (!rewrite && edit->text() == shown) return;
            edit->setText(shown);
            edit->setCursorPosition(0);
            return;
        }
    }
}

void MainWindow::showReport(const std::vector<std::string>& lines, bool appended) {
    // A run appends its lines one by one, the memo following them down; a file's text replaces it.
    if (appended) {
        MemoPlus->clear();
        for (const std::string& line : lines) MemoPlus->appendPlainText(shownLine(line));
    } else {
        QStringList text;
        for (const std::string& line : lines) text << shownLine(line);
        MemoPlus->setPlainText(text.join(QLatin1Char('\n')));
    }
    shownReport_ = lines;
}

void MainWindow::appendLegend(QPlainTextEdit& memo, const std::vector<std::string>& lines,
                              std::size_t& shown) {
    // Only the new lines: the legends grow by two lines a drawing and are never emptied. `shown`
    // counts every line ever added; the plan keeps the last ones, the memo as many. Each line is a
    // block of its own; appendPlainText would fold the first, empty, line into the empty memo.
    const std::uint64_t added = session_.plan.LegendLinesAdded();
    if (added == shown) return;
    const std::size_t fresh = static_cast<std::size_t>(std::min<std::uint64_t>(added - shown, lines.size()));
    QTextCursor end(memo.document());
    end.movePosition(QTextCursor::End);
    std::uint64_t index = added - fresh;
    for (std::size_t i = lines.size() - fresh; i < lines.size(); ++i) {
        if (index++ > 0) end.insertBlock();
        end.insertText(legendLine(lines[i]));
    }
    shown = added;
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
}

calc::PlainControls MainWindow::inputsNow() const {
    calc::PlainControls c = session_.controls;
    c.gliderNameText = str(ENomPlaneur->text());
    c.mass = str(E_Masse->text());
    c.distance = str(E_BaBa->text());
    c.vAngle = str(E_AngleStab->text());
    for (int col = 0; col < 4; ++col) c.profile[col] = str(SGProfils->item(1, col)->text());
    return c;
}

}  // namespace app
