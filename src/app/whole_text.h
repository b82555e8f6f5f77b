#pragma once
// Result texts shown whole, whatever the value: a figure that loses its sign or its unit to the edge
// of its field reads as another figure. A text too wide for its field at the field's own size is
// drawn smaller, down to a size still readable; a label may also take the wider room it is given.

#include <QRect>

class QLabel;
class QLineEdit;

namespace app {

// Smallest size a result is drawn at.
inline constexpr qreal MinResultPointSize = 6;

// The room a line edit leaves for its text, as its style lays it out.
int TextRoom(const QLineEdit& field);

// The field's font at `pointSize`, or smaller, so that its text fits.
void ShowWhole(QLineEdit& field, qreal pointSize);

// The label at `usual` with its font at `pointSize` when its text fits there; else at `wide`, its font
// as large as fits.
void ShowWhole(QLabel& label, qreal pointSize, const QRect& usual, const QRect& wide);

}  // namespace app
