#pragma once
// The window's language: French, the program's own (its texts are written in French and shown as
// they are), or English, from the translation built into the program. Qt's own dialogs follow.
//
//   "Langue / Language" (settings: language = fr | en, none: as the system)
//     -> LanguageOf: the system's language is French for a French locale or none (C, POSIX),
//        English for any other
//     -> InstallLanguage: the translators of the program and of Qt, the default locale;
//        Qt then sends every widget a LanguageChange, and each window shows its texts again

#include <QString>
#include <exception>
#include <string>
#include <vector>

#include "words/words.h"

class QSettings;

namespace app {

enum class LanguageChoice { System, French, English };

// Where the choice is kept in the program's settings, and its values.
inline constexpr char LanguageKey[] = "language";
LanguageChoice StoredLanguageChoice(const QSettings* settings);
void StoreLanguageChoice(QSettings* settings, LanguageChoice choice);

// The locale name that sets the language of messages: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty, as the C library takes it.
QString MessagesLocaleName();
words::Language SystemLanguage();
words::Language LanguageOf(LanguageChoice choice);

// Installs the program's translation and Qt's own (qtbase_fr or qtbase_en, from the system's Qt
// translations) for `language` in place of the ones installed before, and makes it the default
// locale's language. Does nothing when that language is installed already. False when a translation
// could not be loaded (the texts then stay in the program's French, or Qt's English).
bool InstallLanguage(words::Language language);
// French until a language is installed.
words::Language InstalledLanguage();

// A core text in the installed language, each "%s" replaced by the next argument.
QString Said(words::Id id, const std::vector<std::string>& arguments = {});
// What an error box shows for an error that ended a handler: the program's own errors in the
// installed language.
QString ErrorText(const std::exception& error);

}  // namespace app
