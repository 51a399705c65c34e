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

std::string NetName(const Mediation::AdInfo& info) {
    return EnumName(IronSourceAdapter::GetAdNetwork(info));
}

void ReportImpression(const Mediation::Impression& impression) {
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

Mediation::Callbacks InterstitialCallbacks(Mediation::Callbacks callbacks) {
    using Info = const Mediation::AdInfo&;
    using Error = const Mediation::Error&;
    callbacks.interstitialReady = [](Info info) {
        IronSourceAdapter::InterstitialLoadingError = "";
        Log::Info("{}OnInterstitialAdReady event received args : {}", NetName(info), info.ToString());
        Queue([] { Log::Info("OnInterstitialLoadedListner"); });
    };
    callbacks.interstitialOpened = [](Info info) {
        Log::Info("{} Interstitial ad is opened", NetName(info));
        Queue([info] { AdController::_OnInterstitialOpened(IronSourceAdapter::GetAdNetwork(info)); });
    };
    callbacks.interstitialClosed = [](Info) {
        Log::Info("Interstitial ad is closed");
        Queue(&AdController::_OnInterstitialClosed);
    };
    callbacks.interstitialLoadFailed = [](Error error) {
        IronSourceAdapter::InterstitialLoadingError = error.description;
        Log::Info("Failed to load interstitial ad: {}", error.description);
        Queue([] { Log::Info("Failed to load interstitial ad"); });
    };
    callbacks.interstitialShowFailed = [](Error error, Info info) {
        Log::Info("{} HandleInterstitialFailedToShow event received with message: {}", NetName(info), error.code);
        Queue([error, info] {
            AdController::_OnInterstitialAdFailedToShow("[" + NetName(info) + "]" + error.ToString());
        });
        IronSourceAdapter::LoadInterstitialAd();
    };
    callbacks.interstitialShowSucceeded = [](Info info) {
        Log::Info("OnSucceededEvent: Succeeded Event");
        if (info.revenue)
            Queue([info] { AdController::_OnInterstitialAdRevenuePaidEvent(info.networkName, *info.revenue); });
    };
    callbacks.interstitialClicked = [](Info) { Log::Info("Interstitial ad is clicked"); };
    return callbacks;
}

Mediation::Callbacks VideoCallbacks(Mediation::Callbacks callbacks) {
    using Info = const Mediation::AdInfo&;
    using Error = const Mediation::Error&;
    callbacks.rewardedReady = [](Info info) {
        IronSourceAdapter::RewardedLoadingError = "";
        Log::Info("{} : OnRewardedVideoAdReady event received. IsRewardVideoAdReady :{}", NetName(info),
                  Availability());
        Queue(&AdController::_OnRewardedVideoLoaded);
    };
    callbacks.rewardedLoadFailed = [](Error error) {
        IronSourceAdapter::RewardedLoadingError = error.description;
        Log::Info("Rewarded VideoAd Load Failed event received with message: {}", error.description);
        Queue([] { Log::Info("OnRewardedVideoAdLoadFailedListner"); });
    };
    callbacks.rewardedOpened = [](Info info) {
        Log::Info("{} : Rewarded video ad is opened event received with message: {} IsRewardedVideoReady :{}",
                  info.networkName, info.ToString(), Availability());
        Queue([info] { AdController::_OnRewardedVideoAdOpened(IronSourceAdapter::GetAdNetwork(info)); });
    };
    callbacks.rewardedClosed = [](Info) {
        Log::Info("Rewarded video ad is closed :{}", Availability());
        Queue(&AdController::_OnRewardedVideoAdClosed);
    };
    callbacks.rewardedAvailabilityChanged = [](bool available, Info info) {
        Log::Info("Rewarded video availability changed: {}", available ? info.ToString() : "");
    };
    callbacks.rewarded = [](const Mediation::Placement& placement, Info info) {
        Log::Info("{} : Rewarded video ad is rewarded {} {}", info.networkName, placement.rewardAmount,
                  placement.rewardName);
        Queue([placement] { AdController::_CollectRewardedVideoGifts(placement.rewardName, placement.rewardAmount); });
    };
    callbacks.rewardedShowFailed = [](Error error, Info info) {
        Log::Info("{}Failed to show rewarded video ad: {}IsRewardVideoAdReady :{}", NetName(info), error.description,
                  Availability());
        Queue([error, info] {
            AdController::_OnRewardedVideoAdFailedToShow("[" + NetName(info) + "]" + error.ToString());
        });
    };
    callbacks.rewardedClicked = [](Info) { Log::Info("Rewarded video ad is clicked"); };
    return callbacks;
}

} // namespace

void IronSourceAdapter::InitEvents() {
    Mediation::Callbacks callbacks;
    callbacks.initCompleted = [] {
        IsInited = true;
        Log::Info("Sdk Initialization Completed");
    };
    callbacks = VideoCallbacks(InterstitialCallbacks(std::move(callbacks)));
    callbacks.impressionSucceeded = &ReportImpression;
    Mediation::Get().SetCallbacks(std::move(callbacks));
    LoadInterstitialAd();
}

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
    Mediation::Get().PreBid(slot, [slot](std::optional<std::string> response, std::string error) {
        if (response) {
            Mediation::Get().LoadInterstitial(slot + "|" + *response);
            return;
        }
        Mediation::Get().LoadInterstitial();
        Log::Info("onFailedWithError interstitial:{}", error);
    });
}

void IronSourceAdapter::ShowInterstitialAd() {
    if (IsInterstialAdReady())
        Mediation::Get().ShowInterstitial();
    else
        LoadInterstitialAd();
}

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

void IronSourceAdapter::ShowRewardedVideoAd() {
    if (IsRewardVideoAdReady())
        Mediation::Get().ShowRewardedVideo();
}

void IronSourceAdapter::SetAppMuted(bool) {
    if (!IsInited)
        Log::Info("SetAppMuted should be called only after Init function. Call ignored");
}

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

std::string IronSourceAdapter::InterstitialSlotId() {
    return SettingsFile::Get("advertBidSlotId", DEFAULT_SLOT_ID);
}

} // namespace zorbel
