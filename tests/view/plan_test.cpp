/*
 * Checks the plan drawing as data: a Plan turns two panel tables, the results and a distance text
 * into a list of primitives, and the tests compare those primitives with pixel positions worked
 * out by hand. Lengths are divided by a whole-number scale taken from the wing span, then counted
 * from the origin at (10, 50). Each drawing replaces the picture but adds to the legend memos, so
 * the order of calls on one Plan matters. The last tests feed coordinates far outside the image,
 * which must be clipped to a guard box without changing what is seen.
 */
#include "view/plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "../support/panel_tables.h"

namespace {

using model::PanelTable;
using view::Plan;
using view::Point;
using view::Polyline;
using view::Rect;

using testing_support::tableOf;

// Sets only the four results that these tests vary. The defaults of 0 put the CG and neutral-point
// lines on the root leading edge, at y = 50.
calc::Results resultsOf(double wingSpan, double cgMm = 0, double neutralPointMm = 0, double cgPct = 0) {
    calc::Results r;
    r.WingSpan = wingSpan;
    r.CgMm = cgMm;
    r.NeutralPointMm = neutralPointMm;
    r.CgPct = cgPct;
    return r;
}

// The panel outlines of a picture, in drawing order.
std::vector<std::vector<Point>> outlines(const view::Picture& picture) {
    std::vector<std::vector<Point>> out;
    // Panels are told from axes and marks by the black pen alone. Wing panels come before tail
    // panels, so a test that wants only one of the two passes an empty table for the other.
    for (const auto& p : picture)
        if (const auto* line = std::get_if<Polyline>(&p); line && line->pen.colour == view::Black)
            out.push_back(line->points);
    return out;
}

// Returns the first line of that colour, or null when there is none. The pointer refers into the
// picture passed in, so it is good only until that picture is changed or destroyed.
const Polyline* lineIn(const view::Picture& picture, view::Colour colour) {
    for (const auto& p : picture)
        if (const auto* line = std::get_if<Polyline>(&p); line && line->pen.colour == colour) return line;
    return nullptr;
}

const view::Ellipse* circleIn(const view::Picture& picture) {
    for (const auto& p : picture)
        if (const auto* e = std::get_if<view::Ellipse>(&p)) return e;
    return nullptr;
}

TEST(PlanDrawing, WholePictureOfOneWingAndOneTailPanel) {
    Plan plan;
    // A span of 800 gives scale 1, so millimetres read as pixels. The wing tip is at (10 + 400, 50
    // + 20) and its trailing edge at 70 + 150 = 220. The tail root starts at 50 + 300 = 350. The
    // neutral point at 75.5 rounds to 76, hence y = 126. The CG line ends at x = 200, half the
    // first panel's span, and the neutral-point line at x = 400, its full span, both without the
    // origin's 10 pixels.
    plan.BTraceClick(tableOf({{400, 200, 150, 20}}), tableOf({{100, 80, 60, 10}}), resultsOf(800, 60, 75.5),
                     "300");
    const view::Pen axes{view::Lime, 1, view::PenStyle::Dot};
    const view::Pen outline{view::Black, 2, view::PenStyle::Solid};
    const view::Picture expected = {
        view::FillRect{{0, 0, 489, 433}, view::White},
        Polyline{{{10, 50}, {479, 50}}, axes},
        Polyline{{{10, 50}, {10, 423}}, axes},
        Polyline{{{10, 50}, {410, 70}, {410, 220}, {10, 250}, {10, 50}}, outline},
        Polyline{{{10, 350}, {110, 360}, {110, 420}, {10, 430}, {10, 350}}, outline},
        Polyline{{{10, 110}, {200, 110}}, {view::Blue, 2, view::PenStyle::Solid}},
        view::Ellipse{{6, 107, 12, 113}, {view::Blue, 3, view::PenStyle::Solid}, view::White},
        Polyline{{{10, 126}, {400, 126}}, {view::Red, 1, view::PenStyle::DashDot}},
    };
    EXPECT_EQ(plan.picture(), expected);
    EXPECT_EQ(plan.PlanOriginX(), 10);
    EXPECT_EQ(plan.PlanOriginY(), 50);
    EXPECT_EQ(plan.PlanScale(), 1);
}

TEST(PlanDrawing, WingOutlinesFollowThePanelTable) {
    struct Case {
        const char* name;
        PanelTable wing;
        double wingSpan;
        std::vector<std::vector<Point>> expected;
    };
    // In the second case the outer panel's tip is at 50 + 30 = 80, not 70 + 30 = 100, because its
    // sweep counts from the wing root. At scale 2, 401 / 2 = 200.5 goes to 200 and 205 / 2 = 102.5
    // to 102. In the fourth, 2400 gives scale 3 where twice the table's 600 would give 2. In the
    // last, scale -1 turns the span of -500 into +500 pixels, while chords and sweep run upwards.
    const Case cases[] = {
        {"one panel at scale 1",
         tableOf({{400, 200, 150, 20}}),
         800,
         {{{10, 50}, {410, 70}, {410, 220}, {10, 250}, {10, 50}}}},
        {"offsets count from the wing root, not from the panel's root",
         tableOf({{300, 200, 180, 20}, {100, 180, 150, 30}}),
         800,
         {{{10, 50}, {310, 70}, {310, 250}, {10, 250}, {10, 50}},
          {{310, 70}, {410, 80}, {410, 230}, {310, 250}, {310, 70}}}},
        {"halves round to the even neighbour at scale 2",
         tableOf({{401, 205, 151, 21}}),
         1000,
         {{{10, 50}, {210, 60}, {210, 136}, {10, 152}, {10, 50}}}},
        {"the scale comes from WingSpan, not from the table",
         tableOf({{600, 300, 150, 0}}),
         2400,
         {{{10, 50}, {210, 50}, {210, 100}, {10, 150}, {10, 50}}}},
        {"a negative span gives a negative scale and a mirrored outline",
         tableOf({{-500, 200, 150, 20}}),
         -1000,
         {{{10, 50}, {510, 30}, {510, -120}, {10, -150}, {10, 50}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan;
        // The tail table is empty, so the distance has no effect on the outlines and every black
        // line belongs to the wing.
        plan.BTraceClick(c.wing, PanelTable{}, resultsOf(c.wingSpan), "1000");
        EXPECT_EQ(outlines(plan.picture()), c.expected);
    }
}

TEST(PlanDrawing, PanelCountIsRoundedAndAtMostFive) {
    struct Case {
        double count;
        std::size_t outlines;
    };
    // Halves go to the even neighbour, so 0.5 draws nothing while 1.5 and 2.5 both draw two
    // panels. Negative counts draw none, and counts above five stop at the five rows of the table.
    const Case cases[] = {{0, 0},    {-2, 0}, {0.5, 0}, {1.5, 2},   {2.5, 2},
                          {3.49, 3}, {5, 5},  {7, 5},   {1e300, 5}, {-1e300, 0}};
    PanelTable wing =
        tableOf({{50, 40, 30, 0}, {50, 30, 20, 0}, {50, 20, 10, 0}, {50, 10, 5, 0}, {50, 5, 5, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Overwrites the panel count that tableOf stored, leaving all five rows filled, so the
        // number of outlines depends on this cell alone.
        wing(0, 0) = c.count;
        Plan plan;
        plan.BTraceClick(wing, wing, resultsOf(500), "300");
        // The same table serves as wing and tail, which doubles the outlines and shows that both
        // follow the same rule.
        EXPECT_EQ(outlines(plan.picture()).size(), 2 * c.outlines);
    }
}

TEST(PlanDrawing, PlanScaleFromTheWingSpan) {
    struct Case {
        double wingSpan;
        int scale;
    };
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // The scale is the span over 800, rounded up: 801 gives 2 and -1700 / 800 = -2.125 gives -2.
    // Where that comes to 0, as for 0, -100 and -799, the scale is 6, so nothing is ever divided
    // by zero. Values too large for an int stop at its limits.
    const Case cases[] = {{800, 1},  {801, 2},   {2400, 3},   {0, 6},       {1, 1},       {-100, 6},
                          {-799, 6}, {-800, -1}, {-1700, -2}, {1e300, Max}, {-1e300, Min}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wingSpan);
        EXPECT_EQ(view::PlanScaleFor(c.wingSpan), c.scale);
    }
    Plan plan;
    // A Plan that has not drawn yet already reports 6; the first drawing replaces it.
    EXPECT_EQ(plan.PlanScale(), 6);
    plan.BTraceClick(PanelTable{}, PanelTable{}, resultsOf(2400), "");
    EXPECT_EQ(plan.PlanScale(), 3);
}

TEST(PlanDrawing, TailRootFromTheDistanceField) {
    struct Case {
        double wingSpan;
        const char* distance;
        int y;  // of the tail root leading edge
    };
    // At scale 3, 1001 / 3 = 333.67 is cut to 333, giving y = 383. Text that is not a whole number
    // counts as 1500, so y = 50 + 500 = 550. A leading space and a plus sign are accepted, a
    // trailing space is not. In the last case, dividing the smallest int by -1 gives 2^31, which
    // does not fit an int, so the result must be worked out in a wider type and then held at the
    // guard limit.
    const Case cases[] = {
        {2400, "1000", 383},   {2400, "1001", 383},  // truncated, not rounded
        {2400, "1002", 384},   {2400, "10.5", 550},  // not a whole number: 1500
        {2400, "", 550},       {2400, "1000 ", 550},
        {2400, "abc", 550},    {2400, " +1000", 383},
        {2400, "-1000", -283},                                            // towards zero
        {800, "0", 50},        {-1000, "-2147483648", view::GuardLimit},  // 2^31 + 50, at scale -1
    };
    const PanelTable stab = tableOf({{100, 80, 60, 10}});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("distance \"") + c.distance + "\"");
        Plan plan;
        plan.BTraceClick(PanelTable{}, stab, resultsOf(c.wingSpan), c.distance);
        const auto tail = outlines(plan.picture());
        // With an empty wing table the tail is the only outline, and its first point is the root
        // leading edge.
        ASSERT_EQ(tail.size(), 1u);
        EXPECT_EQ(tail[0].front(), (Point{10, c.y}));
    }
}

TEST(PlanDrawing, CgAndNeutralPointMarks) {
    struct Case {
        const char* name;
        double firstSpan;
        double wingSpan;
        double cgMm;
        double neutralPointMm;
        Point cgEnd;
        Rect circle;
        Point neutralPointEnd;
    };
    // Heights round to the nearest, halves to even: 60.5 gives 60 and y = 110, and 200 / 3 = 66.67
    // gives 67 and y = 117. The ends across the span are truncated instead: half of 401 is 200.5,
    // cut to 200, and half of -401 goes to -200. With a first span of 0 the ends fall at x = 0,
    // left of the origin. Huge values stop at the guard limit, and the circle's box is then taken
    // 3 pixels to each side, so it may pass that limit by 3.
    const Case cases[] = {
        {"scale 1", 400, 800, 60, 75.5, {200, 110}, {6, 107, 12, 113}, {400, 126}},
        {"halves to even", 400, 800, 60.5, 62.5, {200, 110}, {6, 107, 12, 113}, {400, 112}},
        {"odd span: the ends are truncated", 401, 800, 0, 0, {200, 50}, {6, 47, 12, 53}, {401, 50}},
        {"negative span: truncated towards zero", -401, 800, 0, 0, {-200, 50}, {6, 47, 12, 53}, {-401, 50}},
        {"scale 3", 1200, 2400, 100, 200, {200, 83}, {6, 80, 12, 86}, {400, 117}},
        {"first span 0: back to the left edge", 0, 0, 60, 120, {0, 60}, {6, 57, 12, 63}, {0, 70}},
        {"far below the image",
         400,
         800,
         1e300,
         -1e300,
         {200, view::GuardLimit},
         {6, view::GuardLimit - 3, 12, view::GuardLimit + 3},
         {400, -view::GuardLimit}},
        {"absurd first span",
         1e300,
         800,
         0,
         0,
         {view::GuardLimit, 50},
         {6, 47, 12, 53},
         {view::GuardLimit, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelTable wing = tableOf({{c.firstSpan, 100, 100, 0}});
        Plan plan;
        plan.BTraceClick(wing, PanelTable{}, resultsOf(c.wingSpan, c.cgMm, c.neutralPointMm), "");
        const Polyline* cg = lineIn(plan.picture(), view::Blue);
        const view::Ellipse* circle = circleIn(plan.picture());
        const Polyline* np = lineIn(plan.picture(), view::Red);
        // All three marks are drawn even when their values are absurd; the check also keeps the
        // null pointers from being dereferenced below.
        ASSERT_TRUE(cg && circle && np);
        EXPECT_EQ(cg->points, (std::vector<Point>{{10, c.cgEnd.y}, c.cgEnd}));
        EXPECT_EQ(circle->box, c.circle);
        EXPECT_EQ(np->points, (std::vector<Point>{{10, c.neutralPointEnd.y}, c.neutralPointEnd}));
    }
}

TEST(PlanDrawing, EmptyTablesDrawAxesMarksAndLegends) {
    Plan plan;
    plan.BTraceClick(PanelTable{}, PanelTable{}, resultsOf(0), "");
    const auto& picture = plan.picture();
    EXPECT_TRUE(outlines(picture).empty());
    ASSERT_EQ(picture.size(), 6u);  // fill, two axes, CG line, circle, neutral-point line
    ASSERT_TRUE(lineIn(picture, view::Blue) && lineIn(picture, view::Red));
    // With no first panel the span is 0, so both marks end at x = 0, and with zero results they
    // lie on the axis at y = 50.
    EXPECT_EQ(lineIn(picture, view::Blue)->points.back(), (Point{0, 50}));
    EXPECT_EQ(lineIn(picture, view::Red)->points.back(), (Point{0, 50}));
    EXPECT_EQ(plan.MemoLegende().size(), 2u);
    EXPECT_EQ(plan.MemoLegendeFoyer().size(), 2u);
}

TEST(PlanLegends, CgLegendLine) {
    struct Case {
        double cgPct;
        double cgMm;
        const char* line;
    };
    // The percentage has two significant figures and the distance three: -8.46 becomes -8.5 and
    // 91.43 becomes 91.4. Since 99.7 rounds to 100, which needs three digits, it turns into the
    // exponent form 1E2.
    const Case cases[] = {
        {25.3, 85.3, " ______ C.G. 25% ==> 85.3 mm __________"},
        {99.7, 120, " ______ C.G. 1E2% ==> 120 mm __________"},
        {-8.46, 0, " ______ C.G. -8.5% ==> 0 mm __________"},
        {41, 91.43, " ______ C.G. 41% ==> 91.4 mm __________"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(view::CgLegend(c.cgPct, c.cgMm), c.line);
    }
    // The same numbers in English, only the abbreviation changed.
    EXPECT_EQ(view::CgLegend(25.3, 85.3, words::Language::English), " ______ CG 25% ==> 85.3 mm __________");
    EXPECT_EQ(view::CgLegend(-8.46, 0, words::Language::English), " ______ CG -8.5% ==> 0 mm __________");
}

// The memos keep their lines in French; each is said again in either language, its numbers kept.
TEST(PlanLegends, LegendLinesInEitherLanguage) {
    // The translated CG line must equal the one written directly in English, so its numbers
    // survive the round trip through text. A line that only begins like a legend comes back
    // unchanged, as does an empty one.
    const struct {
        const char* name;
        std::string line;
        std::string english;
    } cases[] = {
        {"CG", view::CgLegend(25.3, 85.3), view::CgLegend(25.3, 85.3, words::Language::English)},
        {"negative CG", view::CgLegend(-8.46, 0), view::CgLegend(-8.46, 0, words::Language::English)},
        {"neutral point", std::string(view::FoyerLegend), "   _ __ _ __Neutral point _ __ _ __ _ __"},
        {"empty line", "", ""},
        {"no legend", " ______ C.G. 25%", " ______ C.G. 25%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(view::LegendLineIn(c.line, words::Language::English), c.english);
        EXPECT_EQ(view::LegendLineIn(c.line, words::Language::French), c.line);
    }
}

TEST(PlanLegends, EachDrawingAddsTwoLinesAndNothingClearsThem) {
    Plan plan;
    const PanelTable wing = tableOf({{400, 200, 150, 20}});
    plan.BTraceClick(wing, PanelTable{}, resultsOf(800, 85.3, 100, 25.3), "");
    plan.BTraceClick(wing, PanelTable{}, resultsOf(800, 120, 100, 99.7), "");
    // Clearing the plan between two drawings empties the image only, so the memos go on from the
    // lines they already had.
    plan.EffacerPlan();
    plan.BTraceClick(wing, PanelTable{}, resultsOf(800, 0, 100, -8.46), "");

    const std::vector<std::string> cg = {"", " ______ C.G. 25% ==> 85.3 mm __________",
                                         "", " ______ C.G. 1E2% ==> 120 mm __________",
                                         "", " ______ C.G. -8.5% ==> 0 mm __________"};
    const std::string foyer = "   _ __ _ __Foyer général _ __ _ __ _ __";
    EXPECT_EQ(plan.MemoLegende(), cg);
    EXPECT_EQ(plan.MemoLegendeFoyer(), (std::vector<std::string>{"", foyer, "", foyer, "", foyer}));
}

TEST(PlanLegends, EachMemoKeepsItsLastThousandLines) {
    Plan plan;
    const PanelTable wing = tableOf({{400, 200, 150, 20}});
    const int drawings = 700;
    // The CG distance is the drawing's number, which lets the checks below tell which drawings are
    // left in the memo.
    for (int i = 1; i <= drawings; ++i) plan.BTraceClick(wing, PanelTable{}, resultsOf(800, i, 100, 25), "");
    // The counter goes on past the limit: 700 drawings add 1400 lines to a memo that holds 1000.
    EXPECT_EQ(plan.LegendLinesAdded(), 2u * drawings);
    ASSERT_EQ(plan.MemoLegende().size(), view::MaxLegendLines);
    ASSERT_EQ(plan.MemoLegendeFoyer().size(), view::MaxLegendLines);
    // The oldest dropped whole: still an empty line then a legend line, those of the last 500 drawings.
    EXPECT_EQ(plan.MemoLegende()[0], "");
    // Drawings 201 to 700 remain, 500 of them at two lines each, so the oldest legend is that of
    // 700 - 499 = 201.
    EXPECT_EQ(plan.MemoLegende()[1], view::CgLegend(25, drawings - 499));
    EXPECT_EQ(plan.MemoLegende().back(), view::CgLegend(25, drawings));
    EXPECT_EQ(plan.MemoLegendeFoyer()[0], "");
    EXPECT_EQ(plan.MemoLegendeFoyer().back(), view::FoyerLegend);
}

TEST(PlanDrawing, EffacerPlanLeavesAWhiteImageAndTheRest) {
    Plan plan;
    plan.BTraceClick(tableOf({{400, 200, 150, 20}}), PanelTable{}, resultsOf(2400, 60, 70, 30), "");
    plan.EffacerPlan();
    EXPECT_EQ(plan.picture(), (view::Picture{view::FillRect{{0, 0, 489, 433}, view::White}}));
    // The scale of the last drawing stays, 2400 / 800 = 3, although the picture is back to its
    // white fill.
    EXPECT_EQ(plan.PlanScale(), 3);
    EXPECT_EQ(plan.MemoLegende().size(), 2u);
    EXPECT_EQ(plan.MemoLegendeFoyer().size(), 2u);
}

// Far outside the image the outline is clipped, not squashed: what is seen of it keeps its slope.
TEST(PlanDrawing, OutlineFarOutsideTheImageKeepsWhatIsSeen) {
    // Scale 6; the leading edge runs from (10, 50) to (1000010, 2000050).
    Plan plan;
    // A span of 0 gives scale 6, so the tip is 6e6 / 6 pixels out and 12e6 / 6 down: the edge
    // drops two pixels for each pixel across.
    plan.BTraceClick(tableOf({{6e6, 100, 100, 12e6}}), PanelTable{}, resultsOf(0), "");
    const auto wing = outlines(plan.picture());
    ASSERT_EQ(wing.size(), 1u);
    const Point a = wing[0][0];
    const Point b = wing[0][1];
    ASSERT_EQ(a, (Point{10, 50}));
    ASSERT_NE(b.y, a.y);
    // Finds where the clipped edge meets y = 433. With a slope of 2 it has moved 383 / 2 = 191.5
    // pixels across by then. Limiting x and y separately would bend the edge and move this point.
    // The multiplication is done in double so that large coordinates cannot overflow an int.
    const double xAtBottom = a.x + double(b.x - a.x) * (433 - a.y) / (b.y - a.y);
    EXPECT_NEAR(xAtBottom, 10 + 383 / 2.0, 0.01);
}

// Whether the segment from a to b passes over the image (Liang-Barsky).
bool crossesImage(Point a, Point b) {
    // The part of the segment still inside runs from t0 to t1, as fractions of the way from a to
    // b. Each of the four sides can only shorten it.
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    // Distances from a to the left, right, top and bottom sides, negative when a lies outside that
    // side. The last pixel is at size minus one.
    const double q[] = {a.x - 0.0, view::ImageWidth - 1.0 - a.x, a.y - 0.0, view::ImageHeight - 1.0 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The segment runs parallel to this side, so it is either wholly outside it or not
            // limited by it.
            if (q[i] < 0) return false;
        } else if (p[i] < 0) {
            // Here the segment enters. From (10, -5) to (10, 5), the top side gives -5 / -10 =
            // 0.5, so only the second half can be inside.
            t0 = std::max(t0, q[i] / p[i]);
        } else {
            t1 = std::min(t1, q[i] / p[i]);
        }
    }
    // Equality counts as crossing, so a segment that merely touches a border pixel is reported
    // too.
    return t0 <= t1;
}

// The second panel lies wholly outside the guard box, past its top-right and bottom-left corners;
// one of its edges runs just beyond the box's corner diagonal. Nothing of it may reach the image.
TEST(PlanDrawing, OutlineWhollyOutsideTheGuardBoxStaysOffTheImage) {
    Plan plan;
    // At scale 1 the second panel's leading edge runs from (3000010, -999650) to (-999690,
    // 3000050), so x + y is 2000360 all along it. On the image x + y is at most 488 + 432 = 920.
    plan.BTraceClick(tableOf({{3e6, 100, 100, -999700}, {-3999700, -1000350, 1e6, 3e6}}), PanelTable{},
                     resultsOf(800), "");
    const auto wing = outlines(plan.picture());
    ASSERT_EQ(wing.size(), 2u);
    // The first panel starts inside the image, so this also shows that clipping does not simply
    // drop outlines with far points.
    EXPECT_TRUE(crossesImage(wing[0][0], wing[0][1])) << "the first panel's leading edge is seen";
    for (std::size_t i = 1; i < wing[1].size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(crossesImage(wing[1][i - 1], wing[1][i]));
    }
}

TEST(PlanDrawing, AbsurdValuesStayWithinTheGuardBox) {
    constexpr double Big = std::numeric_limits<double>::max();
    const PanelTable tables[] = {
        tableOf({{Big, Big, -Big, Big}, {Big, -Big, Big, -Big}, {-Big, Big, Big, Big}}),
        tableOf({{1e20, 1e-300, 1e20, -1e20},
                 {-1e20, 5e15, -5e15, 1e16},
                 {3e15, 3e15, 3e15, 3e15},
                 {3e15, -3e15, 3e15, -3e15},
                 {3e15, 3e15, 3e15, 3e15}}),
    };
    // The spans give the scales 6, 1, -1, both int limits and 1, so the huge lengths are divided
    // by small, negative and extreme values in turn.
    const double spans[] = {0, 800, -1000, Big, -Big, 1e-300};
    for (const auto& wing : tables) {
        for (double span : spans) {
            SCOPED_TRACE(span);
            Plan plan;
            plan.BTraceClick(wing, wing, resultsOf(span, Big, -Big, Big), "-2147483648");
            for (const auto& p : plan.picture()) {
                // Only lines are held to the limit, since the circle's box may pass it by 3
                // pixels.
                if (const auto* line = std::get_if<Polyline>(&p)) {
                    // A clipped line needs at least two points to remain a line.
                    EXPECT_GE(line->points.size(), 2u);
                    for (const Point& pt : line->points) {
                        EXPECT_LE(std::abs(pt.x), view::GuardLimit);
                        EXPECT_LE(std::abs(pt.y), view::GuardLimit);
                    }
                }
            }
            EXPECT_EQ(plan.MemoLegende().size(), 2u);
        }
    }
}

}  // namespace
