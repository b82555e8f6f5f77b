/*
 * Checks a scroll bar value whose position stays inside its range. The setters return whether the
 * position moved, not whether the range changed, and a maximum below the minimum throws and leaves
 * the object as it was.
 */
#include "calc/scrollbar.h"

#include <gtest/gtest.h>

#include "aero/error.h"

namespace {

using calc::ScrollBar;

TEST(ScrollBar, RangeChangesPullThePositionToTheNearerEnd) {
    ScrollBar lift{0, 100, 70};
    EXPECT_TRUE(lift.setMax(60));
    EXPECT_EQ(lift.Position, 60);
    // 60 already lies above the new minimum of 10, so the result is false even though the range
    // changed.
    EXPECT_FALSE(lift.setMin(10));
    EXPECT_EQ(lift, (ScrollBar{10, 60, 60}));

    ScrollBar low{0, 100, 5};
    EXPECT_FALSE(low.setMax(120));
    EXPECT_TRUE(low.setMin(10));
    EXPECT_EQ(low.Position, 10);
}

TEST(ScrollBar, PositionIsHeldWithinTheRange) {
    ScrollBar cg{0, 20, 12};
    EXPECT_TRUE(cg.setPosition(13));
    EXPECT_FALSE(cg.setPosition(13));
    EXPECT_TRUE(cg.setPosition(99));
    EXPECT_EQ(cg.Position, 20);
    // 25 is held to 20, where the position already is, so nothing moves.
    EXPECT_FALSE(cg.setPosition(25));
    EXPECT_TRUE(cg.setPosition(-3));
    EXPECT_EQ(cg.Position, 0);
}

TEST(ScrollBar, MaximumBelowMinimumIsRefused) {
    ScrollBar s{10, 100, 70};
    try {
        s.setMax(9);
        FAIL() << "no error";
    } catch (const aero::Error& e) {
        EXPECT_STREQ(e.what(), "Propriété barre de défilement hors limites");
    }
    EXPECT_EQ(s, (ScrollBar{10, 100, 70}));

    // From the start-up range the maximum is taken, then the minimum fails.
    ScrollBar fresh{0, 100, 70};
    fresh.setMax(9);
    EXPECT_THROW(fresh.setMin(10), aero::Error);
    EXPECT_EQ(fresh, (ScrollBar{0, 9, 9}));
}

}  // namespace
