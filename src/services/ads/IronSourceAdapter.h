#pragma once

#include "platform/services/Mediation.h"
#include "services/ads/AdNetwork.h"

#include <atomic>
#include <optional>
#include <string>

namespace zorbel {

/// Binds the game to the advert mediation: hooks its callbacks, loads and shows adverts, and hands every result to
/// `AdController` through the main-thread queue. Only the started flag and the two loading errors are written where
/// the mediation calls back.
class IronSourceAdapter {
public:
    static constexpr const char* DEFAULT_APP_KEY = "KEY";

    static inline std::atomic<bool> IsInited = false;
    static inline std::optional<std::string> InterstitialLoadingError;
    static inline std::optional<std::string> RewardedLoadingError;

    static void InitEvents();
    static void Init(const std::string& appKey = DEFAULT_APP_KEY);

    static bool IsInterstialAdReady();
    static bool IsRewardVideoAdReady();
    /// Refused before start-up and while one is loaded; otherwise a bid, then the load.
    static void LoadInterstitialAd();
    static void ShowInterstitialAd();
    static void CreateAndLoadRewardedAd();
    static void ShowRewardedVideoAd();
    static void SetAppMuted(bool isMuted);
    static void ShowMediationSuite() {}
    static void DestroyRewardedAd() {}

    /// By the network's name, as the mediation reports it.
    static AdNetwork GetAdNetwork(const Mediation::AdInfo& info);
    /// The slot for which interstitials are bid; a setting of the publisher's account.
    static std::string InterstitialSlotId();
};

} // namespace zorbel
