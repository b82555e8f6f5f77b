// The model as a document: the caption's mark of unsaved changes, the question before they are set
// aside, the recent models and the files dropped on the window.
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "app/document.h"
#include "app/main_window.h"
#include "app/panel_grid.h"
#include "app/texts.h"

namespace app {

// Treats the model as a document by comparing the window's current texts with those kept at the
// last markSaved; a difference puts a star in the caption and makes maySetModelAside ask before
// the model is replaced or the window closes. Opening a file, picking a recent model and dropping
// a model file all pass that question before openModel runs. The recent list lives in settings_
// when there is one, else in recent_, and every change to it goes through setRecentModels, which
// also rebuilds the menu.
QStringList WithRecentModel(const QStringList& list, const QString& path) {
    const auto absolute = [](const QString& p) { return QDir::cleanPath(QFileInfo(p).absoluteFilePath()); };
    const QString first = absolute(path);
    QStringList result{first};
    // Older entries keep their order and spelling. The size counts the new path too, so a full
    // list loses its last entry.
    for (const QString& p : list)
        if (result.size() < MaxRecentModels && !p.isEmpty() && absolute(p) != first && !result.contains(p))
            result << p;
    return result;
}

// Judged by the text after the last dot, in any case: "wing.v2.AIL" is a model. The file itself is
// not looked at.
DroppedFile DroppedFileKind(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ail")) return DroppedFile::Model;
    if (suffix == QLatin1String("dat")) return DroppedFile::Airfoil;
    return DroppedFile::Other;
}

namespace {

// Files dragged anywhere over the window go to the window, not into the field under the pointer
// (a field would take the path as text).
class DropWatch final : public QObject {
public:
    DropWatch(QWidget* window, std::function<void(const QList<QUrl>&)> dropped)
        : QObject(window), window_(window), dropped_(std::move(dropped)) {}

protected:
    // Installed on the application, so it sees the events of every object: false lets an event
    // through, true keeps it from its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
        // The type test must come before the cast. Dialogs and tool windows are their own
        // window(), so their drops stay theirs.
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_) return false;
        // Drag enter and drag move events derive from QDropEvent, so one cast serves all three.
        auto* drag = static_cast<QDropEvent*>(event);
        if (!drag->mimeData() || !drag->mimeData()->hasUrls()) return false;
        // Enter and move must be accepted too, or Qt would never deliver the drop.
        drag->acceptProposedAction();
        if (type == QEvent::Drop) {
            // After the drop is over: a box shown inside it would hold the program the file came from.
            const QList<QUrl> urls = drag->mimeData()->urls();
            // The list and the callback are copied, since the event and its data are gone when the
            // timer fires. With window_ as context, the call is dropped if the window is destroyed
            // first.
            QTimer::singleShot(0, window_, [dropped = dropped_, urls] { dropped(urls); });
        }
        return true;
    }

private:
    QWidget* window_;
    std::function<void(const QList<QUrl>&)> dropped_;
};

}  // namespace

// To be called once, after the fields exist: a second call would double the connections and add a
// second filter.
void MainWindow::watchChanges() {
    const auto note = [this] { updateCaption(); };
    for (QLineEdit* field : {ENomPlaneur, E_Masse, E_BaBa, E_AngleStab})
        connect(field, &QLineEdit::textChanged, this, note);
    for (PanelGridWidget* grid : {GAile, GStab})
        for (int r = 1; r <= model::MaxPanels; ++r)
            for (int c = 1; c <= 4; ++c) connect(grid->editor(c, r), &QLineEdit::textChanged, this, note);
    for (QRadioButton* button : {RBStabT, RBStabCroix, RBStabV})
        connect(button, &QRadioButton::toggled, this, note);
    // The current airfoil: a pick in the list, an import, Open.
    connect(SGProfils, &QTableWidget::itemChanged, this, note);

    setAcceptDrops(true);
    QCoreApplication::instance()->installEventFilter(
        new DropWatch(this, [this](const QList<QUrl>& urls) { filesDropped(urls); }));
}

// Compares texts rather than keeping a flag, so typing 12 over 10 and then 10 again takes the star
// away.
bool MainWindow::hasChanges() const { return modelTexts() != savedTexts_; }

// The new texts must be stored before the caption is updated, or it would still compare with the
// old ones.
void MainWindow::markSaved() {
    savedTexts_ = modelTexts();
    trackingChanges_ = true;
    updateCaption();
}

void MainWindow::updateCaption() {
    // Before the first markSaved there is no saved state to compare with, so filling the fields
    // leaves the caption alone.
    if (!trackingChanges_) return;
    QString caption = modelFile_.isEmpty() ? title_ : qt(files::OpenedCaption(str(title_), str(modelFile_)));
    if (hasChanges()) caption += QLatin1Char('*');
    if (caption != windowTitle()) setWindowTitle(caption);
}

