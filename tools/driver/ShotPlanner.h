#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <vector>

namespace zorbel {
class Bubble;
class GameplayController;
} // namespace zorbel

namespace zorbel::driver {

/// Looks at the board as a player would: follows a shot at every angle, bank shots included, to the cell it would take,
/// and judges what it would pop and drop there. It changes nothing, and holds only until the board moves.
class ShotPlanner {
public:
    struct Shot {
        float angle = 90;
        /// About the number of bubbles it clears, with creatures counting for several. Below 1 for a miss.
        float worth = 0;
        /// Whether it pops or sets off anything where it lands.
        bool pops = false;
    };

    explicit ShotPlanner(const GameplayController& level);

    /// One for each cell that can be reached with a bubble of that id, through the middle of its widest opening.
    std::vector<Shot> Options(int id) const;

private:
    struct Piece {
        const Bubble* bubble;
        Vec2 position;
        std::vector<int> links;
        bool isAnchor;
    };
    /// The angles from `first` to `last` all end in `cell`.
    struct Opening {
        Vec2 cell;
        float first, last;
    };
    using Selection = std::vector<bool>;

    void ReadBoard();
    void FindOpenings();
    std::optional<Vec2> Trace(float angle) const;
    std::vector<int> Within(Vec2 point, float radius) const;
    void Spread(int from, Selection& reached, const auto& passes) const;
    Selection Popped(Vec2 cell, int id) const;
    float WorthOfClearing(const Selection& popped) const;
    float WorthOfMissing(Vec2 cell, int id) const;
    float WorthOf(const Piece& piece) const;

    const GameplayController& level;
    std::vector<Piece> pieces;
    std::vector<Opening> openings;
    std::optional<Vec2> butterfly;
};

} // namespace zorbel::driver
