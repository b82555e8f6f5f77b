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

#include "aero/real.h"
#include "app/about_box.h"
#include "app/artwork.h"
#include "app/panel_grid.h"
#include "app/paste_guard.h"
#include "app/plan_image.h"
#include "app/platform.h"
#include "app/polar_view.h"
#include "app/texts.h"
#include "app/whole_text.h"
#include "model/grid_entry.h"
#include "model/numbers.h"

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
    catalogue_ = std::move(loaded.catalogue);
    // All at once: one by one, a catalogue near its size limit would hold the window back for seconds.
    QStringList names;
    names.reserve(static_cast<qsizetype>(catalogue_.profiles.size()));
    for (const model::ProfileRecord& profile : catalogue_.profiles) names << qt(profile[model::ProfileRecord::Name]);
    CBProfils->addItems(names);
    CBProfils->setCurrentIndex(-1);
    CBProfils->setEditText(Said(words::Id::ProfileChoice));
    showProfileHeaders();
    setCurrentProfile(loaded.current);
    PGraph->hide();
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
        if (watched == E_Masse) handle([this] { recompute(); });
        if (watched == E_BaBa) handle([this] { E_BaBaKeyUp(); });
        if (watched == E_AngleStab) handle([this] { E_AngleStabKeyUp(); });
    }
    if (polar_ && watched == polar_->widget() && event->type() == QEvent::WindowStateChange &&
        polarPending_ && !polar_->widget()->isMinimized())
        polarTimer_->start(0);
    if (watched == PPremier && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && PPremier->isEnabled())
        handle([this] { PPremierClick(); });
    return QMainWindow::eventFilter(watched, event);
}

// The sequences -------------------------------------------------------------------------------

void MainWindow::fullUpdate() {
    model::ReadPanelGrid(GAile->texts(), wingPanels_);
    model::ReadPanelGrid(GStab->texts(), stabPanels_);
    recompute();
}

void MainWindow::recompute() {
    BCalculClick();
    BTraceClick();
    followRecompute();
}

void MainWindow::BCalculClick() {
    calc::RunComputation(wingPanels_, stabPanels_, *this, results_, values_);
    computed_ = true;
}

bool MainWindow::fitForTools() const {
    return computed_ && calc::ResultsFitForTools(wingPanels_, results_, values_);
}

void MainWindow::BTraceClick() {
    PGraph->show();
    plan_.BTraceClick(wingPanels_, stabPanels_, results_, str(E_BaBa->text()));
    I_Plan->show(plan_.picture());
    appendLegend(*MemoLegende, plan_.MemoLegende(), legendShown_);
    appendLegend(*MemoLegendeFoyer, plan_.MemoLegendeFoyer(), foyerLegendShown_);
}

