/*
 * Answers the monthly pass's questions from plain values: whether it is live, which tiers are
 * open, how stars and targets grow, which rewards wait and when a season begins. Nothing is kept
 * between calls; NextTarget and BeginSeason change what the caller hands in, and the rest only
 * answer. Ask BeginsSeason first, because BeginSeason wipes the record without checking.
 */
#include "story/pass/PassRules.h"

#include <algorithm>
#include <numeric>

namespace zorbel::PassRules {

bool IsLive(int maxLevel, int unlockLevel, int day, int lastDay, int startDay) {
    return maxLevel >= unlockLevel && day <= lastDay && day >= startDay;
}

// Tier 1 opens on the start day and the next ones a day apart: with a start on day 3, tier 5 opens
// on day 7, since 7 - 3 >= 5 - 1. Tiers above 27 have no wait of their own.
bool IsTierReady(bool purchased, int day, int startDay, int tier) {
    return purchased || day - startDay >= tier - 1 || tier > LAST_PACED_TIER;
}

int StarsToAdd(const std::map<int, int>& counted, int level, int stars) {
    const auto found = counted.find(level);
    if (found == counted.end())
        return stars;
    // A replay adds its improvement alone: 3 stars after 2 add 1, and 1 star after 3 adds 0
    // instead of taking any back.
    return std::max(stars - found->second, 0);
}

int NextTarget(int target, std::vector<float>& hours) {
    if (static_cast<int>(hours.size()) < TIMES_AVERAGED)
        return target;
    const float sum = std::accumulate(hours.begin(), hours.end(), 0.0f);
    const float days = sum / static_cast<float>(hours.size()) / 24.0f;
    int result = target;
    // Five times of 48 hours average 2 days, so a target of 30 drops by 30 to 0 and the final
    // clamp lifts it to 10. Five of 12 hours give a step of 15, raised to 20, so 30 becomes 50. An
    // average of exactly one day changes nothing.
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
            // Tier 0 needs no stars. Once CurrentTier is 40 every tier counts as passed, so this
            // case no longer arises.
            if (tier == progress.CurrentTier && currentTierReady &&
                (tier == 0 || progress.TotalStarsCollected >= progress.CurrentTierStarsTarget))
                return true;
        }
        return false;
    };
    return waits(progress.TierIdsForCollectedFreeRewards) ||
           (progress.IsPassPurchased && waits(progress.TierIdsForCollectedPaidRewards));
}

// December 2023 gives 24288 and January 2024 gives 24289, so months stay distinct and in order
// across years.
int SeasonNumber(int year, int month) {
    return year * 12 + month;
}

bool BeginsSeason(const PP_PlayerProgress& progress, int year, int month) {
    const int season = SeasonNumber(year, month);
    if (progress.CurrentSeasonMonth != 0 &&
        SeasonNumber(progress.CurrentSeasonEndDate.Year(), progress.CurrentSeasonMonth) == season)
        return false;
    return std::ranges::find(progress.SeasonsBegun, season) == progress.SeasonsBegun.end();
}

void BeginSeason(PP_PlayerProgress& progress, int year, int month, DateTime endDate) {
    // Two years of seasons is more than a clock set wrong comes back over.
    constexpr std::size_t SEASONS_KEPT = 24;
    // Taken out before the reset below, which would clear it. The running season's month and year
    // must be read before that reset too.
    std::vector<int> begun = std::move(progress.SeasonsBegun);
    const auto remember = [&](int season) {
        // Dropping an earlier entry first keeps one per season with the latest last, so the trim
        // removes the oldest.
        std::erase(begun, season);
        begun.push_back(season);
    };
    // A record kept before the seasons were listed knows only its own.
    if (progress.CurrentSeasonMonth != 0)
        remember(SeasonNumber(progress.CurrentSeasonEndDate.Year(), progress.CurrentSeasonMonth));
    remember(SeasonNumber(year, month));
    if (begun.size() > SEASONS_KEPT)
        begun.erase(begun.begin(), begun.end() - SEASONS_KEPT);
    progress = PP_PlayerProgress();
    progress.CurrentSeasonMonth = month;
    progress.CurrentSeasonEndDate = endDate;
    progress.SeasonsBegun = std::move(begun);
}

int AnimatedCharacter(int month) {
    if (month < 1 || month > 12)
        return 100;
    // January and July both give 101, June and December 106.
    return 101 + (month - 1) % 6;
}

} // namespace zorbel::PassRules
