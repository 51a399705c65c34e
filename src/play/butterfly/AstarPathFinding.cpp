/*
 * Searches the grid with A*: FindPath spreads out from the start by way of the most promising open
 * node, and GetFinalPath follows the parent links back from the goal. Costs and parents are kept
 * in the grid's own nodes, so each search writes over the one before, and a returned path points
 * into the grid.
 */
#include "play/butterfly/AstarPathFinding.h"

#include "foundation/utility/QelRandom.h"

#include <algorithm>
#include <unordered_set>

namespace zorbel {

int AstarPathFinding::GetMDistance(const Node& a, const Node& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

AstarPathFinding::Path AstarPathFinding::GetPath(int startX, int startY, int endX, int endY, bool use9Grid) {
    return FindPath(GetNode(startX, startY), GetNode(endX, endY), use9Grid);
}

AstarPathFinding::Path AstarPathFinding::FindPath(Node& start, Node& goal, bool use9Grid) {
    // Compares total cost first and then the distance left, so a node at 7 with 2 to go comes
    // before one at 7 with 3 to go.
    const auto promise = [](const Node* node) { return std::pair(node->FCost(), node->HCost); };
    std::vector<Node*> open{&start};
    std::unordered_set<const Node*> closed;
    start.GCost = 0;

    while (!open.empty()) {
        const auto best = std::ranges::min_element(open, {}, promise);
        Node& current = **best;
        // When start and goal are the same node the path is empty, just as when there is no way.
        if (&current == &goal)
            return GetFinalPath(start, goal);
        open.erase(best);
        closed.insert(&current);

        for (Node* next : use9Grid ? grid.GetNeighbor(current) : grid.GetHexNeighbor(current)) {
            if (next->IsBlocked || closed.contains(next))
                continue;
            const int cost = current.GCost + GetMDistance(current, *next);
            // A node new to the open list takes its costs unconditionally, so values left by an
            // earlier search do not count.
            if (std::ranges::find(open, next) == open.end())
                open.push_back(next);
            else if (cost >= next->GCost)
                continue;
            next->GCost = cost;
            next->HCost = GetMDistance(*next, goal);
            next->parent = &current;
        }
    }
    return {};
}

AstarPathFinding::Path AstarPathFinding::GetFinalPath(const Node& start, Node& goal) {
    Path path;
    for (Node* node = &goal; node != &start; node = node->parent)
        path.push_back(node);
    std::ranges::reverse(path);
    return path;
}

Node* AstarPathFinding::GetRandomEmptyNodeInRow(int x, int y) const {
    std::vector<Node*> free;
    for (int column = 0; column < grid.Columns(); ++column)
        if (column != x && !IsBlocked(column, y))
            free.push_back(&GetNode(column, y));
    return free.empty() ? nullptr : QelRandom::pickRandom(free);
}

} // namespace zorbel
