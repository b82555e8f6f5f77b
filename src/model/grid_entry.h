#pragma once
// The checks made on every key release in a panel grid: keys whose release is not checked, and how
// complete the row being edited is. The window shows the message, blanks a refused cell, enables
// the grid's OK button on a complete row and copies the tip chord of the row above.

#include <string_view>

#include "words/words.h"

#include "model/panels.h"

namespace model {

namespace msg {
inline constexpr std::string_view IncorrectEntry = words::French(words::Id::IncorrectEntry);
}

// Backspace, the four arrows, Delete and the keypad's minus (Windows key codes): their release is
// never checked, so a sign typed on the keypad waits for its digits. Codes above 127 never are.
bool IsIgnoredGridKey(int virtualKey);

// How many cells of `row` pass their test: span and root chord a non-zero number, tip chord and
// sweep a number. Four makes the row complete.
int RowCompleteness(const PanelGrid& grid, int row);

}  // namespace model
