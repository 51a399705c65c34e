#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Format.h"

#include <string>

namespace zorbel {

/// What the player does for a social reward.
ENUM(RewardAction, FB_LOGIN, FB_INVITE, FB_POST, TWITTER_POST, WATCH_VIDEO, INSTALL_APP);
/// What a social reward pays.
ENUM(RewardType, LIFE, GOLD);

/// One social reward: lives or coins.
struct SocialReward {
    RewardType type = RewardType::LIFE;
    int quantity = 1;

    std::string ToString() const { return Format("[{0}:{1}]", EnumName(type), quantity); }
};

} // namespace zorbel
