#include "view/template.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "aero/error.h"
#include "aero/real.h"
#include "model/format.h"
#include "model/numbers.h"

namespace view {

namespace {

// Rounding noise in a drawing's size must not cost a row of pages.
constexpr double Slack = 1e-6;

// Windows along one side: a number of pages, still as a double since it may be astronomical.
double windowsAlong(double length, double window) {
    if (length <= window + Slack) return 1;
    return 1 + std::ceil((length - window - Slack) / (window - OverlapMm));
}

// As the screen drawing counts panels: a count out of 0..5 draws the panels it can.
int panelCount(const model::PanelTable& panels) {
    const double count = panels(0, 0);
    if (std::isnan(count)) return 0;
    const auto n = static_cast<int>(aero::roundHalfEven(std::clamp(count, -1.0, 6.0)));
    return std::clamp(n, 0, model::MaxPanels);
}

void addOutline(std::vector<MmLine>& lines, const model::PanelTable& panels, MmPoint root) {
    MmPoint leading = root;
    for (int r = 1; r <= panelCount(panels); ++r) {
        // The tip's leading edge counts its sweep from the surface's root, not from the panel's.
        const MmPoint tip{leading.x + panels(r, model::Span), root.y + panels(r, model::Sweep)};
        lines.push_back({{leading,
                          tip,
                          {tip.x, tip.y + panels(r, model::TipChord)},
                          {leading.x, leading.y + panels(r, model::RootChord)},
                          leading},
                         Stroke::Outline});
        leading = tip;
    }
}

// Characters, not bytes: the labels hold accents.
double estimatedWidth(const MmText& t) {
    const auto characters = std::count_if(
        t.text.begin(), t.text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return 0.6 * t.heightMm * static_cast<double>(characters);
}

bool finite(MmPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

MmBox boundsOf(const std::vector<MmLine>& lines, const std::vector<MmText>& texts) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    MmBox box{inf, inf, -inf, -inf};
    const auto take = [&box](MmPoint p) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    };
    for (const MmLine& line : lines)
        for (const MmPoint& p : line.points) take(p);
    for (const MmText& t : texts) {
        // Descenders reach about a quarter of the font size below the baseline.
        take({t.at.x, t.at.y - t.heightMm});
        take({t.at.x + estimatedWidth(t), t.at.y + t.heightMm / 4});
    }
    return {box.left - DrawingPaddingMm, box.top - DrawingPaddingMm, box.right + DrawingPaddingMm,
            box.bottom + DrawingPaddingMm};
}

// Whether any part of the segment lies in the box (Liang-Barsky).
bool segmentMeetsBox(MmPoint a, MmPoint b, const MmBox& box) {
    double enter = 0;
    double leave = 1;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double low[2] = {box.left - a.x, box.top - a.y};
    const double high[2] = {box.right - a.x, box.bottom - a.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (low[axis] > 0 || high[axis] < 0) return false;
            continue;
        }
        double t0 = low[axis] / d[axis];
        double t1 = high[axis] / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// A page is printed only when its window shows some of the drawing: a long tail boom leaves whole
// rows of blank paper between wing and tail otherwise.
bool showsDrawing(const MmBox& window, const std::vector<MmLine>& lines, const std::vector<MmText>& texts) {
    for (const MmLine& line : lines)
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i)
            if (segmentMeetsBox(line.points[i], line.points[i + 1], window)) return true;
    for (const MmText& t : texts) {
        const MmBox box{t.at.x, t.at.y - t.heightMm, t.at.x + estimatedWidth(t), t.at.y + t.heightMm / 4};
        if (box.left <= window.right && box.right >= window.left && box.top <= window.bottom &&
            box.bottom >= window.top)
            return true;
    }
    return false;
}

bool holdsCross(const TemplatePage& page, MmPoint centre) {
    const MmBox& w = page.window;
    return centre.x - CrossArmMm >= w.left && centre.x + CrossArmMm <= w.right &&
           centre.y - CrossArmMm >= w.top && centre.y + CrossArmMm <= w.bottom;
}

void addCross(TemplatePage& page, MmPoint centre) {
    const MmPoint c = OnPaper(page, centre);
    page.lines.push_back({{{c.x - CrossArmMm, c.y}, {c.x + CrossArmMm, c.y}}, Stroke::Cross});
    page.lines.push_back({{{c.x, c.y - CrossArmMm}, {c.x, c.y + CrossArmMm}}, Stroke::Cross});
}

// Crosses in the middle of every overlap band, two per neighbouring pair, at the same drawing point
// on the pages printed; a cross that no other printed page shares is left out.
void addCrosses(std::vector<TemplatePage>& pages, const Tiling& tiling) {
    const auto window = [&](int column, int row) { return tiling.windows[row * tiling.columns + column]; };
    std::vector<MmPoint> centres;
    for (int c = 0; c + 1 < tiling.columns; ++c) {
        for (int r = 0; r < tiling.rows; ++r) {
            const double x = (window(c, r).right + window(c + 1, r).left) / 2;
            const MmBox& w = window(c, r);
            centres.push_back({x, w.top + w.height() / 4});
            centres.push_back({x, w.top + 3 * w.height() / 4});
        }
    }
    for (int r = 0; r + 1 < tiling.rows; ++r) {
        for (int c = 0; c < tiling.columns; ++c) {
            const double y = (window(c, r).bottom + window(c, r + 1).top) / 2;
            const MmBox& w = window(c, r);
            centres.push_back({w.left + w.width() / 4, y});
            centres.push_back({w.left + 3 * w.width() / 4, y});
        }
    }
    for (const MmPoint& centre : centres) {
        const auto sharing = std::count_if(
            pages.begin(), pages.end(), [&centre](const TemplatePage& p) { return holdsCross(p, centre); });
        if (sharing < 2) continue;
        for (TemplatePage& page : pages)
            if (holdsCross(page, centre)) addCross(page, centre);
    }
}

std::string pageLabel(int number, int count, int column, int row, words::Language language) {
    return words::Message{words::Id::TemplatePage, {std::to_string(number), std::to_string(count),
                                                    std::to_string(column), std::to_string(row)}}
        .text(language);
}

// The footer, under the window: name and date, page label, and the scale bar at the right margin.
void addFooter(TemplatePage& page, int count, std::string_view gliderName, std::string_view date,
               words::Language language) {
    const double top = PageMarginMm + WindowHeightMm;
    std::string title(gliderName);
    if (!title.empty() && !date.empty()) title += " — ";
    title += date;
    page.texts.push_back({{PageMarginMm, top + 6}, title, FooterTextMm});
    page.texts.push_back(
        {{PageMarginMm, top + 12}, pageLabel(page.number, count, page.column, page.row, language), FooterTextMm});

    const double right = PageWidthMm - PageMarginMm;
    const double left = right - ScaleBarMm;
    const double y = top + 17;
    page.lines.push_back({{{left, y}, {right, y}}, Stroke::ScaleBar});
    page.lines.push_back({{{left, y - 2}, {left, y + 2}}, Stroke::ScaleBar});
    page.lines.push_back({{{right, y - 2}, {right, y + 2}}, Stroke::ScaleBar});
    page.texts.push_back({{left, y - 3}, std::string(words::Pattern(words::Id::TemplateScale, language)), FooterTextMm});
}

}  // namespace

Tiling TilePages(const MmBox& drawing) {
    if (!finite({drawing.left, drawing.top}) || !finite({drawing.right, drawing.bottom}))
        throw aero::Error(words::Id::TemplateNotFinite);
    // Corners near the ends of the range of a double can be further apart than any double.
    constexpr double most = std::numeric_limits<double>::max();
    const double columns = windowsAlong(std::min(drawing.width(), most), WindowWidthMm);
    const double rows = windowsAlong(std::min(drawing.height(), most), WindowHeightMm);
    if (columns * rows > MaxTemplatePages)
        throw aero::Error(words::Id::TemplateTooLarge, {model::FormatGeneral(std::min(columns * rows, most), 15)});

    Tiling tiling;
    tiling.columns = static_cast<int>(columns);
    tiling.rows = static_cast<int>(rows);
    constexpr double stepX = WindowWidthMm - OverlapMm;
    constexpr double stepY = WindowHeightMm - OverlapMm;
    // The grid of windows, centred on the drawing.
    const double left = drawing.left - (WindowWidthMm + (columns - 1) * stepX - drawing.width()) / 2;
    const double top = drawing.top - (WindowHeightMm + (rows - 1) * stepY - drawing.height()) / 2;
    for (int r = 0; r < tiling.rows; ++r) {
        for (int c = 0; c < tiling.columns; ++c) {
            const double x = left + c * stepX;
            const double y = top + r * stepY;
            tiling.windows.push_back({x, y, x + WindowWidthMm, y + WindowHeightMm});
        }
    }
    return tiling;
}

std::string CgLabel(double CgMm, words::Language language) {
    return words::Message{words::Id::TemplateCg, {model::FormatGeneral(CgMm, 3)}}.text(language);
}

std::string NeutralPointLabel(double NeutralPointMm, words::Language language) {
    return words::Message{words::Id::TemplateNeutralPoint, {model::FormatGeneral(NeutralPointMm, 3)}}.text(language);
}

Template MakeTemplate(const model::PanelTable& WingPanels, const model::PanelTable& StabPanels,
                      const calc::Results& results, std::string_view E_BaBa, std::string_view gliderName,
                      std::string_view date, words::Language language) {
    Template t;
    addOutline(t.lines, WingPanels, {0, 0});
    addOutline(t.lines, StabPanels, {0, static_cast<double>(model::WholeNumber(E_BaBa).value_or(1500))});

    // Across the root chord and the first panel, as far as the screen's neutral-point line.
    const double end = std::max(MarkOverhangMm, panelCount(WingPanels) >= 1 ? WingPanels(1, model::Span) : 0);
    t.lines.push_back({{{-MarkOverhangMm, results.CgMm}, {end, results.CgMm}}, Stroke::Cg});
    t.lines.push_back(
        {{{-MarkOverhangMm, results.NeutralPointMm}, {end, results.NeutralPointMm}}, Stroke::NeutralPoint});
    // Before any label: the number format has no text for a value that is not finite.
    for (const MmLine& line : t.lines)
        if (!std::all_of(line.points.begin(), line.points.end(), finite))
            throw aero::Error(words::Id::TemplateNotFinite);
    // The foremost line has its label above it, the other below, so that close lines keep apart.
    const bool cgAhead = results.CgMm <= results.NeutralPointMm;
    const auto labelAt = [](double y, bool above) {
        return MmPoint{2, above ? y - 1.5 : y + 1.5 + LabelHeightMm};
    };
    t.texts.push_back({labelAt(results.CgMm, cgAhead), CgLabel(results.CgMm, language)});
    t.texts.push_back({labelAt(results.NeutralPointMm, !cgAhead), NeutralPointLabel(results.NeutralPointMm, language)});

    for (const MmText& text : t.texts)
        if (!finite(text.at)) throw aero::Error(words::Id::TemplateNotFinite);

    t.drawing = boundsOf(t.lines, t.texts);
    const Tiling tiling = TilePages(t.drawing);
    t.columns = tiling.columns;
    t.rows = tiling.rows;
    std::vector<TemplatePage> grid;
    for (int i = 0; i < t.columns * t.rows; ++i) {
        TemplatePage page;
        page.column = i % t.columns + 1;
        page.row = i / t.columns + 1;
        page.window = tiling.windows[i];
        grid.push_back(std::move(page));
    }
    for (TemplatePage& page : grid) {
        if (!showsDrawing(page.window, t.lines, t.texts)) continue;
        page.number = static_cast<int>(t.pages.size()) + 1;
        t.pages.push_back(std::move(page));
    }
    addCrosses(t.pages, tiling);
    const int count = static_cast<int>(t.pages.size());
    for (TemplatePage& page : t.pages) addFooter(page, count, gliderName, date, language);
    return t;
}

MmPoint OnPaper(const TemplatePage& page, MmPoint drawing) {
    return {drawing.x - page.window.left + PageMarginMm, drawing.y - page.window.top + PageMarginMm};
}

}  // namespace view
