/*
 * Plays one visit to the map as a chain of routines, where a step starts once the one before it
 * has finished. The start locks taps, the bottom bar and the escape button; then come the
 * payments, the results of events and the tours, and last an offer of the map's own. Steps hand
 * control to other features and learn that they are done by polling shared flags, by a Signal
 * raised from a callback, or by IsPopUpOpen. The popupShowed flag ties the steps together: once it
 * is set, the later offers are skipped and the player icon may walk.
 */
#include "shell/map/popups/ShowAdPopup.h"

#include "events/bonanza/CoinBonanzaManager.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "events/thief/CatchTheThiefController.h"
#include "foundation/QelLog.h"
#include "foundation/input/QelEscapeButton.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Canvas.h"
#include "play/BonusLevel.h"
#include "play/endless/NeverlandButton.h"
#include "play/endless/NeverlandManager.h"
#include "play/endless/NeverlandPreRollUI.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "rewards/daily/DailyLoginManager.h"
#include "rewards/veteran/CheckVeteranReward.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/NotificationToEventController.h"
#include "shell/PopupCanvas.h"
#include "shell/QelLoading.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/achievements/QelMapAchievementManager.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/popups/ItemEffectManager.h"
#include "shell/map/scroll/TouchScroller.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/pass/Pass_TiersPopUp.h"
#include "story/wager/WagerEventBtn.h"
#include "story/wager/WagerEventManager.h"
#include "village/race/MR_BeginPopUp.h"
#include "village/race/MR_Leaderboard.h"
#include "village/race/MultiplayerRaceManager.h"

#include <memory>

namespace zorbel {

COMPONENT(ShowAdPopup);

namespace {

using Map = LevelSelectController;

constexpr float FIRST_STEP_SECONDS = 0.1f;
/// How long the pictures of a pop-up that the visit comes to are held ready for it.
constexpr double COMING_SECONDS = 20;
constexpr float NOTIFICATION_PAUSE = 1;
constexpr float NEVERLAND_AD_DELAY = 1.25f;

/// A flag that a callback raises, for a routine to wait on.
struct Signal {
    // Shared by the struct and the functions it hands out, so a callback that fires after the
    // waiting routine has been stopped still writes to a live flag.
    std::shared_ptr<bool> raised = std::make_shared<bool>(false);
    Action Raiser() const {
        return [raised = raised] { *raised = true; };
    }
    std::function<bool()> IsRaised() const {
        return [raised = raised] { return *raised; };
    }
};

bool IsAchievementLevel(int level) {
    return QelMapAchievementManager::HasInstance() && QelMapAchievementManager::Instance()->IsAchievementLevel(level);
}

} // namespace

void ShowAdPopup::OnStart() {
    if (!IsMe())
        return;
    waitSeconds = 0;
    popupShowed = false;
    isUnlockGateOrAchievement = false;
    AutoPopUpsFinish.Raise(false);
    SetBottomBarInteractable(false);
    SpecialPackId.clear();
    SetEscapeEnabled(false);
    EnableRayCastBlocker(true);
    MultiplayerRaceManager::Instance()->CheckForNewRace();
    StartRoutine(Sequence());
}

void ShowAdPopup::OnDisable() {
    StopAllRoutines();
}

Routine ShowAdPopup::Sequence() {
    const auto loveTale = LoveTaleHandler::Instance();
    if (loveTale->loveTaleInProgress) {
        // The tale's map takes the visit over, and the level marker stays where it is.
        loveTale->InitializeLoveTales();
        EnableRayCastBlocker(false);
        co_return;
    }
    if (BuildOClockManager::Instance()->IsEventLive())
        CreateBuildOClockUI();
    co_await Until([] { return !QelLoading::HasInstance() || QelLoading::Instance()->IsSnowFlakeHidden(); });
    // The race's pop-up opens in the first frames after the curtain has lifted: the pictures that it draws as it opens
    // are made ready before, and held until it opens (`ShowRaceBeginPopup`). Then the thief's jump, which takes the
    // map's bars away: his figure, and the map under the bars.
    if (MultiplayerRaceManager::Instance()->IsNewRacePopUpPending())
        if (const auto design = PopUpAssetLoader::GetRaceStartPopup())
            Graphics::ComesToDraw(MR_BeginPopUp::SpritesShown(*design), COMING_SECONDS);
    if (CatchTheThiefController::HasInstance() && CatchTheThiefController::Instance()->IsJumpToCome())
        Graphics::ComesToDraw(CatchTheThiefController::FigureSprites(), COMING_SECONDS, true);

    // Taken before the steps below run; ShowFullFreePiggyBank points its tutorial at this spot.
    if (goldPiggyBankBtn)
        tempPiggyBtnPos = goldPiggyBankBtn->Position();
    co_await Seconds(FIRST_STEP_SECONDS);

    co_await PayBubbleChest();
    co_await FollowNotification();
    co_await FlyInItems();
    co_await PayPendingGifts();
    co_await RunAchievementUnlock();
    // Taps reach the map from here, while popupShowed may still be false and keep the player icon
    // in place. The bottom bar stays locked for later steps to open.
    EnableRayCastBlocker(false);
    SetEscapeEnabled(true);
    co_await PayBonusLevelCoins();
    co_await ShowWagerResult();

    const auto bonanza = CoinBonanzaManager::Instance();
    if (Map::NewUnlockedLevel == UnlockManager::MaxLevelUnlocked() || bonanza->IsPaymentOwed())
        bonanza->OnNewLevelComplete();
    co_await Until([bonanza] { return !bonanza || !bonanza->IsAwardingGift; });

    co_await RunTours();
    co_await ShowRaceResults();
    co_await ShowVeteranReward();
    if (IsNeverlandReturn()) {
        co_await RunNeverlandReturn();
        co_return;
    }
    co_await ShowOwnPopups();
}

Routine ShowAdPopup::PayBubbleChest() {
    if (!Map::BubbleChestRewardAvailable)
        co_return;
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::BUBBLE_CHEST_UI, {}, QelPivot::None);
    EnableRayCastBlocker(false);
    // Two waits in turn: the first, with taps let through, lasts until the chest's reward is no
    // longer available; the second, with taps held, lasts until it is no longer in progress.
    co_await Until([] { return !Map::BubbleChestRewardAvailable; });
    EnableRayCastBlocker(true);
    co_await Until([] { return !Map::BubbleChestRewardInProgress; });
}

