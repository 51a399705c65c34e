#pragma once

#include "foundation/QelSingleton.h"

#include <functional>
#include <string>

namespace zorbel {

/// Decides whether an advert is shown, and which kind.
// TODO(services): interstitials and rewarded videos. Until then none is ever ready.
class AdvManager : public QelSingleton<AdvManager> {
public:
    /// Interstitial requests in a row that ended without an advert.
    int AdSkipCounter = 0;

    static float GlobalTierValue() { return 0; }
    /// From 0 to 1, rising with what the player has spent.
    float GetPremimumFactor() const;
    bool IsPremiumUser() const;

    bool MinGapForInterstitialAdIsUp() const { return false; }
    bool CanShowInterstitialAds() const { return false; }
    /// The action learns whether an advert was shown.
    void ShowInterstitial(const std::string& location, float delay = 0,
                          const std::function<void(bool)>& adShownStatus = {});

    bool HasRewardedVideo() const { return false; }
    /// With no video ready, `onRewardFail` runs before this returns.
    void ShowRewardedVideo(const std::string& location, const Action& rewardPlayer = {},
                           const Action& onRewardFail = {});
};

} // namespace zorbel
