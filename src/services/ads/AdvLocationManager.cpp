/*
 * Decides whether a given place in the game may show an interstitial now, and passes the request
 * on to AdvManager. Each place has a row in a fixed table, and its conditions come on top of
 * AdvManager's own.
 */
#include "services/ads/AdvLocationManager.h"

#include "foundation/QelLog.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/scene/Time.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/LocalAnalytics.h"

namespace zorbel {

COMPONENT(AdvLocationManager);

namespace {

// Level, then minutes played. The row is found by the enum's value, so the rows must keep the
// order of AdLocation.
constexpr AdvLocationManager::Rule RULES[] = {
    {50, 20},  // QUEST_COMPLETE
    {50, 20},  // SPIN_WHEEL
    {50, 20},  // LOCAL_GIFT
    {50, 20},  // MAP_FORCE
    {100, 40}, // MENU_SCREEN
};

// A negative value becomes a huge index in the cast, so it too falls outside the table and gives
// none.
std::optional<AdvLocationManager::Rule> Find(AdLocation location) {
    const auto index = static_cast<std::size_t>(location);
    return index < std::size(RULES) ? std::optional(RULES[index]) : std::nullopt;
}

} // namespace

AdvLocationManager::Rule AdvLocationManager::RuleOf(AdLocation location) {
    return Find(location).value_or(Rule{});
}

int AdvLocationManager::MaxLevel() {
    return UnlockManager::MaxLevelUnlocked();
}

int AdvLocationManager::GetUnlockLevel(AdLocation location) {
    return RuleOf(location).level;
}

float AdvLocationManager::GetUnlockTotalMinutes(AdLocation location) {
    if (!Find(location))
        QelLog::Error("GetUnlockLevel: {}", EnumName(location));
    return RuleOf(location).minutes;
}

// All four must hold: MENU_SCREEN, for example, needs level 100 and 40 minutes played.
bool AdvLocationManager::CanShowAd(AdLocation location) const {
    return AdvManager::Instance()->MinGapForInterstitialAdIsUp() && Time::Real() >= FIRST_AD_DELAY &&
           MaxLevel() >= GetUnlockLevel(location) &&
           LocalAnalytics::Instance()->GetTotalTimePlayed() >= GetUnlockTotalMinutes(location);
}

bool AdvLocationManager::ShowAd(AdLocation location, float delay) {
    if (!AdvManager::Instance()->CanShowInterstitialAds() || !CanShowAd(location))
        return false;
    // AdvManager tests again when the delay ends, so true here does not promise an advert.
    AdvManager::Instance()->ShowInterstitial(EnumName(location), delay);
    return true;
}

} // namespace zorbel