Routine ShowAdPopup::FollowNotification() {
    const auto notifications = LocalNotifications::Instance();
    // Needs both a requested screen and an action at or after StorePanel in the enum's order, so
    // reordering NotificationClickAction changes which notifications are followed here.
    if (!MapUI::OverrideScreenId || notifications->LastNotifcationAction < NotificationClickAction::StorePanel)
        co_return;
    // The panel that the notification asked for is the player's for as long as the map scrolls.
    EnableRayCastBlocker(false);
    SetEscapeEnabled(false);
    AutoPopUpsFinish.Raise(true);
    MapUI_FTUE::IsFTUEFinished = true;
    co_await Until(MapUI::IsMapPanelShown);
    MapUI::OverrideScreenId.reset();
    co_await Seconds(NOTIFICATION_PAUSE);
    // A pop-up opened here uses up the visit's one offer, since ShowOwnPopups skips its rules once
    // popupShowed is set.
    if (NotificationToEventController::HasInstance() &&
        NotificationToEventController::Instance()->ShowAction(notifications->LastNotifcationAction))
        popupShowed = true;
    notifications->LastNotifcationAction = NotificationClickAction::None;
    co_await Until(TouchScroller::IsEnabled);
    // Lowered again because RunTours waits on this same flag and would otherwise take a tour for
    // finished as soon as it began to wait.
    MapUI_FTUE::IsFTUEFinished = false;
    EnableRayCastBlocker(true);
    SetEscapeEnabled(true);
    AutoPopUpsFinish.Raise(false);
}

Routine ShowAdPopup::FlyInItems() {
    if (!ItemEffectManager::HasInstance())
        co_return;
    const Signal landed;
    ItemEffectManager::Instance()->Play(landed.Raiser());
    // A least time, not an added one, because the flights are already under way: with waitSeconds
    // at 2, flights of 1.5 seconds make the step last 2, and flights of 3 make it last 3.
    co_await Seconds(waitSeconds);
    co_await Until(landed.IsRaised());
}

