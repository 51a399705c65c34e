/*
 * Sells a full refill of lives for coins, or one life for a rewarded video. CheckLifeStatus
 * redraws the panel when the shop is shown and again when the lives change, and it also fixes the
 * price that BuyLife will charge. QelUpdate renews just the countdown. A paid refill and a tap on
 * the video both end in Close, which destroys the panel, so the video's reward must not depend on
 * it.
 */
#include "store/screens/BuyLifeUI.h"

#include "foundation/QelSetting.h"
#include "foundation/device/QelReachability.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"
#include "platform/device/AppInfo.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "rewards/GiftManager.h"
#include "services/ads/AdvLocationManager.h"
#include "services/ads/AdvManager.h"
#include "services/ads/offers/RewardedVideoPreRoll.h"
#include "shell/PopupCanvas.h"
#include "shell/dialogs/QelDialog.h"

namespace zorbel {

COMPONENT(BuyLifeUI);
COMPONENT(BuyLifeButton);
COMPONENT(LifePurchasedButton);

namespace {

constexpr Vec2 POSITION_WHEN_FULL{0, 430}, POSITION_WITH_OFFER{0, 665};
constexpr float CLOSE_DELAY = 1;

} // namespace

void BuyLifeUI::OnCreate() {
    tweener = GetComponent<PlaneTweener>();
    configAdjustFactor = AppConfig::ConfigAdjustFactor();
}

void BuyLifeUI::OnEnable() {
    QelUpdater::OnEnable();
    ItemManager::LifeChanged.AddOnce(this, &BuyLifeUI::CheckLifeStatus);
    // Decided on enabling and not looked at again here, so a video that loads later does not bring
    // the button up in an open panel.
    watchAdButton->SetActive(AdvLocationManager::HasInstance() && AdvManager::Instance()->HasRewardedVideo());
}

void BuyLifeUI::OnDisable() {
    QelUpdater::OnDisable();
    ItemManager::LifeChanged.Remove(this, &BuyLifeUI::CheckLifeStatus);
}

void BuyLifeUI::Show(QelPivot pivot) {
    CheckLifeStatus();
    if (pivot != QelPivot::None)
        Owner().Rect()->SetPivot(QelExtensions::ToVector2(pivot));
    GetComponent<PlaneTweener>()->Show();
}

void BuyLifeUI::CheckLifeStatus() {
    const auto items = ItemManager::Instance();
    const bool full = items->IsLifeFull();
    const bool out = items->GetLife() <= 0;
    const TextId plea = out ? TextId::ID_OUT_OF_LIVES : TextId::ID_BUY_FULL_LIFE_TEXT;
    titleText->Set(TextStrings::Get(full ? TextId::ID_FULL_LIFE : TextId::ID_REFILL_LIFE));
    description->Set(TextStrings::Get(full ? TextId::ID_LIFE_FULL : plea));
    lifeCount->Set(fmt::format("{}/{}", ItemManager::Lifes, ItemManager::CapOfLife()));
    const char* mood = out ? "Worried" : "Idle";
    // A mood that is already playing is left alone, as this runs at each change of lives.
    if (host && host->CurrentAnimation() != mood)
        host->SetAnimation(mood, true);
    for (const auto& part : {heartTimer, heartNotification, heartPurchase, btnsParent})
        part->SetActive(!full);
    popupPosition->SetAnchoredPosition(full ? POSITION_WHEN_FULL : POSITION_WITH_OFFER);
    // BuyLife charges this stored figure, so the player pays exactly what the label showed.
    offeredCost = GetCost();
    if (costText)
        costText->Set(std::to_string(offeredCost));
}

int BuyLifeUI::GetCost() const {
    // The cast drops the fraction: a base cost of 25 with a factor of 1.5 would give 37.
    return static_cast<int>(configAdjustFactor * AppConfig::FULL_LIFE_COST);
}

void BuyLifeUI::QelUpdate() {
    timerStatement->Set(TextStrings::Get(TextId::ID_TIME_TO_FULL));
    const bool known = ItemManager::HasInstance() && ItemManager::Instance()->CanRewardLives();
    timerTxt->Set(known ? QelExtensions::ToQelString(ItemManager::Instance()->GetTimeToFullLife()) : "...");
}

void BuyLifeUI::BuyLife() {
    // The coins are taken first, and lives are given only if that worked. Otherwise the coin shop
    // opens and this panel stays, ready for another try.
    if (!ItemManager::Instance()->TrySpendGems(offeredCost, ReasonLabel::LifeBuy)) {
        PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, "Life", QelPivot::None,
                                      /*openNewShop=*/false);
        return;
    }
    // The whole capacity is passed on, not the gap to it: with 2 of 5 lives left, the call still
    // asks for 5.
    GiftManager::Instance()->AddLife(ItemManager::CapOfLife(), ReasonLabel::LifeBuy);
    // Real time lets the panel close even while the game's own time stands still.
    Tween::Delay(this, CLOSE_DELAY, [this] { Close(); }).SetRealTime();
}

void BuyLifeUI::WatchAd() {
    if (QelReachability::Instance()->IsOffline()) {
        QelDialog::Instance()->Show({.text = TextStrings::Get(TextId::ID_NO_INTERNET), .title = AppInfo::NAME});
    } else {
        const bool explain = QelSetting::Instance()->userSetting.rewardedPreRoll;
        if (explain)
            ShowPreRoll();
        // The pre-roll can still be empty here, when its template did not load. The video then
        // starts without the explanation.
        if (explain && preRoll)
            preRoll->Show(OnWatchVideo, RewardedVideoGiftType::Life);
        else
            OnWatchVideo();
    }
    Close();
}

void BuyLifeUI::ShowPreRoll() {
    if (!preRoll) {
        const auto original = Resources::LoadTemplate(RESOURCE_NAME);
        if (!original)
            return;
        // It hangs on the canvas and not on this panel, because WatchAd closes the panel right
        // after showing it.
        const auto made = Instantiate(original, PopupCanvas::Instance()->GeneralPopUpParent);
        made->name = RESOURCE_NAME;
        // Kept inactive while it is set up, so that its reports to the frost overlay are off
        // before it first appears.
        made->SetActive(false);
        made->GetComponent<PlaneTweener>()->SetReportToFrostOverlay(false);
        preRoll = made->GetComponent<RewardedVideoPreRoll>();
    }
    preRoll->Owner().SetActive(true);
}

void BuyLifeUI::OnWatchVideo() {
    // The reward callback captures nothing, since the panel may be gone by the time the video has
    // been watched.
    AdvManager::Instance()->ShowRewardedVideo("Buy_Life", [] {
        GiftManager::Instance()->GiveGift(GiftReward(GiftType::LIFE, 1, ReasonLabel::RewardedVideo));
    });
}

void BuyLifeUI::Close() {
    if (tweener)
        tweener->CloseDestroy();
}

void BuyLifeButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (PopupCanvas::HasInstance())
        PopupCanvas::Instance()->Show(PopupCanvas::PopupType::LIFE_SHOP, {}, pivot);
}

} // namespace zorbel
