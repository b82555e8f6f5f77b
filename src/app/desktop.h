#pragma once
// What the program does to sit well on the user's desktop: a window that fits a small screen. (Qt's
// own dialogs speak the window's language: language.h.)

#include <QRect>
#include <thread>

class QMainWindow;

namespace app {

// Starts reading the font configuration (some 10 ms of XML the first text measured would wait for)
// on a thread of its own, to run while QApplication connects to the display. Join it before the
// first widget is built.
std::jthread ReadFontConfiguration();

// When the window with its frame is larger than `available` (a screen's available area), puts the
// client area in a scroll area named "clientScroll" and sizes the window to fit; otherwise changes
// nothing. True when it scrolls.
bool FitToScreen(QMainWindow& window, const QRect& available);

}  // namespace app
