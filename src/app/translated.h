#pragma once
// Texts that controls keep in the program's own French, so that a change of language shows them
// again in the new one:
//
//   Translate(label, Shown::Text, context, QT_TR_NOOP("Planeur:"))   at construction
//   window's changeEvent(LanguageChange) -> Retranslate(window)        every kept text again
//
// A text made from values (a result, a file name) is set again by whoever made it.

#include <QCoreApplication>
#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace app {

enum class Shown { Text, Title, ToolTip, AccessibleName, AccessibleDescription };

// Shows `source`, translated in `context` into the installed language, as the object's text of that
// kind (a label's, a button's, an action's or a field's text; a group box's, a menu's or a window's
// title; a tooltip; the accessible name or description) and keeps it. A label that was sized to its
// text (`fitted`) is sized again at each change.
void Translate(QObject* object, Shown kind, const char* context, const char* source, bool fitted = false);

// Every kept text of `root` and of the objects below it, translated again. Other windows below it
// (tool windows, the about box) are left to do their own; its menus are done.
void Retranslate(QObject* root);

// A new label showing `source` translated in `context`, kept (a form's row title).
QLabel* TranslatedLabel(QWidget* parent, const char* context, const char* source);

// A window laid out for the texts of one language, grown (never shrunk) to hold another's whole.
void GrowToTexts(QWidget* window);

// The text Translate shows.
inline QString Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

}  // namespace app
