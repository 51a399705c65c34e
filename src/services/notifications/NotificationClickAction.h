#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// What a tap on a notification opens.
ENUM(NotificationClickAction, None, OpenShop, OpenWelcomeDeal, ApplyPromoCode, FreeCoins, StorePanel, RaidPanel,
     MapPanel, NeverLandPanel, TourneyPanel, StarDuel, CoinBonaza, PiggyBank, ZidivuvIrir, BuildORama, Race, Thief,
     Wager);

} // namespace zorbel
