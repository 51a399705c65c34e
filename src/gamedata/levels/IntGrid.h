#pragma once

#include <cstddef>
#include <vector>

namespace zorbel {

/// A rectangle of integers as read from a layout or score-rule file: one row for each line of the file.
class IntGrid {
public:
    IntGrid() = default;
    IntGrid(int rows, int columns) : rows(rows), columns(columns), cells(static_cast<std::size_t>(rows * columns)) {}

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    int& At(int row, int column) { return cells.at(Index(row, column)); }
    int At(int row, int column) const { return cells.at(Index(row, column)); }

    bool operator==(const IntGrid&) const = default;

private:
    std::size_t Index(int row, int column) const { return static_cast<std::size_t>(row * columns + column); }

    int rows = 0;
    int columns = 0;
    std::vector<int> cells;
};

} // namespace zorbel
