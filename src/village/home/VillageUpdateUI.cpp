/*
 * Runs the pop-ups in which the player builds, repairs and guards landmarks, along with the cards
 * and tabs they are made of. What they show is read from RaidController's village, and purchases
 * and guard changes go back through RaidController, after which the panels read the village again.
 * The tabs are not called directly: they listen to the static guardUpdated event. Show has to run
 * first on a pop-up, since it picks the landmark and fills the panels; closing plays the tween,
 * tells RaidController and then destroys the object.
 */
#include "village/home/VillageUpdateUI.h"

#include "foundation/Constants.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "presentation/audio/MapSoundController.h"
#include "shell/PopupCanvas.h"
#include "shell/map/MapUI.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/scroll/ScrollButtonGroup.h"
#include "village/home/LandmarkDataAsset.h"
#include "village/home/LandmarkObj.h"
#include "village/home/RaidTutorial.h"
#include "village/raid/RaidController.h"
#include "village/raid/RaidManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LandmarkObjUI);
COMPONENT(VillageUITab);
COMPONENT(VillageUpdateUI);
COMPONENT(VillageRepairUI);

namespace {

constexpr float REFRESH_AFTER_UPGRADE = 0.1f;
constexpr int RAIDS_BEFORE_GUARD_LESSON = 5;

// Returns a copy, so changing it does not change the controller's village, and a copy held across
// a purchase goes stale. RaidController must exist; callers that may run without it check
// HasInstance first.
Village PlayerVillage() {
    return RaidController::Instance()->PlayerVillageData;
}

void PostGuard(Skeleton& guard, LandmarkGuard kind, bool jump) {
    guard.skin = LandmarkObj::GuardSkin(kind);
    guard.animation = "Shield-Idle";
    guard.SetData(RaidController::Instance()->GetGuardSkeleton(kind));
    if (jump) {
        guard.SetAnimation("Tap-Jump", false);
        guard.AddAnimation("Shield-Idle", true);
    } else {
        guard.SetAnimation("Shield-Idle", true);
    }
}

} // namespace

// Without MapUI_FTUE there is no lesson to protect, so closing is allowed. With it, the map
// lessons must be finished and the raid tutorial must not be active.
bool VillagePopUpMayClose() {
    return !MapUI_FTUE::HasInstance() || (MapUI_FTUE::IsFTUEFinished && !MapUI_FTUE::IsRaidTutorialActive());
}

// A landmark's card

int LandmarkObjUI::ShownStage(int stage, bool showFuture) {
    // Stage 1 with showFuture gives 2, while a landmark already at MAX_LANDMARK_STAGE stays there
    // instead of running past the last picture.
    return showFuture ? std::min(stage + 1, RaidManager::MAX_LANDMARK_STAGE) : stage;
}

// The widgets are optional, so one method serves cards with different parts. The guard makes its
// jump on each call that finds one posted, even on a plain redraw; playGuardSound decides just
// about the sound.
void LandmarkObjUI::Set(const Landmark& landmark, bool showFuture, bool playGuardSound) {
    const int stage = ShownStage(landmark.stage, showFuture);
    if (img)
        if (const auto* data = LandmarkDataAsset::Load().Find(landmark.type))
            if (stage < static_cast<int>(data->sprites.size()))
                img->sprite = Sprite::Find(data->sprites[static_cast<std::size_t>(stage)]);
    if (stageTxt)
        stageTxt->Set(std::to_string(stage));
    if (guardSkeleton) {
        guardSkeleton->Owner().SetActive(landmark.guard != LandmarkGuard::Invalid);
        if (landmark.guard != LandmarkGuard::Invalid) {
            PostGuard(*guardSkeleton, landmark.guard, true);
            if (playGuardSound && MapSoundController::HasInstance())
                MapSoundController::Instance()->PlayGuardJumpSfx();
        }
    }
    if (guardNameTxt)
        guardNameTxt->Set(RaidManager::VillageOf(QelSetting::Instance()->userSetting.GetAvtaarName()));
    if (landmarkNameTxt)
        landmarkNameTxt->Set(RaidManager::GetName(landmark.type));
}

// A tab

