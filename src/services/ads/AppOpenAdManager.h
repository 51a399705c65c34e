#pragma once

#include "platform/scene/Component.h"
#include "platform/services/AppOpenAds.h"

#include <memory>
#include <string>

namespace zorbel {

/// Shows the advert that greets the player when the game opens or comes back, each behind a remote switch. Its
/// `AdShown` is the gate on which the loader waits before it leaves the loading screen.
class AppOpenAdManager : public Component {
public:
    /// The first one that started.
    static inline Ref<AppOpenAdManager> instance;

    /// The advert units, for the opening and for the return; the setting "appOpenUnitId" or "appOpenBackgroundUnitId"
    /// replaces each.
    std::string AppOpenID = "zorbel-app-open-start";
    std::string AppOpenBgID = "zorbel-app-open-return";
    /// Seconds that the opening advert has to load.
    float conditionTime = 5;
    FIELDS(AppOpenID, AppOpenBgID, conditionTime)

    /// The advert was shown, or will not be.
    bool AdShown = false;

    bool IsAdAvailable() const { return static_cast<bool>(ad); }
    bool IsShowingAd() const { return isShowingAd; }
    bool areAdsRemoved() const { return false; }

    void ShowAppOpen();
    /// After each fetch of the remote values. Subscribes once, however often it is called.
    void SubscribeToAppStateChange();
    void OnAppStateChanged(AppOpenAds::AppState state);
    void LoadAd(const std::string& unitId);
    void ShowAdIfAvailable();
    void TryToDestroyAd();
    static void Debugger(const std::string& message);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    Routine ShowWhenLoaded();
    Routine OpeningWindow();
    void AttachHandlers();

    std::shared_ptr<AppOpenAds::Advert> ad;
    /// The advert that was last given its handlers and shown, so that each is shown once.
    const AppOpenAds::Advert* shownAd = nullptr;
    bool isShowingAd = false;
    bool firstRunOnly = true;
    bool subscribed = false;
    float timer = 0;
    float backgroundOpenAdTimer = 0;
    bool backgroundOpenAdTimerStart = false;
    RoutineHandle showRoutine;
};

} // namespace zorbel
