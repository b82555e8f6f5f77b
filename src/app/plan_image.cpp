#include "app/plan_image.h"

#include <QPainter>

#include "app/paint.h"

namespace app {

PlanImage::PlanImage(QWidget* parent)
    : QWidget(parent), image_(view::ImageWidth, view::ImageHeight, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("I_Plan"));
    setFixedSize(image_.size());
    image_.fill(Qt::white);
}

void PlanImage::show(const view::Picture& picture) {
    PaintPicture(picture, image_);
    update();
}

void PlanImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

}  // namespace app
