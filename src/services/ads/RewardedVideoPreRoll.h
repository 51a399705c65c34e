#pragma once

#include "platform/scene/Component.h"
#include "services/ads/RewardedVideoGiftType.h"

namespace zorbel {

/// The pop-up that explains a rewarded video before it plays.
// TODO(services): the pop-up and its template. Until then the player goes straight to the video.
class RewardedVideoPreRoll : public Component {
public:
    void Show(const Action& onWatchVideo = {}, RewardedVideoGiftType /*giftType*/ = RewardedVideoGiftType::Coin) {
        if (onWatchVideo)
            onWatchVideo();
    }
};

} // namespace zorbel
