/*
 * Turns the plain bubbles of a painted board into huts, creatures, blockers, ice and other
 * specials. Most steps take a shuffled list from `PlainCells`, pick cells by their own rules of
 * spacing, and change them through `Convert`, which leaves anything that is no longer plain alone.
 * Earlier steps therefore keep their bubbles, and the order of calls decides who gets the room.
 * `HangHuts` is the exception: it clears and adds bubbles, so it has to run before the others.
 */
#include "levelgen/Composer.h"

namespace zorbel::levelgen {
namespace {

auto Becomes(int id) {
    return [id](int) { return id; };
}

// The colour survives in the hundreds: ice on colour 3 gives 304. `Becomes` drops it.
auto Holds(int content) {
    return [content](int colour) { return Id::Holding(colour, content); };
}

} // namespace

std::vector<Cell> Composer::PlainCells() {
    std::vector<Cell> cells;
    for (const auto [cell, id] : board)
        if (Id::IsPlain(id))
            cells.push_back(cell);
    // Each call draws from `dice`, so an added or moved call changes all later choices for the
    // same seed.
    Shuffle(cells);
    return cells;
}

int Composer::Convert(Cell cell, const std::function<int(int)>& idFor) {
    int converted = 0;
    for (const Cell each : {cell, cell.Mirrored()}) {
        // In the middle column both turns meet the same cell. The second finds it no longer plain,
        // provided `idFor` gave an id that isn't, and the answer is 1.
        if (Id::IsPlain(board.IdAt(each))) {
            board[each] = idFor(board[each]);
            ++converted;
        }
    }
    return converted;
}

// Huts hang one above the other, alone in the middle and in pairs by turns, each in a hollow of its own.
void Composer::HangHuts() {
    // The rows between huts are the hollow plus the two rows of the next beam: a hut in row 3 has
    // its hollow in rows 3 to 6, and the beam for row 9 fills 7 and 8.
    constexpr int HOLLOW_ROWS = 4, HOLLOW_HALF_WIDTH = 3, ROWS_BETWEEN = 6, PAIR_X = 6;
    bool isPair = dice.Range(0, 2) == 1;
    // The loop's end is measured on this copy, since the posts can reach below the board's lowest
    // row.
    const Board whole = board;
    for (int row = 3 + dice.Range(0, 2); row < whole.Rows(); row += ROWS_BETWEEN, isPair = !isPair) {
        const int x = isPair ? PAIR_X - (row + 1) % 2 : 0;
        // Row plus x must be odd for a cell to exist. A lone hut at x 0 moves from row 4 to 5; a
        // pair in row 4 already has x 5 and stays.
        row += (row + x + 1) % 2;
        std::erase_if(board, [&](const auto& bubble) {
            const Cell cell = bubble.first;
            return cell.row >= row && cell.row < row + HOLLOW_ROWS &&
                   std::abs(std::abs(cell.x) - x) <= HOLLOW_HALF_WIDTH;
        });
        // A beam from wall to wall carries the hut, and posts beside the hollows carry what lies below.
        for (const Cell cell : CellsOfRows(row - 2, row + HOLLOW_ROWS))
            if (cell.row < row || (isPair ? std::abs(cell.x) <= 1 : std::abs(cell.x) >= Cell::EDGE - 2))
                board.try_emplace(cell, 1 + (cell.row / 2 + (std::abs(cell.x) + 2) / 5) % plan.colours);
        board.SetPair({row, x}, Id::HUT);
        board.SetPair({row + 1, x - 1}, Id::HUT_FILLER);
        board.SetPair({row + 1, x + 1}, Id::HUT_FILLER);
    }
    // The hollows can cut parts off from the top. One pass is enough, because nothing that is held
    // hangs from a loose bubble.
    for (const Cell cell : board.Loose())
        board.erase(cell);
}

// The first ones sit at the top, or in a wheel near its centre, so that the whole board has to be worked through.
void Composer::PlaceCreatures() {
    constexpr int LEAST_SPACING = 3;
    auto cells = PlainCells();
    // The partition is stable, so the marked spots and the rest each keep their shuffled order.
    std::ranges::stable_partition(cells, [&](Cell cell) { return creatureSpots.contains(cell); });
    const auto isRemote = [&](Cell cell) {
        return plan.type == LevelType::Circular ? cell.DistanceTo(WHEEL_CENTRE) == 2 : cell.row == 1 || cell.row == 2;
    };
    // Moves this one cell to the front and shifts those before it back by one: a, b, R, c becomes
    // R, a, b, c.
    if (const auto remote = std::ranges::find_if(cells, isRemote); remote != cells.end())
        std::rotate(cells.begin(), remote, remote + 1);

    std::vector<Cell> taken;
    int left = plan.creatures;
    for (const Cell cell : cells) {
        const auto isNear = [&](Cell other) { return cell.DistanceTo(other) < LEAST_SPACING; };
        // With one creature left, only a cell in the middle column fits, so the plan's number is
        // never exceeded, though it may not be reached. A bubble at x 1 would touch its own mirror
        // image, which `taken` can't show, as it holds earlier choices.
        if (left < (cell.x == 0 ? 1 : 2) || std::abs(cell.x) == 1 || std::ranges::any_of(taken, isNear))
            continue;
        left -= Convert(cell, Holds(Id::CREATURE));
        taken.insert(taken.end(), {cell, cell.Mirrored()});
    }
}

void Composer::Place(Special special) {
    const int pairs = std::max(1, static_cast<int>(board.size()) / 50);
    switch (special) {
    case Special::Iron: return PlaceBlockers(Id::IRON);
    // A stone would hold up a hut or a wheel for ever, and stand in the butterfly's way.
    case Special::Stone: return PlaceBlockers(plan.type == LevelType::Normal ? Id::STONE : Id::IRON);
    case Special::Ice: return FreezeRegions();
    case Special::Plus: return Scatter(pairs, Holds(Id::PLUS));
    case Special::Minus: return Scatter(pairs, Holds(Id::MINUS));
    case Special::Changer: return Scatter(pairs + 1, [](int colour) { return Id::CHANGER_BASE + colour; });
    case Special::Thunder: return Scatter(1, Becomes(Id::THUNDER));
    case Special::Bomb: return Scatter(pairs, Becomes(Id::BOMB));
    case Special::BigBomb: return Scatter(1, Becomes(Id::BIG_BOMB));
    case Special::Mushroom: return Scatter(1, Becomes(Id::MUSHROOM));
    case Special::Rotor: return Scatter(pairs, Becomes(Id::ROTOR));
    case Special::Rocket: return Scatter(1, Becomes(Id::ROCKET));
    case Special::Meteor: return Scatter(1, Becomes(Id::METEOR));
    }
}

// Blockers never touch each other, so they cannot wall anything in.
void Composer::PlaceBlockers(int id) {
    auto cells = PlainCells();
    std::ranges::stable_partition(cells, [&](Cell cell) { return blockerSpots.contains(cell); });
    // Reads the board as it is now, so blockers set earlier in the loop below count as well.
    const auto crowds = [&](Cell cell) {
        return std::ranges::any_of(board, [&](const auto& bubble) {
            const int other = bubble.second;
            const int distance = cell.DistanceTo(bubble.first);
            return (distance <= 2 && (other == Id::IRON || other == Id::STONE)) ||
                   (distance <= 1 && Id::IsCreature(other));
        });
    };
    // Counts bubbles, not pairs: 160 of them allow 10 irons or 5 stones. A pair can take the last
    // 1 to -1, hence the test for more than 0.
    int left = static_cast<int>(board.size()) / (id == Id::STONE ? 28 : 16);
    for (const Cell cell : cells)
        if (left > 0 && cell.row >= 2 && std::abs(cell.x) != 1 && !crowds(cell))
            left -= Convert(cell, Becomes(id));
}

void Composer::FreezeRegions() {
    constexpr int MOST_IN_ONE_REGION = 8;
    int left = static_cast<int>(board.size()) / 10;
    for (const Cell start : PlainCells()) {
        const int region = regions.IdAt(start);
        // A region of 0 means that the cell is not part of the shape, as in a hut's beam. Empty
        // cells read as 0 too, so without the guard the flood would never end.
        const auto cells = Flood({start}, [&](Cell cell) { return region != 0 && regions.IdAt(cell) == region; });
        // The budget is checked between regions, not within one, so the last region is frozen
        // whole even if that overdraws it.
        if (left <= 0 || start.row < 2 || std::ssize(cells) > MOST_IN_ONE_REGION)
            continue;
        for (const Cell cell : cells)
            left -= Convert(cell, Holds(Id::ICE));
    }
}

void Composer::Scatter(int pairs, const std::function<int(int)>& idFor) {
    for (const Cell cell : PlainCells()) {
        // Empty cells are 0 and plain ones 1 to 6, so a neighbour that already holds something
        // rules the cell out.
        const auto isPlainOrEmpty = [&](Cell next) { return board.IdAt(next) <= Id::COLOURS; };
        // The comparison takes off 1 whether one bubble changed or two, and nothing for a cell
        // already changed as a mirror image.
        if (pairs > 0 && cell.row >= 2 && std::ranges::all_of(cell.Neighbours(), isPlainOrEmpty))
            pairs -= Convert(cell, idFor) > 0;
    }
}

} // namespace zorbel::levelgen
