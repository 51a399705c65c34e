#pragma once

#include "gamedata/levels/GameMode.h"
#include "gamedata/levels/LevelType.h"
#include "levelgen/Board.h"

namespace zorbel::levelgen {

/// Layouts 1 to this are the levels' own; later levels borrow them.
inline constexpr int LAST_OWN_LAYOUT = 4000;
inline constexpr int LAST_LEVEL = 10'000;
/// A double boss's second board has the level's number plus this.
inline constexpr int SECOND_ATTACK = 10'000;
inline constexpr int DOUBLE_BOSS_GAP = 100;
/// Where the wheel of a circular level turns.
inline constexpr Cell WHEEL_CENTRE{17, 0};

/// Something that may stand in a board besides plain bubbles and creatures.
enum class Special { Iron, Thunder, Plus, Ice, Bomb, BigBomb, Minus, Stone, Mushroom, Changer, Rotor, Rocket, Meteor };

/// What a level should be like, before it has a board.
struct Plan {
    GameMode::Type mode{};
    LevelType type{};
    /// From 0, a breather at the start of the game, to 1, a hard level far into it.
    float difficulty = 0;
    int colours = 3;
    int rows = 8;
    /// Clusters of one colour are kept to about this size.
    int clusterSize = 6;
    int creatures = 3;
    std::vector<Special> specials;
};

/// The game's curve.
Plan PlanFor(int layout);

/// The share of first attempts that a fair player wins without boosts or continues: all but a few at first, and about
/// half far into the game, a little less on hard levels and more on breathers.
float WinRateFor(int level);

} // namespace zorbel::levelgen
