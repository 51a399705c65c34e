#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorbel::levelgen {

/// A place on the board. `x` counts half bubbles from the middle, -10 to 10; `row` counts down from 0 at the top. The
/// top row is a short one of ten, so x + row is always odd.
struct Cell {
    static constexpr int EDGE = 10;

    int row, x;

    bool IsOnBoard() const { return row >= 0 && x >= -EDGE && x <= EDGE; }
    Cell Mirrored() const { return {row, -x}; }
    std::vector<Cell> Neighbours() const;
    int DistanceTo(Cell other) const;
    auto operator<=>(const Cell&) const = default;
};

/// Every cell of the rows from `first` up to but without `end`.
std::vector<Cell> CellsOfRows(int first, int end);

/// The ids of the layout files.
namespace Id {
inline constexpr int COLOURS = 6;
inline constexpr int IRON = 13, THUNDER = 14, STONE = 15, MUSHROOM = 17, BOMB = 20, BIG_BOMB = 27, CENTRE = 29,
                     ROTOR = 42, ROCKET = 43, METEOR = 44, HUT = 61, HUT_FILLER = 62;
/// What a coloured bubble can hold.
inline constexpr int CREATURE = 1, PLUS = 2, MINUS = 3, ICE = 4;
inline constexpr int CHANGER_BASE = 3000;

constexpr int Holding(int colour, int content) {
    return colour * 100 + content;
}
constexpr bool IsPlain(int id) {
    return id >= 1 && id <= COLOURS;
}
constexpr bool IsCreature(int id) {
    return id == HUT || (id > 100 && id < CHANGER_BASE && id % 100 == CREATURE);
}
} // namespace Id

/// The bubbles of one layout, from the top row down.
class Board : public std::map<Cell, int> {
public:
    int Rows() const { return empty() ? 0 : rbegin()->first.row + 1; }
    int CountCreatures() const;
    /// 0 for an empty cell.
    int IdAt(Cell cell) const;
    /// Sets the cell and its mirror image.
    void SetPair(Cell cell, int id);

    /// The bubbles that hang from nothing.
    std::vector<Cell> Loose() const;
    /// How many clusters of one colour there are: about the number of shots that it takes to clear them one by one.
    int CountClusters() const;
    /// Tells layouts apart, whichever colour is called which.
    std::uint32_t Fingerprint() const;

    /// The game's own form: turned by half a turn, 21 numbers a line.
    std::string ToLayoutFile() const;
};

/// All that can be reached from `starts` through cells that `canEnter` accepts.
std::set<Cell> Flood(std::vector<Cell> starts, const std::function<bool(Cell)>& canEnter);

} // namespace zorbel::levelgen
