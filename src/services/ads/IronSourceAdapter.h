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

    // What the main-thread queue runs: each passes one result on to the facade, or only logs it.
    static void OnInterstitialLoadedListner();
    static void OnInterstitialOpenedListner(const Mediation::AdInfo& info);
    static void OnInterstitialClosedListner();
    static void OnInterstitialFailedLoadingListner();
    static void OnInterstitialFailedShowingListner(const Mediation::Error& error, const Mediation::AdInfo& info);
    static void OnInterstitialAdRevenuePaidListner(const Mediation::AdInfo& info);
    static void OnRewardedVideoLoadedListner();
    static void OnRewardedVideoAdFailedToLoadListner();
    static void OnRewardedVideoAdOpenedListner(const Mediation::AdInfo& info);
    static void OnRewardedVideoAdClosedListner();
    static void OnRewardedListner(const Mediation::Placement& placement);
    static void OnRewardedVideoAdFailedToShowListner(const Mediation::Error& error, const Mediation::AdInfo& info);

private:
    // The mediation's callbacks, where it calls back. They keep what must be kept at once and queue the rest.
    static void OnInitCompleted();
    static void OnInterstitialAdReady(const Mediation::AdInfo& info);
    static void OnInterstitialAdOpened(const Mediation::AdInfo& info);
    static void OnInterstitialAdClosed(const Mediation::AdInfo& info);
    static void OnInterstitialAdLoadFailed(const Mediation::Error& error);
    static void OnInterstitialAdShowFailed(const Mediation::Error& error, const Mediation::AdInfo& info);
    static void OnSucceededEvent(const Mediation::AdInfo& info);
    static void OnInterstitialAdClicked(const Mediation::AdInfo& info);
    static void OnRewardedVideoAdReady(const Mediation::AdInfo& info);
    static void OnRewardedVideoAdLoadFailed(const Mediation::Error& error);
    static void OnRewardedVideoAdShowFailed(const Mediation::Error& error, const Mediation::AdInfo& info);
    static void OnRewardedVideoAdOpened(const Mediation::AdInfo& info);
    static void OnRewardedVideoAdClosed(const Mediation::AdInfo& info);
    static void OnRewardedVideoAdClicked(const Mediation::AdInfo& info);
    static void OnRewardedVideoAvailabilityChanged(bool available, const Mediation::AdInfo& info);
    static void OnRewardedVideoAdRewarded(const Mediation::Placement& placement, const Mediation::AdInfo& info);
    static void ImpressionSuccessEvent(const Mediation::Impression& impression);
};

} // namespace zorbel
