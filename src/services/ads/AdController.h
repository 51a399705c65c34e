#pragma once

#include "platform/scene/Event.h"

namespace zorbel {

/// The game's one door to the advert mediation.
// TODO(services): the mediation adapter and its other events. Until then nothing is loaded and nothing raised.
class AdController {
public:
    static inline Event<> OnRewardedVideoLoaded;
    static inline Event<> OnRewardedVideoAdClosed;

    static void ShowInterstitialAd() {}
    static void SetAppMuted(bool /*isMuted*/) {}
};

} // namespace zorbel
