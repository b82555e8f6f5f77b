#pragma once
// A picture as a standalone SVG document of the image's size, for writing the planform without a
// window. The legends are not part of it; a caller that wants them takes the lines from the Plan.

#include <string>

#include "view/primitives.h"

namespace view {

// One element per primitive, in painting order, drawn with crisp edges. Lines run through the
// centres of their pixels; dotted and dash-dot pens keep the screen's dash lengths.
std::string PlanSvg(const Picture& picture);
// The same for a picture of another size: the flying-wing tool's top view.
std::string PictureSvg(const Picture& picture, int width, int height);

}  // namespace view
