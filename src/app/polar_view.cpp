#include "app/polar_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "aero/error.h"
#include "app/texts.h"

namespace app {

QStringList PolarLibraryPlaces(const QString& programFolder) {
    const QString name = QString::fromLatin1(PolarLibraryName);
    const QDir folder(programFolder);
    return {folder.filePath(name),
            QDir::cleanPath(folder.filePath(QStringLiteral(TARVIK_POLAR_FROM_BIN "/") + name)), name};
}

PolarView* NewPolarView(QWidget* parent, const QStringList& places) {
    using Make = PolarView* (*)(QWidget*);
    QString why;
    for (const QString& place : places) {
        // Never unloaded: the window's code must stay as long as the window.
        QLibrary library(place);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto make = reinterpret_cast<Make>(library.resolve("tarvik_new_polar_view"))) return make(parent);
        // The reason of the one that is there, rather than that the others are not.
        if (why.isEmpty() && QFileInfo::exists(place)) why = library.errorString();
    }
    const auto said = [](const char* text) { return QCoreApplication::translate("app::PolarView", text); };
    if (why.isEmpty())
        why = said(QT_TRANSLATE_NOOP("app::PolarView", "bibliothèque introuvable (%1)"))
                  .arg(places.join(QStringLiteral(", ")));
    throw aero::Error(str(
        said(QT_TRANSLATE_NOOP("app::PolarView", "La polaire des vitesses ne peut s'ouvrir : %1")).arg(why)));
}

}  // namespace app