Routine ShowAdPopup::PayPendingGifts() {
    const int highest = UnlockManager::MaxLevelUnlocked();
    // If the highest level is 41, the level before it is 40; fuel is given when 40 is a dragon
    // level and NewUnlockedLevel is 41 too.
    if (GlobalData::IsDragonLevel(highest - 1) && Map::NewUnlockedLevel == highest)
        GiftManager::Instance()->GiveRaidFuelReward(Vec3(0), {});
    if (!GiftUI::HasInstance())
        co_return;
    GiftUI::Instance()->AwardPendingGifts();
    co_await Until([] { return !GiftUI::HasInstance() || GiftUI::Instance()->IsNotAwardingGift(); });
}

Routine ShowAdPopup::RunAchievementUnlock() {
    // Both the highest level and the newly unlocked one must follow an achievement level.
    // CallUnlockingFunction comes second in the test below, so a kept opening that belongs to no
    // box stays in place for RunGateUnlock.
    const bool boxBeaten = IsAchievementLevel(UnlockManager::MaxLevelUnlocked() - 1) &&
                           IsAchievementLevel(Map::NewUnlockedLevel - 1) && !Map::NewLevelRewardRecieved;
    if (!boxBeaten || !CallUnlockingFunction())
        co_return;
    co_await Until([this] { return !isUnlockGateOrAchievement; });
}

Routine ShowAdPopup::PayBonusLevelCoins() {
    BonusLevel::startBonusLevel = false;
    if (BonusLevel::coinCollected <= 0)
        co_return;
    const Signal awarded;
    const GiftReward coins(GiftType::GEMS, BonusLevel::coinCollected, ReasonLabel::BonusLevels);
    // Cleared after the gift has been built from the amount and before it is paid, so that a
    // return to the map during the payment does not pay it again.
    BonusLevel::coinCollected = 0;
    GiftManager::Instance()->GiveGift(coins, std::nullopt, awarded.Raiser());
    co_await Until(awarded.IsRaised());
}

Routine ShowAdPopup::ShowWagerResult() {
    const auto wager = WagerEventManager::Instance();
    const auto& data = wager->EventData;
    // The run is over when its time has ended or its last level is passed: with a MaxLevel of 10,
    // a CurrentLevel of 11 counts and 10 does not. Without event data, or once the end has been
    // shown, there is nothing to announce.
    const bool runOver = data && !data->EndPopupShown && (!data->IsLive() || data->CurrentLevel > data->MaxLevel);
    if (!WagerEventManager::IsWagerLevel && !runOver)
        co_return;
    WagerEventManager::IsWagerLevel = false;
    Map::NeedShowPlayDialog = false;
    co_await WaitForPopUp([wager] {
        wager->ShowEventPopUp();
        return true;
    });
    // The player may go where the wager's pop-up leads, and the sequence goes on back on the map.
    SetBottomBarInteractable(true);
    AutoPopUpsFinish.Raise(true);
    co_await Until(MapUI::IsMapPanelShown);
    SetBottomBarInteractable(false);
    AutoPopUpsFinish.Raise(false);
}

Routine ShowAdPopup::RunTours() {
    if (!MapUI_FTUE::HasInstance())
        co_return;
    const auto tours = MapUI_FTUE::Instance();
    if (tours->CanStartFTUE()) {
        SetBottomBarInteractable(true);
        co_await Until([] { return MapUI_FTUE::IsFTUEFinished; });
    }
    if (tours->CanShowRaidUnlock()) {
        SetBottomBarInteractable(true);
        tours->RaidUnlocked();
        co_await Until([] { return MapUI_FTUE::IsFTUEFinished; });
        co_await Until(MapUI::IsMapPanelShown);
    }
}

Routine ShowAdPopup::ShowRaceResults() {
    const auto race = MultiplayerRaceManager::Instance();
    if (race->IsRaceEnded()) {
        co_await Until(MapUI::IsMapPanelShown);
        // The pop-up ends the race itself when it closes.
        co_await WaitForPopUp([this] { return ShowRaceEndPopup(); });
    }
    // Tested after the ended race has been dealt with, so one visit can show the end of one race
    // and the offer of the next.
    if (race->IsNewRacePopUpPending()) {
        co_await Until(MapUI::IsMapPanelShown);
        co_await WaitForPopUp([this] { return ShowRaceBeginPopup(); });
    }
}

