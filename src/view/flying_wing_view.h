#pragma once
// The flying-wing tool's top view: the half wing, span to the right and chord downwards as on the
// planform, with the mean aerodynamic chord, the neutral point and the CG marked. Scaled to fit the
// picture, whatever the wing's size.
//
//   WingPanels + calc::FlyingWingShape (+ the CG when the tool gave one) -> FlyingWingPicture

#include <optional>

#include "calc/flying_wing.h"
#include "model/panels.h"
#include "view/primitives.h"

namespace view {

inline constexpr int FlyingWingWidth = 360;
inline constexpr int FlyingWingHeight = 240;
inline constexpr int FlyingWingMargin = 10;

inline constexpr Colour MacGreen{0, 128, 0};

// Millimetres to pixels: the root leading edge's x (chordwise) and the centre line's y (spanwise) at
// (left, top) shifted by what lies ahead of the root or inboard of the centre line.
struct FlyingWingFrame {
    double left = 0;   // pixel x of spanwise station 0
    double top = 0;    // pixel y of chordwise position 0
    double scale = 1;  // pixels per mm
    Point at(double spanwiseMm, double chordwiseMm) const;
};

// The frame that fits the half wing into width x height inside the margin; nothing without a shape.
std::optional<FlyingWingFrame> FitFlyingWing(const model::PanelTable& wing, int width, int height);

// White, the centre line (dotted lime), the panel outlines (black), the MAC (green, at its station),
// the neutral point (red dash-dot) and the CG (blue, with the planform's round mark) across the
// half span. Only the white and the centre line when the table gives no shape.
Picture FlyingWingPicture(const model::PanelTable& wing, const std::optional<calc::FlyingWingShape>& shape,
                          std::optional<double> cgMm, int width = FlyingWingWidth,
                          int height = FlyingWingHeight);

}  // namespace view
