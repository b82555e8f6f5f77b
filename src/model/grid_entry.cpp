/*
 * Tells which key releases skip checking and scores how complete a grid row is.
 */
#include "model/grid_entry.h"

#include "model/numbers.h"

namespace model {

bool IsIgnoredGridKey(int virtualKey) {
    switch (virtualKey) {
        case 8:    // Backspace
        case 37:   // Left
        case 38:   // Up
        case 39:   // Right
        case 40:   // Down
        case 46:   // Delete
        case 109:  // keypad minus
            return true;
        default:
            return false;
    }
}

// Each test adds 0 or 1: "2", "0.3", "0", "0" scores 4, but a zero span loses a point.
int RowCompleteness(const PanelGrid& grid, int row) {
    return IsNonZeroNumber(grid.cell(Span, row)) + IsNonZeroNumber(grid.cell(RootChord, row)) +
           IsNumber(grid.cell(TipChord, row)) + IsNumber(grid.cell(Sweep, row));
}

}  // namespace model
