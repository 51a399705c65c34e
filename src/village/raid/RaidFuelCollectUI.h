#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace zorbel {

class PlaneTweener;
class ProgressBar_Controller;
class QelButtonInteractable;
class QelText;
class RaidFuelUI;
class TweenMe;

/// The fuel pop-up from which every raid starts: the raid button while there is fuel, and otherwise fuel for two
/// videos, for coins, or once a day for the owners of the pass.
class RaidFuelCollectUI : public Component {
public:
    static constexpr const char* EVENT_ZIDIVUV_IRIR_FUEL = "Event_ZidivuvIrirFuel";
    static constexpr int PP_PASS_FUEL_RECHARGE_DURATION = 86400;
    static constexpr const char* PP_VIDEO_ADS_WATCHED = "PP_VideoWatched";
    static constexpr int MAX_VIDEO_TO_WATCH = 2;
    static constexpr const char* EVENT_VIDEO_AD_GAP = "Event_VideoAdGap";
    static constexpr int PP_GAP_IN_ADS = 900;
    static constexpr int FUEL_PRICE = 50;

    Ref<PlaneTweener> tweener;
    Ref<TweenMe> contentObj, gemUi, fuelMeter;
    Ref<QelText> title, videoDescTxt, videoCountTxt, coinDescTxt, lockedPassDescTxt, activePassDescTxt, timerTxt;
    Ref<SceneObject> lockedWatchBtn, watchAdBtn, collectBtn;
    Ref<ProgressBar_Controller> adsProgressbar;
    Ref<SceneObject> lockedPassGroup, activePassGroup, passCollectBtn, passLockedBtn;
    Ref<QelButtonInteractable> activeRaidButton;
    Ref<SceneObject> lockedRaidButton, videoObj, buyObj;
    Ref<RaidFuelUI> fuelUI;
    /// The advert offer, the coin offer, the pass offer and the raid button.
    std::array<Ref<SceneObject>, 4> fuelLocations;
    Ref<SceneObject> blockObj, fuelMoveIcon, attackMeterFuelIcon;
    FIELDS(tweener, contentObj, gemUi, fuelMeter, title, videoDescTxt, videoCountTxt, coinDescTxt, lockedPassDescTxt,
           activePassDescTxt, timerTxt, lockedWatchBtn, watchAdBtn, collectBtn, adsProgressbar, lockedPassGroup,
           activePassGroup, passCollectBtn, passLockedBtn, activeRaidButton, lockedRaidButton, videoObj, buyObj, fuelUI,
           fuelLocations, blockObj, fuelMoveIcon, attackMeterFuelIcon)

    void Show();
    void WatchAd();
    void CollectFuel_Video();
    void CollectFuel_Pass();
    void PurchaseFuel();
    void PurchaseZidivuvIrir();
    void StartRaid();
    void ClosePopUp();
    void HideClickEvent();
    void UpdateZidivuvIrirItem();
    ACTIONS(WatchAd, CollectFuel_Video, CollectFuel_Pass, PurchaseFuel, PurchaseZidivuvIrir, StartRaid, ClosePopUp,
            HideClickEvent)

    /// Whether the pass's daily fuel can be taken now: the pass is live and bought, and a day has passed.
    static bool IsPassFuelReady();

private:
    void OnStart() override;
    void OnDestroy() override;
    void RefreshAdvertOffer();
    void RefreshRaidButton();
    void Reopen();
    void FlyFuel(Ref<SceneObject> start, MaybeRef<SceneObject> end, Action onArrival);
    void Close();

    int videoAdsWatched = 0;
    bool isTimerActive = false;
    bool raidStarted = false;
    bool closing = false;
};

} // namespace zorbel
