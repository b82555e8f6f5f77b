#pragma once
// The 1:1 template: the planform at true size, tiled over A4 portrait pages, for marking the CG on the
// real wing.
//
//   WingPanels, StabPanels                 (model::PanelTable)
//   CgMm, NeutralPointMm                   (calc::Results, after a computation run)
//   text of E_BaBa, glider name, date text
//     -> the drawing in mm: half wing and tail outlines, CG and neutral-point lines and labels
//     -> TilePages: columns x rows of A4 windows onto the drawing, overlapping their neighbours
//     -> per page: alignment crosses, page label, name and date, 100 mm scale bar (paper mm)
//
// Two frames, both in millimetres with y growing downwards: the drawing's, with the wing root leading
// edge at (0, 0), x along the span and y aft; and the paper's, from the top-left corner of a page. A
// renderer draws `lines` and `texts` through each page's window (OnPaper), clipped to that window,
// then the page's own paper lines and texts. Nothing else is computed at rendering time.

#include <string>
#include <string_view>

#include "words/words.h"
#include <vector>

#include "calc/values.h"
#include "model/panels.h"

namespace view {

namespace msg {
// %s is replaced by the page count.
inline constexpr std::string_view TemplateTooLarge = words::French(words::Id::TemplateTooLarge);
inline constexpr std::string_view TemplateNeedsComputation = words::French(words::Id::TemplateNeedsComputation);
inline constexpr std::string_view TemplateNotFinite = words::French(words::Id::TemplateNotFinite);
}  // namespace msg

// A4 portrait.
inline constexpr double PageWidthMm = 210;
inline constexpr double PageHeightMm = 297;
// Blank on every side: most printers cannot print the last 4 or 5 mm.
inline constexpr double PageMarginMm = 10;
// Under the window, inside the margin: name, date, page label and scale bar.
inline constexpr double FooterHeightMm = 20;
// The part of a page that shows the drawing: 190 x 257 mm.
inline constexpr double WindowWidthMm = PageWidthMm - 2 * PageMarginMm;
inline constexpr double WindowHeightMm = PageHeightMm - 2 * PageMarginMm - FooterHeightMm;
// Neighbouring windows share this much of the drawing; the alignment crosses sit in the middle of it.
inline constexpr double OverlapMm = 15;
inline constexpr double CrossArmMm = 5;
// Blank kept around the drawing before tiling.
inline constexpr double DrawingPaddingMm = 5;
// The mark lines reach this far ahead of the root, out of the outline, to be seen at the root rib.
inline constexpr double MarkOverhangMm = 15;
inline constexpr double LabelHeightMm = 4;   // font size of the drawing's labels
inline constexpr double FooterTextMm = 3.5;  // font size of the page's texts
inline constexpr double ScaleBarMm = 100;
// Beyond this a template is a mistake in the dimensions, not something to print.
inline constexpr int MaxTemplatePages = 1000;

struct MmPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const MmPoint&, const MmPoint&) = default;
};

struct MmBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    friend bool operator==(const MmBox&, const MmBox&) = default;
};

// What a line is, for the renderer to choose its pen.
enum class Stroke { Outline, Cg, NeutralPoint, Cross, ScaleBar };

// Straight lines from each point to the next; a closed outline repeats its first point.
struct MmLine {
    std::vector<MmPoint> points;
    Stroke stroke = Stroke::Outline;
};

// Left end of the baseline; the height is the font size.
struct MmText {
    MmPoint at;
    std::string text;
    double heightMm = LabelHeightMm;
};

// Where each page looks onto the drawing, row by row from the top-left page.
struct Tiling {
    int columns = 1;
    int rows = 1;
    std::vector<MmBox> windows;
};

// The fewest windows of WindowWidthMm x WindowHeightMm, overlapping by OverlapMm, that cover the box;
// the grid is centred on it. Throws aero::Error (TemplateNotFinite, TemplateTooLarge beyond
// MaxTemplatePages) instead of tiling.
Tiling TilePages(const MmBox& drawing);

struct TemplatePage {
    int number = 1;  // from 1, row by row
    int column = 1;  // from 1, left to right
    int row = 1;     // from 1, top to bottom
    MmBox window;    // drawing mm shown in the page's window, at paper (PageMarginMm, PageMarginMm)
    // Paper mm: alignment crosses, scale bar; page label, name and date, scale bar's text.
    std::vector<MmLine> lines;
    std::vector<MmText> texts;
};

struct Template {
    // Drawing mm.
    std::vector<MmLine> lines;
    std::vector<MmText> texts;
    MmBox drawing;  // everything above plus DrawingPaddingMm
    int columns = 1;
    int rows = 1;
    // The pages of the columns x rows grid whose window shows some of the drawing, numbered from 1 in
    // grid order; blank ones are left out, their column and row kept on the others' labels.
    std::vector<TemplatePage> pages;
};

// The whole template. Outlines as the screen draws them, in mm: each panel from its root leading edge
// (the previous panel's tip) to its tip leading edge at the cumulative sweep; the tail's root leading
// edge at the E_BaBa distance behind the wing's (1500 when the text is not a whole number). Throws
// aero::Error when a coordinate is not finite or the pages would be too many. The labels, the page
// numbers and the scale note are in `language`.
Template MakeTemplate(const model::PanelTable& WingPanels, const model::PanelTable& StabPanels,
                      const calc::Results& results, std::string_view E_BaBa, std::string_view gliderName,
                      std::string_view date, words::Language language = words::Language::French);

// Where a drawing point falls on a page, in paper mm.
MmPoint OnPaper(const TemplatePage& page, MmPoint drawing);

// The labels of the two mark lines.
std::string CgLabel(double CgMm, words::Language language = words::Language::French);
std::string NeutralPointLabel(double NeutralPointMm, words::Language language = words::Language::French);

}  // namespace view
