// Tarvik1_3b: where the centre of gravity of a model glider must lie, and how it then flies.

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <csignal>
#include <memory>

#include "app/desktop.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/platform.h"
#include "app/start_arguments.h"

int main(int argc, char* argv[]) {
    // Past a file-size limit (ulimit -f) a save fails with "Erreur d'écriture" instead of ending the
    // program, and the model on screen with it.
    std::signal(SIGXFSZ, SIG_IGN);
    // The language chosen in "Langue / Language", kept in ~/.config/tarvik/Tarvik.conf with the
    // recent models.
    const auto settings = [] {
        return std::make_unique<QSettings>(QStringLiteral("tarvik"), QStringLiteral("Tarvik"));
    };
    // --help and --version answer on the terminal, with no display needed, in that language.
    if (app::AnswersOnTerminal(argc, argv)) {
        QCoreApplication terminal(argc, argv);
        app::InstallLanguage(app::LanguageOf(app::StoredLanguageChoice(settings().get())));
        return app::AnswerOnTerminal(app::ParseStartArguments(QCoreApplication::arguments()));
    }
    std::jthread fontConfiguration = app::ReadFontConfiguration();
    QApplication application(argc, argv);
    const QString title = app::ApplicationTitle(QCoreApplication::applicationFilePath());
    const std::unique_ptr<QSettings> kept = settings();
    app::InstallLanguage(app::LanguageOf(app::StoredLanguageChoice(kept.get())));
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(QString());
    // Lets the desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvik.Tarvik"));
    QApplication::setFont(app::WindowFont());

    fontConfiguration.join();
    const app::StartArguments start = app::ParseStartArguments(QApplication::arguments());
    switch (start.action) {
        case app::StartArguments::Action::Window:
            break;
        case app::StartArguments::Action::LauncherError:
            QMessageBox::critical(nullptr, title, start.text);
            return 1;
        default:
            return app::AnswerOnTerminal(start);
    }
    app::StandardDialogs dialogs;
    app::MainWindow window(title, QDir::currentPath(), dialogs, kept.get());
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
    // As Fichier › Ouvrir would, its errors in the same boxes.
    if (!start.file.isEmpty()) window.openModelFile(start.file);
    return QApplication::exec();
}