void VillageUITab::OnEnable() {
    // Hidden before the refresh, because Refresh returns early without a controller or with an
    // index out of range, and the tab must then show no guard.
    if (content)
        content->SetActive(false);
    VillageUpdateUI::guardUpdated.AddOnce(this, &VillageUITab::Refresh);
    // Changes raised while the tab was disabled did not reach it, so it catches up here.
    Refresh();
}

void VillageUITab::OnDisable() {
    VillageUpdateUI::guardUpdated.Remove(this, &VillageUITab::Refresh);
}

void VillageUITab::Refresh() {
    if (!RaidController::HasInstance() || index < 0 || index >= Village::MAX_LANDMARK)
        return;
    const LandmarkGuard guard = PlayerVillage().landmarks[static_cast<std::size_t>(index)].guard;
    const bool guarded = guard != LandmarkGuard::Invalid;
    // Posted without the jump, so the tabs stay calm while the selected landmark's card plays it.
    if (guarded && graphic)
        PostGuard(*graphic, guard, false);
    if (content)
        content->SetActive(guarded);
}

// The build pop-up

void VillageUpdateUI::Show(int index, bool close) {
    isCloseing = false;
    // Also refreshes all the sections, so the panels hold this landmark's data before the tween
    // brings them in.
    SelectLandmark(index);
    PostGuard(*bombGuard, LandmarkGuard::Bomb, false);
    PostGuard(*purchaseGuard, LandmarkGuard::Bomb, false);
    PostGuard(*rainbowGuard, LandmarkGuard::Magic, false);
    tween->Show();
    const Village village = PlayerVillage();
    if (RaidTutorial::HasInstance()) {
        const auto tutorial = RaidTutorial::Instance();
        // One of three things happens: an unfinished tutorial shows the build lesson; after 5
        // raids or more, a village without any guard gets the guard lesson, and one with a guard
        // gets its scroll buttons enabled. With the tutorial finished and 4 raids, nothing is
        // shown.
        if (!village.IsTutorialFinished) {
            tutorial->Show(RaidTutorial::TextPosition::Top, RaidTutorial::Stage::Build, false, tween->showTime);
        } else if (RaidController::Instance()->RaidCount() >= RAIDS_BEFORE_GUARD_LESSON) {
            const bool guarded = std::ranges::any_of(
                village.landmarks, [](const Landmark& landmark) { return landmark.guard != LandmarkGuard::Invalid; });
            if (guarded) {
                if (MapUI::HasInstance())
                    MapUI::Instance()->scrollButtonGroup->EnableButton(true);
            } else {
                tutorial->Show(RaidTutorial::TextPosition::Bottom, RaidTutorial::Stage::ChangeElement, false,
                               tween->showTime);
            }
        }
    }
    // Read later by the purchase methods, which either close the pop-up or refresh it in place.
    autoClose = close;
}

void VillageUpdateUI::SelectLandmark(int index) {
    // The old tab is switched off while landmarkIndex still names it; after the assignment below,
    // the old index is lost. Choosing the same tab again simply ends with it on.
    tabsActive[static_cast<std::size_t>(landmarkIndex)]->SetActive(false);
    tabsDeActive[static_cast<std::size_t>(landmarkIndex)]->SetActive(true);
    // Keeps the index valid for the tab arrays and for Selected: -1 becomes 0, and a value past
    // the end becomes the last landmark.
    landmarkIndex = std::clamp(index, 0, Village::MAX_LANDMARK - 1);
    tabsActive[static_cast<std::size_t>(landmarkIndex)]->SetActive(true);
    tabsDeActive[static_cast<std::size_t>(landmarkIndex)]->SetActive(false);
    Refresh();
}

void VillageUpdateUI::OnClickOnLandmarkUI(int index) {
    SelectLandmark(index);
}

// Reads the village anew on each call, so after a purchase or a guard change the next call sees
// what the controller holds by then.
Landmark VillageUpdateUI::Selected() const {
    return PlayerVillage().landmarks[static_cast<std::size_t>(landmarkIndex)];
}

void VillageUpdateUI::Refresh() {
    RefreshSection1(false);
    RefreshSection2();
    RefreshGuardSection();
}

