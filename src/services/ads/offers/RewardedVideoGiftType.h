#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// What a pre-roll advertises.
ENUM(RewardedVideoGiftType, Coin, PreLevel_Boost, Neverland_Boost, Ingame_Boost, Life);

} // namespace zorbel
