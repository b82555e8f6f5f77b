#include "view/flying_wing_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/panel_tables.h"

namespace {

using testing_support::tableOf;
using view::Point;
using view::Polyline;

std::vector<Polyline> linesIn(const view::Picture& picture, view::Colour colour) {
    std::vector<Polyline> out;
    for (const auto& p : picture)
        if (const auto* line = std::get_if<Polyline>(&p); line && line->pen.colour == colour)
            out.push_back(*line);
    return out;
}

TEST(FlyingWingView, FitsTheHalfWingAndMarksMacNeutralPointAndCg) {
    // 500 x 200, leading edge 100 back at the tip: 500 mm by 300 mm into 500 x 300 pixels inside the
    // 10-pixel margin, one pixel a millimetre. MAC 200 at station 250, leading edge 50; NP 100;
    // CG 80 for a margin of 0.1.
    const model::PanelTable wing = tableOf({{500, 200, 200, 100}});
    const auto shape = calc::ComputeFlyingWingShape(wing);
    ASSERT_TRUE(shape);
    const view::Picture picture = view::FlyingWingPicture(wing, shape, 80.0, 520, 320);

    const auto outlines = linesIn(picture, view::Black);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].points,
              (std::vector<Point>{{10, 10}, {510, 110}, {510, 310}, {10, 210}, {10, 10}}));
    const auto mac = linesIn(picture, view::MacGreen);
    ASSERT_EQ(mac.size(), 1u);
    EXPECT_EQ(mac[0].points, (std::vector<Point>{{260, 60}, {260, 260}}));
    const auto np = linesIn(picture, view::Red);
    ASSERT_EQ(np.size(), 1u);
    EXPECT_EQ(np[0].points, (std::vector<Point>{{10, 110}, {510, 110}}));
    EXPECT_EQ(np[0].pen.style, view::PenStyle::DashDot);
    const auto cg = linesIn(picture, view::Blue);
    ASSERT_EQ(cg.size(), 1u);
    EXPECT_EQ(cg[0].points, (std::vector<Point>{{10, 90}, {510, 90}}));
    EXPECT_TRUE(std::holds_alternative<view::Ellipse>(picture.back()));
}

TEST(FlyingWingView, RoomForWhatLiesAheadOfTheRoot) {
    // Forward sweep: the tip's leading edge 100 ahead of the root's; chords 200 and 100. The frame
    // spans -100 to 200 chordwise, so the root leading edge sits 100 pixels below the margin.
    const model::PanelTable wing = tableOf({{500, 200, 100, -100}});
    const auto frame = view::FitFlyingWing(wing, 520, 320);
    ASSERT_TRUE(frame);
    EXPECT_DOUBLE_EQ(frame->scale, 1);
    EXPECT_EQ(frame->at(0, 0), (Point{10, 110}));
    EXPECT_EQ(frame->at(500, -100), (Point{510, 10}));
}

TEST(FlyingWingView, TheNarrowerSideSetsTheScale) {
    // Two panels, 1000 mm of half span and 350 mm of depth into 340 x 220 inside the margin: the
    // span wants 0.34 pixel a mm, the depth 0.629; the span wins.
    const model::PanelTable wing = tableOf({{400, 300, 300, 0}, {600, 300, 150, 200}});
    const auto frame = view::FitFlyingWing(wing, 360, 240);
    ASSERT_TRUE(frame);
    EXPECT_DOUBLE_EQ(frame->scale, 0.34);
    const view::Picture picture =
        view::FlyingWingPicture(wing, calc::ComputeFlyingWingShape(wing), std::nullopt);
    EXPECT_EQ(linesIn(picture, view::Black).size(), 2u);
    EXPECT_TRUE(linesIn(picture, view::Blue).empty());
}

TEST(FlyingWingView, WithoutAShapeOnlyTheBackground) {
    const view::Picture picture = view::FlyingWingPicture(tableOf({}), std::nullopt, std::nullopt);
    ASSERT_EQ(picture.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<view::FillRect>(picture[0]));
    EXPECT_EQ(std::get<Polyline>(picture[1]).pen.colour, view::Lime);
}

}  // namespace
