/*
 * Keeps on each object, as dynamic properties, the context and untranslated source of every kind
 * of text it was given, so that the text can be looked up again in another language. Translate
 * stores the pair and shows the text; Retranslate walks the object tree, reads the pairs back and
 * shows them through the same routine. No list of objects is held apart from them, so a pair lives
 * exactly as long as its object.
 */
#include "app/translated.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace app {

namespace {

// Retranslation tries these kinds alone: one added to Shown but not here would keep its old
// language.
constexpr Shown Kinds[] = {Shown::Text, Shown::Title, Shown::ToolTip, Shown::AccessibleName,
                           Shown::AccessibleDescription};

// One property per kind, so that a button can keep both its text and its tooltip.
const char* property(Shown kind) {
    switch (kind) {
        case Shown::Text:
            return "tarvik.text";
        case Shown::Title:
            return "tarvik.title";
        case Shown::ToolTip:
            return "tarvik.toolTip";
        case Shown::AccessibleName:
            return "tarvik.accessibleName";
        case Shown::AccessibleDescription:
            return "tarvik.accessibleDescription";
    }
    return "";
}

// Set on fitted labels alone; on others the property is missing and reads as false.
constexpr char Fitted[] = "tarvik.fitted";

void show(QObject* object, Shown kind, const QString& text) {
    auto* widget = qobject_cast<QWidget*>(object);
    auto* action = qobject_cast<QAction*>(object);
    switch (kind) {
        case Shown::Text:
            if (auto* label = qobject_cast<QLabel*>(object)) {
                label->setText(text);
                // Must follow setText, since the size is taken from the text now in the label.
                if (label->property(Fitted).toBool()) label->adjustSize();
            } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
                button->setText(text);
            } else if (auto* edit = qobject_cast<QLineEdit*>(object)) {
                edit->setText(text);
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(object)) {
                memo->setPlainText(text);
            } else if (action) {
                action->setText(text);
            }
            return;
        case Shown::Title:
            // Group boxes and menus are widgets too: tested after `widget`, they would get a
            // window title instead.
            if (auto* group = qobject_cast<QGroupBox*>(object))
                group->setTitle(text);
            else if (auto* menu = qobject_cast<QMenu*>(object))
                menu->setTitle(text);
            else if (widget)
                widget->setWindowTitle(text);
            return;
        case Shown::ToolTip:
            if (action)
                action->setToolTip(text);
            else if (widget)
                widget->setToolTip(text);
            return;
        case Shown::AccessibleName:
            if (widget) widget->setAccessibleName(text);
            return;
        case Shown::AccessibleDescription:
            if (widget) widget->setAccessibleDescription(text);
            return;
    }
}

void retranslate(QObject* object) {
    for (Shown kind : Kinds) {
        // A kind never given to Translate yields an empty list and is skipped, so texts set in
        // other ways stay as they are.
        const QStringList kept = object->property(property(kind)).toStringList();
        if (kept.size() == 2)
            show(object, kind, Translated(qPrintable(kept[0]), kept[1].toUtf8().constData()));
    }
}

}  // namespace

void Translate(QObject* object, Shown kind, const char* context, const char* source, bool fitted) {
    object->setProperty(property(kind), QStringList{QString::fromLatin1(context), QString::fromUtf8(source)});
    // Marked before show, which reads the mark, so that the label is sized to its very first text
    // as well.
    if (fitted) object->setProperty(Fitted, true);
    show(object, kind, Translated(context, source));
}

void Retranslate(QObject* root) {
    retranslate(root);
    for (QObject* child : root->children()) {
        // Another window shows its own texts when its turn comes; a menu is part of its window.
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            continue;
        Retranslate(child);
    }
}

QLabel* TranslatedLabel(QWidget* parent, const char* context, const char* source) {
    auto* label = new QLabel(parent);
    Translate(label, Shown::Text, context, source);
    return label;
}

void GrowToTexts(QWidget* window) {
    QLayout* layout = window->layout();
    if (!layout) return;
    layout->invalidate();  // its rows were measured for the other texts
    layout->activate();
    // Word-wrapped texts take the height their width leaves them.
    const QSize hint = layout->totalSizeHint();
    // Width is settled first because the height of wrapped texts depends on it. A 300 x 200 window
    // whose layout needs 340 x 180 becomes 340 x 200.
    const int width = std::max(window->width(), layout->totalMinimumSize().width());
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : hint.height();
    if (width > window->width() || height > window->height())
        window->resize(width, std::max(height, window->height()));
}

}  // namespace app
