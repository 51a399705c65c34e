#pragma once

#include "gamedata/inventory/GiftReward.h"

#include <map>
#include <string>
#include <vector>

namespace zorbel {

/// The pass's tables: the free and the paid reward of each tier, and each month's name.
namespace Pass_Constants {

inline constexpr int MAX_TIERS = 40;
inline constexpr int InfiniteLivesInMinutes = 30;

/// By tier, 1 to 39. Tier 0's free reward is one bomb, and its paid one the purchase itself.
const std::map<int, std::vector<GiftReward>>& FreeRewards();
const std::map<int, std::vector<GiftReward>>& PaidRewards();
/// Whether the thunder boost was unlocked when the tables were first read in this run; it decides three rewards.
bool IsThunderBoostValid();
/// The gifts of a tier of one track; none for tier 0 or a tier out of range.
std::vector<GiftReward> GetGifts(int tier, bool paid);

std::string GetSeasonName(int month);
int GetAnimatedCharacter(int month);

} // namespace Pass_Constants

} // namespace zorbel
