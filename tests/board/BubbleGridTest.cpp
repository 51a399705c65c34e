/*
 * Checks that cell centres, rounding back to cells and neighbours agree with each other in both
 * row layouts.
 */
#include "board/BubbleGrid.h"

#include <gtest/gtest.h>

namespace zorbel::BubbleGrid {

TEST(BubbleGrid, ShiftsTheRowsThatTheLayoutSays) {
    EXPECT_EQ(CellCenter({0, 0}, true), Vec3(0, 0, DEPTH));
    EXPECT_EQ(CellCenter({0, -1}, true), Vec3(HALF_CELL, -ROW_PITCH, DEPTH));
    EXPECT_EQ(CellCenter({0, 0}, false), Vec3(HALF_CELL, 0, DEPTH));
    EXPECT_EQ(CellCenter({0, -1}, false), Vec3(0, -ROW_PITCH, DEPTH));
}

TEST(BubbleGrid, RoundsTiesToEvenRowsAndStopsAtTheTop) {
    const struct {
        float rows;
        // Ties go to the even row, so -1.5 and -2.5 both give -2. A point above the top, at 1.3,
        // is held at row 0.
        int row;
    } cases[] = {{1.3f, 0}, {-1.5f, -2}, {-2.5f, -2}, {-2.6f, -3}};
    for (auto [rows, row] : cases)
        EXPECT_EQ(CellAt({0, rows * ROW_PITCH, 0}, true, 0).y, row) << rows;
}

TEST(BubbleGrid, NeighboursAreTheCellsThatTouch) {
    for (const bool startsLeft : {true, false}) {
        for (const Vec2i& cell : {Vec2i(3, -1), Vec2i(3, -2), Vec2i(0, 5)}) {
            for (const Vec2i& neighbour : Neighbours(cell, startsLeft)) {
                const Vec3 center = CellCenter(neighbour, startsLeft);
                EXPECT_NEAR(Distance(center, CellCenter(cell, startsLeft)), COLUMN_PITCH, 0.02f);
                // The top row is 100 here, so the neighbours of the cell in row 5 are not pulled
                // down.
                EXPECT_EQ(CellAt(center, startsLeft, 100), neighbour);
            }
        }
    }
}

} // namespace zorbel::BubbleGrid
