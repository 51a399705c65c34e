/*
 * Runs the choice of one gift among boxes, from the drop to the closing tween. Show resets the
 * boxes and starts DropBoxes, which hands out the gifts by index; a tapped box calls
 * OnSelectReward and then, from its animation, GiveReward. There the path splits: without an offer
 * the gift is granted and Closing ends the dialog, while with one the grant waits for
 * MultiplyRewardsFromCurveMeter or Close. rewardMeterOn records which path was taken, giftAwarded
 * that the held gift was paid out, and giftAwardingInProgress makes Close do nothing while a grant
 * is under way.
 */
#include "rewards/localgift/FreeGiftUI.h"

#include "events/SeasonEventUIData.h"
#include "events/SeasonalPackManager.h"
#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/effects/flights/MoveMe.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "rewards/localgift/GiftBox.h"
#include "rewards/localgift/LocalGiftUI.h"
#include "rewards/localgift/PlayGiftManager.h"
#include "rewards/multiplier/RewardMultiplier.h"
#include "services/ads/AdvManager.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "store/screens/StoreUIController.h"
#include "story/pass/ZidivuvIrirManager.h"

#include <array>
#include <cmath>

namespace zorbel {

COMPONENT(FreeGiftUI);

namespace {

constexpr float FIRST_BOX_DELAY = 0.05f, BOX_GAP = 0.2f, LABEL_DELAY = 0.1f, REVEAL_WAIT = 3;
// Show reads its tween time as a mode too: at or below this value the header is the doubling text,
// above it, as with the store panel's 0.3, the free gift title.
constexpr float DOUBLE_UP_SHOW_TIME = 0.1f;

// Looked up anew for each use, as the store page can go away while this dialog is open; callers
// must handle null.
Ref<LocalGiftUI> Panel() {
    return StoreUIController::HasInstance() ? StoreUIController::Instance()->localGiftUI() : nullptr;
}

} // namespace

// Collecting() stays true from the first tap until the dialog is next enabled, which keeps a
// second box from being opened.
void FreeGiftUI::OnEnable() {
    isCollecting = false;
}

void FreeGiftUI::OnDisable() {
    CancelCalls();
    CloseMultiplier();
}

void FreeGiftUI::CleanState() {
    for (const auto& box : giftBoxes)
        box->Reset();
    closeButton->SetInteractable(true);
    closeBtn2->SetActive(false);
}

void FreeGiftUI::Show(float time, const std::vector<GiftReward>& _rewards) {
    for (const auto& box : giftBoxes)
        box->freeGiftUI = this;
    rewardMeterOn = false;
    CleanState();
    Owner().SetActive(true);
    tween->showTime = time;
    headerText->Set(
        TextStrings::Get(time <= DOUBLE_UP_SHOW_TIME ? TextId::ID_DOUBLEUP_INFO : TextId::ID_FREE_GIFT_TITLE));
    const Ref<FreeGiftUI> self = this;
    tween->Show([self] {
        if (self)
            self->StartRoutine(self->DropBoxes());
    });

    std::array designs{0, 1, 2};
    QelExtensions::Shuffle(designs);
    const bool halloween = SeasonalPackManager::Instance()->IsHalloWeenDay();
    const bool seasonal = SeasonEventUIData::HasInstance() && SeasonEventUIData::Instance()->HasGiftBoxes();
    const auto& art = seasonal ? SeasonEventUIData::Instance()->giftBoxData : giftBoxData;
    for (std::size_t i = 0; i < giftBoxes.size() && !art.giftBoxes.empty(); ++i) {
        // With three boxes and three designs each box differs; with only two designs the second
        // remainder wraps, so a shuffle of 2, 0, 1 gives designs 0, 0, 1.
        const auto& design = art.giftBoxes[designs[i % designs.size()] % art.giftBoxes.size()];
        giftBoxes[i]->SetupBox(art.lidRect, design.lidSprite, art.frontRect, design.frontSprite, art.backRect,
                               design.backSprite, halloween);
    }

    // Removing first keeps a single subscription when Show runs again without a Close in between.
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &FreeGiftUI::OnPassPurchased);
    ZidivuvIrirManager::OnPassPurchased.Add(this, &FreeGiftUI::OnPassPurchased);
    if (zidivuvIrirObj) {
        const auto pass = ZidivuvIrirManager::HasInstance() ? ZidivuvIrirManager::Instance() : nullptr;
        zidivuvIrirObj->SetActive(pass && pass->IsEventStarted() && !pass->IsEventEnded() && !pass->IsPassPurchased());
    }
    Rewards_ = _rewards;
}

