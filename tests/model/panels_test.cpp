/*
 * Checks how a 5-row panel grid of texts is labelled, read into a table of numbers and cleared.
 * Most tests build a grid from literal rows, have ReadPanelGrid convert it and compare the count
 * and the stored values. The two index in opposite orders: the grid takes column then row, the
 * table row then column.
 */
#include "model/panels.h"

#include <gtest/gtest.h>

namespace {

using model::PanelGrid;
using model::PanelTable;

// Row 0 and column 0 hold the labels, so data starts at 1 in both directions and text c - 1 of a
// row lands in column c.
PanelGrid gridOf(std::initializer_list<std::array<const char*, 4>> rows) {
    PanelGrid grid;
    model::LabelPanelGrid(grid);
    int r = 1;
    for (const auto& row : rows) {
        for (int c = 1; c <= 4; ++c) grid.setCell(c, r, row[c - 1]);
        ++r;
    }
    return grid;
}

// Starts from a fresh table because ReadPanelGrid leaves rows past its count untouched; a reused
// one could show values of an earlier read.
PanelTable readOf(const PanelGrid& grid) {
    PanelTable table;
    model::ReadPanelGrid(grid, table);
    return table;
}

TEST(PanelGrid, LabelsTitlesAndRowNumbers) {
    PanelGrid grid;
    model::LabelPanelGrid(grid);
    const char* titles[] = {"Panneau", "Long.", "Corde E", "Corde S", "Flèche"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.cell(c, 0), titles[c]);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid.cell(0, r), std::to_string(r));
}

// In English the titles are the ones the English measuring picture explains; the numbers stay.
TEST(PanelGrid, EnglishTitles) {
    PanelGrid grid;
    model::LabelPanelGrid(grid, words::Language::English);
    const char* titles[] = {"Panel", "Span", "Root ch.", "Tip ch.", "Sweep"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.cell(c, 0), titles[c]);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid.cell(0, r), std::to_string(r));
}

// The span alone decides: rows with blank chords and sweep still count, while a blank span in row
// 3 gives 2 even though row 4 is filled.
TEST(ReadPanelGrid, CountsRowsUpToTheFirstUnusableSpan) {
    struct Case {
        const char* what;
        PanelGrid grid;
        int count;
    } cases[] = {
        {"empty grid", gridOf({}), 0},
        {"one row", gridOf({{"400", "200", "180", "10"}}), 1},
        {"gap in row 3", gridOf({{"1", "1", "1", "1"}, {"1", "1", "1", "1"}, {"", "1", "1", "1"}, {"1", "1", "1", "1"}}), 2},
        {"span 0", gridOf({{"0", "200", "180", "10"}}), 0},
        {"span e5 is 0", gridOf({{"e5", "200", "180", "10"}}), 0},
        {"span with letters", gridOf({{"4a", "200", "180", "10"}}), 0},
        {"negative span counts", gridOf({{"-100", "200", "180", "10"}}), 1},
        {"five rows", gridOf({{"1", "", "", ""}, {"1", "", "", ""}, {"1", "", "", ""}, {"1", "", "", ""}, {"1", "", "", ""}}), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readOf(c.grid).count(), c.count);
    }
}

// An unreadable cell becomes 0.1, as does a root chord of 0, yet a tip chord or sweep of 0 stays
// 0. A leading blank is accepted (" 12" gives 12), a trailing one is not, and 1e309 overflows to
// the default.
TEST(ReadPanelGrid, CellsBecomeNumbersOrDefaults) {
    struct Case {
        std::array<const char*, 4> row;
        std::array<double, 4> stored;
    } cases[] = {
        {{"400", "200", "180", "10"}, {400, 200, 180, 10}},
        {{"-100", "0", "0", "0"}, {-100, 0.1, 0, 0}},
        {{"600", "", "", ""}, {600, 0.1, 0.1, 0.1}},
        {{"600", "abc", "5.", "xy"}, {600, 0.1, 5, 0.1}},
        {{"600", ".5", " 12", "12 "}, {600, 0.5, 12, 0.1}},
        {{"600", "220", "1,5", "-20"}, {600, 220, 0.1, -20}},
        {{"1e3", "1e309", "1e309", "."}, {1000, 0.1, 0.1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row[0] << "|" << c.row[1] << "|" << c.row[2] << "|" << c.row[3]);
        const PanelTable t = readOf(gridOf({c.row}));
        // Every case needs a usable span, otherwise row 1 would not be read at all.
        ASSERT_EQ(t.count(), 1);
        for (int col = 1; col <= 4; ++col) EXPECT_EQ(t(1, col), c.stored[col - 1]) << "column " << col;
    }
}

TEST(ReadPanelGrid, RowsBeyondTheCountKeepEarlierValues) {
    PanelTable table;
    model::ReadPanelGrid(gridOf({{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}), table);
    model::ReadPanelGrid(gridOf({}), table);
    EXPECT_EQ(table.count(), 0);
    // 7 is the third text of the first read's second row.
    EXPECT_EQ(table(2, 3), 7);
}

// Unlike reading an empty grid, clearing also wipes the stored rows; titles and row numbers
// survive.
TEST(ClearPanelGrid, BlanksTheGridAndZeroesBothTables) {
    PanelGrid stabGrid = gridOf({{"300", "120", "90", "20"}});
    PanelTable wing = readOf(gridOf({{"1", "2", "3", "4"}}));
    PanelTable stab = readOf(stabGrid);
    model::ClearPanelGrid(stabGrid, wing, stab);
    EXPECT_EQ(wing.v, PanelTable{}.v);
    EXPECT_EQ(stab.v, PanelTable{}.v);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(stabGrid.cell(c, 1), "");
    EXPECT_EQ(stabGrid.cell(1, 0), "Long.");
    EXPECT_EQ(stabGrid.cell(0, 1), "1");
}

}  // namespace
