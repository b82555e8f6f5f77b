/*
 * Applies range and position changes to a slider; a bound is checked before it is stored, so a
 * refused call leaves all three fields as they were.
 */
#include "calc/scrollbar.h"

#include <algorithm>

#include "aero/error.h"

namespace calc {

namespace {
bool moveTo(int& position, int value) {
    if (position == value) return false;
    position = value;
    return true;
}
}  // namespace

bool ScrollBar::setMax(int value) {
    if (value < Min) throw aero::Error(words::Id::ScrollBarRange);
    Max = value;
    // Lowering Max to 50 pulls a position of 80 to 50.
    return moveTo(Position, std::clamp(Position, Min, Max));
}

bool ScrollBar::setMin(int value) {
    if (Max < value) throw aero::Error(words::Id::ScrollBarRange);
    Min = value;
    return moveTo(Position, std::clamp(Position, Min, Max));
}

bool ScrollBar::setPosition(int value) { return moveTo(Position, std::clamp(value, Min, Max)); }

}  // namespace calc