void MainWindow::appendLegend(QPlainTextEdit& memo, const std::vector<std::string>& lines,
                              std::size_t& shown) {
    // Only the new lines: the legends grow by two lines a drawing and are never emptied. `shown`
    // counts every line ever added; the plan keeps the last ones, the memo as many. Each line is a
    // block of its own; appendPlainText would fold the first, empty, line into the empty memo.
    const std::uint64_t added = plan_.LegendLinesAdded();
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

// Handlers ------------------------------------------------------------------------------------

void MainWindow::gridKeyUp(PanelGridWidget& grid, QPushButton& okButton, int virtualKey) {
    if (model::IsIgnoredGridKey(virtualKey)) return;
    const int c = grid.currentColumn();
    const int r = grid.currentRow();
    int completeness = 0;
    if (!model::IsNumber(str(grid.text(c, r)))) {
        beforeBox();
        dialogs_.message(this, title_, Said(words::Id::IncorrectEntry));
        grid.setText(c, r, QString());
    } else {
        completeness = model::RowCompleteness(grid.texts(), r);
    }
    okButton.setEnabled(completeness == 4);
    // Panels join without a step: the root chord follows the tip chord of the panel before.
    if (r >= 2) grid.setText(model::RootChord, r, grid.text(model::TipChord, r - 1));
}

void MainWindow::tailTypeClick(calc::TailType type) {
    E_AngleStab->setEnabled(type == calc::TailType::V);
    fullUpdate();  // a click raised from code runs even while BFinA is disabled
}

void MainWindow::checkTailButton(QRadioButton& button, calc::TailType type) {
    if (button.isChecked()) return;
    {
        const QSignalBlocker t(RBStabT), c(RBStabCroix), v(RBStabV);
        button.setChecked(true);
    }
    syncTailTabStops();
    tailTypeClick(type);
}

// Of the three tail-type buttons, Tab reaches the checked one only.
void MainWindow::syncTailTabStops() {
    for (QRadioButton* button : {RBStabT, RBStabCroix, RBStabV})
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void MainWindow::E_BaBaKeyUp() {
    if (model::IsNonZeroNumber(str(E_BaBa->text()))) recompute();
}

void MainWindow::E_AngleStabKeyUp() {
    if (model::IsNonZeroNumber(str(E_AngleStab->text()))) recompute();
}

void MainWindow::CBProfilsChange(int index) {
    if (index < 0 || index >= static_cast<int>(catalogue_.profiles.size())) return;
    setCurrentProfile(catalogue_.profiles[index]);
    recompute();
}

void MainWindow::PPremierClick() {
    setCgSliderPosition(SafeCgPosition);
    const aero::Real czMax = model::TextToReal(currentProfile()[model::ProfileRecord::CzMax]);
    // 60 % of the airfoil's maximum lift coefficient, in the slider's hundredths.
    if (SetSliderPosition(*SBcZ, aero::roundHalfEvenToInt(aero::Real(0.6) * czMax * 100.0))) SBcZChange();
}

void MainWindow::MDetailsClick() {
    BCalculClick();
    MemoPlus->show();
    SGProfils->show();
}

void MainWindow::Cacher1Click() {
    MemoPlus->hide();
    SGProfils->hide();
}

calc::PlainControls MainWindow::inputsNow() const {
    calc::PlainControls c;
    c.gliderNameText = gliderName();
    c.mass = massText();
    c.distance = distanceText();
    c.vAngle = vAngleText();
    c.tail = tailType();
    c.cgSlider = {SBCdG->minimum(), SBCdG->maximum(), SBCdG->value()};
    c.liftSlider = {SBcZ->minimum(), SBcZ->maximum(), SBcZ->value()};
    c.profile = currentProfile();
    return c;
}

void MainWindow::setCurrentProfile(const model::ProfileRecord& profile) {
    for (int c = 0; c < 4; ++c) SGProfils->item(1, c)->setText(qt(profile[c]));
}

// calc::RunControls ---------------------------------------------------------------------------

void MainWindow::beginRun() {
    PPremier->show();
    MPlus->setEnabled(true);
    MPlus->menuAction()->setEnabled(true);
    CBProfils->setEnabled(true);
    PCentrage->setEnabled(true);
    PcZ->setEnabled(true);
    MemoPlus->clear();
}

std::string MainWindow::distanceText() const { return str(E_BaBa->text()); }

calc::TailType MainWindow::tailType() const {
    if (RBStabT->isChecked()) return calc::TailType::T;
    if (RBStabV->isChecked()) return calc::TailType::V;
    return calc::TailType::Cross;
}

std::string MainWindow::vAngleText() const { return str(E_AngleStab->text()); }
int MainWindow::cgSliderMax() const { return SBCdG->maximum(); }
int MainWindow::cgSliderPosition() const { return SBCdG->value(); }

model::ProfileRecord MainWindow::currentProfile() const {
    model::ProfileRecord profile;
    for (int c = 0; c < 4; ++c) profile[c] = str(SGProfils->item(1, c)->text());
    return profile;
}

// The run's own narrowing of the range starts no nested run.
void MainWindow::setLiftSliderMax(int max) { SetSliderMax(*SBcZ, max); }
void MainWindow::setLiftSliderMin(int min) { SetSliderMin(*SBcZ, min); }
int MainWindow::liftSliderPosition() const { return SBcZ->value(); }
std::string MainWindow::massText() const { return str(E_Masse->text()); }
void MainWindow::setMassText(const std::string& text) {
    E_Masse->setText(qt(text));
    // The "1" put into an emptied field stays selected: the next key typed replaces it.
    E_Masse->selectAll();
}
std::string MainWindow::gliderName() const { return str(ENomPlaneur->text()); }

void MainWindow::setResultText(calc::ResultText field, const std::string& text) {
    switch (field) {
        // The two labels beside the sliders may take the panel's width left of the slider.
        case calc::ResultText::LcZ:
            LcZ->setText(qt(text));
            ShowWhole(*LcZ, 10, QRect(40, 96, 31, LcZ->height()), QRect(2, 96, 69, LcZ->height()));
            return;
        case calc::ResultText::LCdGpc:
            LCdGpc->setText(qt(text));
            ShowWhole(*LCdGpc, 10, QRect(24, 97, 41, 16), QRect(1, 97, 68, 16));
            return;
        case calc::ResultText::EVe:
            EVe->setText(qt(text));
            EVe->setCursorPosition(0);
            return;
        case calc::ResultText::ETas:
            ETas->setText(qt(text));
            ETas->setCursorPosition(0);
            return;
        case calc::ResultText::EFinesse:
            EFinesse->setText(qt(text));
            EFinesse->setCursorPosition(0);
            return;
    }
}

void MainWindow::setGaugePosition(int position) { PBFinesse->setValue(position); }
void MainWindow::appendReportLine(const std::string& line) { MemoPlus->appendPlainText(shownLine(line)); }

// files::OpenTarget ---------------------------------------------------------------------------

void MainWindow::setGliderName(const std::string& text) { ENomPlaneur->setText(qt(text)); }

void MainWindow::setProfile(const catalogue::Choice& choice) {
    CBProfils->setEditText(qt(choice.comboText));
    setCurrentProfile(choice.current);
}

void MainWindow::setPanelRow(files::Surface surface, int row, const files::PanelRow& cells) {
    PanelGridWidget& grid = surface == files::Surface::Wing ? *GAile : *GStab;
    for (int c = 1; c <= 4; ++c) grid.setText(c, row, qt(cells[c - 1]));
}

void MainWindow::setTailType(calc::TailType type, const std::string& vAngleText) {
    if (type == calc::TailType::V) {
        E_AngleStab->setText(qt(vAngleText));
        E_AngleStab->setEnabled(true);
        checkTailButton(*RBStabV, calc::TailType::V);
    } else {
        E_AngleStab->setEnabled(false);
        checkTailButton(*RBStabCroix, calc::TailType::Cross);
    }
}

void MainWindow::setDistanceText(const std::string& text) { E_BaBa->setText(qt(text)); }

void MainWindow::setCgSliderPosition(int position) {
    if (SetSliderPosition(*SBCdG, position)) SBCdGChange();
}

}  // namespace app
