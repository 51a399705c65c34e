/*
 * Decides when interstitials and rewarded videos are shown, loads them ahead, and pays or refuses
 * the reward. A request goes out through AdController, and the outcome comes back through the
 * events joined in Subscribe: opening silences the music and stops game time, closing undoes both
 * and plans the next load. A rewarded request moves from showing to deciding when its video
 * closes, and is answered after a short delay. Init must have run before the events arrive here,
 * and OnDestroy leaves them again.
 */
#include "services/ads/AdvManager.h"

#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/loop/TimeScalor.h"
#include "gamedata/GameDataHooks.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/BgMusicManager.h"
#include "services/ads/AdController.h"
#include "services/analytics/GoalManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "settings/tester/TestLevels.h"

namespace zorbel {

COMPONENT(AdvManager);

namespace {
const GameHooks::Fill tierFill{GameDataHooks::advertTierValue, &AdvManager::GlobalTierValue};
} // namespace

namespace {

constexpr int FEW_SESSIONS = 16;
constexpr float GAP_FACTOR = 0.85f;
constexpr double DAYS_BEFORE_SHORTER_GAP = 5;
constexpr float CACHE_DELAY_AFTER_VIDEO = 2;
constexpr float CACHE_DELAY_AFTER_INTERSTITIAL = 5;
constexpr float CACHE_VIDEO_AT_START = 5;
constexpr float CACHE_INTERSTITIAL_AT_START = 3;

// Real time, so the gaps between adverts go on counting while AdOpen has game time stopped.
float SecondsSinceStart() {
    return static_cast<float>(Time::Real());
}

// With no user setting present, the videos count as switched on.
bool RewardedVideosSwitchedOff() {
    return QelSetting::HasUserSetting() && !QelSetting::Instance()->userSetting.rewardedVideo;
}

} // namespace

// The steps run from the highest sum down and the first one reached wins, so their order matters:
// 7 dollars miss the step of 10, reach that of 5 and give 0.5. Less than 1 dollar gives 0.
float AdvManager::GetPremimumFactor() const {
    constexpr struct {
        int leastDollars;
        float factor;
    } STEPS[] = {{10, 1.0f}, {5, 0.5f}, {1, 0.2f}};

    if (QelLibSetting::IsAmazonUnderground())
        return 0;
    const auto dollars = LocalAnalytics::Instance()->GetDollarsInAppPurchase();
    for (const auto& step : STEPS) {
        if (dollars >= step.leastDollars)
            return step.factor;
    }
    return 0;
}

// Only the step of 10 dollars or more gives a factor of 1. The tester's switch turns the status
// off whatever was spent.
bool AdvManager::IsPremiumUser() const {
    return !TestLevels::DisablePremiumFactor && GetPremimumFactor() >= 1;
}

// Any purchase ends interstitials, not just the sum that makes a premium user.
bool AdvManager::CanShowInterstitialAds() const {
    if (IsPremiumUser() || LocalAnalytics::Instance()->GetDollarsInAppPurchase() > 0)
        return false;
    return CanShowAdsToPredictedBuyer();
}

// Adverts are held back only when all three hold: a purchase is predicted, the strategy is NoAds,
// and the player is still below PREDICTED_BUYER_AD_LEVEL.
bool AdvManager::CanShowAdsToPredictedBuyer() const {
    return !(QelFireConfig::PREDICTED_BUY() &&
             QelFireConfig::Has(QelFireConfig::WILL_BUY_STRATEGY(), QelFireConfig::WillBuyStrategy::NoAds) &&
             UnlockManager::MaxLevelUnlocked() < PREDICTED_BUYER_AD_LEVEL);
}

// Both reductions can apply together. A player with 20 sessions whose first was 6 days ago gets
// 0.85 * 0.85 = 0.7225, so a configured gap of 100 seconds shrinks to 72.25. With 15 sessions on
// the same day it stays 100.
float AdvManager::GetAdGapMultiplier() const {
    const auto analytics = LocalAnalytics::Instance();
    float multiplier = analytics->GetAppSessionCount() < FEW_SESSIONS ? 1.0f : GAP_FACTOR;
    if ((LocalAnalytics::GetNowTime() - analytics->GetFirstSessionTime()).TotalDays() > DAYS_BEFORE_SHORTER_GAP)
        multiplier *= GAP_FACTOR;
    return multiplier;
}

float AdvManager::GetLastAdShownDeltaSec() const {
    return SecondsSinceStart() - lastInterstitialShown;
}

bool AdvManager::MinGapForInterstitialAdIsUp() const {
    return GetLastAdShownDeltaSec() > GetAdGapMultiplier() * static_cast<float>(QelFireConfig::AD_GAP());
}

// The configuration is tested first, because HasRewardedVideo may start a load as a side effect.
// The last condition keeps forced videos apart: the gap counts from the last reward earned or,
// before any, from Init.
bool AdvManager::ShallConvertToRewarded() {
    return QelFireConfig::FORCE_CONVERT_INTERSTITIAL() && HasRewardedVideo() &&
           UnlockManager::MaxLevelUnlocked() >= CONVERSION_LEVEL &&
           SecondsSinceStart() - lastRewardedShown > REWARDED_VIDEO_EXPECTED_GAP;
}

// More than a question: when no video is ready it also asks for one at once, so that a later call
// may find it.
bool AdvManager::HasRewardedVideo() {
    if (AdController::IsRewardedVideoAdReady())
        return true;
    if (!AdController::IsRewardedAdLoaded())
        CacheVideo(0);
    return false;
}

// Interstitials

void AdvManager::ShowInterstitial(const std::string& location, float delay,
                                  const std::function<void(bool)>& adShownStatus) {
    // The request may run after the delay, so it holds a reference to this object and gives up if
    // the object is gone. The caller hears the outcome before the skip counter rises.
    const auto request = [self = Ref(this), location, adShownStatus] {
        if (!self)
            return;
        const bool shown = self->ShowInterstitialNow(location);
        if (adShownStatus)
            adShownStatus(shown);
        if (!shown)
            ++self->AdSkipCounter;
    };
    if (delay > 0) {
        QelLog::Info("Show Interstitial after delay: {}", delay);
        // Real time lets the delay run out even while game time is stopped.
        Tween::DelayUnbound(this, delay, request).SetRealTime();
    } else {
        QelLog::Info("Show Interstitial");
        // With a delay of zero or less, everything including the callback happens before
        // ShowInterstitial returns.
        request();
    }
}

// Returns true also when a rewarded video takes the interstitial's place. Such a video carries no
// callbacks, so nothing is paid for it, and its location gets a prefix that sets it apart in the
// analytics: SPIN_WHEEL becomes REWARDED-INTER-SPIN_WHEEL.
bool AdvManager::ShowInterstitialNow(const std::string& location) {
    lastLocation = location;
    if (ShallConvertToRewarded()) {
        ShowRewardedVideo("REWARDED-INTER-" + location);
        return true;
    }
    if (!CanShowInterstitialAds()) {
        SendInterstitialHit(location, 0, RefusalReason());
        return false;
    }
    if (!AdController::IsInterstitialAdReady()) {
        // No interstitial is loaded, so a ready video stands in for it. The hit still reports the
        // interstitial as failed, with the loading error if there is one, and a new load is
        // requested either way.
        bool converted = false;
        if (HasRewardedVideo()) {
            ShowRewardedVideo("INTERSTITIAL_FAILED_CONVERSION" + location);
            converted = true;
        }
        SendInterstitialHit(location, 0,
                            "IsInterstitialAdReady: " + AdController::InterstitialLoadingError().value_or(""));
        CacheInterstitial(0);
        return converted;
    }
    AdController::ShowInterstitialAd();
    SendInterstitialHit(location, 1, "Success");
    return true;
}

std::string AdvManager::RefusalReason() const {
    if (IsPremiumUser())
        return "PremiumUser";
    return LocalAnalytics::Instance()->GetDollarsInAppPurchase() < 1 ? "PredictedBuyer" : "PaidUser";
}

// Rewarded videos

void AdvManager::ShowRewardedVideo(const std::string& location, const Action& rewardPlayer,
                                   const Action& onRewardFail) {
    QelLog::Info("--ShowRewardedVideo--:");
    lastLocation = location;
    // Both early exits answer through onRewardFail before this method returns, so a caller must be
    // ready for the callback during its own call.
    if (RewardedVideosSwitchedOff()) {
        QelLog::Info("User has disabled the rewarded video ads");
        if (onRewardFail)
            onRewardFail();
        SendRewardedHit(location, 0, "RewardedAdsDisabled");
        return;
    }
    if (!AdController::IsRewardedVideoAdReady()) {
        if (onRewardFail)
            onRewardFail();
        CacheVideo(0);
        SendRewardedHit(location, 0, "IsRewardedVideoAdReady: " + AdController::RewardedLoadingError().value_or(""));
        return;
    }
    // A request still on screen is replaced: only the newest caller is answered. One already closed keeps its own
    // decision.
    showing = std::make_shared<RewardRequest>(RewardRequest{rewardPlayer, onRewardFail});
    // The request and its reward handler are in place before the show call, so that an event
    // raised during that call finds them.
    AdController::CollectRewardedVideoGifts.AddOnce(this, &AdvManager::OnRewarded);
    SendRewardedHit(location, 1, "Success");
    AdController::ShowRewardedVideoAd();
    if (LocalAnalytics::HasInstance())
        LocalAnalytics::Instance()->SetIsRewardedVideoSeen(true);
}

// The reward is only noted here and paid in Decide. It belongs to the video on screen or, when it
// arrives after the close, to the one awaiting its decision; with neither it pays nothing. The
// time is taken here and not at the close, so a video left early does not restart the gap for
// forced conversions.
void AdvManager::OnRewarded(const std::string&, int) {
    lastRewardedShown = SecondsSinceStart();
    AdController::CollectRewardedVideoGifts.Remove(this, &AdvManager::OnRewarded);
    if (const auto& request = showing ? showing : deciding)
        request->awardReward = true;
}

void AdvManager::OnRewardedVideoAdClosed() {
    QelLog::Info("Rewarded Ad : googleads OnRewardedVideoAdClosed");
    // Comes first, as it clears isAdShowing, which would make the load planned below do nothing.
    AdClosed();
    CacheVideo(CACHE_DELAY_AFTER_VIDEO);
    CheckRewardStatusWithDelay();
}

// The reward can arrive after the close, so the verdict waits for REWARD_DECISION_DELAY. If the
// close comes first and the reward within that delay, OnRewarded still finds the request in
// deciding, and the player is paid.
void AdvManager::CheckRewardStatusWithDelay() {
    if (!showing)
        return;
    // Moving it empties showing, so a new video can start during the wait without touching this
    // request.
    deciding = std::move(showing);
    Tween::DelayUnbound(this, REWARD_DECISION_DELAY, [this, request = deciding] {
        QelLog::Info("Rewarded Ad : Closed and added delay here because in 10% cases ");
        // The call holds its own request, as another video may have closed meanwhile and taken the
        // place in deciding. Only its own entry is cleared.
        if (deciding == request)
            deciding.reset();
        Decide(*request);
    });
}

// At most one of the two callbacks runs, and a second call for the same request finds both empty.
void AdvManager::Decide(RewardRequest& request) {
    // Both are let go before either runs, so that neither can run again from within.
    const Action reward = std::exchange(request.toReward, {});
    const Action fail = std::exchange(request.adCloseWithoutReward, {});
    if (request.awardReward) {
        request.awardReward = false;
        if (reward)
            reward();
    } else if (fail) {
        QelLog::Info("Rewarded Video Closed in between");
        fail();
    }
}

void AdvManager::OnRewardedVideoAdFailedToShow(const std::string& error) {
    QelLog::Info("Rewarded Ad : googleads OnRewardedVideoAdFailedToShow: {}", error);
    AdClosed();
    if (!showing)
        return;
    // A video that never showed is refused at once, without the delay. The request is taken out of
    // showing before the callback runs, so the callback may ask for another video.
    const auto request = std::exchange(showing, {});
    // Dropped so that nothing can pay this request any more.
    request->toReward = {};
    if (const Action fail = std::exchange(request->adCloseWithoutReward, {}))
        fail();
}

// Loading ahead

void AdvManager::CacheVideo(float delay) {
    QelLog::Info("AdvManager.CacheVideo: {}", delay);
    if (RewardedVideosSwitchedOff()) {
        QelLog::Info("User has disabled the rewarded video ads, so no video caching");
        return;
    }
    if (UnlockManager::MaxLevelUnlocked() < UnlockManager::REWARD_AD_LEVEL()) {
        QelLog::Info("User level is less than minimum ad level, so no video caching");
        return;
    }
    // One load is pending at a time and the newest call sets its time: a call with 0 brings
    // forward a load planned in 5 seconds, and a call with 2 starts the wait afresh.
    Tween::Cancel(cacheVideoCall);
    cacheVideoCall = Tween::DelayUnbound(this, delay, [this] {
                         cacheVideoCall.reset();
                         QelLog::Info("googleads CacheVideo isAdShowing: {} IsRewardedVideoAdReady: {}", isAdShowing,
                                      AdController::IsRewardedVideoAdReady());
                         // Tested when the wait ends, since an advert may have opened in the
                         // meantime.
                         if (!isAdShowing)
                             AdController::LoadRewardedVideoAd();
                     }).Id();
}

// The gap and the player's eligibility are tested at the call, not when the wait ends. As with
// videos, a new call replaces the pending one.
void AdvManager::CacheInterstitial(float delay) {
    if (!MinGapForInterstitialAdIsUp() || !CanShowInterstitialAds())
        return;
    Tween::Cancel(cacheInterstitialCall);
    cacheInterstitialCall = Tween::DelayUnbound(this, delay, [this] {
                                cacheInterstitialCall.reset();
                                if (!isAdShowing)
                                    AdController::LoadInterstitialAd();
                            }).Id();
}

// Reached from Init, from RefreshPause and from the mediation's start event, so it must bear being
// repeated. It does nothing until the mediation has started, and plans loads only for what is not
// ready.
void AdvManager::OnInitialized() {
    if (!AdController::IsInited())
        return;
    if (QelSetting::HasUserSetting())
        AdController::SetAppMuted(!QelSetting::Instance()->userSetting.musicOn);
    if (!AdController::IsRewardedVideoAdReady())
        CacheVideo(CACHE_VIDEO_AT_START);
    if (!AdController::IsInterstitialAdReady())
        CacheInterstitial(CACHE_INTERSTITIAL_AT_START);
}

// On and off screen

void AdvManager::AdOpen() {
    QelLog::Info("-- AdvManager. Ad Open ---");
    // A second opening without a close between them must not mute and stop time again, since
    // AdClosed undoes both just once.
    if (isAdShowing)
        return;
    if (BgMusicManager::HasInstance())
        BgMusicManager::Instance()->Mute();
    TimeScalor::Instance()->StopTime();
    isAdShowing = true;
}

// Called for failed shows as well, where no advert may have opened. Music and time are then left
// alone, and only the location is cleared.
void AdvManager::AdClosed() {
    QelLog::Info("-- AdvManager. Ad Closed ---isAdShowing : {}", isAdShowing);
    if (isAdShowing) {
        if (BgMusicManager::HasInstance())
            BgMusicManager::Instance()->UnMute();
        TimeScalor::Instance()->StartTime();
        isAdShowing = false;
    }
    lastLocation = "None";
}

// Events of the facade

void AdvManager::OnInterstitialOpened(AdNetwork) {
    QelLog::Info("googleads  OnInterstisialsOpen");
    AdOpen();
    // Cleared when an advert really opens, not when one is requested.
    AdSkipCounter = 0;
}

void AdvManager::OnInterstitialClosed() {
    QelLog::Info("googleads  OnInterstisialsClosed");
    // Must precede the caching, whose load is skipped while isAdShowing is set.
    AdClosed();
    AdController::DestroyInterstitialAd();
    CacheInterstitial(CACHE_DELAY_AFTER_INTERSTITIAL);
}

void AdvManager::OnInterstitialLeftApplication(AdNetwork network) {
    if (QelGoogleAnalytics::HasInstance())
        QelGoogleAnalytics::Client()->SendEventHit("AppQuitOnAds", "Interstitial", EnumName(network));
}

void AdvManager::OnInterstitialAdFailedToShow(const std::string& error) {
    QelLog::Info("Interstitial Ad : googleads OnInterstitialAdFailedToShow: {}", error);
    AdClosed();
}

void AdvManager::OnInterstitialAdRevenuePaid(const std::string& network, double revenue) {
    QelLog::Info("Interstitial Ad : googleads OnInterstitialAdRevenuePaid: adnetwork {} revenue:{}", network, revenue);
    // The location is the last one requested. AdClosed sets it to None, so revenue reported after
    // the close is booked under that name.
    GoalManager::Instance()->AdPaid("Interstitial", network, lastLocation, revenue, "USD");
}

void AdvManager::OnRewardedVideoAdOpened(AdNetwork) {
    QelLog::Info("googleads  OnRewardedVideoAdOpened");
    AdOpen();
    AdSkipCounter = 0;
}

void AdvManager::OnRewardedAdRevenuePaid(const std::string& network, double revenue) {
    QelLog::Info("Rewarded Ad : googleads OnRewardedAdRevenuePaid: adnetwork {} revenue:{}", network, revenue);
    GoalManager::Instance()->AdPaid("Video", network, lastLocation, revenue, "USD");
}

void AdvManager::SendInterstitialHit(const std::string& location, int success, const std::string& result) {
    QelGoogleAnalytics::Client()->SendEventHit("Ads", "Interstitial", location, success, result);
}

void AdvManager::SendRewardedHit(const std::string& location, int success, const std::string& result) {
    QelGoogleAnalytics::Client()->SendEventHit("Ads", "Video", location, success, result);
}

// Life cycle

void AdvManager::Init() {
    // Covers a mediation that has already started. If it has not, this call does nothing and the
    // subscription below catches the start.
    OnInitialized();
    Subscribe(true);
    // Counts the start as a reward, so that no interstitial is turned into a video before
    // REWARDED_VIDEO_EXPECTED_GAP has passed.
    lastRewardedShown = SecondsSinceStart();
}

void AdvManager::RefreshPause() {
    OnInitialized();
}

void AdvManager::OnDestroy() {
    QelSingleton::OnDestroy();
    if (!IsMe())
        return;
    // Pending loads are cancelled because their calls use this object.
    Tween::Cancel(cacheInterstitialCall);
    Tween::Cancel(cacheVideoCall);
    Subscribe(false);
}

void AdvManager::Subscribe(bool subscribe) {
    // Always removes before it adds, so subscribing twice still leaves one handler for each event.
    const auto join = [this, subscribe](auto& event, auto method) {
        event.Remove(this, method);
        if (subscribe)
            event.Add(this, method);
    };
    join(AdController::OnInit, &AdvManager::OnInitialized);
    join(AdController::OnInterstitialOpened, &AdvManager::OnInterstitialOpened);
    join(AdController::OnInterstitialClosed, &AdvManager::OnInterstitialClosed);
    join(AdController::OnInterstitialLeftApplication, &AdvManager::OnInterstitialLeftApplication);
    join(AdController::OnInterstitialAdFailedToShow, &AdvManager::OnInterstitialAdFailedToShow);
    join(AdController::OnInterstitialAdRevenuePaidEvent, &AdvManager::OnInterstitialAdRevenuePaid);
    join(AdController::OnRewardedVideoAdOpened, &AdvManager::OnRewardedVideoAdOpened);
    join(AdController::OnRewardedVideoAdClosed, &AdvManager::OnRewardedVideoAdClosed);
    join(AdController::OnRewardedVideoAdFailedToShow, &AdvManager::OnRewardedVideoAdFailedToShow);
    join(AdController::OnRewardedAdRevenuePaidEvent, &AdvManager::OnRewardedAdRevenuePaid);
    // The reward event is missing from the list above because ShowRewardedVideo joins it for each
    // video. Here it is only left, in case a video was still waiting for its reward.
    if (!subscribe)
        AdController::CollectRewardedVideoGifts.Remove(this, &AdvManager::OnRewarded);
}

} // namespace zorbel