void VillageUpdateUI::RefreshSection1(bool playGuardSound) {
    const Landmark landmark = Selected();
    s1LandmarkUI->Set(landmark, false, playGuardSound);
    hedgehogToggle->SetActive(landmark.guard != LandmarkGuard::Invalid);
}

// Shows one of three states. Damage is tested first, so a broken landmark asks for its repair
// price even at the last stage; an intact one is either finished or offers its next stage.
void VillageUpdateUI::RefreshSection2() {
    const Landmark landmark = Selected();
    repairRootObj->SetActive(landmark.isDamaged);
    upgradeRootObj->SetActive(!landmark.isDamaged);
    bool priced = true;
    if (landmark.isDamaged) {
        repairCurr->Set(landmark, false, false);
        reqGems = landmark.RepairCost();
    } else {
        // Stage 2 lights the markers at 0 and 1 and leaves the others dark.
        for (int i = 0; i < static_cast<int>(activeStagesObj.size()); ++i)
            activeStagesObj[static_cast<std::size_t>(i)]->SetActive(i < landmark.stage);
        const bool finished = landmark.stage >= RaidManager::MAX_LANDMARK_STAGE;
        fixedUIObj->SetActive(finished);
        upgradeUIObj->SetActive(!finished);
        if (finished) {
            section2Fixed->Set(landmark, false, false);
            // A finished landmark has no price, and reqGems still holds the value of an earlier
            // selection. The flag keeps that number out of the labels and hides both buy buttons
            // below.
            priced = false;
        } else {
            section2Curr->Set(landmark, false, false);
            section2Next->Set(landmark, true, false);
            reqGems = landmark.UpgradeCost();
        }
    }
    if (priced) {
        priceTxt->Set(std::to_string(reqGems));
        lockedPriceTxt->Set(std::to_string(reqGems));
    }
    // Gems equal to the price are enough, the same rule as in the purchase methods.
    const bool affordable = PlayerVillage().gem >= reqGems;
    buyButtonObj->SetActive(priced && affordable);
    lockedBuyButtonObj->SetActive(priced && !affordable);
}

void VillageUpdateUI::RefreshGuardSection() {
    const bool owned = RaidManager::IsConsumablePetActive();
    buyGuardObj->SetActive(!owned);
    setGuardObj->SetActive(owned);
    // The label receives the price of the guard and not a count.
    availableGuardCountTxt->Set(std::to_string(RaidManager::CONSUMABLE_PET_PRICE));
    const LandmarkGuard guard = Selected().guard;
    selectedGuardObj1->SetActive(guard == LandmarkGuard::Magic);
    selectedGuardObj2->SetActive(guard == LandmarkGuard::Bomb);
}

void VillageUpdateUI::PurchaseUpgrade() {
    if (Selected().isDamaged) {
        PurchaseRepair();
        return;
    }
    // The price of the stage that is bought now: a second tap before the pop-up has refreshed pays for the next one.
    reqGems = Selected().UpgradeCost();
    // Checked again at the tap, since the buttons show the state of the last refresh and gems or
    // stage may have changed since.
    if (Selected().stage >= RaidManager::MAX_LANDMARK_STAGE || PlayerVillage().gem < reqGems)
        return;
    // The last argument tells an upgrade from a repair: false here, true in PurchaseRepair.
    RaidController::Instance()->UpdateLandmark(landmarkIndex, reqGems, autoClose, false);
    if (autoClose)
        Close();
    else
        Tween::Delay(Owner(), REFRESH_AFTER_UPGRADE, [this] { Refresh(); });
}

void VillageUpdateUI::PurchaseRepair() {
    reqGems = Selected().RepairCost();
    if (!Selected().isDamaged || PlayerVillage().gem < reqGems)
        return;
    RaidController::Instance()->UpdateLandmark(landmarkIndex, reqGems, autoClose, true);
    if (autoClose)
        Close();
    else
        Refresh();
}

