#pragma once

#include "gamedata/inventory/GiftReward.h"

#include <map>
#include <vector>

namespace zorbel {

/// The feeding frenzy's stages: the food each dish needs and what its chest holds. The amounts are drawn once a run,
/// so every chest of one run of the game gives the same.
struct FeedFrenzyConstants {
    static constexpr int STAGE1_TARGET = 4, STAGE2_TARGET = 8, STAGE3_TARGET = 16;
    /// Food bubbles put on each board.
    static int FoodItemsPerLevel();
    /// The chest of a stage, as new gifts each time it is asked for, so that two chests are two grants.
    static std::vector<GiftReward> FreeRewards(int stage);
    static int GetCoins();
    /// A bomb or a rainbow.
    static int GetBoost();

private:
    struct Draws {
        int foodItemsPerLevel, coins;
        bool bombInSecondStage;
    };
    static const Draws& Drawn();
};

} // namespace zorbel
