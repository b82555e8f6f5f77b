#pragma once
// What the window needs of the platform, in one place: the application title, Windows key codes for
// the grids' key checks, sliders set from code, the error box and the modal dialogs.
//
// Handlers that code sets off (a slider moved, a tail-type button checked) are plain calls inside
// the session, never Qt signals: the window writes the session's state back with the widgets'
// signals blocked, so an error thrown in a nested handler ends the outer one too, and only the
// outermost handler shows it.

#include <QFont>
#include <QPointer>
#include <QString>
#include <Qt>
#include <functional>
#include <string_view>

#include "calc/scrollbar.h"

class QIODevice;

class QScrollBar;
class QWidget;

namespace app {

// The program file's name without its folder, cut before its first ".", every character after the
// first in lower case: "/opt/BALANCE.V2.EXE" gives "Balance".
QString ApplicationTitle(const QString& programPath);

// The font every window of the program is laid out for: Liberation Sans (the metrics of Arial), 8 pt.
// Named, as the desktop's default sans-serif is wider and would cut captions and results.
QFont WindowFont(int pointSize = 8);

// The Windows virtual-key code of a key, from Qt's key and its keypad modifier; 0 for a key that has
// none we know of.
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

// Shows a slider's range and position as the session holds them (calc::ScrollBar keeps the
// platform's rules). The widget emits nothing: what the move sets off has run in the session.
void ShowSlider(QScrollBar& bar, const calc::ScrollBar& slider);

// Writes `bytes` as the whole of the file at `path`, replacing it only once everything is written:
// a write that fails leaves the old file as it was. Throws aero::Error naming the file. `write` is the
// one place a byte reaches the disk, replaceable to make a write fail on purpose.
using WriteFunction = std::function<qint64(QIODevice& file, const char* data, qint64 size)>;
void SaveFileBytes(const QString& path, std::string_view bytes, const WriteFunction& write = {});

// The path with "." and the extension added when its file name has none: a name typed without one.
QString WithDefaultExtension(const QString& path, const QString& extension);

// The answers to "save the changes?" before the model on screen is set aside.
enum class SaveChanges { Save, Discard, Cancel };

// The folder a file dialog opens in: `folder`, or the nearest folder above it that exists. Given a
// folder that does not exist, Qt's dialog opens its parent with the folder's name as the file name.
QString ExistingFolder(const QString& folder);

// Modal boxes and file dialogs. The window asks through this, so tests put answers in place of a user.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The simple message box, one OK button.
    virtual void message(QWidget* parent, const QString& title, const QString& text) = 0;
    // The error box of an error that ended a handler.
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
    // The chosen file's path, empty when cancelled. `filter` is a Qt name filter.
    virtual QString openFileName(QWidget* parent, const QString& folder, const QString& filter) = 0;
    // Asks before replacing an existing file. The real dialog adds `defaultSuffix` to a name typed
    // without one; so do the callers, to whatever name they are given. `name`, when not empty, is
    // the file name the dialog proposes in `folder`.
    virtual QString saveFileName(QWidget* parent, const QString& folder, const QString& filter,
                                 const QString& defaultSuffix, const QString& name) = 0;
    // The question before unsaved changes are set aside: Enregistrer, Ne pas enregistrer, Annuler.
    virtual SaveChanges askSaveChanges(QWidget* parent, const QString& title, const QString& text) = 0;
};

// Held while a modal box or dialog is up. Without a window manager nobody gives the keyboard back to
// the window once the box is gone: the X server hands it to the screen's root, and the window's
// shortcuts and menu letters stop (Alt+F then types an "f" into a cell) until the user clicks it.
// This asks for it back.
class GiveKeyboardBack {
public:
    explicit GiveKeyboardBack(QWidget* parent);
    ~GiveKeyboardBack();
    GiveKeyboardBack(const GiveKeyboardBack&) = delete;
    GiveKeyboardBack& operator=(const GiveKeyboardBack&) = delete;

private:
    QPointer<QWidget> window_;
};

// The same for a tool window the user closes (the ballast's Fermer or Escape): when it hides and no
// other window of the program holds the keyboard, its owner's window asks for it back.
void GiveKeyboardBackOnHide(QWidget* tool);

class StandardDialogs final : public Dialogs {
public:
    void message(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& folder, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& folder, const QString& filter,
                         const QString& defaultSuffix, const QString& name) override;
    SaveChanges askSaveChanges(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace app
