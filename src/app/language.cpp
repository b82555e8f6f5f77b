/*
 * Turns a stored language choice into installed Qt translators and a default locale, and gives
 * texts in that language. A choice read from the settings passes through LanguageOf, where System
 * is settled from the locale variables, and then to InstallLanguage. That call records the
 * language in one process-wide state, which Said and ErrorText read on each call, so text already
 * produced stays in the old language until it is asked for again.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <QtGlobal>

#include "aero/error.h"
#include "app/texts.h"

namespace app {

namespace {

// The translators are children of the application object, which may delete them first; QPointer
// then reads null instead of dangling.
struct Installed {
    bool any = false;
    words::Language language = words::Language::French;
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
};

Installed& installed() {
    static Installed state;
    return state;
}

const char* code(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::French:
            return "fr";
        case LanguageChoice::English:
            return "en";
        case LanguageChoice::System:
            break;
    }
    return "system";
}

// Deleting the translator also nulls the caller's QPointer, so a second drop does nothing.
void drop(QPointer<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

QTranslator* load(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator)) return translator;
    delete translator;
    return nullptr;
}

}  // namespace

LanguageChoice StoredLanguageChoice(const QSettings* settings) {
    if (!settings) return LanguageChoice::System;
    const QString value = settings->value(QString::fromLatin1(LanguageKey)).toString();
    // Any other stored value, a missing key included, counts as System.
    for (LanguageChoice choice : {LanguageChoice::French, LanguageChoice::English})
        if (value == QLatin1String(code(choice))) return choice;
    return LanguageChoice::System;
}

void StoreLanguageChoice(QSettings* settings, LanguageChoice choice) {
    if (!settings) return;
    // System is kept as the absence of the key, so nothing stale remains from an earlier choice.
    if (choice == LanguageChoice::System)
        settings->remove(QString::fromLatin1(LanguageKey));
    else
        settings->setValue(QString::fromLatin1(LanguageKey), QString::fromLatin1(code(choice)));
    settings->sync();
}

QString MessagesLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString name = qEnvironmentVariable(variable); !name.isEmpty()) return name;
    return {};
}

words::Language SystemLanguage() { return words::LanguageFromLocale(str(MessagesLocaleName())); }

words::Language LanguageOf(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::French:
            return words::Language::French;
        case LanguageChoice::English:
            return words::Language::English;
        case LanguageChoice::System:
            break;
    }
    return SystemLanguage();
}

bool InstallLanguage(words::Language language) {
    Installed& now = installed();
    // With neither translator present, the same language is tried again. For French only Qt's can
    // be there, since no program translator is loaded.
    if (now.any && now.language == language && (now.qt || now.program)) return true;
    drop(now.program);
    drop(now.qt);
    // Recorded before the loads, because installing a translator triggers LanguageChange and
    // handlers ask InstalledLanguage; it stands even when a load fails.
    now.any = true;
    now.language = language;
    const bool french = language == words::Language::French;
    // Dates and sizes in Qt's dialogs: an English user keeps his own English locale.
    const QLocale system = QLocale::system();
    // With English chosen, an en_GB system keeps en_GB, while a de_DE one gets en_US.
    QLocale::setDefault(french ? QLocale(QLocale::French, QLocale::France)
                        : system.language() == QLocale::English
                            ? system
                            : QLocale(QLocale::English, QLocale::UnitedStates));
    // The program's texts are French: only English needs a translation of its own.
    bool loaded = true;
    if (!french) {
        now.program = load(QStringLiteral("tarvik_en"), QStringLiteral(":/translations"));
        loaded = now.program != nullptr;
    }
    now.qt = load(french ? QStringLiteral("qtbase_fr") : QStringLiteral("qtbase_en"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded && now.qt;
}

words::Language InstalledLanguage() { return installed().language; }

QString Said(words::Id id, const std::vector<std::string>& arguments) {
    return qt(words::Fill(words::Pattern(id, InstalledLanguage()), arguments));
}

QString ErrorText(const std::exception& error) {
    // The program's own errors are worded here, at display time, not when thrown; others show
    // what() untranslated, read as UTF-8.
    if (const auto* own = dynamic_cast<const aero::Error*>(&error)) return qt(own->text(InstalledLanguage()));
    return QString::fromUtf8(error.what());
}

}  // namespace app
