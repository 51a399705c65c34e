#pragma once

#include "rewards/GiftReward.h"

#include <vector>

namespace zorbel {

/// The gifts for a player who comes back after days away.
class DeadUserConstants {
public:
    static std::vector<GiftReward> GetDeadUserGifts(int inactiveDays);
};

} // namespace zorbel
