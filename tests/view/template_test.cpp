#include "view/template.h"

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
#include "aero/error.h"

namespace {

using model::PanelTable;
using testing_support::tableOf;
using view::MmBox;
using view::MmPoint;
using view::Stroke;

calc::Results marks(double cgMm, double neutralPointMm) {
    calc::Results r;
    r.CgMm = cgMm;
    r.NeutralPointMm = neutralPointMm;
    return r;
}

// The documented example glider.
const PanelTable ExampleWing = tableOf({{600, 220, 200, 10}, {400, 200, 140, 40}});
const PanelTable ExampleStab = tableOf({{300, 120, 90, 20}});

std::vector<view::MmLine> linesOf(const std::vector<view::MmLine>& lines, Stroke stroke) {
    std::vector<view::MmLine> out;
    for (const auto& line : lines)
        if (line.stroke == stroke) out.push_back(line);
    return out;
}

std::string errorOf(const auto& call) {
    try {
        call();
    } catch (const aero::Error& e) {
        return e.what();
    }
    return "";
}

// Printable window: 210 - 2 x 10 = 190 mm wide, 297 - 2 x 10 - 20 (footer) = 257 mm high; neighbours
// overlap by 15 mm, so each further page adds 175 mm across or 242 mm down.
TEST(TilePages, AddsAPageForEveryMillimetrePastAWindow) {
    const struct {
        const char* what;
        MmBox box;
        int columns;
        int rows;
    } cases[] = {
        {"tiny", {0, 0, 10, 10}, 1, 1},
        {"exactly one window", {-30, 40, 160, 297}, 1, 1},
        {"one mm wider", {-30, 40, 161, 297}, 2, 1},
        {"one mm taller", {-30, 40, 160, 298}, 1, 2},
        {"two full columns", {0, 0, 190 + 175, 10}, 2, 1},
        {"and one mm more", {0, 0, 190 + 175 + 1, 10}, 3, 1},
        {"three full rows", {0, 0, 10, 257 + 2 * 242}, 1, 3},
        {"empty", {5, 5, 5, 5}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const view::Tiling t = view::TilePages(c.box);
        EXPECT_EQ(t.columns, c.columns);
        EXPECT_EQ(t.rows, c.rows);
        ASSERT_EQ(t.windows.size(), static_cast<std::size_t>(c.columns * c.rows));
        // Row by row; every window a printable window; neighbours share 15 mm.
        for (int r = 0; r < t.rows; ++r) {
            for (int col = 0; col < t.columns; ++col) {
                const MmBox& w = t.windows[r * t.columns + col];
                EXPECT_DOUBLE_EQ(w.width(), 190);
                EXPECT_DOUBLE_EQ(w.height(), 257);
                if (col > 0) {
                    EXPECT_DOUBLE_EQ(t.windows[r * t.columns + col - 1].right - w.left, 15);
                }
                if (r > 0) {
                    EXPECT_DOUBLE_EQ(t.windows[(r - 1) * t.columns + col].bottom - w.top, 15);
                }
            }
        }
        // The grid covers the box with as much to spare on either side.
        const MmBox& first = t.windows.front();
        const MmBox& last = t.windows.back();
        EXPECT_NEAR(c.box.left - first.left, last.right - c.box.right, 1e-9);
        EXPECT_NEAR(c.box.top - first.top, last.bottom - c.box.bottom, 1e-9);
        EXPECT_LE(first.left, c.box.left);
        EXPECT_LE(first.top, c.box.top);
    }
}

TEST(TilePages, RefusesAbsurdSizesBeforeMakingAnyPage) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double most = std::numeric_limits<double>::max();
    const std::string tooLarge = "Le gabarit demanderait ";
    const struct {
        const char* what;
        MmBox box;
        std::string message;
    } cases[] = {
        // 6 x 167 = 1002 pages: 1 + ceil((1000 - 190) / 175) across, 1 + ceil((40200 - 257) / 242) down.
        {"just over the cap", {0, 0, 1000, 40200}, tooLarge + "1002 pages : vérifiez les dimensions"},
        {"a kilometre of wing", {0, 0, 1e6, 10}, tooLarge + "5715 pages : vérifiez les dimensions"},
        {"wider and taller than a double",
         {-most, -most, most, most},
         tooLarge + "1.79769313486232E308 pages : vérifiez les dimensions"},
        {"infinite", {0, 0, inf, 10}, std::string(view::msg::TemplateNotFinite)},
        {"nan", {0, std::nan(""), 10, 10}, std::string(view::msg::TemplateNotFinite)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf([&] { view::TilePages(c.box); }), c.message);
    }
    // 1000 pages exactly are still made: 5 x 200.
    EXPECT_EQ(view::TilePages({0, 0, 190 + 4 * 175, 257 + 199 * 242}).windows.size(), 1000u);
}

// Whole templates. The drawing spans the outlines, the mark lines (from 15 mm ahead of the root to the
// first panel's tip) and their labels (from x = 2), with 5 mm to spare around.
TEST(MakeTemplate, PageCountFollowsTheGlidersSize) {
    const struct {
        const char* what;
        PanelTable wing;
        PanelTable stab;
        const char* distance;
        int columns;
        int rows;
        int pages;  // those that show something
    } cases[] = {
        // x from -20 to 105, y from -5 to 125: one page.
        {"tiny", tableOf({{100, 50, 50, 0}}), tableOf({{30, 20, 20, 0}}), "100", 1, 1, 1},
        // Half wing to x = 1000, tail trailing edge at 900 + 120: x from -20 to 1005 (1025 mm,
        // 1 + ceil(835 / 175) = 6 columns), y from -5 to 1025 (1030 mm, 1 + ceil(773 / 242) = 5 rows).
        // The grid, centred: columns from x = -40 every 175 mm, rows from y = -102.5 every 242 mm.
        // The wing (y 0 to 220) fills rows 1 (to 154.5) and 2 (from 139.5) across; the tail (x 0 to
        // 300, y 900 to 1020) only columns 1 and 2 (to 325) of row 5 (from 865.5): 6 + 6 + 2 pages.
        {"documented example", ExampleWing, ExampleStab, "900", 6, 5, 14},
        // Not a whole number: the tail 1500 mm behind, y to 1625 (1630 mm, 1 + ceil(1373 / 242) = 7 rows
        // from y = -44.5). Row 2 starts at 197.5: the trailing edge reaches below it up to x = 766.7,
        // in columns 1 to 5 (column 6 starts at 835); the tail in columns 1 and 2 of row 7: 6 + 5 + 2.
        {"distance not a whole number", ExampleWing, ExampleStab, "900.5", 6, 7, 13},
        // No panels: only the mark lines, -15 to 15 mm.
        {"no panels", PanelTable{}, PanelTable{}, "900", 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const view::Template t = view::MakeTemplate(c.wing, c.stab, marks(93.38, 106.9), c.distance, "", "");
        EXPECT_EQ(t.columns, c.columns);
        EXPECT_EQ(t.rows, c.rows);
        EXPECT_EQ(t.pages.size(), static_cast<std::size_t>(c.pages));
    }
}

TEST(MakeTemplate, OutlinesAreThePanelsInMillimetres) {
    const view::Template t = view::MakeTemplate(ExampleWing, ExampleStab, marks(93.38, 106.9), "900", "", "");
    const auto outlines = linesOf(t.lines, Stroke::Outline);
    ASSERT_EQ(outlines.size(), 3u);
    // Each panel from the previous tip's leading edge; tips at the cumulative sweep from the root.
    const std::vector<MmPoint> expected[] = {
        {{0, 0}, {600, 10}, {600, 210}, {0, 220}, {0, 0}},
        {{600, 10}, {1000, 40}, {1000, 180}, {600, 210}, {600, 10}},
        {{0, 900}, {300, 920}, {300, 1010}, {0, 1020}, {0, 900}},
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(outlines[i].points, expected[i]) << i;
    EXPECT_EQ(t.drawing, (MmBox{-20, -5, 1005, 1025}));
}

TEST(MakeTemplate, MarkLinesCrossTheRootChordAtTheirDistances) {
    const struct {
        double cg;
        double neutralPoint;
        const char* cgLabel;
        const char* neutralPointLabel;
    } cases[] = {
        {93.38, 106.9, "C.G. : 93.4 mm du B.A.", "Foyer : 107 mm du B.A."},
        {91.4, 91.9, "C.G. : 91.4 mm du B.A.", "Foyer : 91.9 mm du B.A."},
        {120, 100, "C.G. : 120 mm du B.A.", "Foyer : 100 mm du B.A."},  // aft of the neutral point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cgLabel);
        const view::Template t =
            view::MakeTemplate(ExampleWing, ExampleStab, marks(c.cg, c.neutralPoint), "900", "", "");
        const MmPoint rootLeadingEdge = linesOf(t.lines, Stroke::Outline).at(0).points.at(0);
        const auto cg = linesOf(t.lines, Stroke::Cg);
        const auto neutralPoint = linesOf(t.lines, Stroke::NeutralPoint);
        ASSERT_EQ(cg.size(), 1u);
        ASSERT_EQ(neutralPoint.size(), 1u);
        for (const auto& [line, distance] :
             {std::pair{cg[0], c.cg}, std::pair{neutralPoint[0], c.neutralPoint}}) {
            ASSERT_EQ(line.points.size(), 2u);
            for (const MmPoint& p : line.points) EXPECT_DOUBLE_EQ(p.y - rootLeadingEdge.y, distance);
            // From ahead of the root to the first panel's tip.
            EXPECT_LT(line.points[0].x, rootLeadingEdge.x);
            EXPECT_DOUBLE_EQ(line.points[1].x, rootLeadingEdge.x + 600);
        }
        ASSERT_EQ(t.texts.size(), 2u);
        EXPECT_EQ(t.texts[0].text, c.cgLabel);
        EXPECT_EQ(t.texts[1].text, c.neutralPointLabel);
        // The foremost label above its line, the other below, never on top of each other.
        const double fore = std::min(c.cg, c.neutralPoint);
        const double aft = std::max(c.cg, c.neutralPoint);
        const auto& foreLabel = c.cg <= c.neutralPoint ? t.texts[0] : t.texts[1];
        const auto& aftLabel = c.cg <= c.neutralPoint ? t.texts[1] : t.texts[0];
        EXPECT_LT(foreLabel.at.y, fore);
        EXPECT_GT(aftLabel.at.y - aftLabel.heightMm, aft);
    }
}

// From an English window: the same pages and marks, their texts in English, the date as given.
TEST(MakeTemplate, TextsInEnglish) {
    const view::Template french =
        view::MakeTemplate(ExampleWing, ExampleStab, marks(93.38, 106.9), "900", "Alizé", "15/12/2026");
    const view::Template english = view::MakeTemplate(ExampleWing, ExampleStab, marks(93.38, 106.9), "900",
                                                      "Alizé", "12/15/2026", words::Language::English);
    ASSERT_EQ(english.pages.size(), french.pages.size());
    std::vector<std::string> marksText;
    for (const auto& text : english.texts) marksText.push_back(text.text);
    EXPECT_EQ(marksText,
              (std::vector<std::string>{"CG: 93.4 mm behind the LE", "Neutral point: 107 mm behind the LE"}));
    const auto& page = english.pages[7];
    std::vector<std::string> texts;
    for (const auto& text : page.texts) texts.push_back(text.text);
    for (const char* expected : {"Alizé — 12/15/2026", "Page 8 / 14 (column 2, row 2)",
                                 "100 mm (print at 100 %, no fitting to the page)"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    EXPECT_EQ(page.lines.size(), french.pages[7].lines.size());
}

TEST(MakeTemplate, EveryPageCarriesItsLabelTheTitleAndAHundredMillimetreScaleBar) {
    const view::Template t =
        view::MakeTemplate(ExampleWing, ExampleStab, marks(93.38, 106.9), "900", "Alizé", "15/12/2026");
    ASSERT_EQ(t.pages.size(), 14u);
    // Rows 1 and 2 whole, then the tail's two pages of row 5: the blank rows between are left out.
    for (std::size_t i = 0; i < t.pages.size(); ++i) {
        const auto& page = t.pages[i];
        SCOPED_TRACE(page.number);
        EXPECT_EQ(page.number, static_cast<int>(i) + 1);
        if (i < 12) {
            EXPECT_EQ(page.row, static_cast<int>(i) / 6 + 1);
            EXPECT_EQ(page.column, static_cast<int>(i) % 6 + 1);
        } else {
            EXPECT_EQ(page.row, 5);
            EXPECT_EQ(page.column, static_cast<int>(i) - 11);
        }
        std::vector<std::string> texts;
        for (const auto& text : page.texts) texts.push_back(text.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Alizé — 15/12/2026"), texts.end());
        const std::string label = "Page " + std::to_string(page.number) + " / 14 (colonne " +
                                  std::to_string(page.column) + ", ligne " + std::to_string(page.row) + ")";
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end());

        int bars = 0;
        for (const auto& line : linesOf(page.lines, Stroke::ScaleBar)) {
            const MmPoint a = line.points.front();
            const MmPoint b = line.points.back();
            if (a.y != b.y) continue;  // the end ticks
            ++bars;
            EXPECT_DOUBLE_EQ(std::abs(b.x - a.x), 100);
            // On the paper, inside the margins, under the window.
            for (const MmPoint& p : {a, b}) {
                EXPECT_GE(p.x, 10);
                EXPECT_LE(p.x, 200);
                EXPECT_GT(p.y, 10 + 257);
                EXPECT_LE(p.y, 297 - 10);
            }
        }
        EXPECT_EQ(bars, 1);
    }
    EXPECT_EQ(t.pages[7].column, 2);
    EXPECT_EQ(t.pages[7].row, 2);
}

// A cross is printed at one drawing point on two or four pages, so that the sheets line up on it.
TEST(MakeTemplate, AlignmentCrossesSitInTheOverlapOnEveryNeighbour) {
    const view::Template t = view::MakeTemplate(ExampleWing, ExampleStab, marks(93.38, 106.9), "900", "", "");
    // Centres in drawing mm, by page index.
    std::vector<std::vector<MmPoint>> crosses(t.pages.size());
    for (std::size_t i = 0; i < t.pages.size(); ++i) {
        const auto& page = t.pages[i];
        const auto arms = linesOf(page.lines, Stroke::Cross);
        ASSERT_EQ(arms.size() % 2, 0u);
        for (std::size_t k = 0; k < arms.size(); k += 2) {
            const auto& across = arms[k].points;
            const MmPoint paper{(across[0].x + across[1].x) / 2, across[0].y};
            EXPECT_DOUBLE_EQ(across[1].x - across[0].x, 10);
            crosses[i].push_back({paper.x - 10 + page.window.left, paper.y - 10 + page.window.top});
        }
    }
    const auto has = [&](std::size_t page, MmPoint p) {
        for (const MmPoint& q : crosses[page])
            if (std::abs(q.x - p.x) < 1e-9 && std::abs(q.y - p.y) < 1e-9) return true;
        return false;
    };
    const auto pageAt = [&t](int column, int row) -> std::optional<std::size_t> {
        for (std::size_t j = 0; j < t.pages.size(); ++j)
            if (t.pages[j].column == column && t.pages[j].row == row) return j;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < t.pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Two crosses shared with each printed neighbour to the right and below.
        const auto shared = [&](std::size_t other) {
            int n = 0;
            for (const MmPoint& p : crosses[i]) n += has(other, p);
            return n;
        };
        if (const auto right = pageAt(t.pages[i].column + 1, t.pages[i].row)) {
            EXPECT_GE(shared(*right), 2);
        }
        if (const auto below = pageAt(t.pages[i].column, t.pages[i].row + 1)) {
            EXPECT_GE(shared(*below), 2);
        }
        // Every cross is seen by another page, whole, in the overlap.
        for (const MmPoint& p : crosses[i]) {
            int seen = 0;
            for (std::size_t j = 0; j < t.pages.size(); ++j) {
                if (j == i || !has(j, p)) continue;
                ++seen;
                const MmBox& w = t.pages[j].window;
                EXPECT_TRUE(p.x - 5 >= w.left && p.x + 5 <= w.right && p.y - 5 >= w.top &&
                            p.y + 5 <= w.bottom);
            }
            EXPECT_GE(seen, 1);
        }
    }
}

TEST(MakeTemplate, OnPaperPutsTheWindowsCornerAtTheMargin) {
    view::TemplatePage page;
    page.window = {-20, 300, 170, 557};
    EXPECT_EQ(view::OnPaper(page, {-20, 300}), (MmPoint{10, 10}));
    EXPECT_EQ(view::OnPaper(page, {170, 557}), (MmPoint{200, 267}));
    EXPECT_DOUBLE_EQ(view::OnPaper(page, {0, 393.38}).y - view::OnPaper(page, {0, 300}).y, 93.38);
}

TEST(MakeTemplate, AbsurdInputsEndInAMessage) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::string notFinite(view::msg::TemplateNotFinite);
    const struct {
        const char* what;
        PanelTable wing;
        calc::Results results;
        std::string message;
    } cases[] = {
        {"huge span", tableOf({{1e9, 220, 200, 10}}), marks(90, 100),
         "Le gabarit demanderait 28571430 pages : vérifiez les dimensions"},
        {"spans adding up past a double", tableOf({{1.7e308, 220, 200, 10}, {1.7e308, 200, 140, 40}}),
         marks(90, 100), notFinite},
        {"nan CG", ExampleWing, marks(std::nan(""), 100), notFinite},
        {"infinite neutral point", ExampleWing, marks(90, -inf), notFinite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf([&] { view::MakeTemplate(c.wing, ExampleStab, c.results, "900", "", ""); }),
                  c.message);
    }
}

}  // namespace
