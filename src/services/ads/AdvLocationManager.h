#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Enum.h"

namespace zorbel {

ENUM(AdLocation, QUEST_COMPLETE, SPIN_WHEEL, LOCAL_GIFT, MAP_FORCE, MENU_SCREEN);

/// Adds each place's own conditions to the rules for interstitials: a first delay in the run, a highest level and a
/// total play time.
class AdvLocationManager : public QelSingleton<AdvLocationManager> {
public:
    /// Real seconds since the app started.
    static constexpr float FIRST_AD_DELAY = 30;

    struct Rule {
        int level = 0;
        float minutes = 0;
    };
    /// By location; none for a value outside the table.
    static Rule RuleOf(AdLocation location);

    static int MaxLevel();
    static int GetUnlockLevel(AdLocation location);
    static float GetUnlockTotalMinutes(AdLocation location);
    bool CanShowAd(AdLocation location) const;
    /// Whether an interstitial was requested. The delay runs in real time.
    bool ShowAd(AdLocation location, float delay = 0);
};

} // namespace zorbel
