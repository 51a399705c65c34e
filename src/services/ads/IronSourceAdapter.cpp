/*
 * Connects the mediation service to `AdController`. `Init` starts the mediation and registers the
 * callbacks; each callback logs, and those that matter to the game queue a listener on the main
 * thread, which translates the mediation's data into the controller's terms. Loads and shows go
 * the other way, straight to the mediation. `IsInited` and the mediation's own readiness decide
 * whether a load request goes through, so loads can be asked for repeatedly.
 */
#include "services/ads/IronSourceAdapter.h"

#include "foundation/loop/QelMainThreadDispatcher.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/storage/SettingsFile.h"
#include "services/ads/AdController.h"

namespace zorbel {
namespace {

constexpr const char* DEFAULT_SLOT_ID = "7f3c2a9e-51d4-4b8e-9c06-2d1e8a4f6b93";

const char* Availability() {
    return IronSourceAdapter::IsRewardVideoAdReady() ? "True" : "False";
}

/// Runs on the main thread, in turn.
void Queue(Action action) {
    QelMainThreadDispatcher::Instance()->Enqueue(std::move(action));
}

// The enum's name and not the mediation's own, so a network that is not in the table reads as the
// name of `Unknown`.
std::string NetName(const Mediation::AdInfo& info) {
    return EnumName(IronSourceAdapter::GetAdNetwork(info));
}

} // namespace

void IronSourceAdapter::InitEvents() {
    // Each event of the mediation gets one static function, so no object has to outlive the
    // registration.
    Mediation::Get().SetCallbacks({
        .initCompleted = &OnInitCompleted,
        .interstitialReady = &OnInterstitialAdReady,
        .interstitialOpened = &OnInterstitialAdOpened,
        .interstitialClosed = &OnInterstitialAdClosed,
        .interstitialShowSucceeded = &OnSucceededEvent,
        .interstitialClicked = &OnInterstitialAdClicked,
        .interstitialLoadFailed = &OnInterstitialAdLoadFailed,
        .interstitialShowFailed = &OnInterstitialAdShowFailed,
        .rewardedReady = &OnRewardedVideoAdReady,
        .rewardedOpened = &OnRewardedVideoAdOpened,
        .rewardedClosed = &OnRewardedVideoAdClosed,
        .rewardedClicked = &OnRewardedVideoAdClicked,
        .rewardedLoadFailed = &OnRewardedVideoAdLoadFailed,
        .rewardedShowFailed = &OnRewardedVideoAdShowFailed,
        .rewardedAvailabilityChanged = &OnRewardedVideoAvailabilityChanged,
        .rewarded = &OnRewardedVideoAdRewarded,
        .impressionSucceeded = &ImpressionSuccessEvent,
    });
    LoadInterstitialAd();
}

// Where the mediation calls back

void IronSourceAdapter::OnInitCompleted() {
    // Both load methods ignore their calls until this is set.
    IsInited = true;
    Log::Info("Sdk Initialization Completed");
}

void IronSourceAdapter::OnInterstitialAdReady(const Mediation::AdInfo& info) {
    // A successful load clears the message of an earlier failure, so the text describes the latest
    // attempt. It is written here in the callback, ahead of the queued listener.
    InterstitialLoadingError = "";
    Log::Info("{}OnInterstitialAdReady event received args : {}", NetName(info), info.ToString());
    Queue(&OnInterstitialLoadedListner);
}

void IronSourceAdapter::OnInterstitialAdOpened(const Mediation::AdInfo& info) {
    Log::Info("{} Interstitial ad is opened", NetName(info));
    // The info is captured by copy, because the action runs later, when the reference passed to
    // this callback may no longer be valid.
    Queue([info] { OnInterstitialOpenedListner(info); });
}

void IronSourceAdapter::OnInterstitialAdClosed(const Mediation::AdInfo&) {
    Log::Info("Interstitial ad is closed");
    Queue(&OnInterstitialClosedListner);
}

// Keeps the reason for whoever reads it later. No new load is started from here, and the
// controller is not told.
void IronSourceAdapter::OnInterstitialAdLoadFailed(const Mediation::Error& error) {
    InterstitialLoadingError = error.description;
    Log::Info("Failed to load interstitial ad: {}", error.description);
    Queue(&OnInterstitialFailedLoadingListner);
}

// Reports the failure to the controller through the queue and asks at once for another
// interstitial. That load request does not wait for the queued report.
void IronSourceAdapter::OnInterstitialAdShowFailed(const Mediation::Error& error, const Mediation::AdInfo& info) {
    Log::Info("{} HandleInterstitialFailedToShow event received with message: {}", NetName(info), error.code);
    Queue([error, info] { OnInterstitialFailedShowingListner(error, info); });
    LoadInterstitialAd();
}

void IronSourceAdapter::OnSucceededEvent(const Mediation::AdInfo& info) {
    Log::Info("OnSucceededEvent: Succeeded Event");
    // Revenue is optional. A show without a figure is logged but gives no paid event, so the
    // controller never receives a made-up zero by this path.
    if (info.revenue)
        Queue([info] { OnInterstitialAdRevenuePaidListner(info); });
}

void IronSourceAdapter::OnInterstitialAdClicked(const Mediation::AdInfo&) {
    Log::Info("Interstitial ad is clicked");
}

void IronSourceAdapter::OnRewardedVideoAdReady(const Mediation::AdInfo& info) {
    RewardedLoadingError = "";
    Log::Info("{} : OnRewardedVideoAdReady event received. IsRewardVideoAdReady :{}", NetName(info), Availability());
    Queue(&OnRewardedVideoLoadedListner);
}

// Like its interstitial counterpart, it stores the reason and only logs on the main thread; the
// controller hears of loaded videos but not of failed loads.
void IronSourceAdapter::OnRewardedVideoAdLoadFailed(const Mediation::Error& error) {
    RewardedLoadingError = error.description;
    Log::Info("Rewarded VideoAd Load Failed event received with message: {}", error.description);
    Queue(&OnRewardedVideoAdFailedToLoadListner);
}

// Unlike a failed interstitial, a failed video does not trigger a new load here; the controller
// only receives the message.
void IronSourceAdapter::OnRewardedVideoAdShowFailed(const Mediation::Error& error, const Mediation::AdInfo& info) {
    Log::Info("{}Failed to show rewarded video ad: {}IsRewardVideoAdReady :{}", NetName(info), error.description,
              Availability());
    Queue([error, info] { OnRewardedVideoAdFailedToShowListner(error, info); });
}

void IronSourceAdapter::OnRewardedVideoAdOpened(const Mediation::AdInfo& info) {
    Log::Info("{} : Rewarded video ad is opened event received with message: {} IsRewardedVideoReady :{}",
              info.networkName, info.ToString(), Availability());
    Queue([info] { OnRewardedVideoAdOpenedListner(info); });
}

// Closing says nothing about the reward, which comes through its own callback. The queue keeps the
// order in which the mediation reported the two.
void IronSourceAdapter::OnRewardedVideoAdClosed(const Mediation::AdInfo&) {
    Log::Info("Rewarded video ad is closed :{}", Availability());
    Queue(&OnRewardedVideoAdClosedListner);
}

void IronSourceAdapter::OnRewardedVideoAdClicked(const Mediation::AdInfo&) {
    Log::Info("Rewarded video ad is clicked");
}

// Only logged. The controller learns of a loaded video from the ready callback instead. When
// availability is lost, the text after the colon is empty.
void IronSourceAdapter::OnRewardedVideoAvailabilityChanged(bool available, const Mediation::AdInfo& info) {
    Log::Info("Rewarded video availability changed: {}", available ? info.ToString() : "");
}

// Only the placement travels on, since the controller needs the reward's name and amount but not
// the network that served the video.
void IronSourceAdapter::OnRewardedVideoAdRewarded(const Mediation::Placement& placement,
                                                  const Mediation::AdInfo& info) {
    Log::Info("{} : Rewarded video ad is rewarded {} {}", info.networkName, placement.rewardAmount,
              placement.rewardName);
    Queue([placement] { OnRewardedListner(placement); });
}

// Sends the impression to analytics directly, without the main-thread queue. An impression with no
// revenue is dropped after the log line, because the event's `value` is read from that optional.
void IronSourceAdapter::ImpressionSuccessEvent(const Mediation::Impression& impression) {
    Log::Info("Impression data sent: {}", impression.instanceName);
    if (!impression.revenue)
        return;
    EventAnalytics::Get().LogEvent("AD_IMPRESSION", {{"ad_platform", std::string("ironSource")},
                                                     {"ad_source", impression.networkName},
                                                     {"ad_unit_name", impression.instanceName},
                                                     {"ad_format", impression.adUnit},
                                                     {"value", *impression.revenue},
                                                     {"currency", std::string("USD")}});
}

// On the main thread

void IronSourceAdapter::OnInterstitialLoadedListner() {
    Log::Info("OnInterstitialLoadedListner");
}

// From here on the functions run from the queue. They turn the mediation's types into the enum,
// strings and numbers that the controller's events take, and keep no state of their own.
void IronSourceAdapter::OnInterstitialOpenedListner(const Mediation::AdInfo& info) {
    AdController::_OnInterstitialOpened(GetAdNetwork(info));
}

void IronSourceAdapter::OnInterstitialClosedListner() {
    AdController::_OnInterstitialClosed();
}

void IronSourceAdapter::OnInterstitialFailedLoadingListner() {
    Log::Info("Failed to load interstitial ad");
}

// The network's name goes in brackets in front of the error text, so a single string tells the
// controller who failed and why.
void IronSourceAdapter::OnInterstitialFailedShowingListner(const Mediation::Error& error,
                                                           const Mediation::AdInfo& info) {
    AdController::_OnInterstitialAdFailedToShow("[" + NetName(info) + "]" + error.ToString());
}

void IronSourceAdapter::OnInterstitialAdRevenuePaidListner(const Mediation::AdInfo& info) {
    // The callback that queues this has already checked the revenue; the fallback to 0 covers a
    // direct call with none.
    AdController::_OnInterstitialAdRevenuePaidEvent(info.networkName, info.revenue.value_or(0));
}

void IronSourceAdapter::OnRewardedVideoLoadedListner() {
    AdController::_OnRewardedVideoLoaded();
}

void IronSourceAdapter::OnRewardedVideoAdFailedToLoadListner() {
    Log::Info("OnRewardedVideoAdLoadFailedListner");
}

void IronSourceAdapter::OnRewardedVideoAdOpenedListner(const Mediation::AdInfo& info) {
    AdController::_OnRewardedVideoAdOpened(GetAdNetwork(info));
}

void IronSourceAdapter::OnRewardedVideoAdClosedListner() {
    AdController::_OnRewardedVideoAdClosed();
}

// The placement's name and amount are passed as they came; whether and how the player is paid is
// settled behind the controller.
void IronSourceAdapter::OnRewardedListner(const Mediation::Placement& placement) {
    AdController::_CollectRewardedVideoGifts(placement.rewardName, placement.rewardAmount);
}

void IronSourceAdapter::OnRewardedVideoAdFailedToShowListner(const Mediation::Error& error,
                                                             const Mediation::AdInfo& info) {
    AdController::_OnRewardedVideoAdFailedToShow("[" + NetName(info) + "]" + error.ToString());
}

// Asked of the mediation

void IronSourceAdapter::Init(const std::string& appKey) {
    Mediation::Get().Init(appKey);
    InitEvents();
}

bool IronSourceAdapter::IsInterstialAdReady() {
    return Mediation::Get().IsInterstitialReady();
}

bool IronSourceAdapter::IsRewardVideoAdReady() {
    return Mediation::Get().IsRewardedVideoAvailable();
}

// Requests an interstitial in two steps, a bid and then the load itself. It returns early before
// initialization and when one is already loaded, so a repeated call does not replace a ready
// advert.
void IronSourceAdapter::LoadInterstitialAd() {
    if (!IsInited) {
        Log::Info("LoadInterstitialAd shoudl be called only after Init function. Call ignored");
        return;
    }
    if (IsInterstialAdReady()) {
        Log::Info("LoadInterstitialAd Call ignored as interstitial is already loaded");
        return;
    }
    const std::string slot = InterstitialSlotId();
    // The slot is captured by copy because the bid's answer can come after this function has
    // returned. A response `abc` for slot `s1` loads with `s1|abc`; with no response the plain
    // load is used, so a failed bid costs the bid but not the advert.
    Mediation::Get().PreBid(slot, [slot](std::optional<std::string> response, std::string error) {
        if (response) {
            Mediation::Get().LoadInterstitial(slot + "|" + *response);
            return;
        }
        Mediation::Get().LoadInterstitial();
        Log::Info("onFailedWithError interstitial:{}", error);
    });
}

// With nothing ready this shows nothing and starts a load for a later call. It returns no result,
// so a caller that must know asks `IsInterstialAdReady` first.
void IronSourceAdapter::ShowInterstitialAd() {
    if (IsInterstialAdReady())
        Mediation::Get().ShowInterstitial();
    else
        LoadInterstitialAd();
}

// Has the same two guards as the interstitial load, but goes to the mediation without a bid.
void IronSourceAdapter::CreateAndLoadRewardedAd() {
    if (!IsInited) {
        Log::Warning("LoadRewardedVideo shoudl be called only after Init function. Call ignored");
        return;
    }
    if (IsRewardVideoAdReady()) {
        Log::Warning("CreateAndLoadRewardedAd Call ignored as IsRewardedVideoReady is already true and rewarded ad not "
                     "null");
        return;
    }
    Mediation::Get().LoadRewardedVideo();
}

// With no video ready the call does nothing: no load starts and no event is raised from here. A
// caller waiting for an outcome must therefore check `IsRewardVideoAdReady` beforehand.
void IronSourceAdapter::ShowRewardedVideoAd() {
    if (IsRewardVideoAdReady())
        Mediation::Get().ShowRewardedVideo();
}

void IronSourceAdapter::SetAppMuted(bool) {
    if (!IsInited)
        Log::Info("SetAppMuted should be called only after Init function. Call ignored");
}

// Finds the network by looking for a known part inside the reported name, so `admob_x` gives
// `Admob`. The search is case-sensitive and takes the first match in table order, which matters
// for a name that holds two parts. An empty name counts as `Admob`, and a name with no known part
// gives `Unknown`.
AdNetwork IronSourceAdapter::GetAdNetwork(const Mediation::AdInfo& info) {
    constexpr struct {
        const char* part;
        AdNetwork network;
    } NAMES[] = {{"applovin", AdNetwork::Applovin},     {"admob", AdNetwork::Admob},
                 {"chartboost", AdNetwork::Chartboost}, {"facebook", AdNetwork::Facebook},
                 {"ironsource", AdNetwork::Ironsource}, {"engineads", AdNetwork::EngineAds},
                 {"vungle", AdNetwork::Vungle},         {"adcolony", AdNetwork::AdColony}};

    Log::Info("GetAdNetwork adInfo:{}", info.ToString());
    if (info.networkName.empty())
        return AdNetwork::Admob;
    for (const auto& [part, network] : NAMES)
        if (info.networkName.find(part) != std::string::npos)
            return network;
    return AdNetwork::Unknown;
}

// Read from the settings at each load, with the built-in slot used when the setting is absent.
std::string IronSourceAdapter::InterstitialSlotId() {
    return SettingsFile::Get("advertBidSlotId", DEFAULT_SLOT_ID);
}

} // namespace zorbel
