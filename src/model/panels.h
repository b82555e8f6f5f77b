#pragma once
// One lifting surface, twice: as the texts the user types (PanelGrid) and as the numbers the
// computation and the drawing read (PanelTable). The grids reach the tables only through
// ReadPanelGrid, at a full update.

#include <array>
#include <string>
#include <string_view>

#include "words/words.h"

namespace model {

inline constexpr int MaxPanels = 5;

// Columns of a panel row; the sweep is cumulative from the surface's root leading edge.
enum Column { Span = 1, RootChord = 2, TipChord = 3, Sweep = 4 };

// 6 × 5 doubles: the panel count in [0][0], panels in rows 1..5, columns 1..4 (Column).
struct PanelTable {
    std::array<std::array<double, 5>, 6> v{};

    int count() const { return static_cast<int>(v[0][0]); }
    double& operator()(int row, int column) { return v[row][column]; }
    double operator()(int row, int column) const { return v[row][column]; }
};

// The texts of a panel grid, addressed like the grid: (column, row). Row 0 holds the titles and
// column 0 the panel numbers; rows 1..5 and columns 1..4 are what the user types.
class PanelGrid {
public:
    static constexpr int Columns = 5;
    static constexpr int Rows = 6;

    const std::string& cell(int column, int row) const { return cells_[row][column]; }
    void setCell(int column, int row, std::string text) { cells_[row][column] = std::move(text); }

private:
    std::array<std::array<std::string, Columns>, Rows> cells_{};
};

// The fixed texts of a grid: titles in row 0, "1".."5" in column 0.
std::string_view GridTitle(int column, words::Language language = words::Language::French);
void LabelPanelGrid(PanelGrid& grid, words::Language language = words::Language::French);

// Counts the rows from row 1 while the span is a non-zero number, then reads their four cells:
// span and root chord 0.1 when not a non-zero number, tip chord and sweep 0.1 when not a number.
// Rows past the count are left as they were.
void ReadPanelGrid(const PanelGrid& grid, PanelTable& table);

// Blanks the editable cells of the grid and zeroes both tables, whichever grid it is.
void ClearPanelGrid(PanelGrid& grid, PanelTable& wing, PanelTable& stab);

}  // namespace model
