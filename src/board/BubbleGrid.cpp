/*
 * Turns cells of the offset grid into positions and back, allowing for the half-cell shift of
 * alternate rows. It is plain arithmetic that keeps no state between calls.
 */
#include "board/BubbleGrid.h"

namespace zorbel::BubbleGrid {

namespace {

float RowShift(int row, bool startsLeft) {
    return IsShifted(row, startsLeft) ? HALF_CELL : 0;
}

} // namespace

Vec3 CellCenter(Vec2i cell, bool startsLeft) {
    return {cell.x * COLUMN_PITCH + RowShift(cell.y, startsLeft), cell.y * ROW_PITCH, DEPTH};
}

Vec2i CellAt(Vec3 point, bool startsLeft, int topRow) {
    // The row is settled first, since the shift taken off x depends on it; a point above the top
    // row is measured with the top row's own shift.
    const int row = std::min(RoundToInt(point.y / ROW_PITCH), topRow);
    return {RoundToInt((point.x - RowShift(row, startsLeft)) / COLUMN_PITCH), row};
}

std::array<Vec2i, 6> Neighbours(Vec2i cell, bool startsLeft) {
    // If its row is shifted, cell (3, 2) touches columns 3 and 4 in the rows above and below; if
    // not, it touches columns 2 and 3.
    const int x = cell.x, y = cell.y, shift = IsShifted(y, startsLeft) ? 1 : 0;
    return {{{x - 1, y},
             {x - 1 + shift, y + 1},
             {x + shift, y + 1},
             {x + 1, y},
             {x - 1 + shift, y - 1},
             {x + shift, y - 1}}};
}

Vec3 NearestCenter(Vec3 point) {
    const int row = RoundToInt(point.y / ROW_PITCH);
    return {Round(point.x / COLUMN_PITCH) * COLUMN_PITCH + row % 2 * HALF_CELL, row * ROW_PITCH, DEPTH};
}

float MapDisplacement(std::span<const std::array<int, 3>> entries, bool startsLeft) {
    float displacement = startsLeft ? -HALF_CELL : 0;
    for (const auto& [column, row, id] : entries) {
        const bool shifted = IsShifted(row, startsLeft);
        if (column == 0 && shifted == startsLeft)
            displacement = HALF_CELL;
        if (column == LAST_COLUMN && startsLeft)
            return shifted ? -HALF_CELL : 0;
    }
    return displacement;
}

} // namespace zorbel::BubbleGrid
