#pragma once

#include "platform/core/Math.h"

#include <array>
#include <span>

/// The geometry of the offset hexagonal grid, in a board's own units. A cell is (column, row); rows count upward, and
/// every other row is shifted right by half a cell: the odd ones when `startsLeft`, otherwise the even ones.
namespace zorbel::BubbleGrid {

inline constexpr float COLUMN_PITCH = 0.425f;
inline constexpr float HALF_CELL = COLUMN_PITCH / 2;
inline constexpr float ROW_PITCH = 0.38500002f;
inline constexpr float DEPTH = -0.5f;
inline constexpr int LAST_COLUMN = 10;

constexpr bool IsShifted(int row, bool startsLeft) {
    return ((row & 1) != 0) == startsLeft;
}

Vec3 CellCenter(Vec2i cell, bool startsLeft);
/// The cell under a point, in `topRow` at the highest. Columns have no bounds.
Vec2i CellAt(Vec3 point, bool startsLeft, int topRow);
/// Left, upper left, upper right, right, lower left, lower right.
std::array<Vec2i, 6> Neighbours(Vec2i cell, bool startsLeft);
/// The cell centre nearest to a point if odd rows below the top were shifted left.
Vec3 NearestCenter(Vec3 point);
/// The sideways correction for a layout of (column, row, id) entries that does not reach both edges.
float MapDisplacement(std::span<const std::array<int, 3>> entries, bool startsLeft);

} // namespace zorbel::BubbleGrid
