#include "app/paste_guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace app {

namespace {

// The line edits (those of the combo boxes and grids included), the plain and rich text boxes, and
// the viewports the latter take their mouse and drop events through.
bool isTextWidget(QObject* object) {
    if (qobject_cast<QLineEdit*>(object) || qobject_cast<QPlainTextEdit*>(object) ||
        qobject_cast<QTextEdit*>(object))
        return true;
    QObject* parent = object->parent();
    if (!parent || !object->isWidgetType()) return false;
    if (auto* box = qobject_cast<QPlainTextEdit*>(parent)) return box->viewport() == object;
    if (auto* box = qobject_cast<QTextEdit*>(parent)) return box->viewport() == object;
    return false;
}

bool clipboardHoldsText(QClipboard::Mode mode) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && HoldsText(clipboard->mimeData(mode));
}

bool isOneLine(const QString& text) { return OneLine(text) == text; }

// A line edit the user may type into.
QLineEdit* editableLine(QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit && !edit->isReadOnly() && edit->isEnabled() ? edit : nullptr;
}

// Pastes as QLineEdit does, on one line; false when the clipboard's text is one line already, for
// the field's own paste.
bool pasteOnOneLine(QLineEdit& edit, QClipboard::Mode mode) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    const QString text = clipboard->text(mode);
    if (isOneLine(text)) return false;
    if (mode == QClipboard::Selection) edit.deselect();
    edit.insert(OneLine(text));
    return true;
}

// The "Coller" item of a line edit's own menu: named in later Qt versions, known by its key before.
QAction* pasteAction(const QMenu& menu) {
    if (auto* named = menu.findChild<QAction*>(QStringLiteral("edit-paste"))) return named;
    const QString keys = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions())
        if (action->text().endsWith(keys)) return action;
    return nullptr;
}

class PasteGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
                if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) || !isTextWidget(watched))
                    return false;
                if (clipboardHoldsText(QClipboard::Clipboard)) {
                    QLineEdit* edit = editableLine(watched);
                    return edit && event->type() == QEvent::KeyPress && pasteOnOneLine(*edit, QClipboard::Clipboard);
                }
                // Taken as a shortcut override, the key press that follows is dropped here too.
                event->accept();
                return event->type() == QEvent::KeyPress;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !isTextWidget(watched))
                    return false;
                if (!QGuiApplication::clipboard() || !QGuiApplication::clipboard()->supportsSelection())
                    return false;
                if (!clipboardHoldsText(QClipboard::Selection)) return true;
                // A line edit inserts the selection when the middle button comes up over it.
                if (QLineEdit* edit = editableLine(watched); edit && event->type() == QEvent::MouseButtonRelease &&
                                                            edit->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                    return pasteOnOneLine(*edit, QClipboard::Selection);
                return false;
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                if (!isTextWidget(watched)) return false;
                if (!HoldsText(drop->mimeData())) {
                    drop->ignore();
                    return true;
                }
                if (event->type() != QEvent::Drop || !editableLine(watched) || isOneLine(drop->mimeData()->text()))
                    return false;
                // The same drop, with the text on one line.
                QMimeData oneLine;
                oneLine.setText(OneLine(drop->mimeData()->text()));
                QDropEvent copy(drop->position(), drop->possibleActions(), &oneLine, drop->buttons(),
                                drop->modifiers());
                copy.setDropAction(drop->dropAction());
                QCoreApplication::sendEvent(watched, &copy);
                drop->setDropAction(copy.dropAction());
                drop->setAccepted(copy.isAccepted());
                return true;
            }
            case QEvent::ContextMenu: {
                // The field's own menu, its "Coller" pasting on one line.
                QLineEdit* edit = editableLine(watched);
                if (!edit) return false;
                QMenu* menu = edit->createStandardContextMenu();
                if (QAction* paste = pasteAction(*menu)) {
                    disconnect(paste, &QAction::triggered, edit, nullptr);
                    connect(paste, &QAction::triggered, edit, [edit] {
                        if (!pasteOnOneLine(*edit, QClipboard::Clipboard)) edit->paste();
                    });
                }
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            }
            default:
                return false;
        }
    }
};

}  // namespace

bool HoldsText(const QMimeData* data) { return data && data->hasText(); }

QString OneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool breaks = c == u'\n' || c == u'\r' || c == u'\t' || c == u'\v' || c == u'\f' || c == 0x85 ||
                            c == 0x2028 || c == 0x2029;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;  // CR LF is one break
        line += breaks ? QChar(u' ') : text[i];
    }
    return line;
}

void GuardTextPasting() {
    static QPointer<PasteGuard> guard;
    if (guard || !qApp) return;
    guard = new PasteGuard(qApp);
    qApp->installEventFilter(guard);
}

}  // namespace app
