#include "model/grid_entry.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(GridEntry, OnlyDeletionAndMovementKeysAndTheKeypadMinusAreNotChecked) {
    for (int key : {8, 37, 38, 39, 40, 46, 109}) EXPECT_TRUE(IsIgnoredGridKey(key)) << key;
    // Digits, keypad digits and point, Tab, Enter, Shift, Home, End, the main keyboard's minus,
    // point and comma: all checked.
    for (int key : {48, 57, 96, 105, 110, 9, 13, 16, 35, 36, 189, 190, 188, 0, 127, 128})
        EXPECT_FALSE(IsIgnoredGridKey(key)) << key;
}

TEST(GridEntry, RowCompletenessCountsTheCellsThatPassTheirOwnTest) {
    struct Case {
        const char* span;
        const char* root;
        const char* tip;
        const char* sweep;
        int expected;
    };
    const Case cases[] = {
        {"400", "200", "180", "10", 4},
        {"400", "200", "0", "0", 4},   // tip chord and sweep may be 0
        {"0", "200", "180", "10", 3},  // a span of 0 keeps the row incomplete
        {"400", "0", "180", "10", 3},  // so does a root chord of 0
        {"400", "200", "180", "", 3},
        {"400.", "-200", "1e2", " 5", 4},  // the grid's number grammar
        {"", "", "", "", 0},
        {"1,5", "200", "x", "10", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.span << " " << c.root << " " << c.tip << " " << c.sweep);
        PanelGrid grid;
        grid.setCell(Span, 3, c.span);
        grid.setCell(RootChord, 3, c.root);
        grid.setCell(TipChord, 3, c.tip);
        grid.setCell(Sweep, 3, c.sweep);
        EXPECT_EQ(RowCompleteness(grid, 3), c.expected);
        EXPECT_EQ(RowCompleteness(grid, 2), 0);  // only the given row counts
    }
}

}  // namespace
}  // namespace model
