/*
 * Turns the command line into a StartArguments value: an action, the text that goes with it, or
 * the model file to open. AnswersOnTerminal looks through the raw arguments for a help or version
 * request without any Qt object. ParseStartArguments does the full parse and prints nothing
 * itself; it leaves its answer in the value returned. AnswerOnTerminal then writes that text out
 * and gives the exit code.
 */
#include "app/start_arguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <string_view>

#ifndef TARVIK_VERSION
// Must be a string literal, as it is pasted between two others below: with this one the version
// text ends in " ?".
#define TARVIK_VERSION "?"
#endif

namespace app {

namespace {

const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");
// The launcher's own failures, shown in a box for a user who started it from a menu.
const QString LauncherErrorOption = QStringLiteral("launcher-error");

// The context must equal the one in each QT_TRANSLATE_NOOP, or the lookup misses and the French
// source text comes back.
QString said(const char* text) { return QCoreApplication::translate("app::StartArguments", text); }

}  // namespace

bool AnswersOnTerminal(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // What follows "--" is a file name, even "--help".
        if (argument == "--") return false;
        if (argument == "-h" || argument == "--help" || argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

StartArguments ParseStartArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(said(
        QT_TRANSLATE_NOOP("app::StartArguments",
                          "Où placer le centre de gravité d'un planeur radiocommandé, et comment il vole.")));
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), HelpOption},
                           said(QT_TRANSLATE_NOOP("app::StartArguments", "Affiche cette aide."))));
    parser.addOption(QCommandLineOption(
        {QStringLiteral("v"), VersionOption},
        said(QT_TRANSLATE_NOOP("app::StartArguments", "Affiche le nom et la version du programme."))));
    // The value name "texte" is what makes this option take a value.
    QCommandLineOption launcherError(LauncherErrorOption, QString(), QStringLiteral("texte"));
    launcherError.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(launcherError);
    parser.addPositionalArgument(
        said(QT_TRANSLATE_NOOP("app::StartArguments", "FICHIER.ail")),
        said(QT_TRANSLATE_NOOP("app::StartArguments",
                               "Le modèle à ouvrir au démarrage, comme le fait Fichier › Ouvrir.")),
        said(QT_TRANSLATE_NOOP("app::StartArguments", "[FICHIER.ail]")));

    StartArguments start;
    const QString program = arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
    const auto refused = [&](const QString& why) {
        start.action = StartArguments::Action::Refused;
        // Both values go in with one arg call, so a "%1" typed by the user and quoted in `why` is
        // not filled in as a place of its own.
        start.text = said(QT_TRANSLATE_NOOP("app::StartArguments", "%1 : %2\nVoir « %1 --help ».\n"))
                         .arg(program, why);
        return start;
    };
    // Unlike process(), parse() neither prints nor exits. The order below decides between
    // requests: "--help a b" gives the help, not the refusal of two models.
    if (!parser.parse(arguments)) return refused(parser.errorText());
    if (parser.isSet(HelpOption)) {
        start.action = StartArguments::Action::Help;
        start.text = parser.helpText();
    } else if (parser.isSet(VersionOption)) {
        start.action = StartArguments::Action::Version;
        start.text = program + QStringLiteral(" " TARVIK_VERSION "\n");
    } else if (parser.isSet(LauncherErrorOption)) {
        start.action = StartArguments::Action::LauncherError;
        start.text = parser.value(LauncherErrorOption);
    } else if (parser.positionalArguments().size() > 1) {
        return refused(said(QT_TRANSLATE_NOOP("app::StartArguments", "un seul modèle à la fois")));
    } else if (!parser.positionalArguments().isEmpty()) {
        // Made absolute now, so a later change of working folder cannot alter which file is meant.
        start.file = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    }
    return start;
}

int AnswerOnTerminal(const StartArguments& start) {
    const QByteArray text = start.text.toUtf8();
    const bool refused = start.action == StartArguments::Action::Refused;
    std::FILE* stream = refused ? stderr : stdout;
    // Output is buffered, so a full disk may show only at the flush; a short write or failed flush
    // gives 2.
    const bool written = std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream) ==
                             static_cast<std::size_t>(text.size()) &&
                         std::fflush(stream) == 0;
    if (refused) return 2;
    return written ? 0 : 2;
}

}  // namespace app
