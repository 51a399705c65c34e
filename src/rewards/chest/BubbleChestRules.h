#pragma once

#include "platform/core/Fields.h"

#include <array>

namespace zorbel {

/// The chest waiting on the map: the count when it was earned and the thresholds around it.
struct BubbleChestRewardData {
    int BubbleCountForChest = 0;
    int BubbleCountThreshold = 0;
    int NextBubbleCountThreshold = 0;
    int BubbleChestBallPowerMultiplier = 0;
    FIELDS(BubbleCountForChest, BubbleCountThreshold, NextBubbleCountThreshold, BubbleChestBallPowerMultiplier)
};

/// How many bubbles each chest needs: 100, then 250, then 500 for every further chest, until the first chest of a new
/// day sets the steps back.
namespace BubbleChestRules {

inline constexpr std::array BubbleCount{100, 250, 500};
constexpr int LAST_STEP = static_cast<int>(BubbleCount.size()) - 1;

int Threshold(int step);
int NextThreshold(int step, bool resetToday);
/// What is left over a threshold, and how many whole chests; a zero threshold keeps all and makes none.
int Remainder(int count, int threshold);
int Chests(int count, int threshold);

} // namespace BubbleChestRules
} // namespace zorbel
