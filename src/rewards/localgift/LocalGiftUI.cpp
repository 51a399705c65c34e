/*
 * Follows the play-time timer, and draws and grants its gifts. QelUpdate polls PlayGiftManager and
 * switches the panel between counting down and ready; a click on a ready gift draws the rewards
 * and passes them to FreeGiftUI. That dialog comes back through GiveSelectedGift, which resets the
 * panel, restarts the timer and hands the gift to GiftManager. isLocked, set on enabling, stops
 * the polling altogether.
 */
#include "rewards/localgift/LocalGiftUI.h"

#include "foundation/ui/dialogs/QelDialogUI.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfigManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/IdleMotion.h"
#include "platform/core/Format.h"
#include "platform/tween/Tween.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "rewards/localgift/FreeGiftUI.h"
#include "rewards/localgift/PlayGiftManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/SpriteLoader.h"
#include "shell/dialogs/QelDialog.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "story/pass/ZidivuvIrirManager.h"

#include <cmath>

namespace zorbel {

COMPONENT(LocalGiftUI);

namespace {

// Counts the first draw, so a repeat is redrawn at most four times and the fifth draw stands even
// if it matches; the limit keeps a small pool of gifts from looping forever.
constexpr int SAME_GIFT_DRAWS = 5;
constexpr float OPEN_DELAY = 0.1f;
constexpr int INFINITE_LIFE_FROM_LEVEL = 50;

} // namespace

// Null when the popup or its host is absent, so callers check before use.
Ref<FreeGiftUI> LocalGiftUI::freeGiftUI() {
    if (!ShowAdPopup::HasInstance())
        return nullptr;
    const auto host = ShowAdPopup::Instance()->freeGiftUI;
    return host ? host->GetComponentInChildren<FreeGiftUI>(Search::All) : nullptr;
}

int LocalGiftUI::UnlockLevel() {
    return static_cast<int>(QelFireConfigManager::Instance()->RewardedGiftLevel());
}

void LocalGiftUI::OnEnable() {
    QelUpdater::OnEnable();
    // Decided only here, so a level reached while the panel is enabled counts from the next
    // enabling.
    isLocked = !AppConfig::TEST && UnlockManager::MaxLevelUnlocked() < UnlockLevel();
    if (anim)
        anim->SetEnabled(false);
    collectBtn->SetActive(!isLocked);
    lockedUI->SetActive(isLocked);
    lockedUITxt->Set(TextStrings::GetFmt(TextId::ID_UNLOCK_AT_LEVEL, UnlockLevel()));
    if (isLocked)
        timerText->Set("");
    else
        ResetGift();
}

// Puts the panel in its counting state without touching the timer; if the timer has already run
// out, the next QelUpdate marks the gift ready again.
void LocalGiftUI::ResetGift() {
    isGiftReady = false;
    if (anim) {
        anim->SetEnabled(false);
        anim->Owner().SetLocalScale(1);
    }
    if (const auto parent = timerText->Owner().Parent())
        parent->SetActive(true);
    collectBtn->SetActive(false);
}

void LocalGiftUI::MarkGiftAsReady() {
    isGiftReady = true;
    if (anim)
        anim->SetEnabled(true);
    if (const auto dialog = freeGiftUI())
        dialog->doubleUpCount = 0;
    timerText->Set(TextStrings::Get(TextId::ID_READY));
    if (const auto parent = timerText->Owner().Parent())
        parent->SetActive(false);
    collectBtn->SetActive(true);
}

void LocalGiftUI::QelUpdate() {
    if (isLocked)
        return;
    const auto timer = PlayGiftManager::Instance();
    if (timer->IsAvailable()) {
        // Done on the change only, or the multiplier count would go back to 0 in every update.
        if (!isGiftReady)
            MarkGiftAsReady();
        return;
    }
    if (isGiftReady)
        ResetGift();
    const std::string left = timer->GetRemainingTimeString();
    timerText->Set(left);
    // An open countdown dialog shows the same time; ButtonClicked stored its view.
    if (qeldialogUI)
        qeldialogUI->descriptionTxt->Set(Format(TextStrings::Get(TextId::ID_LOCAL_GIFT_IN), left));
}

void LocalGiftUI::ButtonClicked() {
    if (const auto dialog = freeGiftUI())
        dialog->doubleUpCount = 0;
    if (isGiftReady) {
        AwardGift(0.3f);
        return;
    }
    const Ref<LocalGiftUI> self = this;
    QelDialog::Instance()->Show({
        .text =
            Format(TextStrings::Get(TextId::ID_LOCAL_GIFT_IN), PlayGiftManager::Instance()->GetRemainingTimeString()),
        .title = TextStrings::Get(TextId::ID_TREASURE),
        .icon = SpriteLoader::Instance()->others.giftBox,
        .hostAnimName = "cross promo",
        .dialogUIAct =
            [self](Ref<QelDialogUI> view) {
                if (self)
                    self->qeldialogUI = view;
            },
    });
}

void LocalGiftUI::AwardGift(float time) {
    // Drawn before the delay and kept in the member, where the overload of GiveSelectedGift that
    // takes an index finds them.
    rewards = GetLocalGifts(3);
    const Ref<LocalGiftUI> self = this;
    Tween::Delay(Owner(), OPEN_DELAY, [self, time] {
        const auto dialog = freeGiftUI();
        if (self && dialog)
            dialog->Show(time, self->rewards);
    });
}

std::vector<GiftReward> LocalGiftUI::GetLocalGifts(int n) {
    std::vector<GiftReward> gifts;
    for (int slot = 0; slot < n; ++slot) {
        GiftReward gift = NewLocalGift();
        for (int draw = 1; draw < SAME_GIFT_DRAWS; ++draw) {
            const bool seen =
                std::ranges::any_of(gifts, [&](const GiftReward& earlier) { return earlier.IsSameValue(gift); });
            if (!seen)
                break;
            gift = NewLocalGift();
        }
        gifts.push_back(gift);
    }
    QelExtensions::Shuffle(gifts);
    return gifts;
}

// The quantity comes from GetMyQuantity, not from the random gift, and doubles only while the pass
// is both live and purchased: a quantity of 1 becomes 2.
GiftReward LocalGiftUI::NewLocalGift() {
    GiftReward gift = GiftManager::Instance()->GetRandomGift(
        false, true, true, UnlockManager::MaxLevelUnlocked() >= INFINITE_LIFE_FROM_LEVEL);
    int multiplier = 1;
    if (ZidivuvIrirManager::HasInstance()) {
        const auto pass = ZidivuvIrirManager::Instance();
        if (pass->IsEventLive() && pass->IsPassPurchased())
            multiplier = 2;
    }
    gift.quantity = multiplier * GetMyQuantity(gift.type);
    gift.reason = ReasonLabel::LocalGift;
    return gift;
}

// Kinds other than unlimited life and gems count 1. For gems the order sets the priority: the
// first gift has its own list even for a player who has paid, and only then do purchases below 1
// choose the free-user list.
int LocalGiftUI::GetMyQuantity(GiftType kind) {
    if (kind == GiftType::INFINITE_LIFE)
        return QelRandom::pickRandom(AppConfig::InfiniteLifeGiftLocal);
    if (kind != GiftType::GEMS)
        return 1;
    if (GiftUI::IsFirstGift(ReasonLabel::LocalGift))
        return QelRandom::pickRandom(AppConfig::FirstGoldGift::GoldGiftLocal);
    if (LocalAnalytics::Instance()->GetDollarsInAppPurchase() < 1)
        return QelRandom::pickRandom(AppConfig::GoldGiftLocal_FreeUser);
    return QelRandom::pickRandom(AppConfig::GoldGiftLocal);
}

// Resetting the panel alone would not last: the timer must restart too, or QelUpdate would mark
// the gift ready again.
void LocalGiftUI::GiveSelectedGift(const GiftReward& gift, std::optional<Vec3> initialPos, Action onAwarded) {
    ResetGift();
    // The next interval starts with the grant, in the frame that stores the gift as pending.
    PlayGiftManager::Instance()->Reset();
    GiftManager::Instance()->GiveGift(gift, initialPos, std::move(onAwarded));
}

void LocalGiftUI::GiveGiftAfterAdWatch(const GiftReward& gift, std::optional<Vec3> initialPos, Action onAwarded) {
    GiveSelectedGift(gift, initialPos, std::move(onAwarded));
}

// An index outside rewards grants nothing, and onAwarded is then not called.
void LocalGiftUI::GiveSelectedGift(int selected, Vec3 position, Action onAwarded) {
    if (selected >= 0 && selected < static_cast<int>(rewards.size()))
        GiveSelectedGift(rewards[selected], position, std::move(onAwarded));
}

// Skips the boxes, yet restarts the countdown as a chosen gift does.
void LocalGiftUI::GiveRandomGift(std::optional<Vec3> initialPos) {
    GiveSelectedGift(NewLocalGift(), initialPos);
}

} // namespace zorbel
