#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The network that served an advert. 6 is the engine maker's own.
ENUM(AdNetwork, None = 0, Admob = 1, Applovin = 2, Chartboost = 3, Facebook = 4, Ironsource = 5, EngineAds = 6,
     Vungle = 7, AdColony = 8, Unknown = 9);

} // namespace zorbel
