// Tarvik1_3b: where the centre of gravity of a model glider must lie, and how it then flies.

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "app/main_window.h"
#include "app/platform.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString title = app::ApplicationTitle(QCoreApplication::applicationFilePath());
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(QString());
    // Lets the desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvik.Tarvik"));
    QApplication::setFont(app::WindowFont());

    app::StandardDialogs dialogs;
    app::MainWindow window(title, QDir::currentPath(), dialogs);
    window.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
