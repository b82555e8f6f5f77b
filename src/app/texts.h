#pragma once
// The core's texts are UTF-8; the widgets' are QStrings. The crossings, in one place.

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

// A number as every field of the program shows it.
inline QString number(double value, int digits) { return qt(model::FormatGeneral(value, digits)); }

}  // namespace app
