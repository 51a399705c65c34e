#pragma once

#include "foundation/QelSingleton.h"
#include "services/ads/AdNetwork.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorbel {

/// Decides whether an advert is shown, which kind, and what the caller gets back. Interstitials are held back from
/// paying and predicted buyers and by a minimum gap, and may become rewarded videos; a rewarded video answers its
/// caller with the reward or the failure action, never both. While an advert is on screen the music is silent and game
/// time stands still.
class AdvManager : public QelSingleton<AdvManager> {
public:
    static constexpr float REWARDED_VIDEO_EXPECTED_GAP = 400;
    /// Game seconds after a video closes before its reward is decided, for a reward event that comes late.
    static constexpr float REWARD_DECISION_DELAY = 1;
    static constexpr int CONVERSION_LEVEL = 51;
    static constexpr int PREDICTED_BUYER_AD_LEVEL = 250;

    /// Interstitial requests in a row that ended without an advert.
    int AdSkipCounter = 0;

    static float GlobalTierValue() { return 0; }
    static bool AreAdsDisabled() { return false; }
    /// From 0 to 1, rising with what the player has spent.
    float GetPremimumFactor() const;
    bool IsPremiumUser() const;
    bool CanShowInterstitialAds() const;
    bool CanShowAdsToPredictedBuyer() const;
    float GetAdGapMultiplier() const;
    float GetLastAdShownDeltaSec() const;
    bool MinGapForInterstitialAdIsUp() const;
    bool ShallConvertToRewarded();
    /// May ask for a video to be loaded.
    bool HasRewardedVideo();
    bool IsAdShowing() const { return isAdShowing; }
    const std::string& LastLocation() const { return lastLocation; }

    /// The action learns whether an advert was shown. A delay runs in real time.
    void ShowInterstitial(const std::string& location, float delay = 0,
                          const std::function<void(bool)>& adShownStatus = {});
    bool ShowInterstitialNow(const std::string& location);
    /// With no video ready, `onRewardFail` runs before this returns.
    void ShowRewardedVideo(const std::string& location, const Action& rewardPlayer = {},
                           const Action& onRewardFail = {});
    /// In game time.
    void CacheVideo(float delay);
    void CacheInterstitial(float delay);
    void AdOpen();
    void AdClosed();
    void SendInterstitialHit(const std::string& location, int success, const std::string& result);
    void SendRewardedHit(const std::string& location, int success, const std::string& result);

    void Init() override;
    void RefreshPause() override;

private:
    /// One rewarded request: what its decision runs, and whether its video paid out.
    struct RewardRequest {
        Action toReward;
        Action adCloseWithoutReward;
        bool awardReward = false;
    };

    void OnDestroy() override;
    void Subscribe(bool subscribe);
    void OnInitialized();
    void OnInterstitialOpened(AdNetwork network);
    void OnInterstitialClosed();
    void OnInterstitialLeftApplication(AdNetwork network);
    void OnInterstitialAdFailedToShow(const std::string& error);
    void OnInterstitialAdRevenuePaid(const std::string& network, double revenue);
    void OnRewardedVideoAdOpened(AdNetwork network);
    void OnRewardedVideoAdClosed();
    void OnRewardedVideoAdFailedToShow(const std::string& error);
    void OnRewardedAdRevenuePaid(const std::string& network, double revenue);
    void OnRewarded(const std::string& type, int amount);
    void CheckRewardStatusWithDelay();
    static void Decide(RewardRequest& request);
    std::string RefusalReason() const;

    float lastInterstitialShown = -100;
    float lastRewardedShown = 0;
    std::string lastLocation = "None";
    std::optional<int> cacheInterstitialCall, cacheVideoCall;
    bool isAdShowing = false;
    /// The request whose video is on screen, or about to be.
    std::shared_ptr<RewardRequest> showing;
    /// The request whose video has closed and whose reward is still to be decided.
    std::shared_ptr<RewardRequest> deciding;
};

} // namespace zorbel
