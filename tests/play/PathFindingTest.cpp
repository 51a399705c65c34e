/*
 * Checks the grid and the path search on small mazes drawn as text. Maze turns the drawing into a
 * grid, and CellsOf turns the returned nodes into coordinates, so that paths and neighbours are
 * compared by place and order.
 */
#include "play/butterfly/AstarPathFinding.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells CellsOf(const std::vector<Node*>& nodes) {
    Cells cells;
    for (const Node* node : nodes)
        cells.emplace_back(node->x, node->y);
    return cells;
}

/// '#' is blocked. The odd rows are shifted right.
AstarPathFinding Maze(const std::vector<std::string>& rows) {
    // The width is taken from the first row, so the drawing needs at least one row and equal
    // lengths.
    Grid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), true);
    for (int y = 0; y < grid.Rows(); ++y)
        for (int x = 0; x < grid.Columns(); ++x)
            grid.SetNode(x, y, rows[y][x] == '#');
    return AstarPathFinding(std::move(grid));
}

TEST(PathGrid, NeighboursFollowTheShiftOfTheRow) {
    const Grid oddShifted(3, 3, true), evenShifted(3, 3, false);
    EXPECT_EQ(CellsOf(oddShifted.GetHexNeighbor(oddShifted.At(1, 1))),
              (Cells{{1, 0}, {2, 0}, {0, 1}, {2, 1}, {1, 2}, {2, 2}}));
    // Row 1 is not shifted here, so its upper and lower neighbours lean to the left, and those at
    // column -1 are left out.
    EXPECT_EQ(CellsOf(evenShifted.GetHexNeighbor(evenShifted.At(0, 1))), (Cells{{0, 0}, {1, 1}, {0, 2}}));
    EXPECT_EQ(CellsOf(oddShifted.GetNeighbor(oddShifted.At(0, 0))), (Cells{{0, 1}, {1, 0}, {1, 1}}));
}

TEST(PathGrid, ANewRowIsFreeAndPushesTheOldOneDownWithItsFlags) {
    auto maze = Maze({"#.", ".#"});
    // The reference is kept across the insertion and has to follow its node from row 1 to row 2.
    // The grid prints row before column, while the node prints x before y.
    const Node& moved = maze.GetNode(1, 1);
    maze.grid.InsertNewRow(1);
    EXPECT_EQ(maze.grid.ToString(), "(0,0)1(0,1)0\n(1,0)0(1,1)0\n(2,0)0(2,1)1");
    EXPECT_EQ(moved.ToString(), "1:2=>True");
}

TEST(PathFinding, FindsTheWayRoundWhateverEarlierSearchesLeftBehind) {
    auto maze = Maze({".###", //
                      "...#", //
                      "###.", //
                      "#..."});
    // The path leaves out the start and ends with the goal. The start at column 0, row 3 is itself
    // blocked.
    const Cells way{{1, 3}, {2, 3}, {3, 2}, {2, 1}, {1, 1}, {0, 1}, {0, 0}};
    EXPECT_EQ(CellsOf(maze.GetPath(0, 3, 0, 0)), way) << "the start may be blocked";
    EXPECT_EQ(CellsOf(maze.GetPath(0, 0, 0, 1)), (Cells{{0, 1}}));
    EXPECT_EQ(CellsOf(maze.GetPath(0, 3, 0, 0)), way);
}

TEST(PathFinding, ThereIsNoWayToTheStartToABubbleOrAcrossACorner) {
    auto maze = Maze({".##", //
                      "#.#"});
    EXPECT_TRUE(maze.GetPath(1, 1, 1, 1).empty());
    EXPECT_TRUE(maze.GetPath(1, 1, 1, 0).empty());
    // The cell at (0, 0) is free, but from the shifted row 1 the upper neighbours of (1, 1) are
    // columns 1 and 2, so the two do not touch. With square neighbours the diagonal counts and one
    // step is enough.
    EXPECT_TRUE(maze.GetPath(1, 1, 0, 0).empty());
    EXPECT_EQ(maze.GetPath(1, 1, 0, 0, true).size(), 1u) << "square neighbours do touch there";
}

} // namespace
} // namespace zorbel
