#pragma once
// The program's command line: Tarvik1_3b [FICHIER.ail] | --help | --version.

#include <QString>
#include <QStringList>

namespace app {

struct StartArguments {
    enum class Action { Window, Help, Version, LauncherError, Refused };
    Action action = Action::Window;
    QString file;  // the model to open at start, absolute; empty for none
    QString text;  // what --help or --version print, the refusal, or the launcher's message
};

// Whether the command line asks only for an answer on the terminal (--help, --version): then the
// program needs no display, and starts none.
bool AnswersOnTerminal(int argc, const char* const* argv);

// `arguments` as QCoreApplication::arguments() gives them, the program's own path first. A relative
// file is taken from the current folder, the caller's. Needs a QCoreApplication.
StartArguments ParseStartArguments(const QStringList& arguments);

// Prints the help or the version on stdout, a refusal on stderr; the program's exit code.
int AnswerOnTerminal(const StartArguments& start);

}  // namespace app
