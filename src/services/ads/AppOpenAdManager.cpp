/*
 * Loads and shows app-open adverts in two situations, and releases the gate `AdShown` for the
 * first of them. At the opening, the first config update starts a load and two routines that race:
 * one shows the advert once it has arrived, the other gives up after `conditionTime`. On a return
 * to the foreground, a load starts a countdown that the frame method watches. Both paths share the
 * single `ad` pointer and meet in `ShowAdIfAvailable`, and the advert's handlers then move the
 * flags on.
 */
#include "services/ads/AppOpenAdManager.h"

#include "gamedata/GameDataHooks.h"
#include "gamedata/config/QelFireConfigManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Time.h"
#include "platform/storage/SettingsFile.h"

namespace zorbel {

COMPONENT(AppOpenAdManager);

namespace {
// The remote values can load while no manager has started, so the instance is checked first.
const GameHooks::Fill remoteFill{GameDataHooks::remoteValuesLoaded, [] {
                                     if (AppOpenAdManager::instance)
                                         AppOpenAdManager::instance->SubscribeToAppStateChange();
                                 }};
} // namespace

namespace {

constexpr float BACKGROUND_WINDOW = 5;

bool OpenFlag() {
    return QelFireConfigManager::Instance()->GetAdOpenFlag();
}

} // namespace

void AppOpenAdManager::OnStart() {
    Log::Info("Ads: {}", areAdsRemoved() ? "True" : "False");
    // The first manager to start keeps the role; a later one destroys its own object before it
    // reads settings or subscribes.
    if (instance) {
        Destroy(Owner());
        return;
    }
    instance = this;
    if (!Owner().Parent())
        KeepAcrossLoads(Owner());
    AppOpenID = SettingsFile::Get("appOpenUnitId", AppOpenID);
    AppOpenBgID = SettingsFile::Get("appOpenBackgroundUnitId", AppOpenBgID);
    Log::Info("Fetch");
    QelFireConfigManager::ConfigUpdated.AddOnce(this, &AppOpenAdManager::ShowAppOpen);
}

void AppOpenAdManager::OnDestroy() {
    // A duplicate that destroyed itself never subscribed, so only the registered instance has
    // anything to remove.
    if (instance.Get() != this)
        return;
    QelFireConfigManager::ConfigUpdated.Remove(this, &AppOpenAdManager::ShowAppOpen);
    AppOpenAds::appStateChanged.RemoveAll(this);
}

void AppOpenAdManager::Debugger(const std::string& message) {
    Log::Info("AppOpenAd:: {}", message);
}

void AppOpenAdManager::LoadAd(const std::string& unitId) {
    // The answer can come after this component is gone, hence the `Ref` that is tested before use.
    // A new advert replaces the one held; a failed load leaves `ad` as it was.
    AppOpenAds::Get().Load(
        unitId, [self = Ref(this), unitId](std::shared_ptr<AppOpenAds::Advert> loaded, const std::string& error) {
            if (!self)
                return;
            if (!loaded) {
                Debugger("Failed to load the ad. (reason: " + error + ")");
                return;
            }
            Debugger("AdLoaded Successfully: " + unitId);
            self->ad = std::move(loaded);
        });
}

// The opening

void AppOpenAdManager::ShowAppOpen() {
    // With the switch off there is nothing to wait for, so the gate opens at once.
    if (!OpenFlag()) {
        AdShown = true;
        return;
    }
    LoadAd(AppOpenID);
    showRoutine.Stop();
    showRoutine = StartRoutine(ShowWhenLoaded());
    StartRoutine(OpeningWindow());
}

Routine AppOpenAdManager::ShowWhenLoaded() {
    co_await Until([this] { return IsAdAvailable(); });
    ShowAdIfAvailable();
}

// Bounds the wait for the opening advert. With `conditionTime` at 5, an advert displayed after 2 s
// sets `AdShown` and ends this routine early; if none is displayed in 5 s, the pending show is
// stopped, any advert held is destroyed and the gate opens anyway.
Routine AppOpenAdManager::OpeningWindow() {
    timer = 0;
    while (timer < conditionTime) {
        if (AdShown)
            co_return;
        timer += Time::Delta();
        co_await NextFrame();
    }
    showRoutine.Stop();
    TryToDestroyAd();
    AdShown = true;
}

// Showing

void AppOpenAdManager::ShowAdIfAvailable() {
    // Refuses when no advert is held, when one is on screen, or when this very advert was already
    // given its handlers and shown.
    if (!IsAdAvailable() || isShowingAd || shownAd == ad.get()) {
        Debugger(std::string("IsAdAvailable: ") + (IsAdAvailable() ? "True" : "False"));
        Debugger(std::string("IsAdAvailable: ") + (IsAdAvailable() ? "True" : "False"));
        return;
    }
    Debugger("Functions Registered");
    AttachHandlers();
    Debugger("Show Ad Successfully Called");
    // Recorded before the call, so that the frame method does not show the same advert again while
    // its opening is still awaited.
    shownAd = ad.get();
    ad->Show();
}

void AppOpenAdManager::AttachHandlers() {
    const Ref<AppOpenAdManager> self = this;
    ad->handlers.closed = [self] {
        Debugger("Closed app open ad");
        if (!self)
            return;
        self->ad.reset();
        self->isShowingAd = false;
        self->AdShown = true;
    };
    // `AdShown` is left alone here, so after a failure at the opening it is the opening window
    // that releases the loader.
    ad->handlers.failedToPresent = [self](const std::string& message) {
        Debugger("Failed to present the ad (reason: " + message + ")");
        if (self)
            self->ad.reset();
    };
    ad->handlers.opened = [self] {
        Debugger("Displayed app open ad");
        if (!self)
            return;
        self->firstRunOnly = false;
        self->AdShown = true;
        self->isShowingAd = true;
    };
    ad->handlers.impressionRecorded = [] { Debugger("Recorded ad impression"); };
    ad->handlers.paid = [](const std::string& currency, std::int64_t micros) {
        Debugger("Received paid event. (currency: " + currency + ", value: " + std::to_string(micros) + ")");
    };
}

void AppOpenAdManager::TryToDestroyAd() {
    if (!ad)
        return;
    ad->Destroy();
    ad.reset();
}

// The return to the foreground

void AppOpenAdManager::SubscribeToAppStateChange() {
    if (subscribed || !QelFireConfigManager::Instance()->GetAdBackgroundFlag())
        return;
    // Set only once the background switch is on, so a later fetch that turns the switch on can
    // still subscribe.
    subscribed = true;
    AppOpenAds::appStateChanged.Add(this, &AppOpenAdManager::OnAppStateChanged);
}

void AppOpenAdManager::OnAppStateChanged(AppOpenAds::AppState state) {
    Log::Info("App State is {}", EnumName(state));
    if (state != AppOpenAds::AppState::Foreground)
        return;
    Log::Info("Add shown on change state {}| Ad will begine playing shrotly.", EnumName(state));
    Log::Warning("Show ad was succesful, if run on a Debug version ad migcht not be shown because of GetInt error, on "
                 "Production everything will be fine");
    if (firstRunOnly) {
        // Until an opening advert has been displayed, the returns show none.
        if (!OpenFlag())
            firstRunOnly = false;
        return;
    }
    LoadAd(AppOpenBgID);
    backgroundOpenAdTimerStart = true;
    backgroundOpenAdTimer = BACKGROUND_WINDOW;
}

// Runs only during the window that a return to the foreground opened. Time counts down only while
// no advert is held: one that arrives after 3 s is shown with about 2 s left, and the rest runs on
// once its handlers have dropped it.
void AppOpenAdManager::OnFrame() {
    if (!backgroundOpenAdTimerStart)
        return;
    if (IsAdAvailable()) {
        if (shownAd != ad.get())
            ShowAdIfAvailable();
        return;
    }
    backgroundOpenAdTimer -= Time::Delta();
    if (backgroundOpenAdTimer < 0 && !isShowingAd)
        backgroundOpenAdTimerStart = false;
}

} // namespace zorbel
