#include "levelgen/Composer.h"

namespace zorbel::levelgen {
namespace {

/// Ways to cut a region into stripes or patches, each the same on both sides of the middle.
constexpr int (*PATTERNS[])(Cell) = {
    [](Cell cell) { return cell.row / 2 * 8 + (std::abs(cell.x) + 2) / 6; },  // bricks
    [](Cell cell) { return (std::abs(cell.x) + cell.row) / 4; },              // stripes that meet below
    [](Cell cell) { return (Cell::EDGE - std::abs(cell.x) + cell.row) / 4; }, // and that meet above
    [](Cell cell) { return cell.row / 3 * 8 + (std::abs(cell.x) + 2) / 4; },  // columns
    [](Cell cell) { return cell.row * 8 + (std::abs(cell.x) + 4) / 8; },      // bands
    [](Cell cell) {
        return (std::abs(cell.x) + cell.row) / 4 * 32 + (20 - std::abs(cell.x) + cell.row) / 6;
    }, // lozenges
};

std::map<int, std::vector<Cell>> GroupByRegion(const Board& regions) {
    std::map<int, std::vector<Cell>> groups;
    for (const auto [cell, region] : regions)
        groups[region].push_back(cell);
    return groups;
}

} // namespace

void Composer::SplitLargeRegions() {
    const auto pattern = PATTERNS[dice.Range(0, static_cast<int>(std::size(PATTERNS)))];
    for (const auto& [region, cells] : GroupByRegion(regions)) {
        const auto isLarge = [&](Cell start) {
            return std::ssize(Flood({start}, [&](Cell cell) { return regions.IdAt(cell) == region; })) >
                   plan.clusterSize + 2;
        };
        if (std::ranges::none_of(cells, isLarge))
            continue;
        std::map<int, int> pieces;
        for (const Cell cell : cells) {
            int& piece = pieces[pattern(cell)];
            regions[cell] = piece = piece == 0 ? ++regionCount : piece;
        }
    }
}

void Composer::Paint() {
    std::array<int, Id::COLOURS + 1> used{};
    for (const auto& [region, cells] : GroupByRegion(regions)) {
        const int colour = ChooseColour(cells, used);
        used[colour] += static_cast<int>(cells.size());
        for (const Cell cell : cells)
            board[cell] = colour;
    }
}

// A colour that the neighbours lack and the board has little of. A splinter joins a neighbour instead, since lone
// bubbles only cost shots.
int Composer::ChooseColour(const std::vector<Cell>& region, const std::array<int, Id::COLOURS + 1>& used) {
    constexpr int COST_OF_TOUCHING = 100, WHIM = 14;
    const bool isSplinter = std::ranges::none_of(region, [&](Cell cell) {
        return std::ranges::any_of(cell.Neighbours(), [&](Cell next) { return regions.IdAt(next) == regions[cell]; });
    });

    std::array<int, Id::COLOURS + 1> cost = used;
    for (const Cell cell : region)
        for (const Cell next : cell.Neighbours())
            cost[board.IdAt(next)] += isSplinter ? -COST_OF_TOUCHING : COST_OF_TOUCHING;
    for (int& each : cost)
        each += dice.Range(0, WHIM);
    return static_cast<int>(std::min_element(cost.begin() + 1, cost.begin() + 1 + plan.colours) - cost.begin());
}

} // namespace zorbel::levelgen
