#pragma once

#include "gamedata/inventory/GiftReward.h"

#include <vector>

namespace zorbel {

/// The weeks of the daily login calendar: three variants, each richer as the player climbs the map.
class DailyLoginRewards {
public:
    /// One day of a week.
    struct DailyLoginGifts {
        std::vector<GiftReward> Gifts;
        void AddGift(const GiftReward& gift) { Gifts.push_back(gift); }
    };
    using Week = std::vector<DailyLoginGifts>;

    /// Seven days, day 1 first, made afresh on each call, for the player's highest level.
    static Week GetDailyLoginGifts(int category);
    static Week GetDailyLoginGifts(int category, int highestLevel);
};

} // namespace zorbel
