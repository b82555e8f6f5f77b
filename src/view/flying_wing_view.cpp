/*
 * Turns a wing panel table into a list of drawing primitives in pixels. The table is walked twice,
 * from the root outwards: first to find the extent of the corners and derive one scale and offset,
 * then to outline the panels through that frame. The reference lines go through the same frame, so
 * they line up with the outlines.
 */
#include "view/flying_wing_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace view {

namespace {

struct Corner {
    double spanwise;
    double chordwise;
};

std::vector<Corner> corners(const model::PanelTable& wing, int panel, double inboard) {
    // Sweep counts from the wing's root, so a panel starts where the previous one ended: with
    // sweeps 20 and 50, panel 2 runs from 20 to 50.
    const double inner = panel == 1 ? 0 : wing(panel - 1, model::Sweep);
    const double outboard = inboard + wing(panel, model::Span);
    const double tip = wing(panel, model::Sweep);
    return {{inboard, inner},
            {outboard, tip},
            {outboard, tip + wing(panel, model::TipChord)},
            {inboard, inner + wing(panel, model::RootChord)}};
}

int pixel(double v) {
    if (std::isnan(v)) return 0;
    // Clamping first keeps the rounded value within an int.
    return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6)));
}

}  // namespace

Point FlyingWingFrame::at(double spanwiseMm, double chordwiseMm) const {
    return {pixel(left + spanwiseMm * scale), pixel(top + chordwiseMm * scale)};
}

std::optional<FlyingWingFrame> FitFlyingWing(const model::PanelTable& wing, int width, int height) {
    if (wing.count() < 1) return std::nullopt;
    // Starting from 0 keeps the root leading edge in the frame, even when every corner lies behind
    // it.
    double sMin = 0, sMax = 0, cMin = 0, cMax = 0, inboard = 0;
    for (int r = 1; r <= std::min(wing.count(), model::MaxPanels); ++r) {
        for (const Corner& c : corners(wing, r, inboard)) {
            sMin = std::min(sMin, c.spanwise);
            sMax = std::max(sMax, c.spanwise);
            cMin = std::min(cMin, c.chordwise);
            cMax = std::max(cMax, c.chordwise);
        }
        inboard += wing(r, model::Span);
    }
    // The tighter direction sets the scale for both, which keeps proportions: 1000 mm by 200 mm in
    // 360 x 240 gives min(0.34, 1.1) = 0.34.
    const double scale = std::min((width - 2 * FlyingWingMargin) / (sMax - sMin),
                                  (height - 2 * FlyingWingMargin) / (cMax - cMin));
    // A wing with no extent either way divides by zero and ends here, as does a picture no larger
    // than its margins.
    if (!std::isfinite(scale) || scale <= 0) return std::nullopt;
    return FlyingWingFrame{FlyingWingMargin - sMin * scale, FlyingWingMargin - cMin * scale, scale};
}

Picture FlyingWingPicture(const model::PanelTable& wing, const std::optional<calc::FlyingWingShape>& shape,
                          std::optional<double> cgMm, int width, int height) {
    Picture picture{FillRect{{0, 0, width, height}, White}};
    const std::optional<FlyingWingFrame> frame = shape ? FitFlyingWing(wing, width, height) : std::nullopt;
    const int rootX = frame ? frame->at(0, 0).x : FlyingWingMargin;
    picture.push_back(Polyline{{{rootX, 0}, {rootX, height}}, {Lime, 1, PenStyle::Dot}});
    // A frame exists only when `shape` does, so the uses of `shape` below depend on this return.
    if (!frame) return picture;
    const FlyingWingFrame& f = *frame;

    double inboard = 0;
    for (int r = 1; r <= wing.count(); ++r) {
        Polyline outline{{}, {Black, 2, PenStyle::Solid}};
        for (const Corner& c : corners(wing, r, inboard))
            outline.points.push_back(f.at(c.spanwise, c.chordwise));
        outline.points.push_back(outline.points.front());
        picture.push_back(std::move(outline));
        inboard += wing(r, model::Span);
    }
    const double halfSpan = shape->span / 2;
    picture.push_back(
        Polyline{{f.at(shape->macYMm, shape->macLeMm), f.at(shape->macYMm, shape->macLeMm + shape->mac)},
                 {MacGreen, 2, PenStyle::Solid}});
    picture.push_back(Polyline{{f.at(0, shape->neutralPointMm), f.at(halfSpan, shape->neutralPointMm)},
                               {Red, 1, PenStyle::DashDot}});
    if (cgMm) {
        const Pen blue{Blue, 2, PenStyle::Solid};
        const Point root = f.at(0, *cgMm);
        picture.push_back(Polyline{{root, f.at(halfSpan, *cgMm)}, blue});
        // Added after the CG line, so its white inside covers the line's start.
        picture.push_back(
            Ellipse{{root.x - 3, root.y - 3, root.x + 3, root.y + 3}, {Blue, 3, PenStyle::Solid}, White});
    }
    return picture;
}

}  // namespace view
