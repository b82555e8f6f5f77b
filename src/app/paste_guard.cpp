#include "app/paste_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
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
                if (clipboardHoldsText(QClipboard::Clipboard)) return false;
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
                return !clipboardHoldsText(QClipboard::Selection);
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                if (!isTextWidget(watched) || HoldsText(drop->mimeData())) return false;
                drop->ignore();
                return true;
            }
            default:
                return false;
        }
    }
};

}  // namespace

bool HoldsText(const QMimeData* data) { return data && data->hasText(); }

void GuardTextPasting() {
    static QPointer<PasteGuard> guard;
    if (guard || !qApp) return;
    guard = new PasteGuard(qApp);
    qApp->installEventFilter(guard);
}

}  // namespace app