Routine ShowAdPopup::ShowVeteranReward() {
    if (!checkVeteranReward || !checkVeteranReward->CheckVeteranAvailability())
        co_return;
    co_await Until(MapUI::IsMapPanelShown);
    co_await WaitForPopUp([veteran = checkVeteranReward] {
        veteran->ShowPopUp();
        return true;
    });
}

Routine ShowAdPopup::WaitForPopUp(std::function<bool()> open) {
    // Raised before opening, not after: a pop-up that closes within the call clears the flag, and
    // raising it afterwards would leave the wait below without an end.
    IsPopUpOpen = true;
    // A pop-up whose template is missing would never report back.
    if (!open())
        IsPopUpOpen = false;
    co_await Until([] { return !IsPopUpOpen; });
}

// Answers and acts at once: a true answer has already cleared NeverlandPlayed and, if the map's UI
// exists, switched the panel and clicked the tab. A second call therefore answers false.
bool ShowAdPopup::IsNeverlandReturn() {
    const auto endless = NeverlandManager::Instance();
    if (!endless->NeverlandPlayed)
        return false;
    if (MapUI::HasInstance()) {
        MapUI::Instance()->ShowPanel(MapUI::Screen::NEVERLAND);
        MapUI::Instance()->neverlandBtn->FireClick(true);
    }
    endless->NeverlandPlayed = false;
    return true;
}

Routine ShowAdPopup::RunNeverlandReturn() {
    SetBottomBarInteractable(true);
    if (QelFireConfig::NEVERLAND_SHOW_AD()) {
        if (MapUI::HasInstance())
            MapUI::Instance()->neverlandBtn->neverlandPreRollUI()->Show();
        co_await RealSeconds(NEVERLAND_AD_DELAY);
        ShowAdvertisement("NeverlandReturn");
    }
    popupShowed = true;
    AutoPopUpsFinish.Raise(true);
}

Routine ShowAdPopup::ShowOwnPopups() {
    co_await Until(MapUI::IsMapPanelShown);
    // The tests run in order and stop at the first that fails. A level pop-up therefore suppresses
    // the offers, and an offer needs more than 10 seconds of play in the session and more than 60
    // since the AnyPopup stamp.
    if (!popupShowed && !ShowLevelSpecificPopups() &&
        UnlockManager::MaxLevelUnlocked() >= UnlockManager::ShowAdMapPopup &&
        LocalAnalytics::Instance()->GetSessionPlayTimeInSeconds() > FIRST_POPUP_DELAY &&
        CheckDeltaTime(anyPopupKey, MIN_POPUP_GAP))
        ShowPopup();
    // Set whether or not anything opened, because it also releases the player icon.
    popupShowed = true;
    AutoPopUpsFinish.Raise(true);
    SetBottomBarInteractable(true);
}

// ---- The opening of a gate or a treasure box

Action ShowAdPopup::SetUnlockingFunction(Action unlocking) {
    unlockingFunction = std::move(unlocking);
    // The opening may outlast this object, so the returned callback tests its reference before it
    // reports the end.
    return [self = Ref(this)] {
        if (self)
            self->OnUnlockingComplete();
    };
}

bool ShowAdPopup::CallUnlockingFunction() {
    if (!unlockingFunction)
        return false;
    // Both flags are set before the opening runs. An opening that ends within its own call would
    // otherwise be marked as running after its end, and RunAchievementUnlock would wait for good.
    isUnlockGateOrAchievement = true;
    TouchScroller::Enabled = false;
    // Taken before it runs, so that a later rule cannot open the same box or gate a second time.
    const Action unlocking = std::exchange(unlockingFunction, {});
    unlocking();
    return true;
}

void ShowAdPopup::OnUnlockingComplete() {
    TouchScroller::Enabled = true;
    isUnlockGateOrAchievement = false;
}

// ---- Small parts

void ShowAdPopup::EnableRayCastBlocker(bool enable) {
    rayCastBlocker->SetActive(enable);
}

void ShowAdPopup::SetBottomBarInteractable(bool interactable) {
    if (bottomCanvas)
        bottomCanvas->interactable = interactable;
}

void ShowAdPopup::SetEscapeEnabled(bool enabled) {
    if (settingsEscapeButton)
        settingsEscapeButton->SetEnabled(enabled);
}

} // namespace zorbel
