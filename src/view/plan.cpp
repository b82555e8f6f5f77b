#include "view/plan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "aero/real.h"
#include "model/format.h"
#include "model/numbers.h"

namespace view {

namespace {

// Pixel distances are held at +-Far before rounding: far beyond the guard box, yet a few of them
// added together stay exact both as 64-bit integers and as doubles.
constexpr double Far = 1e15;
constexpr Coord FarPixels = 1'000'000'000'000'000;

Coord held(Coord c) { return std::clamp(c, -FarPixels, FarPixels); }

// Round(mm / scale), halves to the even neighbour.
Coord toPixels(double mm, int scale) {
    const double v = mm / scale;
    if (std::isnan(v)) return 0;
    return aero::roundHalfEven(std::clamp(v, -Far, Far));
}

int guarded(Coord c) { return static_cast<int>(std::clamp<Coord>(c, -GuardLimit, GuardLimit)); }

struct DPoint {
    double x;
    double y;
};

// Sutherland-Hodgman against the four sides of the guard box. The parts of the outline inside the
// box stay as they were; the edges the clipping adds run along the box's sides, far outside the
// image, where nobody sees them.
std::vector<DPoint> clipToGuard(std::vector<DPoint> polygon) {
    constexpr double g = GuardLimit;
    for (int side = 0; side < 4 && !polygon.empty(); ++side) {
        const bool onX = side < 2;
        const double sign = side % 2 == 0 ? 1 : -1;
        const auto along = [onX](const DPoint& p) { return onX ? p.x : p.y; };
        const auto inside = [&](const DPoint& p) { return sign * along(p) <= g; };
        const auto crossing = [&](const DPoint& a, const DPoint& b) {
            const double t = (sign * g - along(a)) / (along(b) - along(a));
            return onX ? DPoint{sign * g, a.y + t * (b.y - a.y)} : DPoint{a.x + t * (b.x - a.x), sign * g};
        };
        std::vector<DPoint> out;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const DPoint& prev = polygon[(i + polygon.size() - 1) % polygon.size()];
            const DPoint& cur = polygon[i];
            if (inside(cur)) {
                if (!inside(prev)) out.push_back(crossing(prev, cur));
                out.push_back(cur);
            } else if (inside(prev)) {
                out.push_back(crossing(prev, cur));
            }
        }
        polygon = std::move(out);
    }
    return polygon;
}

// Round(span), kept within 64 bits; the quotient by the scale is then exact.
Coord roundedSpan(double span) {
    if (std::isnan(span)) return 0;
    return aero::roundHalfEven(std::clamp(span, -4e18, 4e18));
}

}  // namespace

