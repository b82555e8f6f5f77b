// "Langue / Language", and what follows a change of language: every text of the window again in the
// new one, the results and the report as the session keeps them in it, not computed again.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <utility>

#include "app/artwork.h"
#include "app/ballast_dialog.h"
#include "app/flying_wing_window.h"
#include "app/main_window.h"
#include "app/panel_grid.h"
#include "app/texts.h"
#include "view/plan.h"

namespace app {

void MainWindow::buildLanguageMenu(QMenu& menu) {
    QMenu* languages = menu.addMenu(QString());
    keep(languages, Shown::Title, QT_TR_NOOP("La&ngue / Language"));
    languages->setObjectName(QStringLiteral("MLangue"));
    languages->menuAction()->setObjectName(QStringLiteral("MLangueAction"));
    languageActions_ = new QActionGroup(this);
    // Each language by its own name, whatever the language shown.
    const struct {
        const char* name;
        const char* text;
        bool translated;
        LanguageChoice choice;
    } items[] = {{"MLangueFrancais", "&Français", false, LanguageChoice::French},
                 {"MLangueAnglais", "&English", false, LanguageChoice::English},
                 {"MLangueSysteme", QT_TR_NOOP("Comme le &système"), true, LanguageChoice::System}};
    for (const auto& item : items) {
        QAction* action = languages->addAction(QString::fromUtf8(item.text));
        if (item.translated) keep(action, Shown::Text, item.text);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(item.choice == languageChoice_);
        action->setData(static_cast<int>(item.choice));
        languageActions_->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice = item.choice] { chooseLanguage(choice); });
    }
}

void MainWindow::chooseLanguage(LanguageChoice choice) {
    languageChoice_ = choice;
    StoreLanguageChoice(settings_, choice);
    for (QAction* action : languageActions_->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(choice));
    InstallLanguage(LanguageOf(choice));
    // At once for this window; the tool windows follow on Qt's LanguageChange.
    showLanguage();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) showLanguage();
    QMainWindow::changeEvent(event);
}

void MainWindow::showLanguage() {
    Retranslate(this);
    showVAngleRange(false);
    nameForScreenReaders();
    showProfileHeaders();
    fillRecentMenu();
    const words::Language now = InstalledLanguage();
    if (now == shownLanguage_) return;
    shownLanguage_ = now;
    Image1->setPixmap(MeasuringPixmap(devicePixelRatioF(), now));
    for (PanelGridWidget* grid : {GAile, GStab})
        for (int c = 0; c < model::PanelGrid::Columns; ++c) grid->setText(c, 0, qt(model::GridTitle(c, now)));
    // The session's texts: the results, the report, the airfoil list's, its last message.
    pull();
    session_.setLanguage(now);
    push();
    // The legends, every line of them.
    for (auto [memo, lines] : {std::pair{MemoLegende, &session_.plan.MemoLegende()},
                               std::pair{MemoLegendeFoyer, &session_.plan.MemoLegendeFoyer()}}) {
        QStringList legend;
        for (const std::string& line : *lines) legend << legendLine(line);
        if (legend.isEmpty()) continue;
        memo->setPlainText(legend.join(QLatin1Char('\n')));
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    }
    // The tool windows' numbers and messages, the polar's marks.
    followRecompute();
}

void MainWindow::showProfileHeaders() {
    const char* headers[] = {QT_TR_NOOP("Profil"), QT_TR_NOOP("Alpha 0"), QT_TR_NOOP("cMo"),
                             QT_TR_NOOP("cZ max")};
    for (int c = 0; c < 4; ++c) SGProfils->item(0, c)->setText(tr(headers[c]));
}

// The drawing keeps its legends in French; the memos show them in the window's language.
QString MainWindow::legendLine(const std::string& line) const { return qt(view::LegendLineIn(line, language())); }

}  // namespace app
