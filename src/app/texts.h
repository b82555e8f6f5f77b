#pragma once
// The core's texts are UTF-8; the widgets' are QStrings. The crossings, in one place.

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "aero/error.h"
#include "model/format.h"

namespace app {

inline QString qt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string str(const QString& text) { return text.toStdString(); }

// A path as the core's file functions take it, whatever characters its name holds.
inline std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Characters of a line the text boxes show, the rest cut with "…": a box takes minutes to lay out a
// line of a million characters (a file's line in Afficher, a long name in the report), and nobody
// reads that far along one line.
inline constexpr std::size_t ShownLineLength = 1000;
inline QString shownLine(std::string_view utf8) { return qt(aero::abridged(utf8, ShownLineLength)); }

// Texts of the model as a document: the question before changes are set aside, recent models,
// dropped files. %1 is replaced as QString::arg does. Translated in their context by shown().
namespace msg {
inline constexpr char Context[] = "app::msg";
inline constexpr const char* SaveChangesQuestion =
    QT_TRANSLATE_NOOP("app::msg", "Enregistrer les modifications de « %1 » ?");
inline constexpr const char* Untitled = QT_TRANSLATE_NOOP("app::msg", "Sans titre");
inline constexpr const char* SaveButton = QT_TRANSLATE_NOOP("app::msg", "&Enregistrer");
inline constexpr const char* DiscardButton = QT_TRANSLATE_NOOP("app::msg", "&Ne pas enregistrer");
inline constexpr const char* CancelButton = QT_TRANSLATE_NOOP("app::msg", "Annuler");
inline constexpr const char* RecentMenu = QT_TRANSLATE_NOOP("app::msg", "Modèles &récents");
inline constexpr const char* ClearRecent = QT_TRANSLATE_NOOP("app::msg", "&Effacer la liste");
inline constexpr const char* RecentMissing = QT_TRANSLATE_NOOP(
    "app::msg", "Le modèle « %1 » n'existe plus : il est retiré de la liste des modèles récents");
inline constexpr const char* DropRefused =
    QT_TRANSLATE_NOOP("app::msg", "« %1 » n'est ni un modèle (.ail) ni un profil (.dat) : rien n'a changé");
inline constexpr const char* DropSeveral = QT_TRANSLATE_NOOP(
    "app::msg", "Un seul fichier à la fois, un modèle (.ail) ou un profil (.dat) : rien n'a changé");

// One of these texts in the installed language.
inline QString shown(const char* text) { return QCoreApplication::translate(Context, text); }
}  // namespace msg

// A number as every field of the program shows it.
inline QString number(double value, int digits) { return qt(model::FormatGeneral(value, digits)); }

}  // namespace app