// The button passes 0 for the bomb guard; any other number means the magic one. A landmark at
// stage 0 is not built yet and takes no guard.
void VillageUpdateUI::SetGuard(int guard) {
    const Landmark landmark = Selected();
    if (landmark.stage == 0)
        return;
    RaidController::Instance()->SetLandMarkGuard(landmark.type,
                                                 guard == 0 ? LandmarkGuard::Bomb : LandmarkGuard::Magic);
    ShowGuardChanged();
}

void VillageUpdateUI::OnClickActivateGuard() {
    const Landmark landmark = Selected();
    if (landmark.stage == 0)
        return;
    // Just the landmark is named here, so the kind of guard is left to the controller, unlike in
    // SetGuard.
    RaidController::Instance()->ActivateLandmarkGuard(landmark.type);
    ShowGuardChanged();
}

// Call it after the controller has been changed, because the card, the guard section and the
// listening tabs all read the village again.
void VillageUpdateUI::ShowGuardChanged() {
    RefreshSection1(true);
    if (RaidTutorial::HasInstance())
        RaidTutorial::Instance()->Show(RaidTutorial::TextPosition::Top, RaidTutorial::Stage::OnlyOneGuard, false, 0,
                                       true);
    RefreshGuardSection();
    guardUpdated.Raise();
}

void VillageUpdateUI::OnClickGuardBuy() {
    // Keeps a tap during the closing tween from spending gems.
    if (isCloseing)
        return;
    // The guard is activated only once the gems are taken. If they are not, the shop opens
    // instead, and on the map this pop-up closes first.
    if (ItemManager::Instance()->TrySpendGems(RaidManager::CONSUMABLE_PET_PRICE, "Consumable Pet Purchase")) {
        RaidManager::SetConsumablePetActive(true);
        RefreshGuardSection();
        return;
    }
    if (Constants::Levels::IsMap())
        Close();
    PopupCanvas::Instance()->ShowPopup(PopupCanvas::PopupType::DIAMOND_SHOP, "RaidFuelCollectUI", QelPivot::None, true);
}

// The player's own way out, held back while a lesson is running. Close skips that check, so a
// purchase with autoClose or the way to the shop closes the pop-up regardless.
void VillageUpdateUI::ClosePopUp() {
    if (VillagePopUpMayClose())
        Close();
}

void VillageUpdateUI::Close() {
    if (isCloseing)
        return;
    isCloseing = true;
    // The callback holds the owner and not this pop-up, and looks the controller and tutorial up
    // again, since either may be gone when the tween ends. The controller drops its pop-up before
    // the object is destroyed.
    tween->Close([owner = Ref<SceneObject>(Owner())] {
        if (RaidTutorial::HasInstance() && RaidTutorial::IsTutorialSeen(RaidTutorial::Stage::CloseBuildUI))
            RaidTutorial::Instance()->Show(RaidTutorial::TextPosition::Top, RaidTutorial::Stage::LowGem);
        if (RaidController::HasInstance())
            RaidController::Instance()->ClearBuildPopUpObj();
        Destroy(owner);
    });
}

// The repair pop-up

void VillageRepairUI::Show(int index) {
    landmarkIndex = index;
    const Landmark landmark = PlayerVillage().landmarks[static_cast<std::size_t>(index)];
    repairCost = landmark.RepairCost();
    repairCostTxt->Set(std::to_string(repairCost));
    repairCostTxtLocked->Set(std::to_string(repairCost));
    const bool affordable = PlayerVillage().gem >= repairCost;
    repairButton->SetActive(affordable);
    lockedRepaidButton->SetActive(!affordable);
    landmarkObj->Set(landmark, false, false);
    tween->Show();
}

void VillageRepairUI::PurchaseRepair() {
    // ClosePopUp sets closing within the same tap, so a second tap during the tween does not pay
    // again.
    if (PlayerVillage().gem < repairCost || closing)
        return;
    RaidController::Instance()->UpdateLandmark(landmarkIndex, repairCost, true, true);
    ClosePopUp();
}

void VillageRepairUI::ClosePopUp() {
    if (closing)
        return;
    closing = true;
    tween->Close([owner = Ref<SceneObject>(Owner())] {
        if (RaidController::HasInstance())
            RaidController::Instance()->ClearVillageRepairObj();
        Destroy(owner);
    });
}

} // namespace zorbel
