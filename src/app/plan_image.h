#pragma once
// I_Plan: the planform image, 489 x 433 pixels, white until the first drawing. On a dense screen the
// same drawing is painted at the screen's pixel ratio, so its lines stay sharp.

#include <QImage>
#include <QWidget>

#include "view/primitives.h"

namespace app {

class PlanImage final : public QWidget {
    Q_OBJECT

public:
    explicit PlanImage(QWidget* parent);

    void show(const view::Picture& picture);
    const view::Picture& picture() const { return picture_; }
    // The drawing in device pixels: 489 x 433 times the screen's pixel ratio.
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void render(qreal ratio);

    view::Picture picture_;
    QImage image_;
};

}  // namespace app
