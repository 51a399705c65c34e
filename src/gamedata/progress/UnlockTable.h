#pragma once

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace zorbel {

/// The level from which each item of one kind is unlocked, in a fixed order. It answers in both directions.
template <class Item>
class UnlockTable {
public:
    using Row = std::pair<Item, int>;

    static constexpr int FROM_THE_START = 0;
    static constexpr int NEVER = std::numeric_limits<int>::max();

    UnlockTable(std::initializer_list<Row> rows) : rows(rows) {}

    /// Nothing for an item without a row.
    std::optional<int> LevelOf(Item item) const {
        const auto row = std::ranges::find(rows, item, &Row::first);
        return row == rows.end() ? std::nullopt : std::optional(row->second);
    }

    /// The item that unlocks at exactly this level, or `None`.
    Item UnlockedAt(int level) const {
        const auto row = std::ranges::find(rows, level, &Row::second);
        return row == rows.end() || level == FROM_THE_START || level == NEVER ? Item::None : row->first;
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    std::vector<Row> rows;
};

} // namespace zorbel