Routine FreeGiftUI::DropBoxes() {
    co_await Seconds(FIRST_BOX_DELAY);
    for (std::size_t i = 0; i < giftBoxes.size(); ++i) {
        giftBoxes[i]->Spawn();
        // A box left without a gift keeps the index -1 from Reset, which GiveReward treats as an
        // empty box.
        if (Panel() && i < Rewards_.size())
            giftBoxes[i]->SetReward(static_cast<int>(i), Rewards_[i]);
        co_await Seconds(BOX_GAP);
    }
    // This unlocks the boxes again after OnSelectReward locked them in an earlier showing.
    for (const auto& box : giftBoxes)
        box->SetInteractable(true);
}

void FreeGiftUI::OnSelectReward() {
    isCollecting = true;
    for (const auto& box : giftBoxes)
        box->SetInteractable(false);
    if (zidivuvIrirObj)
        zidivuvIrirObj->SetActive(false);
}

void FreeGiftUI::GiveReward(int rewardIndex, Vec3 position) {
    // A box that was given no gift opens empty, and the dialog closes as after a gift.
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(Rewards_.size())) {
        rewardMeterOn = false;
        giftAwardingInProgress = false;
        MyGiftAwarded();
        return;
    }
    // The count goes from 0 to 1 when a multiplier is used, and no further offer is made until
    // LocalGiftUI sets it back to 0.
    const bool offer = AdvManager::Instance()->HasRewardedVideo() && doubleUpCount < 1;
    rewardMeterOn = offer;
    giftReward = Rewards_[rewardIndex];
    giftBoxPosition = position;
    giftAwardingInProgress = false;
    if (!offer) {
        // Set before the grant, so that Close does nothing until the callback clears it through
        // MyGiftAwarded.
        giftAwardingInProgress = true;
        const Ref<FreeGiftUI> self = this;
        Grant(giftReward, position, [self] {
            if (self)
                self->MyGiftAwarded();
        });
        return;
    }
    closeButton->SetInteractable(false);
    giftAwarded = false;
    // The chosen gift waits in its box while the multiplier is offered.
    Ref<SceneObject> destination = nullptr;
    const auto icon = GiftUI::HasInstance() ? GiftUI::Instance()->ToSpawn(giftReward, destination) : nullptr;
    if (icon && !giftBoxes.empty()) {
        // The picture belongs in the box that was opened; the first box stands in if none carries
        // this index.
        const auto box = std::ranges::find_if(
            giftBoxes, [&](const Ref<GiftBox>& each) { return each->MyRewardIndex() == rewardIndex; });
        const Ref<GiftBox> opened = box != giftBoxes.end() ? *box : giftBoxes[0];
        // It takes the place of the box's own picture of the gift.
        dummyGiftFlyer = QelExtensions::OpenUnder(icon->Owner(), opened->rewardObj);
        opened->rewardImage->Owner().SetActive(false);
        opened->rewardQuantityText->Owner().SetActive(false);
        const std::string count = giftReward.GetRewardText();
        const Ref<SceneObject> flyer = dummyGiftFlyer;
        // The label is written a moment later, so the flyer and its MoveMe are checked at that
        // time; Close also cancels the call.
        CallAfter(LABEL_DELAY, [flyer, count] {
            if (const auto mover = flyer ? flyer->GetComponent<MoveMe>() : nullptr; mover && mover->counter)
                mover->counter->text = count;
        });
    }
    MyGiftAwarded();
}

void FreeGiftUI::Grant(const GiftReward& gift, Vec3 position, Action onAwarded) {
    if (const auto panel = Panel()) {
        panel->GiveSelectedGift(gift, position, std::move(onAwarded));
        return;
    }
    // The store page has gone: the grant does what the panel would, so that the gift is not lost.
    PlayGiftManager::Instance()->Reset();
    GiftManager::Instance()->GiveGift(gift, position, std::move(onAwarded));
}

