#pragma once
// The planform drawing: a to-scale top view of one half of the wing and of the tail, with the CG
// and the neutral point marked.
//
//   WingPanels, StabPanels                     (model::PanelTable)
//   WingSpan, CgMm, CgPct, NeutralPointMm      (calc::Results, after a computation run)
//   text of E_BaBa                             (wing to tail leading-edge distance)
//     -> BTraceClick: axes, wing outline, tail outline, CG mark, neutral-point mark -> picture()
//                     one empty line and one legend line each -> MemoLegende(), MemoLegendeFoyer()
//
// The picture is data (view/primitives.h); the window paints it on I_Plan, PlanSvg writes it out.
// Showing PGraph, which every drawing does first, is left to the window.
//
// Far outside the image nothing is seen, so the picture holds every coordinate within +-GuardLimit:
// outlines are clipped to that box (what lies inside it is kept exactly) and the ends of the
// horizontal and vertical lines are held in it. Absurd panel tables or results therefore draw
// without overflow and without an error.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/values.h"
#include "model/panels.h"
#include "view/primitives.h"
#include "words/words.h"

namespace view {

inline constexpr int GuardLimit = 1'000'000;

// Lines each legend memo keeps, the last ones: older lines, which a reader scrolling the memo would
// never go back to, are dropped so that a session of any length holds a bounded memory.
inline constexpr std::size_t MaxLegendLines = 1000;

// Pixel positions before they reach the picture; they may lie anywhere.
using Coord = std::int64_t;

// Millimetres per pixel for a full wing span: the ceiling of span / 800, 6 when that is 0. Held
// within the range of an int.
int PlanScaleFor(double WingSpan);

// The drawing's state for the life of the window: origin, scale, the current picture and the two
// legend memos.
class Plan {
public:
    // The whole drawing, from scratch.
    void BTraceClick(const model::PanelTable& WingPanels, const model::PanelTable& StabPanels,
                     const calc::Results& results, std::string_view E_BaBa);

    // Blanks the image, sets the origin to (10, 50) and draws the two dotted axes.
    void TracerAxes();
    // Outline of the wing or the tail, the surface's root leading edge at (x0, y0). Both set the
    // scale from WingSpan first: the tail is drawn at the wing's scale.
    void TracerAile(Coord x0, Coord y0, const model::PanelTable& WingPanels, double WingSpan);
    void TracerStab(Coord x0, Coord y0, const model::PanelTable& StabPanels, double WingSpan);
    // Fills the image with white; the memos keep their lines.
    void EffacerPlan();

    int PlanOriginX() const { return originX_; }
    int PlanOriginY() const { return originY_; }
    int PlanScale() const { return scale_; }

    const Picture& picture() const { return picture_; }
    // Never emptied: each drawing appends an empty line and a legend line to each, which keeps its
    // last MaxLegendLines lines.
    const std::vector<std::string>& MemoLegende() const { return memoLegende_; }
    const std::vector<std::string>& MemoLegendeFoyer() const { return memoLegendeFoyer_; }
    // Lines ever appended to each memo, the dropped ones included.
    std::uint64_t LegendLinesAdded() const { return legendLinesAdded_; }

private:
    void outline(Coord x0, Coord y0, const model::PanelTable& panels, double WingSpan);
    void fillImage(Colour colour);
    void line(Coord x1, Coord y1, Coord x2, Coord y2);

    int originX_ = 10;
    int originY_ = 50;
    int scale_ = 6;
    Pen pen_;
    Colour brush_ = White;
    Picture picture_;
    std::vector<std::string> memoLegende_;
    std::vector<std::string> memoLegendeFoyer_;
    std::uint64_t legendLinesAdded_ = 0;
};

// The neutral-point legend, the same at every drawing.
inline constexpr std::string_view FoyerLegend = words::French(words::Id::PlanNeutralPointLegend);

// The CG legend line for a drawing; the memos hold it in French, a front end may show it in its language.
std::string CgLegend(double CgPct, double CgMm, words::Language language = words::Language::French);
// A line of the memos, as they hold it, said in `language`: a legend in its wording there, any other
// line (the empty ones) as it is.
std::string LegendLineIn(std::string_view line, words::Language language);

}  // namespace view
