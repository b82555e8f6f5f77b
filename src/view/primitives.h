#pragma once
// What a picture is made of: filled rectangles, lines and ellipses in pixel coordinates of the
// planform image, painted in list order. x grows to the right, y downwards; the pixel (x, y) is the
// square from (x, y) to (x + 1, y + 1).

#include <cstdint>
#include <variant>
#include <vector>

namespace view {

inline constexpr int ImageWidth = 489;
inline constexpr int ImageHeight = 433;

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour Lime{0, 255, 0};
inline constexpr Colour Blue{0, 0, 255};
inline constexpr Colour Red{255, 0, 0};

enum class PenStyle { Solid, Dot, DashDot };

struct Pen {
    Colour colour;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Right and bottom edges lie outside: (0, 0)-(489, 433) is the whole image.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct FillRect {
    Rect rect;
    Colour colour;
    friend bool operator==(const FillRect&, const FillRect&) = default;
};

// Straight lines from each point to the next. A closed outline repeats its first point at the end.
struct Polyline {
    std::vector<Point> points;
    Pen pen;
    friend bool operator==(const Polyline&, const Polyline&) = default;
};

// The ellipse inscribed in the box: outline in the pen, inside filled with the brush.
struct Ellipse {
    Rect box;
    Pen pen;
    Colour brush;
    friend bool operator==(const Ellipse&, const Ellipse&) = default;
};

using Primitive = std::variant<FillRect, Polyline, Ellipse>;
using Picture = std::vector<Primitive>;

}  // namespace view
