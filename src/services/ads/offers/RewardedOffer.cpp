/*
 * Holds the eligibility checks and the random draws that video offers share, as free functions
 * without state of their own.
 */
#include "services/ads/offers/RewardedOffer.h"

#include "foundation/QelSetting.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/LocalAnalytics.h"

namespace zorbel::RewardedOffer {

bool LevelAllows(LevelRule rule) {
    const int level = UnlockManager::MaxLevelUnlocked(), rewardLevel = UnlockManager::REWARD_AD_LEVEL();
    // With a reward level of 20, a player at 20 passes AtLeast but not Above, which needs 21.
    return rule == LevelRule::AtLeast ? level >= rewardLevel : level > rewardLevel;
}

bool SpendAllows(float cap) {
    // The cap is inclusive: a spend of exactly 500 passes a cap of 500.
    return static_cast<float>(LocalAnalytics::Instance()->GetDollarsInAppPurchase()) <= cap;
}

bool IsAvailable(LevelRule rule, float spendCap, bool needsOptIn) {
    // The order matters: level and spend come first, so a player they rule out never causes the
    // video request.
    return LevelAllows(rule) && SpendAllows(spendCap) && AdvManager::Instance()->HasRewardedVideo() &&
           (!needsOptIn || QelSetting::Instance()->userSetting.rewardedVideo);
}

int DrawCoins() {
    return QelRandom::pickRandom(AppConfig::GoldGiftRewardedVideo);
}

BoostType DrawBoost(std::vector<BoostType> kinds) {
    return BoostManager::Instance()->GetRandomBoost(kinds);
}

} // namespace zorbel::RewardedOffer
