/*
 * Runs the pop-up that refills raid fuel and launches a raid. Show registers the listeners and
 * chooses between the offers and the raid button by the fuel that RaidManager reports. Each refill
 * books its fuel first, then flies an icon to the raid button and, on landing, closes and shows
 * the content again so that it matches the new amount. Starting a raid spends the fuel, flies the
 * icon the same way, hands over to RaidController and closes the pop-up. Video progress is kept in
 * Prefs, so it outlasts the pop-up.
 */
#include "village/raid/RaidFuelCollectUI.h"

#include "foundation/Constants.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "services/ads/AdController.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/PopupCanvas.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "village/home/VillageHud.h"
#include "village/raid/RaidController.h"
#include "village/raid/RaidManager.h"

namespace zorbel {

COMPONENT(RaidFuelCollectUI);

namespace {

constexpr float FLIGHT_SECONDS = 0.6f;
constexpr const char* SHOP_SOURCE = "RaidFuelCollectUI";

// Wraps the digit 1 in rich text that makes it white and of the given size, to be inserted in the
// offers' descriptions.
std::string Highlighted(int size) {
    return fmt::format("<size={}><color=#FFFFFFFF>1</color></size>", size);
}

bool HasFuel() {
    return RaidManager::RaidFuel() >= 1;
}

bool PassIsRunning() {
    if (!ZidivuvIrirManager::HasInstance())
        return false;
    const auto pass = ZidivuvIrirManager::Instance();
    return pass->IsEventStarted() && !pass->IsEventEnded();
}

} // namespace

// PassIsRunning comes first because it also checks that the manager exists; the calls after it
// rely on that.
bool RaidFuelCollectUI::IsPassFuelReady() {
    return PassIsRunning() && ZidivuvIrirManager::Instance()->IsEventLive() &&
           ZidivuvIrirManager::Instance()->IsPassPurchased() &&
           QelEventManager::Instance()->IsReady(EVENT_ZIDIVUV_IRIR_FUEL, true);
}

void RaidFuelCollectUI::OnStart() {
    videoDescTxt->Set(TextStrings::GetFmt(TextId::ID_RAID_GET_FUEL, Highlighted(48)));
    coinDescTxt->Set(TextStrings::GetFmt(TextId::ID_RAID_GET_FUEL, Highlighted(60)));
    activePassDescTxt->Set(TextStrings::GetFmt(TextId::ID_RAID_GET_FUEL, Highlighted(60)));
    lockedPassDescTxt->Set(TextStrings::GetFmt(TextId::ID_RAID_FUEL_PASS, "1"));
}

// Close takes off only the two advert listeners. The fuel listener stays until here, and a pop-up
// destroyed without Close loses all three here.
void RaidFuelCollectUI::OnDestroy() {
    AdController::OnRewardedVideoLoaded.Remove(this, &RaidFuelCollectUI::RefreshAdvertOffer);
    AdController::OnRewardedVideoAdClosed.Remove(this, &RaidFuelCollectUI::RefreshAdvertOffer);
    RaidManager::OnRaidFuelChange.Remove(this, &RaidFuelCollectUI::RefreshRaidButton);
}

// Runs on opening and again through Reopen after each refill, so it has to set every part for both
// cases, with and without fuel.
void RaidFuelCollectUI::Show() {
    videoAdsWatched = Prefs::GetInt(PP_VIDEO_ADS_WATCHED, 0);
    AdController::OnRewardedVideoLoaded.AddOnce(this, &RaidFuelCollectUI::RefreshAdvertOffer);
    AdController::OnRewardedVideoAdClosed.AddOnce(this, &RaidFuelCollectUI::RefreshAdvertOffer);
    RaidManager::OnRaidFuelChange.AddOnce(this, &RaidFuelCollectUI::RefreshRaidButton);
    RefreshAdvertOffer();
    RefreshRaidButton();
    UpdateZidivuvIrirItem();
    fuelUI->SetFuel(RaidManager::RaidFuel());
    contentObj->Owner().SetActive(true);
    contentObj->Show();
    // FlyFuel switches the button off for the flight. Without this line it would stay off after a
    // refill.
    activeRaidButton->SetInteractable(true);
    const bool empty = !HasFuel();
    title->Set(TextStrings::Get(empty ? TextId::ID_RAID_BUY_FUEL : TextId::ID_RAID_NOW));
    videoObj->SetActive(empty);
    buyObj->SetActive(empty);
    gemUi->Owner().SetActive(false);
    // The fuel is asked for again when the panel has arrived, instead of reusing the value from
    // before the tween. The fuel meter is shown only if it is not up yet, so a reopening does not
    // replay it.
    tweener->Show([this] {
        if (!fuelMeter->Owner().IsActiveSelf()) {
            fuelMeter->Owner().SetActive(true);
            fuelMeter->Show();
        }
        if (!HasFuel()) {
            gemUi->Owner().SetActive(true);
            gemUi->Show();
        }
    });
    // The delay lets the panel finish its own opening before the lesson appears over it.
    if (RaidTutorial::HasInstance())
        RaidTutorial::Instance()->Show(RaidTutorial::TextPosition::Bottom, RaidTutorial::Stage::RaidStart, false,
                                       tweener->showTime + 0.1f);
    const Village village = RaidManager::GetPlayerVillage();
    QelGoogleAnalytics::Client()->SendEventHit("Raid_V1", "FuelPopUpOpen",
                                               fmt::format("Village_{}", village.VillageLevel()), village.gem);
}

void RaidFuelCollectUI::RefreshAdvertOffer() {
    const bool enough = videoAdsWatched >= MAX_VIDEO_TO_WATCH;
    watchAdBtn->SetActive(!enough);
    collectBtn->SetActive(enough);
    // Half a bar for each video: one gives 0.5 and two give 1. The factor belongs to
    // MAX_VIDEO_TO_WATCH and has to change with it.
    adsProgressbar->SetCurValue(static_cast<float>(videoAdsWatched) * 0.5f);
    videoCountTxt->Set(fmt::format("{}/{}", videoAdsWatched, MAX_VIDEO_TO_WATCH));
    lockedWatchBtn->SetActive(!AdvManager::Instance()->HasRewardedVideo());
}

void RaidFuelCollectUI::RefreshRaidButton() {
    const bool fuel = HasFuel();
    // Until the Welcome lesson has been seen the raid button is shown even without fuel, and then
    // the locked button is active as well. StartRaid still refuses an empty tank.
    const bool beforeWelcome = !RaidTutorial::IsTutorialSeen(RaidTutorial::Stage::Welcome);
    activeRaidButton->Owner().SetActive(fuel || beforeWelcome);
    lockedRaidButton->SetActive(!fuel);
}

// Outside the event both pass groups are hidden. During it, exactly one of them is shown, by
// whether the pass is bought, while readiness decides between the collect button and the locked
// one with its timer.
void RaidFuelCollectUI::UpdateZidivuvIrirItem() {
    if (!PassIsRunning()) {
        lockedPassGroup->SetActive(false);
        activePassGroup->SetActive(false);
        return;
    }
    const bool owned = ZidivuvIrirManager::Instance()->IsPassPurchased();
    lockedPassGroup->SetActive(!owned);
    activePassGroup->SetActive(owned);
    const bool ready = QelEventManager::Instance()->IsReady(EVENT_ZIDIVUV_IRIR_FUEL, true);
    isTimerActive = !ready;
    passCollectBtn->SetActive(ready);
    passLockedBtn->SetActive(!ready);
    timerTxt->Set(
        ready ? std::string()
              : QelExtensions::ToQelString(QelEventManager::Instance()->GetTimeRemaining(EVENT_ZIDIVUV_IRIR_FUEL)));
}

// The pop-up may be gone by the time the advert reports back, so both callbacks hold a Ref and
// test it before touching a member.
void RaidFuelCollectUI::WatchAd() {
    AdvManager::Instance()->ShowRewardedVideo(
        "RaidFuelPurchase",
        [self = Ref<RaidFuelCollectUI>(this)] {
            if (!self)
                return;
            // The new count is stored at once, so one watched video still counts when the pop-up
            // is opened later.
            Prefs::SetInt(PP_VIDEO_ADS_WATCHED, ++self->videoAdsWatched);
            self->RefreshAdvertOffer();
        },
        [self = Ref<RaidFuelCollectUI>(this)] {
            if (self)
                self->lockedWatchBtn->SetActive(!AdvManager::Instance()->HasRewardedVideo());
        });
}

void RaidFuelCollectUI::CollectFuel_Video() {
    // The videos are kept for a tank that is empty: a full one would take nothing for them.
    if (HasFuel() || videoAdsWatched < MAX_VIDEO_TO_WATCH)
        return;
    RaidManager::AddFuel(1, ReasonLabel::RewardedVideo);
    Prefs::SetInt(PP_VIDEO_ADS_WATCHED, 0);
    videoAdsWatched = 0;
    RefreshAdvertOffer();
    FlyFuel(fuelLocations[0], fuelLocations[3], [this] { Reopen(); });
}

void RaidFuelCollectUI::CollectFuel_Pass() {
    if (!IsPassFuelReady())
        return;
    RaidManager::AddFuel(1, ReasonLabel::ZidivuvIrirReward);
    // Restarts the wait of 86400 s, one day. It has to come before the refresh below, which reads
    // the same event to show the locked button and the remaining time.
    QelEventManager::Instance()->ResetRegisterEvent(EVENT_ZIDIVUV_IRIR_FUEL, PP_PASS_FUEL_RECHARGE_DURATION);
    UpdateZidivuvIrirItem();
    FlyFuel(fuelLocations[2], fuelLocations[3], [this] { Reopen(); });
}

void RaidFuelCollectUI::PurchaseFuel() {
    if (HasFuel())
        return;
    if (ItemManager::Instance()->TrySpendGems(FUEL_PRICE, "Raid Fuel Purchase")) {
        RaidManager::AddFuel(1, ReasonLabel::Purchased);
        FlyFuel(fuelLocations[1], fuelLocations[3], [this] { Reopen(); });
        return;
    }
    // The tank is known to be empty here, so the tour's check in ClosePopUp cannot hold the pop-up
    // open.
    if (Constants::Levels::IsMap())
        ClosePopUp();
    PopupCanvas::Instance()->ShowPopup(PopupCanvas::PopupType::DIAMOND_SHOP, SHOP_SOURCE, QelPivot::None, true);
}

void RaidFuelCollectUI::PurchaseZidivuvIrir() {
    if (ZidivuvIrirManager::HasInstance())
        ZidivuvIrirManager::Instance()->ShowZidivuvIrirPurchasePopUp();
}

void RaidFuelCollectUI::Reopen() {
    contentObj->Close([self = Ref<RaidFuelCollectUI>(this)] {
        if (self)
            self->Show();
    });
}

// raidStarted is never reset, so one pop-up starts at most one raid. The fuel is spent before the
// flight, and the raid begins when the icon lands.
void RaidFuelCollectUI::StartRaid() {
    if (RaidManager::RaidFuel() <= 0 || raidStarted)
        return;
    raidStarted = true;
    RaidManager::SpendFuel(1);
    FlyFuel(attackMeterFuelIcon, fuelLocations[3], [this] {
        RaidController::Instance()->OnClickOnRaid();
        Close();
    });
}

// Blocks input under blockObj for the length of the flight and runs onArrival at its end. Without
// an end object the icon stays where it started, but onArrival still runs, so the refill or the
// raid goes on.
void RaidFuelCollectUI::FlyFuel(Ref<SceneObject> start, MaybeRef<SceneObject> end, Action onArrival) {
    activeRaidButton->SetInteractable(false);
    blockObj->SetActive(true);
    const auto icon = Instantiate(fuelMoveIcon, blockObj);
    icon->SetActive(true);
    const Vec3 from = start->Position();
    icon->SetPosition({from.x, from.y, 0});
    const Vec3 to = end ? end->Position() : from;
    Tween::Move(icon, {to.x, to.y, 0}, FLIGHT_SECONDS)
        .SetEase(Ease::InOutQuad)
        .OnComplete(Owner(), [this, icon, arrival = std::move(onArrival)] {
            Destroy(icon);
            blockObj->SetActive(false);
            fuelUI->SetFuel(RaidManager::RaidFuel());
            arrival();
        });
}

void RaidFuelCollectUI::ClosePopUp() {
    // The tour keeps the pop-up open for the raid that it leads to; with an empty tank there is none, and a player who
    // opened it between the tour's steps would be shut in.
    if (MapUI_FTUE::HasInstance() && (!MapUI_FTUE::IsFTUEFinished || MapUI_FTUE::IsRaidTutorialActive()) && HasFuel())
        return;
    Close();
}

// Unlike ClosePopUp, this also resets the pending attack data and ignores the tour.
void RaidFuelCollectUI::HideClickEvent() {
    if (RaidController::HasInstance())
        RaidController::Instance()->ResetAttackData();
    Close();
}

void RaidFuelCollectUI::Close() {
    if (closing)
        return;
    closing = true;
    AdController::OnRewardedVideoLoaded.Remove(this, &RaidFuelCollectUI::RefreshAdvertOffer);
    AdController::OnRewardedVideoAdClosed.Remove(this, &RaidFuelCollectUI::RefreshAdvertOffer);
    // Holds the owner instead of this, and has the controller drop its reference before the object
    // is destroyed.
    tweener->Close([owner = Ref<SceneObject>(Owner())] {
        if (RaidController::HasInstance())
            RaidController::Instance()->ClearFuelBuyUIObj();
        Destroy(owner);
    });
    gemUi->CloseDisable();
    fuelMeter->CloseDisable();
}

} // namespace zorbel
