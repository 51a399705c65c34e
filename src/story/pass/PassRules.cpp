#include "story/pass/PassRules.h"

#include <algorithm>
#include <numeric>

namespace zorbel::PassRules {

bool IsLive(int maxLevel, int unlockLevel, int day, int lastDay, int startDay) {
    return maxLevel >= unlockLevel && day <= lastDay && day >= startDay;
}

bool IsTierReady(bool purchased, int day, int startDay, int tier) {
    return purchased || day - startDay >= tier - 1 || tier > LAST_PACED_TIER;
}

int StarsToAdd(const std::map<int, int>& counted, int level, int stars) {
    const auto found = counted.find(level);
    if (found == counted.end())
        return stars;
    return std::max(stars - found->second, 0);
}

int NextTarget(int target, std::vector<float>& hours) {
    if (static_cast<int>(hours.size()) < TIMES_AVERAGED)
        return target;
    const float sum = std::accumulate(hours.begin(), hours.end(), 0.0f);
    const float days = sum / static_cast<float>(hours.size()) / 24.0f;
    int result = target;
    if (days > 1)
        result = target - static_cast<int>(std::clamp((days - 1) * static_cast<float>(target), 10.0f, 40.0f));
    else if (days < 1)
        result = target + static_cast<int>(std::clamp((1 - days) * static_cast<float>(target), 20.0f, 50.0f));
    hours.erase(hours.begin());
    // Without a floor a run of slow tiers would reach zero, and a target at or below zero is met by no stars at all.
    return std::clamp(result, MIN_TARGET, MAX_TARGET);
}

bool IsRewardWaiting(const PP_PlayerProgress& progress, bool currentTierReady) {
    const auto waits = [&](const std::vector<int>& collected) {
        for (int tier = 0; tier < TOTAL_TIERS; ++tier) {
            const bool taken = std::ranges::find(collected, tier) != collected.end();
            if (taken)
                continue;
            if (tier < progress.CurrentTier)
                return true;
            if (tier == progress.CurrentTier && currentTierReady &&
                (tier == 0 || progress.TotalStarsCollected >= progress.CurrentTierStarsTarget))
                return true;
        }
        return false;
    };
    return waits(progress.TierIdsForCollectedFreeRewards) ||
           (progress.IsPassPurchased && waits(progress.TierIdsForCollectedPaidRewards));
}

int AnimatedCharacter(int month) {
    if (month < 1 || month > 12)
        return 100;
    return 101 + (month - 1) % 6;
}

} // namespace zorbel::PassRules
