/*
 * Draws a list of primitives on an image with QPainter, turning the view's own colours and pens
 * into Qt's. Primitives are painted in list order, so later ones cover earlier ones. Rectangles
 * are taken with right and bottom edges outside, and each shape is adapted to how Qt counts its
 * pixels.
 */
#include "app/paint.h"

#include <QPainter>
#include <QPolygon>
#include <type_traits>

namespace app {

namespace {

QColor toQColor(view::Colour c) { return QColor(c.red, c.green, c.blue); }

QPen toQPen(const view::Pen& pen) {
    QPen out(toQColor(pen.colour));
    out.setWidth(pen.width);
    switch (pen.style) {
        case view::PenStyle::Solid:
            out.setStyle(Qt::SolidLine);
            break;
        case view::PenStyle::Dot:
            out.setStyle(Qt::DotLine);
            break;
        case view::PenStyle::DashDot:
            out.setStyle(Qt::DashDotLine);
            break;
    }
    return out;
}

}  // namespace

void PaintPicture(const view::Picture& picture, QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const view::Primitive& primitive : picture) {
        std::visit(
            [&painter](const auto& p) {
                using T = std::decay_t<decltype(p)>;
                // The last branch takes whatever type is left, so a new primitive without a pen,
                // brush and box fails to compile there.
                if constexpr (std::is_same_v<T, view::FillRect>) {
                    // A QRect built from two points includes both corners, hence the ones taken
                    // off: left 0 and right 10 fill pixels 0 to 9.
                    painter.fillRect(
                        QRect(QPoint(p.rect.left, p.rect.top), QPoint(p.rect.right - 1, p.rect.bottom - 1)),
                        toQColor(p.colour));
                } else if constexpr (std::is_same_v<T, view::Polyline>) {
                    QPolygon points;
                    for (const view::Point& point : p.points) points << QPoint(point.x, point.y);
                    painter.setPen(toQPen(p.pen));
                    painter.drawPolyline(points);
                } else {
                    // For a box from 10 to 20 the width passed is 9, and a one-pixel outline
                    // covers 10 to 19.
                    painter.setPen(toQPen(p.pen));
                    painter.setBrush(toQColor(p.brush));
                    // The box's right and bottom edges lie outside; Qt's outline covers one pixel
                    // beyond the rectangle's size, hence the one taken off.
                    painter.drawEllipse(QRect(p.box.left, p.box.top, p.box.right - p.box.left - 1,
                                              p.box.bottom - p.box.top - 1));
                }
            },
            primitive);
    }
}

}  // namespace app