// Starts the reveal after a grant, an empty box or a held gift; a callback that comes once the
// dialog is hidden starts nothing.
void FreeGiftUI::MyGiftAwarded() {
    if (!Owner().IsActive())
        return;
    Log::Info("Gift rewarded successfully");
    giftAwardingInProgress = false;
    StartRoutine(Closing(0));
}

Routine FreeGiftUI::Closing(float delay) {
    co_await Seconds(delay);
    for (const auto& box : giftBoxes)
        box->ShowUncollectedReward();
    co_await Seconds(REVEAL_WAIT);
    if (rewardMeterOn) {
        closeButton->SetInteractable(true);
        closeBtn2->SetActive(true);
        ShowRewardMultiplierMeter(doubleUp);
    } else {
        Close(CLOSE_TIME);
    }
}

void FreeGiftUI::ShowRewardMultiplierMeter(Ref<SceneObject> parent) {
    const auto design = PopUpAssetLoader::GetRewardMultiplierMeter(RewardMultiplier::GetMeter());
    obj = QelExtensions::OpenUnder(design, parent);
    const auto meter = obj ? obj->GetComponent<RewardMultiplier>() : nullptr;
    // Without a meter the dialog stays open with its close buttons on, and Close then grants the
    // gift as drawn.
    if (!meter)
        return;
    const Ref<FreeGiftUI> self = this;
    meter->ShowOnLocalGift(giftReward, [self](float multiplier, bool isSuccess) {
        if (self)
            self->MultiplyRewardsFromCurveMeter(multiplier, isSuccess);
    });
}

void FreeGiftUI::MultiplyRewardsFromCurveMeter(float multiplier, bool /*isSuccess*/) {
    closeButton->SetInteractable(false);
    closeBtn2->SetActive(false);
    giftAwardingInProgress = true;
    ++doubleUpCount;
    // Rounded up, so 3 times 1.5 is 4.5 and grants 5.
    giftReward.quantity = static_cast<int>(std::ceil(static_cast<float>(giftReward.quantity) * multiplier));
    if (dummyGiftFlyer)
        Destroy(dummyGiftFlyer);
    const Ref<FreeGiftUI> self = this;
    const Action done = [self] {
        if (!self)
            return;
        // Cleared before Close, which returns at once while a grant is under way.
        self->giftAwardingInProgress = false;
        self->Close(CLOSE_TIME);
    };
    if (const auto panel = Panel())
        panel->GiveGiftAfterAdWatch(giftReward, giftBoxPosition, done);
    else
        Grant(giftReward, giftBoxPosition, done);
    giftAwarded = true;
}

void FreeGiftUI::Close(float time) {
    if (giftAwardingInProgress)
        return;
    StopAllRoutines();
    CancelCalls();
    CloseMultiplier();
    // This clears the boxes' indexes, but the grant below uses the copy held in giftReward.
    CleanState();
    if (rewardMeterOn) {
        if (dummyGiftFlyer)
            Destroy(dummyGiftFlyer);
        // Closing instead of watching takes the gift as drawn.
        if (!giftAwarded)
            Grant(giftReward, giftBoxPosition, {});
        // rewardMeterOn stays true until the next Show or GiveReward, so this flag is what stops a
        // second Close from granting again.
        giftAwarded = true;
    }
    tween->closeTime = time;
    tween->Close();
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &FreeGiftUI::OnPassPurchased);
    if (zidivuvIrirObj)
        zidivuvIrirObj->SetActive(false);
}

// Both Close and OnDisable come here; clearing obj makes the second call do nothing.
void FreeGiftUI::CloseMultiplier() {
    if (obj) {
        if (const auto meter = obj->GetComponent<RewardMultiplier>())
            meter->CloseUI();
        obj = nullptr;
    }
}

void FreeGiftUI::OnPassPurchased() {
    if (zidivuvIrirObj)
        zidivuvIrirObj->SetActive(false);
}

void FreeGiftUI::PurchaseZidivuvIrir() {
    if (ZidivuvIrirManager::HasInstance())
        ZidivuvIrirManager::Instance()->ShowZidivuvIrirPurchasePopUp();
}

} // namespace zorbel
