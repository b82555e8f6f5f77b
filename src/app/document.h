#pragma once
// The model as a document: the rules of the recent models and of files dropped on the window.

#include <QString>
#include <QStringList>

namespace app {

inline constexpr int MaxRecentModels = 8;
// The settings key of the recent models.
inline constexpr const char* RecentModelsKey = "recentModels";

// The list with `path` (made absolute) first, once, and at most MaxRecentModels paths.
QStringList WithRecentModel(const QStringList& list, const QString& path);

enum class DroppedFile { Model, Airfoil, Other };
// By the extension, in any case: ".ail" a model, ".dat" an airfoil's coordinates.
DroppedFile DroppedFileKind(const QString& path);

}  // namespace app
