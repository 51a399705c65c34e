#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zorbel {

/// A cell of the path grid, with what the last search that reached it left there.
struct Node {
    int x = 0, y = 0;
    bool IsBlocked = false;
    Node* parent = nullptr;
    int GCost = 0, HCost = 0;

    int FCost() const { return GCost + HCost; }
    void Set(bool blocked, int column, int row);
    std::string ToString() const;
};

/// The board's cells as the butterfly sees them, free or blocked. Rows count from the top down. A node keeps its
/// address for the life of the grid.
class Grid {
public:
    /// The odd rows are shifted right when `startsLeft`, otherwise the even ones.
    Grid(int columns, int rows, bool startsLeft);

    int Rows() const { return static_cast<int>(nodeMap.size()); }
    int Columns() const { return columns; }
    bool Contains(int x, int y) const { return x >= 0 && x < columns && y >= 0 && y < Rows(); }
    /// Throws outside the grid.
    Node& At(int x, int y) const;
    void SetNode(int x, int y, bool blocked) { At(x, y).Set(blocked, x, y); }
    /// Puts in a free row; those from there on move down.
    void InsertNewRow(int atIndex);

    /// The row above, the own row, the row below, each from the left. Blocked cells are included.
    std::vector<Node*> GetHexNeighbor(const Node& node) const;
    /// The eight around it on a square grid.
    std::vector<Node*> GetNeighbor(const Node& node) const;
    std::string ToString() const;

private:
    int columns;
    bool startsLeft;
    std::vector<std::unique_ptr<Node[]>> nodeMap;
};

} // namespace zorbel
