/*
 * Finds neighbours, distances and connected groups on a grid of staggered rows, and measures and
 * writes out layouts with them. `Flood` does the searching for both `Loose` and `CountClusters`,
 * which differ in where they start and which cells they let it enter. `Board` is an ordered map,
 * so loops over it run from the top row down and from left to right, and `Fingerprint` relies on
 * that order. An empty cell has no entry, and `IdAt` reads it as 0 without adding one.
 */
#include "levelgen/Board.h"

#include <algorithm>

namespace zorbel::levelgen {
namespace {

/// 0 for a bubble without one.
int ColourOf(int id) {
    // Changers are tested first because their ids exceed 100 too: 3004 gives 4, where the division
    // would give 30. 302 gives 3, and 13 gives 0.
    return id > Id::CHANGER_BASE ? id - Id::CHANGER_BASE : id > 100 ? id / 100 : Id::IsPlain(id) ? id : 0;
}

} // namespace

std::vector<Cell> Cell::Neighbours() const {
    std::vector<Cell> cells = {{row - 1, x - 1}, {row - 1, x + 1}, {row, x - 2},
                               {row, x + 2},     {row + 1, x - 1}, {row + 1, x + 1}};
    // Rows have no lower limit here, so a search has to be stopped below the board by its own
    // `canEnter`.
    std::erase_if(cells, [](Cell cell) { return !cell.IsOnBoard(); });
    return cells;
}

int Cell::DistanceTo(Cell other) const {
    const int down = std::abs(row - other.row);
    // A step to another row also shifts x by 1, a step along the row by 2. From {0, 1} to {2, 7}:
    // 2 rows, then (6 - 2) / 2 = 2 along, so 4.
    return down + std::max(0, (std::abs(x - other.x) - down) / 2);
}

std::vector<Cell> CellsOfRows(int first, int end) {
    std::vector<Cell> cells;
    for (int row = first; row < end; ++row)
        for (int x = -Cell::EDGE + (row + 1) % 2; x <= Cell::EDGE; x += 2)
            cells.push_back({row, x});
    return cells;
}

// The starts are taken in without asking `canEnter`. A cell is queued only when its insertion
// succeeds, so none is expanded twice.
std::set<Cell> Flood(std::vector<Cell> starts, const std::function<bool(Cell)>& canEnter) {
    std::set<Cell> reached(starts.begin(), starts.end());
    while (!starts.empty()) {
        const Cell cell = starts.back();
        starts.pop_back();
        for (const Cell next : cell.Neighbours())
            if (canEnter(next) && reached.insert(next).second)
                starts.push_back(next);
    }
    return reached;
}

int Board::CountCreatures() const {
    return static_cast<int>(
        std::ranges::count_if(*this, [](const auto& bubble) { return Id::IsCreature(bubble.second); }));
}

int Board::IdAt(Cell cell) const {
    const auto bubble = find(cell);
    return bubble == end() ? 0 : bubble->second;
}

void Board::SetPair(Cell cell, int id) {
    (*this)[cell] = (*this)[cell.Mirrored()] = id;
}

std::vector<Cell> Board::Loose() const {
    std::vector<Cell> anchors, loose;
    for (const auto [cell, id] : *this)
        if ((cell.row == 0 && id != Id::IRON) || id == Id::STONE || id == Id::CENTRE)
            anchors.push_back(cell);
    const auto held = Flood(anchors, [&](Cell cell) { return contains(cell); });
    for (const auto [cell, id] : *this)
        if (!held.contains(cell))
            loose.push_back(cell);
    return loose;
}

int Board::CountClusters() const {
    std::set<Cell> counted;
    int clusters = 0;
    for (const auto& [cell, id] : *this) {
        const int colour = ColourOf(id);
        // Colour 0 must not reach the flood: empty cells have it too, and the search would run on
        // below the board without end.
        if (colour == 0 || counted.contains(cell))
            continue;
        counted.merge(Flood({cell}, [&](Cell next) { return ColourOf(IdAt(next)) == colour; }));
        ++clusters;
    }
    return clusters;
}

std::uint32_t Board::Fingerprint() const {
    std::array<int, Id::COLOURS + 1> renamed{};
    int coloursSeen = 0;
    std::uint32_t hash = 2166136261; // FNV-1a
    for (const auto [cell, id] : *this) {
        const int colour = ColourOf(id);
        // Colours are numbered in order of first appearance, so 3, 3, 5 and 2, 2, 4 both count as
        // 1, 1, 2. Slot 0 stays 0 for colourless bubbles.
        if (colour != 0 && renamed[colour] == 0)
            renamed[colour] = ++coloursSeen;
        const int kind = colour == 0 ? id : Id::IsPlain(id) ? 0 : id > Id::CHANGER_BASE ? -1 : id % 100;
        for (const int number : {cell.row, cell.x, renamed[colour], kind})
            hash = (hash ^ static_cast<std::uint8_t>(number)) * 16777619;
    }
    return hash;
}

std::string Board::ToLayoutFile() const {
    // The game guesses from the first line which rows are the short ones. It guesses right for a short row, for a long
    // one that begins at the left wall, and for an empty one.
    const bool lowestIsLong = Rows() % 2 == 0;
    // An even count ends on an odd row, which is a long one. An empty board also takes this path
    // and gives one line of 21 zeros.
    const bool needsEmptyLine = lowestIsLong && !contains({Rows() - 1, -Cell::EDGE});
    std::string file;
    for (int row = Rows() - (needsEmptyLine ? 0 : 1); row >= 0; --row)
        for (int x = Cell::EDGE; x >= -Cell::EDGE; --x)
            file += std::to_string(IdAt({row, x})) + (x == -Cell::EDGE ? '\n' : ',');
    return file;
}

} // namespace zorbel::levelgen