int PlanScaleFor(double WingSpan) {
    const double scale = std::ceil(WingSpan / 800);
    if (scale == 0 || std::isnan(scale)) return 6;
    return static_cast<int>(
        std::clamp<double>(scale, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string CgLegend(double CgPct, double CgMm, words::Language language) {
    return words::Fill(words::Pattern(words::Id::PlanCgLegend, language),
                       {model::FormatGeneral(CgPct, 2), model::FormatGeneral(CgMm, 3)});
}

std::string LegendLineIn(std::string_view line, words::Language language) {
    for (words::Id legend : {words::Id::PlanCgLegend, words::Id::PlanNeutralPointLegend})
        if (const auto arguments = words::ArgumentsOf(words::French(legend), line))
            return words::Fill(words::Pattern(legend, language), *arguments);
    return std::string(line);
}

void Plan::fillImage(Colour colour) {
    // Nothing drawn before a fill of the whole image can be seen any more.
    picture_.clear();
    picture_.push_back(FillRect{{0, 0, ImageWidth, ImageHeight}, colour});
}

// Every single line of the drawing is horizontal or vertical, so holding its ends in the guard box
// keeps whatever part of it is seen.
void Plan::line(Coord x1, Coord y1, Coord x2, Coord y2) {
    picture_.push_back(Polyline{{{guarded(x1), guarded(y1)}, {guarded(x2), guarded(y2)}}, pen_});
}

void Plan::TracerAxes() {
    originX_ = 10;
    originY_ = 50;
    brush_ = White;
    fillImage(brush_);
    pen_ = {Lime, 1, PenStyle::Dot};
    line(originX_, originY_, ImageWidth - 10, originY_);
    line(originX_, originY_, originX_, ImageHeight - 10);
}

void Plan::outline(Coord x0, Coord y0, const model::PanelTable& panels, double WingSpan) {
    scale_ = PlanScaleFor(WingSpan);
    pen_ = {Black, 2, PenStyle::Solid};
    const double count = panels(0, 0);
    const int n = std::isnan(count) ? 0 : static_cast<int>(aero::roundHalfEven(std::clamp(count, -1.0, 6.0)));
    x0 = held(x0);
    y0 = held(y0);
    Coord xa = x0;
    Coord ya = y0;
    for (int r = 1; r <= std::min(n, model::MaxPanels); ++r) {
        const Coord xb = xa + toPixels(panels(r, model::Span), scale_);
        // The leading-edge offset counts from the surface's root, not from the panel's.
        const Coord yb = y0 + toPixels(panels(r, model::Sweep), scale_);
        const Coord tipTrailing = yb + toPixels(panels(r, model::TipChord), scale_);
        const Coord rootTrailing = ya + toPixels(panels(r, model::RootChord), scale_);

        const std::vector<DPoint> corners = {{double(xa), double(ya)},
                                             {double(xb), double(yb)},
                                             {double(xb), double(tipTrailing)},
                                             {double(xa), double(rootTrailing)}};
        std::vector<DPoint> shown = clipToGuard(corners);
        // Wholly out of the box: the outline shrinks to its first corner, held at the box's side.
        // Holding each corner on its own could pull an edge across the image.
        if (shown.empty()) shown = {corners.front()};
        Polyline outline{{}, pen_};
        for (const DPoint& p : shown)
            outline.points.push_back({guarded(std::llround(p.x)), guarded(std::llround(p.y))});
        outline.points.push_back(outline.points.front());
        picture_.push_back(std::move(outline));

        xa = xb;
        ya = yb;
    }
}

void Plan::TracerAile(Coord x0, Coord y0, const model::PanelTable& WingPanels, double WingSpan) {
    outline(x0, y0, WingPanels, WingSpan);
}

void Plan::TracerStab(Coord x0, Coord y0, const model::PanelTable& StabPanels, double WingSpan) {
    outline(x0, y0, StabPanels, WingSpan);
}

void Plan::EffacerPlan() { fillImage(White); }

void Plan::BTraceClick(const model::PanelTable& WingPanels, const model::PanelTable& StabPanels,
                       const calc::Results& results, std::string_view E_BaBa) {
    TracerAxes();
    TracerAile(originX_, originY_, WingPanels, results.WingSpan);

    // Truncated, unlike the outlines; in 64 bits, as the scale may be -1.
    const Coord distance = model::WholeNumber(E_BaBa).value_or(1500);
    const Coord yt = distance / scale_ + originY_;
    TracerStab(originX_, yt, StabPanels, results.WingSpan);

    // The mark lines end at a fraction of the first panel's span counted from the image's left edge,
    // not from the origin: short of the middle of the panel for the CG, of its tip for the neutral
    // point.
    const Coord firstSpan = roundedSpan(WingPanels(1, model::Span));

    pen_ = {Blue, 2, PenStyle::Solid};
    const Coord yc = toPixels(results.CgMm, scale_) + originY_;
    line(originX_, yc, firstSpan / (Coord{2} * scale_), yc);
    pen_.width = 3;
    const int ycShown = guarded(yc);
    picture_.push_back(Ellipse{{6, ycShown - 3, 12, ycShown + 3}, pen_, brush_});

    pen_ = {Red, 1, PenStyle::DashDot};
    const Coord yn = toPixels(results.NeutralPointMm, scale_) + originY_;
    line(originX_, yn, firstSpan / scale_, yn);

    memoLegende_.emplace_back();
    memoLegende_.push_back(CgLegend(results.CgPct, results.CgMm));
    memoLegendeFoyer_.emplace_back();
    memoLegendeFoyer_.emplace_back(FoyerLegend);
    legendLinesAdded_ += 2;
    for (std::vector<std::string>* memo : {&memoLegende_, &memoLegendeFoyer_})
        if (memo->size() > MaxLegendLines)
            memo->erase(memo->begin(), memo->end() - static_cast<std::ptrdiff_t>(MaxLegendLines));
}

}  // namespace view
