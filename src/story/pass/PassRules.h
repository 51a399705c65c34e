#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

#include <map>
#include <vector>

namespace zorbel {

/// The player's record of one season. Member names are the stored names.
struct PP_PlayerProgress {
    bool IsPassPurchased = false;
    /// Stars count only once the season's start pop-up has been shown.
    bool IsEventStartNotified = false;
    bool IsEventEndNotifiedFree = false;
    bool IsEventEndNotified = false;
    int PassPurchaseOnTier = 0;
    /// 0 to 39; 40 once tier 39 has been passed.
    int CurrentTier = 0;
    int CurrentTierStarsTarget = 30;
    /// 1 to 12; 0 in a record that never started a season.
    int CurrentSeasonMonth = 0;
    DateTime CurrentSeasonEndDate;
    /// Towards the current tier, with what earlier tiers left over.
    int TotalStarsCollected = 0;
    /// By level number, the stars already counted for it this season.
    std::map<int, int> LevelStarsMap;
    std::vector<int> TierIdsForCollectedPaidRewards;
    std::vector<int> TierIdsForCollectedFreeRewards;
    /// Hours between the latest tier unlocks.
    std::vector<float> TierCompletedInHours;
    DateTime LastTierUnlockTime;
    /// The seasons begun so far, the latest last, each as its year times twelve plus its month; it outlives its season,
    /// so that a clock that comes back to a month never begins that month's season a second time.
    std::vector<int> SeasonsBegun;
    FIELDS(IsPassPurchased, IsEventStartNotified, IsEventEndNotifiedFree, IsEventEndNotified, PassPurchaseOnTier,
           CurrentTier, CurrentTierStarsTarget, CurrentSeasonMonth, CurrentSeasonEndDate, TotalStarsCollected,
           LevelStarsMap, TierIdsForCollectedPaidRewards, TierIdsForCollectedFreeRewards, TierCompletedInHours,
           LastTierUnlockTime, SeasonsBegun)
};

/// The rules of the monthly pass, as plain functions of the season's values.
namespace PassRules {

inline constexpr int TOTAL_TIERS = 40;
inline constexpr int FIRST_TARGET = 30;
/// A free player's tiers open one a day up to this one.
inline constexpr int LAST_PACED_TIER = 27;
/// The number of tier times that the adaptive target averages.
inline constexpr int TIMES_AVERAGED = 5;
inline constexpr int MIN_TARGET = 10;
inline constexpr int MAX_TARGET = 100;

/// The season runs from the start day to the last day of the month, for players who have reached the pass.
bool IsLive(int maxLevel, int unlockLevel, int day, int lastDay, int startDay);
/// Whether a free player's calendar allows the tier yet; a buyer's always does.
bool IsTierReady(bool purchased, int day, int startDay, int tier);
/// The number by which a season is kept among those begun.
int SeasonNumber(int year, int month);
/// Whether the season of this month has to begin: it is not the one running, nor one begun before.
bool BeginsSeason(const PP_PlayerProgress& progress, int year, int month);
/// Sets a record up for a new season of this month, keeping the latest seasons begun.
void BeginSeason(PP_PlayerProgress& progress, int year, int month, DateTime endDate);

/// The stars that a level's new count adds to the season, given what was counted for it before.
int StarsToAdd(const std::map<int, int>& counted, int level, int stars);
/// The next tier's target from the current one and the latest tier times, which lose their oldest entry once five are
/// known. Slow tiers lower it, fast ones raise it, always within 10 to 100.
int NextTarget(int target, std::vector<float>& hours);
/// Whether a reward of the season waits to be collected: of a passed tier, or of the current one when it is ready and
/// its stars are in.
bool IsRewardWaiting(const PP_PlayerProgress& progress, bool currentTierReady);
/// The month's avatar: 101 to 106, twice over the year; 100 for none.
int AnimatedCharacter(int month);

} // namespace PassRules

} // namespace zorbel
