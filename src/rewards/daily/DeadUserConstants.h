#pragma once

#include "gamedata/inventory/GiftReward.h"

#include <vector>

namespace zorbel {

/// The gifts for a player who comes back after days away.
class DeadUserConstants {
public:
    /// Days away from which each step of gifts is given.
    static constexpr int LevelOneInactiveDays = 5, LevelTwoInactiveDays = 10, LevelThreeInactiveDays = 30;
    /// Hours of unlimited lives of the first step and of the two after it.
    static constexpr int LevelOneInfiniteLifeHours = 2, LevelTwoInfiniteLifeHours = 5;
    /// The longest list of gifts that a return brings.
    static constexpr int MAX_DEAD_USER_GIFTS = 3;

    static std::vector<GiftReward> GetDeadUserGifts(int inactiveDays);
};

} // namespace zorbel
