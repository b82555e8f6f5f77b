#pragma once
// The core's texts are UTF-8; the widgets' are QStrings. The crossings, in one place.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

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

// A number as every field of the program shows it.
inline QString number(double value, int digits) { return qt(model::FormatGeneral(value, digits)); }

}  // namespace app
