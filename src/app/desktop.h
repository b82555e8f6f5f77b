#pragma once
// What the program does to sit well on the user's desktop: French for Qt's own dialogs, and a window
// that fits a small screen.

#include <QRect>

class QCoreApplication;
class QMainWindow;

namespace app {

// Installs Qt's own French translation (file dialogs, the overwrite question, message-box buttons),
// whatever the user's locale, and makes French the default locale. False when the file is missing.
bool LoadFrenchTranslation(QCoreApplication& application);

// When the window with its frame is larger than `available` (a screen's available area), puts the
// client area in a scroll area named "clientScroll" and sizes the window to fit; otherwise changes
// nothing. True when it scrolls.
bool FitToScreen(QMainWindow& window, const QRect& available);

}  // namespace app
