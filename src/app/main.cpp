// Tarvik1_3b: where the centre of gravity of a model glider must lie, and how it then flies.

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <csignal>

#include "app/desktop.h"
#include "app/main_window.h"
#include "app/platform.h"

int main(int argc, char* argv[]) {
    // Past a file-size limit (ulimit -f) a save fails with "Erreur d'écriture" instead of ending the
    // program, and the model on screen with it.
    std::signal(SIGXFSZ, SIG_IGN);
    std::jthread fontConfiguration = app::ReadFontConfiguration();
    QApplication application(argc, argv);
    const QString title = app::ApplicationTitle(QCoreApplication::applicationFilePath());
    app::LoadFrenchTranslation(application);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(QString());
    // Lets the desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvik.Tarvik"));
    QApplication::setFont(app::WindowFont());

    fontConfiguration.join();
    app::StandardDialogs dialogs;
    app::MainWindow window(title, QDir::currentPath(), dialogs);
    window.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        app::FitToScreen(window, available);
        QRect frame(QPoint(), window.size());
        frame.moveCenter(available.center());
        window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    }
    window.show();
    // With no window manager to hand it over, the keyboard would stay wherever the pointer is.
    window.activateWindow();
    return QApplication::exec();
}
