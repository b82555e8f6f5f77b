#pragma once
// The speed polar's window as the main window knows it. The window itself (polar_window.h) lives in
// a library of its own with Qt Charts, loaded the first time it is asked for: linked into the
// program, Qt Charts and the OpenGL libraries it brings would load at every start.

#include <QStringList>

class QWidget;

namespace calc {
struct Polar;
}

namespace app {

class PolarView {
public:
    virtual ~PolarView() = default;
    virtual QWidget* widget() = 0;
    virtual void showPolar(const calc::Polar& polar) = 0;
    // Shows the window, or brings it to the front.
    virtual void present() = 0;
};

// The polar library's file name, and where it is looked for: beside the program (the build tree),
// then where it is installed relative to the program's folder, then by name (already loaded, or on
// the system's library path).
inline constexpr char PolarLibraryName[] = "libtarvik-polar.so";
QStringList PolarLibraryPlaces(const QString& programFolder);

// A new polar window, a window of its own owned by `parent`, from the first of `places` that loads.
// Throws aero::Error when none does.
PolarView* NewPolarView(QWidget* parent, const QStringList& places);

}  // namespace app

// What the library exports.
extern "C" Q_DECL_EXPORT app::PolarView* tarvik_new_polar_view(QWidget* parent);
