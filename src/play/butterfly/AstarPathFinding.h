#pragma once

#include "play/butterfly/Grid.h"

#include <vector>

namespace zorbel {

/// Finds ways through the free cells of a grid. Costs are Manhattan distances between cell indices, so a step to the
/// next row costs 1 in the same column and 2 in the neighbouring one.
class AstarPathFinding {
public:
    /// From the start, which is left out, to the goal. Empty when there is no way.
    using Path = std::vector<Node*>;

    explicit AstarPathFinding(Grid cells) : grid(std::move(cells)) {}

    Grid grid;

    Node& GetNode(int x, int y) const { return grid.At(x, y); }
    bool IsBlocked(int x, int y) const { return GetNode(x, y).IsBlocked; }
    void SetIsBlocked(int x, int y, bool blocked) { GetNode(x, y).IsBlocked = blocked; }

    /// The start may be blocked. `use9Grid` searches with square neighbours.
    Path GetPath(int startX, int startY, int endX, int endY, bool use9Grid = false);
    /// A free cell of row `y` outside column `x`, or null.
    Node* GetRandomEmptyNodeInRow(int x, int y) const;
    static int GetMDistance(const Node& a, const Node& b);

private:
    Path FindPath(Node& start, Node& goal, bool use9Grid);
    static Path GetFinalPath(const Node& start, Node& goal);
};

} // namespace zorbel
