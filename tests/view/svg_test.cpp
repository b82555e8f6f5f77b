/*
 * Checks the SVG text written for a picture: its size, one element for each primitive, and the
 * order in which they are painted. A real Plan draws the picture, so colours, dashes and
 * coordinates are followed from the panel tables to the document.
 */
#include "view/svg.h"

#include <gtest/gtest.h>

#include <string>

#include "view/plan.h"

namespace {

// The search restarts one character after each hit, so overlapping matches would count too.
std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The flying-wing tool's top view is drawn on a picture of its own size, which the document keeps.
TEST(PlanSvg, APictureOfAnotherSizeKeepsItsSize) {
    const view::Picture picture = {view::FillRect{{0, 0, 360, 240}, view::White}};
    const std::string svg = view::PictureSvg(picture, 360, 240);
    EXPECT_NE(svg.find("width=\"360\" height=\"240\" viewBox=\"0 0 360 240\""), std::string::npos) << svg;
    // The plan's own version is the general one at the fixed image size, whatever size the
    // picture's fill has.
    EXPECT_EQ(view::PlanSvg(picture), view::PictureSvg(picture, view::ImageWidth, view::ImageHeight));
}

TEST(PlanSvg, EveryPrimitiveBecomesOneElement) {
    model::PanelTable wing;
    wing(0, 0) = 2;
    wing(1, model::Span) = 300, wing(1, model::RootChord) = 200, wing(1, model::TipChord) = 180;
    wing(1, model::Sweep) = 20;
    wing(2, model::Span) = 100, wing(2, model::RootChord) = 180, wing(2, model::TipChord) = 150;
    wing(2, model::Sweep) = 30;
    model::PanelTable stab;
    stab(0, 0) = 1;
    stab(1, model::Span) = 100, stab(1, model::RootChord) = 80, stab(1, model::TipChord) = 60;
    calc::Results results;
    results.WingSpan = 800;
    results.CgMm = 60;
    results.NeutralPointMm = 75.5;

    view::Plan plan;
    plan.BTraceClick(wing, stab, results, "300");
    const std::string svg = view::PlanSvg(plan.picture());

    // One fill, two axes, two wing panels, one tail panel, the CG line, its circle and the
    // neutral-point line. Without the fill and the circle, seven lines remain.
    ASSERT_EQ(plan.picture().size(), 9u);
    EXPECT_EQ(occurrences(svg, "<rect "), 1u);
    EXPECT_EQ(occurrences(svg, "<polyline "), 7u);
    EXPECT_EQ(occurrences(svg, "<ellipse "), 1u);
    EXPECT_EQ(occurrences(svg, "/>"), plan.picture().size());

    // Searching backwards from position 0 can match only at the very start, so nothing may come
    // before the XML declaration.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("width=\"489\" height=\"433\" viewBox=\"0 0 489 433\" shape-rendering=\"crispEdges\""),
              std::string::npos);
    EXPECT_TRUE(svg.ends_with("</svg>\n"));

    // Painting order, with coordinates at pixel centres.
    const auto fill =
        svg.find("<rect x=\"0\" y=\"0\" width=\"489\" height=\"433\" fill=\"rgb(255,255,255)\"/>");
    const auto axis = svg.find(
        "<polyline points=\"10.5,50.5 479.5,50.5\" fill=\"none\" stroke=\"rgb(0,255,0)\" stroke-width=\"1\" "
        "stroke-dasharray=\"3 3\"/>");
    const auto secondPanel = svg.find(
        "<polyline points=\"310.5,70.5 410.5,80.5 410.5,230.5 310.5,250.5 310.5,70.5\" fill=\"none\" "
        "stroke=\"rgb(0,0,0)\" stroke-width=\"2\"/>");
    // The box from 6 to 12 covers pixels 6 to 11, whose centres run from 6.5 to 11.5: centre 9,
    // radius 2.5.
    const auto circle = svg.find(
        "<ellipse cx=\"9\" cy=\"110\" rx=\"2.5\" ry=\"2.5\" fill=\"rgb(255,255,255)\" "
        "stroke=\"rgb(0,0,255)\" "
        "stroke-width=\"3\"/>");
    const auto neutralPoint = svg.find(
        "<polyline points=\"10.5,126.5 300.5,126.5\" fill=\"none\" stroke=\"rgb(255,0,0)\" "
        "stroke-width=\"1\" "
        "stroke-dasharray=\"9 6 3 6\"/>");
    // A failed search returns the largest possible position. With the last one known to be found,
    // the rising chain below fails if any earlier element was not.
    ASSERT_NE(neutralPoint, std::string::npos);
    EXPECT_LT(fill, axis);
    EXPECT_LT(axis, secondPanel);
    EXPECT_LT(secondPanel, circle);
    EXPECT_LT(circle, neutralPoint);
}

}  // namespace
