#pragma once

#include "gamedata/inventory/BoostType.h"

#include <vector>

namespace zorbel {

/// The rules that every offer of a reward for a video shares: a high enough level, a spend under the offer's cap, a
/// video ready and, for most offers, the player's consent to them.
namespace RewardedOffer {

/// Boost offers start at the rewarded-advert level itself; the others only above it.
enum class LevelRule { AtLeast, Above };

/// Dollars spent in the player's life, at most.
inline constexpr float BOOST_SPEND_CAP = 250;
inline constexpr float SPEND_CAP = 500;

bool LevelAllows(LevelRule rule);
bool SpendAllows(float cap);
/// Asks the advert policy for a video, which may start a load.
bool IsAvailable(LevelRule rule, float spendCap, bool needsOptIn);

/// Coins from the table of video gifts, each entry as likely.
int DrawCoins();
/// One kind of the list that can be used now, or `None`. A kind listed twice is twice as likely.
BoostType DrawBoost(std::vector<BoostType> kinds);

} // namespace RewardedOffer
} // namespace zorbel
