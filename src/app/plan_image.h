#pragma once
// I_Plan: the planform image, 489 x 433 pixels, white until the first drawing.

#include <QImage>
#include <QWidget>

#include "view/primitives.h"

namespace app {

class PlanImage final : public QWidget {
    Q_OBJECT

public:
    explicit PlanImage(QWidget* parent);

    void show(const view::Picture& picture);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace app
