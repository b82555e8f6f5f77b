/*
 * Converts the texts of a panel grid into the numeric table, and labels or blanks the grid;
 * clearing leaves the labels in row 0 and column 0 alone.
 */
#include "model/panels.h"

#include "model/numbers.h"

namespace model {

namespace {
constexpr double Default = 0.1;
}

std::string_view GridTitle(int column, words::Language language) {
    static constexpr std::array<words::Id, PanelGrid::Columns> titles = {
        words::Id::GridPanel, words::Id::GridSpan, words::Id::GridRootChord, words::Id::GridTipChord,
        words::Id::GridSweep};
    // at() throws std::out_of_range for a column outside 0 to 4.
    return words::Pattern(titles.at(column), language);
}

void LabelPanelGrid(PanelGrid& grid, words::Language language) {
    for (int c = 0; c < PanelGrid::Columns; ++c) grid.setCell(c, 0, std::string(GridTitle(c, language)));
    for (int r = 1; r <= MaxPanels; ++r) grid.setCell(0, r, std::to_string(r));
}

void ReadPanelGrid(const PanelGrid& grid, PanelTable& table) {
    // A gap ends the count: spans "1.2", "", "0.8" give 1, and row 3 is not read.
    int n = 0;
    while (n < MaxPanels && IsNonZeroNumber(grid.cell(Span, n + 1))) ++n;
    table(0, 0) = n;
    for (int r = 1; r <= n; ++r) {
        for (int c = Span; c <= Sweep; ++c) {
            const auto value = StrictNumber(grid.cell(c, r));
            const bool nonZeroRequired = c == Span || c == RootChord;
            // A sweep of "0" stays 0, while a root chord of "0" or an empty cell becomes 0.1.
            table(r, c) = !value || (nonZeroRequired && *value == 0) ? Default : *value;
        }
    }
}

void ClearPanelGrid(PanelGrid& grid, PanelTable& wing, PanelTable& stab) {
    for (int r = 1; r <= MaxPanels; ++r)
        for (int c = Span; c <= Sweep; ++c) grid.setCell(c, r, {});
    // This also zeroes the count in [0][0].
    wing = PanelTable{};
    stab = PanelTable{};
}

}  // namespace model
