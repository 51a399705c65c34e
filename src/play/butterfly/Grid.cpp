/*
 * Holds the path grid as one heap array of nodes per row, so rows can be added without moving any
 * node. The constructor grows the grid by appending free rows through InsertNewRow. The neighbour
 * queries return pointers into these arrays, so whatever a search writes through them stays in the
 * grid.
 */
#include "play/butterfly/Grid.h"

#include "board/BubbleGrid.h"
#include "platform/core/Format.h"

#include <stdexcept>

namespace zorbel {

void Node::Set(bool blocked, int column, int row) {
    IsBlocked = blocked;
    x = column;
    y = row;
}

std::string Node::ToString() const {
    return Format("{0}:{1}=>{2}", x, y, IsBlocked ? "True" : "False");
}

Grid::Grid(int columns, int rows, bool startsLeft) : columns(columns), startsLeft(startsLeft) {
    while (Rows() < rows)
        InsertNewRow(Rows());
}

Node& Grid::At(int x, int y) const {
    if (!Contains(x, y))
        throw std::out_of_range(Format("The path grid has no cell ({0}, {1})", x, y));
    return nodeMap[y][x];
}

// The insertion moves the row pointers, not the nodes, so Node pointers held elsewhere stay valid.
// The coordinates inside the nodes do go stale: after an insertion at 0 the old row 0 is row 1.
// Hence the rows from atIndex on are renumbered, keeping their blocked flags. atIndex must lie
// between 0 and Rows().
void Grid::InsertNewRow(int atIndex) {
    nodeMap.insert(nodeMap.begin() + atIndex, std::make_unique<Node[]>(columns));
    for (int y = atIndex; y < Rows(); ++y)
        for (int x = 0; x < columns; ++x)
            SetNode(x, y, At(x, y).IsBlocked);
}

std::vector<Node*> Grid::GetHexNeighbor(const Node& node) const {
    // `left` is the column offset of the left one of the two cells touched in the rows above and
    // below. For column 3 these are columns 2 and 3 if the row is not shifted, 3 and 4 if it is.
    const int left = BubbleGrid::IsShifted(node.y, startsLeft) ? 0 : -1;
    const Vec2i offsets[] = {{left, -1}, {left + 1, -1}, {-1, 0}, {1, 0}, {left, 1}, {left + 1, 1}};
    std::vector<Node*> neighbours;
    for (const Vec2i& offset : offsets)
        if (Contains(node.x + offset.x, node.y + offset.y))
            neighbours.push_back(&At(node.x + offset.x, node.y + offset.y));
    return neighbours;
}

std::vector<Node*> Grid::GetNeighbor(const Node& node) const {
    std::vector<Node*> neighbours;
    for (int x = node.x - 1; x <= node.x + 1; ++x)
        for (int y = node.y - 1; y <= node.y + 1; ++y)
            if (Contains(x, y) && (x != node.x || y != node.y))
                neighbours.push_back(&At(x, y));
    return neighbours;
}

std::string Grid::ToString() const {
    std::string text;
    for (int y = 0; y < Rows(); ++y) {
        if (y > 0)
            text += '\n';
        // The row comes first here, unlike in Node::ToString: a blocked cell in column 2 of row 1
        // reads (1,2)1.
        for (int x = 0; x < columns; ++x)
            text += Format("({0},{1}){2}", y, x, At(x, y).IsBlocked ? 1 : 0);
    }
    return text;
}

} // namespace zorbel
