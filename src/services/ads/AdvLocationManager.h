#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Enum.h"

namespace zorbel {

ENUM(AdLocation, QUEST_COMPLETE, SPIN_WHEEL, LOCAL_GIFT, MAP_FORCE, MENU_SCREEN);

/// Adds each place's own conditions to the rules for interstitials.
// TODO(services): the conditions. Until then no place shows an advert.
class AdvLocationManager : public QelSingleton<AdvLocationManager> {
public:
    bool CanShowAd(AdLocation /*location*/) const { return false; }
    /// Whether an interstitial was requested.
    bool ShowAd(AdLocation /*location*/, float /*delay*/ = 0) { return false; }
};

} // namespace zorbel
