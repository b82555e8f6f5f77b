/*
 * Drives a real main window through mouse and key events, so tests exercise its own handlers. The
 * constructor fills the temporary folder before building the window, which receives that folder's
 * path and the scripted dialogs. The other methods find controls by object name, and a name that
 * matches nothing ends the process through qFatal.
 */
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include "app/panel_grid.h"

namespace testing_app {

Window::Window(const QByteArray& catalogue, QSettings* settings) {
    // A null catalogue writes no file, while an empty one that isn't null leaves an empty
    // Profils.cmo.
    if (!catalogue.isNull()) {
        QFile file(dir_.filePath(QStringLiteral("Profils.cmo")));
        if (!file.open(QIODevice::WriteOnly) || file.write(catalogue) != catalogue.size())
            qFatal("catalogue");
    }
    QDir(dir_.path()).mkdir(QStringLiteral("Voilures"));
    window_ = std::make_unique<app::MainWindow>(QStringLiteral("Tarvik1_3b"), dir_.path(), dialogs_, settings);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    // Losing the wait for activation only warns, so the test still runs.
    if (!QTest::qWaitForWindowActive(window_.get())) qWarning("window not active");
}

void Window::type(const char* name, const QString& text) {
    auto* field = find<QLineEdit>(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

void Window::typeCell(const char* grid, int column, int row, const QString& text) {
    QLineEdit* cell = find<app::PanelGridWidget>(grid)->editor(column, row);
    QTest::mouseClick(cell, Qt::LeftButton);
    cell->setFocus();
    // Selecting comes after the click, which would otherwise drop the selection and leave the old
    // text around the typed keys.
    cell->selectAll();
    QTest::keyClicks(cell, text);
}

void Window::trigger(const char* action) {
    auto* a = window_->findChild<QAction*>(QString::fromLatin1(action));
    if (!a) qFatal("no action named %s", action);
    a->trigger();
}

void Window::enterWorkedExample() {
    typeCell("GAile", 1, 1, QStringLiteral("600"));
    typeCell("GAile", 2, 1, QStringLiteral("220"));
    typeCell("GAile", 3, 1, QStringLiteral("200"));
    typeCell("GAile", 4, 1, QStringLiteral("10"));
    // This row leaves column 2 untouched.
    typeCell("GAile", 1, 2, QStringLiteral("400"));
    typeCell("GAile", 3, 2, QStringLiteral("140"));
    typeCell("GAile", 4, 2, QStringLiteral("40"));
    click("BFinA");
    typeCell("GStab", 1, 1, QStringLiteral("300"));
    typeCell("GStab", 2, 1, QStringLiteral("120"));
    typeCell("GStab", 3, 1, QStringLiteral("90"));
    typeCell("GStab", 4, 1, QStringLiteral("20"));
    click("BFinS");
    type("E_BaBa", QStringLiteral("900"));
    type("E_Masse", QStringLiteral("1000"));
}

}  // namespace testing_app
