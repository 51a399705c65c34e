#pragma once

#include "platform/scene/Event.h"
#include "services/ads/AdNetwork.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

/// The game's one door to the advert mediation. It forwards every load, show and question to the adapter, and passes
/// on the adapter's results as events, always on the main thread. It decides nothing: that is `AdvManager`'s work.
class AdController {
public:
    static inline Event<> OnInit;
    static inline Event<AdNetwork> OnInterstitialOpened;
    static inline Event<> OnInterstitialClosed;
    static inline Event<AdNetwork> OnInterstitialLeftApplication;
    static inline Event<const std::string&> OnInterstitialAdFailedToShow;
    /// The network's name as the mediation gives it, and the revenue in US dollars.
    static inline Event<const std::string&, double> OnInterstitialAdRevenuePaidEvent;
    /// The reward's type and amount.
    static inline Event<const std::string&, int> CollectRewardedVideoGifts;
    static inline Event<AdNetwork> OnRewardedVideoAdOpened;
    static inline Event<> OnRewardedVideoLoaded;
    static inline Event<> OnRewardedVideoAdClosed;
    static inline Event<const std::string&> OnRewardedVideoAdFailedToShow;
    static inline Event<const std::string&, double> OnRewardedAdRevenuePaidEvent;
    static inline Event<AdNetwork> OnRewardedInterstialAdDidPresent;
    static inline Event<> OnRewardedInterstialAdDidDismiss;
    static inline Event<> OnRewardedInterstialAdFailedToPresent;
    static inline Event<const std::string&, int> CollectRewardedInterstitialGifts;

    /// Whether the mediation has reported that it started.
    static bool IsInited();
    /// Empty after a successful load, the mediation's description after a failed one, none before either.
    static const std::optional<std::string>& InterstitialLoadingError();
    static const std::optional<std::string>& RewardedLoadingError();

    static bool IsInterstitialAdReady();
    static bool IsRewardedVideoAdReady();
    static bool IsRewardedAdLoaded() { return IsRewardedVideoAdReady(); }
    static bool IsRewardedInterstitialAdReady() { return IsRewardedVideoAdReady(); }

    static void LoadInterstitialAd();
    /// With none loaded, asks for one and shows nothing.
    static void ShowInterstitialAd();
    static void DestroyInterstitialAd() {}
    static void LoadRewardedVideoAd();
    /// With none available, does nothing.
    static void ShowRewardedVideoAd();
    static void DestroyRewardedVideoAd();
    static void LoadRewardedInterstitialAd() {}
    static void ShowRewardedInterstitialAd() {}
    static void SetAppMuted(bool isMuted);
    static void ShowMediationTestSuite();
    static void Init();
    static void Log(std::string_view message);

    static void _OnInit();
    static void _OnInterstitialOpened(AdNetwork network);
    static void _OnInterstitialClosed();
    static void _OnInterstitialLeftApplication(AdNetwork network);
    static void _OnInterstitialAdFailedToShow(const std::string& error);
    static void _OnInterstitialAdRevenuePaidEvent(const std::string& network, double revenue);
    static void _CollectRewardedVideoGifts(const std::string& type, int amount);
    static void _OnRewardedVideoAdOpened(AdNetwork network);
    static void _OnRewardedVideoLoaded();
    static void _OnRewardedVideoAdClosed();
    static void _OnRewardedVideoAdFailedToShow(const std::string& error);
    static void _OnRewardedAdRevenuePaidEvent(const std::string& network, double revenue);
    static void _OnRewardedInterstialAdDidPresent(AdNetwork network);
    static void _OnRewardedInterstialAdDidDismiss() { OnRewardedInterstialAdDidDismiss.Raise(); }
    static void _OnRewardedInterstialAdFailedToPresent() { OnRewardedInterstialAdFailedToPresent.Raise(); }
    static void _CollectRewardedInterstitialGifts(const std::string& type, int amount) {
        CollectRewardedInterstitialGifts.Raise(type, amount);
    }
};

} // namespace zorbel
