#include "app/plan_image.h"

#include <QPainter>
#include <cmath>

#include "app/paint.h"

namespace app {

PlanImage::PlanImage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("I_Plan"));
    setFixedSize(view::ImageWidth, view::ImageHeight);
    // Rendered when first shown: hidden at start, it would cost the start-up a blank image.
}

void PlanImage::show(const view::Picture& picture) {
    picture_ = picture;
    render(devicePixelRatioF());
    update();
}

void PlanImage::render(qreal ratio) {
    const QSize pixels(static_cast<int>(std::ceil(view::ImageWidth * ratio)),
                       static_cast<int>(std::ceil(view::ImageHeight * ratio)));
    if (image_.size() != pixels) image_ = QImage(pixels, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::white);
    PaintPicture(picture_, image_);
}

void PlanImage::paintEvent(QPaintEvent*) {
    // First shown, or moved to a screen of another pixel ratio: paint the drawing for it.
    if (image_.isNull() || image_.devicePixelRatio() != devicePixelRatioF()) render(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

}  // namespace app
