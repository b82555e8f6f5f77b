/*
 * Turns a list of drawing primitives into SVG text. PictureSvg writes the header, then visits the
 * primitives in order, so later ones paint over earlier ones. Each visit picks the element
 * overload for the shape held, which builds one tag from the shared number, rgb and stroke
 * helpers. Nothing is kept between calls.
 */
#include "view/svg.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <variant>

#include "model/chars.h"

namespace view {

namespace {

// Shortest text that reads back as the same double: "10", "10.5", "-0.5".
std::string number(double v) {
    char buffer[32];
    const auto result = model::WriteShortest(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::string rgb(Colour c) {
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) +
           ")";
}

std::string stroke(const Pen& pen) {
    std::string out =
        " stroke=\"" + rgb(pen.colour) + "\" stroke-width=\"" + std::to_string(pen.width) + "\"";
    // The dash patterns of the screen's one-pixel pens.
    switch (pen.style) {
        case PenStyle::Solid:
            break;
        case PenStyle::Dot:
            out += " stroke-dasharray=\"3 3\"";
            break;
        case PenStyle::DashDot:
            out += " stroke-dasharray=\"9 6 3 6\"";
            break;
    }
    return out;
}

// Pixel centres, where a line through the pixel (x, y) runs.
std::string centre(int v) { return number(v + 0.5); }

std::string element(const FillRect& f) {
    const Rect& r = f.rect;
    // Fills use the pixel edges without the half-pixel shift, so (0, 0)-(489, 433) covers the
    // whole image. Swapped corners give the same rectangle, and subtracting as doubles keeps
    // far-apart corners from overflowing an int.
    return "<rect x=\"" + number(std::min(r.left, r.right)) + "\" y=\"" + number(std::min(r.top, r.bottom)) +
           "\" width=\"" + number(std::abs(double(r.right) - r.left)) + "\" height=\"" +
           number(std::abs(double(r.bottom) - r.top)) + "\" fill=\"" + rgb(f.colour) + "\"/>";
}

std::string element(const Polyline& p) {
    std::string points;
    for (const Point& pt : p.points) {
        if (!points.empty()) points += ' ';
        points += centre(pt.x) + "," + centre(pt.y);
    }
    // SVG fills a polyline black by default, so without fill="none" an outline would hide what
    // lies under it.
    return "<polyline points=\"" + points + "\" fill=\"none\"" + stroke(p.pen) + "/>";
}

// The outline runs through the centres of the box's outermost pixels.
std::string element(const Ellipse& e) {
    const Rect& b = e.box;
    const double cx = (double(b.left) + b.right) / 2;
    const double cy = (double(b.top) + b.bottom) / 2;
    // A box from 6 to 12 gives centre 9 and radius 2.5, so the outline runs from 6.5 to 11.5. An
    // empty box would give -0.5, hence the floor at zero.
    const double rx = std::max(0.0, (std::abs(double(b.right) - b.left) - 1) / 2);
    const double ry = std::max(0.0, (std::abs(double(b.bottom) - b.top) - 1) / 2);
    return "<ellipse cx=\"" + number(cx) + "\" cy=\"" + number(cy) + "\" rx=\"" + number(rx) + "\" ry=\"" +
           number(ry) + "\" fill=\"" + rgb(e.brush) + "\"" + stroke(e.pen) + "/>";
}

}  // namespace

std::string PlanSvg(const Picture& picture) { return PictureSvg(picture, ImageWidth, ImageHeight); }

std::string PictureSvg(const Picture& picture, int width, int height) {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The viewBox matches the size, so one SVG unit is one pixel.
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\" shape-rendering=\"crispEdges\">\n";
    for (const Primitive& p : picture) {
        out += "  ";
        out += std::visit([](const auto& shape) { return element(shape); }, p);
        out += "\n";
    }
    out += "</svg>\n";
    return out;
}

}  // namespace view
