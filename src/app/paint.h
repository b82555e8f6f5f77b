#pragma once
// Paints a planform picture on the image shown in the drawing area, pixel for pixel: no antialiasing.
// An image with a device pixel ratio gets the same primitives scaled by it.

#include <QImage>

#include "view/primitives.h"

namespace app {

// Paints the primitives in order onto `image` (ImageWidth x ImageHeight).
void PaintPicture(const view::Picture& picture, QImage& image);

}  // namespace app
