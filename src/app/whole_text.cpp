#include "app/whole_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace app {

namespace {

// The largest size from `pointSize` down, in half points, at which `text` takes at most `room`
// pixels; the smallest when none does.
QFont fitting(QFont font, const QString& text, qreal pointSize, int room) {
    for (qreal size = pointSize; size > MinResultPointSize; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= room) return font;
    }
    font.setPointSizeF(MinResultPointSize);
    return font;
}

}  // namespace

int TextRoom(const QLineEdit& field) {
    QStyleOptionFrame opt;
    opt.initFrom(&field);
    QStyle* style = field.style();
    opt.lineWidth = field.hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &field) : 0;
    opt.state |= QStyle::State_Sunken;
    const QRect contents =
        style->subElementRect(QStyle::SE_LineEditContents, &opt, &field).marginsRemoved(field.textMargins());
    return contents.width() - 2 * 2;  // the editor's own margin on each side
}

void ShowWhole(QLineEdit& field, qreal pointSize) {
    field.setFont(fitting(field.font(), field.text(), pointSize, TextRoom(field)));
}

void ShowWhole(QLabel& label, qreal pointSize, const QRect& usual, const QRect& wide) {
    QFont font = label.font();
    font.setPointSizeF(pointSize);
    const int margins = label.width() - label.contentsRect().width() + 2 * label.margin();
    const bool fits = QFontMetricsF(font).horizontalAdvance(label.text()) <= usual.width() - margins;
    label.setGeometry(fits ? usual : wide);
    label.setFont(fits ? font : fitting(font, label.text(), pointSize, wide.width() - margins));
}

}  // namespace app