bool MainWindow::maySetModelAside() {
    if (!hasChanges()) return true;
    QString name = QFileInfo(modelFile_).fileName();
    if (name.isEmpty()) name = msg::shown(msg::Untitled);
    beforeBox();
    switch (dialogs_.askSaveChanges(this, title_, msg::shown(msg::SaveChangesQuestion).arg(name))) {
        case SaveChanges::Save:
            // A save that fails (a text the file cannot hold, a write error) ends the command there:
            // the changes stay.
            return saveModel();
        case SaveChanges::Discard:
            return true;
        case SaveChanges::Cancel:
            break;
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Stays false unless the question gives leave, so the window remains open in any other case.
    bool close = false;
    handle([&] { close = maySetModelAside(); });
    if (close)
        event->accept();
    else
        event->ignore();
}

void MainWindow::openModelFile(const QString& path) {
    handle([&] {
        if (maySetModelAside()) openModel(path);
    });
}

void MainWindow::filesDropped(const QList<QUrl>& urls) {
    handle([&] {
        // An empty list is refused here as well, which constFirst() below relies on.
        if (urls.size() != 1) {
            beforeBox();
            dialogs_.message(this, title_, msg::shown(msg::DropSeveral));
            return;
        }
        // A URL that is not a local file gives an empty path, is refused as Other and is named by
        // its URL in the message.
        const QString path = urls.constFirst().isLocalFile() ? urls.constFirst().toLocalFile() : QString();
        switch (path.isEmpty() ? DroppedFile::Other : DroppedFileKind(path)) {
            case DroppedFile::Model:
                if (maySetModelAside()) openModel(path);
                return;
            case DroppedFile::Airfoil:
                importAirfoil(path);
                return;
            case DroppedFile::Other:
                break;
        }
        const QString shown =
            path.isEmpty() ? urls.constFirst().toDisplayString() : QFileInfo(path).fileName();
        beforeBox();
        dialogs_.message(this, title_, msg::shown(msg::DropRefused).arg(shown));
    });
}

// Recent models ------------------------------------------------------------------------------

QStringList MainWindow::recentModels() const {
    // Read each time: another running window may have opened or saved a model meanwhile.
    QStringList list =
        settings_ ? settings_->value(QString::fromLatin1(RecentModelsKey)).toStringList() : recent_;
    // Empty entries go before the cut, so they take no place from real ones.
    list.removeAll(QString());
    return list.mid(0, MaxRecentModels);
}

void MainWindow::setRecentModels(const QStringList& paths) {
    recent_ = paths;
    if (settings_) {
        settings_->setValue(QString::fromLatin1(RecentModelsKey), paths);
        // Written out at once, so that another running window reads the new list.
        settings_->sync();
    }
    fillRecentMenu();
}

void MainWindow::rememberModel(const QString& path) {
    setRecentModels(WithRecentModel(recentModels(), path));
}

void MainWindow::buildRecentMenu(QMenu& fichier) {
    recentMenu_ = fichier.addMenu(QString());
    Translate(recentMenu_, Shown::Title, msg::Context, msg::RecentMenu);
    recentMenu_->setObjectName(QStringLiteral("MRecents"));
    recentMenu_->menuAction()->setObjectName(QStringLiteral("MRecentsAction"));
    recentMenu_->setToolTipsVisible(true);
    // Refilled whenever the parent menu opens, to show models other windows have added.
    connect(&fichier, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
    fillRecentMenu();
}

void MainWindow::fillRecentMenu() {
    // Not deleted at once: this may run inside one of these actions' own signal.
    for (QAction* old : recentMenu_->actions()) {
        recentMenu_->removeAction(old);
        // The old action lives on until the event loop deletes it; without its name, a search for
        // "MRecent1" finds the new one.
        old->setObjectName(QString());
        old->deleteLater();
    }
    const QStringList paths = recentModels();
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        QString name = QFileInfo(path).fileName();
        // A single & would be taken as the mark of an access key and vanish from the name.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number becomes the access key, as in "&1 wing.ail". The name goes in last, so a "%1"
        // inside it is not replaced.
        QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setObjectName(QStringLiteral("MRecent%1").arg(i + 1));
        item->setToolTip(QDir::toNativeSeparators(path));
        // The path is captured by copy, as the list it comes from ends with this function.
        connect(item, &QAction::triggered, this, [this, path] { handle([&] { openRecent(path); }); });
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(msg::shown(msg::ClearRecent));
    clear->setObjectName(QStringLiteral("MRecentsEffacer"));
    connect(clear, &QAction::triggered, this, [this] { setRecentModels({}); });
    recentMenu_->menuAction()->setEnabled(!paths.isEmpty());
}

void MainWindow::openRecent(const QString& path) {
    // Checked before the question about unsaved changes, so nobody is asked to save for a file
    // that is gone.
    if (!QFileInfo(path).isFile()) {
        QStringList list = recentModels();
        list.removeAll(path);
        // This rebuilds the menu while the clicked action's signal is running. `path` belongs to
        // that action's connection and stays valid for the message below only because the deletion
        // is deferred.
        setRecentModels(list);
        beforeBox();
        dialogs_.message(this, title_, msg::shown(msg::RecentMissing).arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (maySetModelAside()) openModel(path);
}

}  // namespace app
