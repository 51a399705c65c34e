/*
 * Runs the spin wheel popup: it grants free spins, sells further ones, and pays a prize that is
 * drawn before the wheel turns. Check is the hub, which adds a free spin that is due and then
 * either arms the wheel or offers a spin for sale. The wheel's callbacks lead from OnWheelStarted,
 * which stores the prize, to OnWheelFinished, which pays it, and on to OnGiftRewarded, which
 * resets the popup or slides it away. isWheelSpinning stays set along that whole path, and
 * buyIndex, kept in Prefs, sets the price.
 */
#include "rewards/wheel/SpinWheelUI.h"

#include "foundation/QelLog.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "rewards/wheel/LuckyWheel.h"
#include "rewards/wheel/RewardVideoRoulette.h"
#include "rewards/wheel/SpinWheelPrizes.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/PopupCanvas.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {

COMPONENT(SpinWheelUI);

namespace {

constexpr float COIN_COUNTER_DELAY = 1.5f, MOVE_OUT_DELAY = 1, SLIDE_SECONDS = 1, ROULETTE_DELAY = 0.3f;
constexpr float OFF_SCREEN = 3000;
constexpr float JACKPOT_RISE = 0.4f, JACKPOT_COLLECT = 1.5f, JACKPOT_REVEAL = 0.15f, JACKPOT_FADE = 0.3f;
constexpr float JACKPOT_ROW_ABOVE = 1.5f;
constexpr Color PRICE_SHORT{1, 0, 0, 1}, PRICE_AFFORDABLE{1, 0.92156863f, 0.015686275f, 1};

Ref<QelEventManager> Timers() {
    return QelEventManager::Instance();
}

bool PassDoubles() {
    if (!ZidivuvIrirManager::HasInstance())
        return false;
    const auto pass = ZidivuvIrirManager::Instance();
    return pass->IsEventLive() && pass->IsPassPurchased();
}

// Only x is animated and the current y is kept; an object without a rect stays where it is.
void SlideX(SceneObject& object, float x, float seconds) {
    if (const auto rect = object.Rect())
        Tween::MoveAnchored(object, {x, rect->AnchoredPosition().y}, seconds).SetEase(Ease::InBack);
}

void PlaceX(SceneObject& object, float x) {
    if (const auto rect = object.Rect())
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

} // namespace

void SpinWheelUI::OnCreate() {
    SetEnableSpinTimer(false);
    // Has to be set before Check, which may work out a price with it.
    configAdjustFactor = AppConfig::ConfigAdjustFactor();
    Check();
}

void SpinWheelUI::SetEnableSpinTimer(bool shown) {
    // The text's parent is switched, so whatever else sits in that group appears and disappears
    // with the countdown.
    if (const auto group = nextFreeSpinText->Owner().Parent())
        group->SetActive(shown);
    if (spinWheelNotification)
        spinWheelNotification->SetActive(shown);
}

void SpinWheelUI::ReadBuyIndex() {
    buyIndex = Prefs::GetInt(BUY_INDEX_KEY, 0);
}

void SpinWheelUI::BuyIndexChanged() {
    Prefs::SetInt(BUY_INDEX_KEY, buyIndex);
}

// Can be called repeatedly: it reads the stored index again, grants a free spin only when the
// timer is ready, and then sets the popup for one of two states, a spin in hand or a spin to buy.
void SpinWheelUI::Check() {
    ReadBuyIndex();
    if (Timers()->IsReady(MY_EVENT_KEY, true)) {
        // The timer is restarted along with the grant, so that the next Check does not find the
        // same event ready and add another spin.
        Timers()->ResetRegisterEventHours(MY_EVENT_KEY, MY_EVENT_HOURS);
        AddFreeSpin();
    }
    if (ItemManager::Spins > 0) {
        // The callback captures this local reference by value, so it does not need the popup
        // itself.
        const Ref<TweenMe> button = buySpinButton;
        button->Close([button] {
            if (button)
                button->Owner().SetActive(false);
        });
        if (coinUIObj) {
            const Ref<TweenMe> coins = coinUIObj.Get();
            Tween::Delay(Owner(), COIN_COUNTER_DELAY, [coins] {
                if (coins)
                    coins->CloseDisable();
            });
        }
        EnableSpin();
        SetEnableSpinTimer(false);
        return;
    }
    buySpinPrice->Set(std::to_string(GetSpinPrice()));
    CoinUpdated();
    buySpinButton->Owner().SetActive(true);
    buySpinButton->Show();
    // The counter is shown only if it was inactive, so repeated calls do not replay its entrance.
    if (coinUIObj && !coinUIObj->Owner().IsActiveSelf()) {
        coinUIObj->Owner().SetActive(true);
        coinUIObj->Show();
    }
}

void SpinWheelUI::AddFreeSpin() {
    // Index 0 brings back the first price, and also tells OnWheelFinished that no spin has been
    // bought since the free one.
    buyIndex = 0;
    ItemManager::Instance()->AddSpin(1, true);
    BuyIndexChanged();
}

void SpinWheelUI::AddPurchasedSpin() {
    // After the last price this goes one past the end of the table, and is stored so; GetSpinPrice
    // pulls it back when the price is next needed.
    ++buyIndex;
    ItemManager::Instance()->AddSpin(1, false);
    BuyIndexChanged();
}

// Passes the member by reference, so asking for the price can also lower buyIndex to the last
// entry.
int SpinWheelUI::GetSpinPrice() {
    return SpinWheelPrizes::GetSpinPrice(buyIndex, configAdjustFactor);
}

// Each call that passes the guard draws a new prize, which is harmless to the player's stock
// because nothing is stored until the wheel starts. During a turn the guard keeps drawnPrize and
// the wheel's target as they are.
void SpinWheelUI::EnableSpin() {
    if (ItemManager::Spins < 1 || isWheelSpinning)
        return;
    drawnPrize = GetExpectedPrize();
    wheel->Initialize(
        SpinWheelPrizes::GetSection(drawnPrize), [this] { OnTapDownOnWheel(); }, [this] { OnWheelStarted(); },
        [this](int section) { OnWheelFinished(section); });
}

GiftType SpinWheelUI::GetExpectedPrize() {
    return GiftManager::Instance()->GetRandomGift(true, true, true, false).type;
}

// Lives fill what is missing: with a cap of 5 and 2 held the quantity is 3, and with 4 or 5 held
// it is 1. Coins come at random from one of three lists, where the first gift goes before the
// spending test. Other kinds give 1. The doubling comes last and applies to every kind, so those 3
// lives become 6.
int SpinWheelUI::GetMyQuantity(GiftType kind) {
    int quantity = 1;
    if (kind == GiftType::LIFE) {
        const int missing = ItemManager::CapOfLife() - ItemManager::Lifes;
        quantity = missing >= 2 ? missing : 1;
    } else if (kind == GiftType::GEMS) {
        if (GiftUI::IsFirstGift(ReasonLabel::SpinWheelGift))
            quantity = QelRandom::pickRandom(AppConfig::FirstGoldGift::GoldGiftSpinWheel);
        else if (LocalAnalytics::Instance()->GetDollarsInAppPurchase() < 1)
            quantity = QelRandom::pickRandom(AppConfig::GoldGiftSpinWheel_FreeUser);
        else
            quantity = QelRandom::pickRandom(AppConfig::GoldGiftSpinWheel);
    }
    return PassDoubles() ? 2 * quantity : quantity;
}

GiftReward SpinWheelUI::newGiftReward(GiftType kind) {
    return GiftReward(kind, GetMyQuantity(kind), ReasonLabel::SpinWheelGift);
}

// Picks one kind at random among the boosts already unlocked; locked ones never enter the list.
GiftReward SpinWheelUI::CheckUnlockedGift() {
    const std::pair<GiftType, BoostType> candidates[] = {{GiftType::BOMB, BoostType::Bomb},
                                                         {GiftType::ARROW, BoostType::Arrow},
                                                         {GiftType::SNAKE, BoostType::Snake},
                                                         {GiftType::FIREBALL, BoostType::Fireball},
                                                         {GiftType::COLORFUL, BoostType::Magic}};
    std::vector<GiftType> unlocked;
    for (const auto& [kind, boost] : candidates)
        if (UnlockManager::IsUnlocked(boost))
            unlocked.push_back(kind);
    // With no boost unlocked yet the third gift is coins, not a jackpot that nothing could pay.
    return newGiftReward(unlocked.empty() ? GiftType::GEMS : QelRandom::pickRandom(unlocked));
}

void SpinWheelUI::OnTapDownOnWheel() {
    // QelUpdate sets the close button from this flag, so without it the button would be enabled
    // again at the next update.
    isWheelSpinning = true;
    close->SetInteractable(false);
}

void SpinWheelUI::OnWheelStarted() {
    isWheelSpinning = true;
    spinNowText->Set("");
    // The spin and its prize are stored in one frame: a game closed while the wheel turns pays the prize once.
    prize.clear();
    // Random quantities are rolled here, once. The payout reads this same list, so what is given
    // matches what was stored as pending.
    if (drawnPrize == GiftType::JACKPOT)
        prize = {newGiftReward(GiftType::LIFE), newGiftReward(GiftType::GEMS), CheckUnlockedGift()};
    else
        prize = {newGiftReward(drawnPrize)};
    if (GiftUI::HasInstance())
        GiftUI::Instance()->AddGiftToPending(prize);
    // This may bring the count to 0 while the wheel still turns; from then on isWheelSpinning
    // alone keeps the countdown hidden.
    ItemManager::Instance()->SpendSpin(1);
}

void SpinWheelUI::OnWheelFinished(int section) {
    // After a free spin the wait is counted again from the moment the wheel stops. A bought spin
    // leaves the running timer alone.
    if (buyIndex == 0)
        Timers()->ResetRegisterEventHours(MY_EVENT_KEY, MY_EVENT_HOURS);
    const GiftType kind = SpinWheelPrizes::GetPrize(section);
    QelLog::Warn("OnWheelFinished.Reward: {}", EnumName(kind));
    if (kind == GiftType::JACKPOT) {
        StartRoutine(PlayJackpotAnimation());
        return;
    }
    // The stored gift is paid with its quantity; a new one is rolled only if nothing was stored.
    const GiftReward gift = prize.empty() ? newGiftReward(kind) : prize.front();
    const Ref<SpinWheelUI> self = this;
    GiftManager::Instance()->GiveGift(gift, spawnPoint->Position(), [self] {
        if (self)
            self->OnGiftRewarded();
    });
}

// Shows the chest over the wheel, plays its two animations for 1.5 and 0.15 seconds, and only then
// hands out the gifts. The popup's reset waits for the callback of that payout.
Routine SpinWheelUI::PlayJackpotAnimation() {
    jackpotCg->Owner().SetActive(true);
    const Ref<CanvasGroup> overlay = jackpotCg;
    const Ref<Skeleton> chest = jackpotGraphic;
    // OutBack overshoots its end value, so the chest grows a little past full size before it
    // settles at 1.
    Tween::Value(Owner(), 0.f, 1.f, JACKPOT_RISE, [overlay, chest](float value) {
        overlay->alpha = value;
        chest->Owner().SetLocalScale(value);
    }).SetEase(Ease::OutBack);
    chest->speed = 2;
    chest->SetAnimation("BubblechestCollecting", true);
    co_await Seconds(JACKPOT_COLLECT);
    chest->speed = 1;
    chest->SetAnimation("BubblechestRevealed", true);
    co_await Seconds(JACKPOT_REVEAL);
    // A stored jackpot has three gifts and is kept as it is; a shorter list is replaced by a newly
    // rolled set.
    if (prize.size() < 3)
        prize = {newGiftReward(GiftType::LIFE), newGiftReward(GiftType::GEMS), CheckUnlockedGift()};
    const Ref<SpinWheelUI> self = this;
    // Runs after the payout. The normal ending starts first and the overlay fades over it, then is
    // switched off so that it no longer covers the wheel.
    const Action done = [self, overlay] {
        if (!self)
            return;
        self->OnGiftRewarded();
        Tween::Value(self->Owner(), 1.f, 0.f, JACKPOT_FADE, [overlay](float value) {
            overlay->alpha = value;
        }).OnComplete(self.Get(), [overlay] {
            overlay->alpha = 0;
            overlay->Owner().SetActive(false);
        });
    };
    // The row of gifts sits 1.5 above the chest: a chest at height 2 puts it at 3.5.
    const float rowHeight = chest->Owner().Position().y + JACKPOT_ROW_ABOVE;
    if (GiftUI::HasInstance())
        GiftUI::Instance()->GiveGifts(prize, done, rowHeight);
    else
        GiftManager::Instance()->GiveGifts(prize, done, rowHeight);
}

// Polls the free spin timer and refreshes the countdown. If the timer runs out during a turn,
// Check still adds the spin, but EnableSpin returns early and the running prize is untouched.
void SpinWheelUI::QelUpdate() {
    if (Timers()->IsReady(MY_EVENT_KEY, false))
        Check();
    if (ItemManager::Spins > 0 || isWheelSpinning) {
        SetEnableSpinTimer(false);
    } else {
        SetEnableSpinTimer(true);
        const TimeSpan remaining = Timers()->GetTimeRemaining(MY_EVENT_KEY);
        // The time is shown only if a free spin can be granted and some time is left; otherwise
        // dots stand in its place.
        if (ItemManager::Instance()->CanRewardSpinWheel() && remaining > TimeSpan::Zero())
            nextFreeSpinText->Set(
                TextStrings::GetFmt(TextId::ID_WHEEL_FREE_SPIN, QelExtensions::ToQelString(remaining)));
        else
            nextFreeSpinText->Set("...");
    }
    close->SetInteractable(!isWheelSpinning);
}

void SpinWheelUI::BuySpinClicked() {
    // A spin already held is spun, not bought again: a second tap would take coins for a spin that is refused.
    if (ItemManager::Spins > 0)
        return;
    // The price is read before AddPurchasedSpin raises the index, so the player pays for the
    // current step. If the coins do not suffice, the shop opens and neither the index nor the
    // spins change.
    const int price = GetSpinPrice();
    if (!ItemManager::Instance()->TrySpendGems(price, ReasonLabel::SpinWheelBuy)) {
        PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, "SpinWheel", QelPivot::None);
        return;
    }
    AddPurchasedSpin();
    Check();
}

// Without a video ready the popup is reset in place for another spin. With one it slides away
// after a second, and isWheelSpinning stays set until the slide ends, which keeps the close button
// locked meanwhile.
void SpinWheelUI::OnGiftRewarded() {
    prize.clear();
    if (!AdvManager::Instance()->HasRewardedVideo()) {
        Reactivate();
        spinNowText->Set(TextStrings::Get(TextId::ID_SPIN_NOW));
        isWheelSpinning = false;
        return;
    }
    const Ref<SpinWheelUI> self = this;
    Tween::Delay(Owner(), MOVE_OUT_DELAY, [self] {
        if (!self)
            return;
        QelLog::Info("Gift rewarded successfully");
        self->MoveOut();
    });
}

void SpinWheelUI::MoveOut() {
    const Ref<SpinWheelUI> self = this;
    // The popup leaves to the left at its present height. InBack first pulls it slightly the other
    // way.
    if (const auto rect = Owner().Rect())
        Tween::MoveAnchored(Owner(), {-OFF_SCREEN, rect->AnchoredPosition().y}, SLIDE_SECONDS)
            .SetEase(Ease::InBack)
            .OnComplete(this, [self] {
                self->CloseSpinWheel();
                self->isWheelSpinning = false;
                self->spinNowText->Set(TextStrings::Get(TextId::ID_SPIN_NOW));
                self->Reactivate();
                // The roulette follows only if its own timer is ready, which is separate from the
                // free spin's timer.
                if (Timers()->IsReady(COIN_ROULETTE_EVENT_KEY, true))
                    self->ShowRoulette();
            });
}

void SpinWheelUI::ShowRoulette() {
    Timers()->ResetRegisterEventHours(COIN_ROULETTE_EVENT_KEY, COIN_ROULETTE_EVENT_HOURS);
    if (!RewardVideoRoulette_) {
        // Made once beside this popup, under the same parent, and reused afterwards. It stays
        // inactive until the delay below has passed.
        const auto made = Instantiate(Resources::LoadTemplate(ROULETTE_PATH), Owner().Parent());
        if (!made)
            return;
        made->name = ROULETTE_PATH;
        made->SetActive(false);
        RewardVideoRoulette_ = made->GetComponent<RewardVideoRoulette>();
        if (!RewardVideoRoulette_)
            return;
        RewardVideoRoulette_->isWithSpinWheel = true;
    }
    const Ref<RewardVideoRoulette> roulette = RewardVideoRoulette_;
    // Starts at 3000 on the right and slides to 0, opposite to the side on which the wheel left.
    PlaceX(roulette->Owner(), OFF_SCREEN);
    Tween::Delay(Owner(), ROULETTE_DELAY, [roulette] {
        if (!roulette)
            return;
        QelLog::Info("ShowRoullete");
        roulette->Show();
        SlideX(roulette->Owner(), 0, SLIDE_SECONDS);
    });
}

void SpinWheelUI::Show() {
    // MoveOut leaves the popup at -3000, so it has to be put back before it is shown.
    PlaceX(Owner(), 0);
    Owner().SetActive(true);
    const Ref<SpinWheelUI> self = this;
    // The counter waits for the end of the opening tween, and appears only if no spin is held by
    // then.
    spinUITween->Show([self] {
        if (self && self->coinUIObj && ItemManager::Spins < 1) {
            self->coinUIObj->Owner().SetActive(true);
            self->coinUIObj->Show();
        }
    });
    // Each handler is removed before it is added, so that calling Show twice without closing does
    // not leave it registered twice.
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &SpinWheelUI::OnPassPurchased);
    ZidivuvIrirManager::OnPassPurchased.Add(this, &SpinWheelUI::OnPassPurchased);
    ItemManager::GemsChanged.Remove(this, &SpinWheelUI::CoinUpdated);
    ItemManager::GemsChanged.Add(this, &SpinWheelUI::CoinUpdated);
    if (zidivuvIrirObj) {
        const auto pass = ZidivuvIrirManager::HasInstance() ? ZidivuvIrirManager::Instance() : nullptr;
        // The offer needs an event that has started and not ended, and a pass not yet bought; with
        // no manager it is hidden.
        zidivuvIrirObj->SetActive(pass && pass->IsEventStarted() && !pass->IsEventEnded() && !pass->IsPassPurchased());
    }
    Check();
}

// Undoes what Show set up, including both subscriptions, so a closed popup no longer reacts to
// coins or to the pass.
void SpinWheelUI::CloseSpinWheel() {
    QelLog::Info("CloseSpinWheel");
    wheel->ForceButtonStatus(false);
    if (coinUIObj)
        coinUIObj->CloseDisable();
    spinUITween->CloseDisable();
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &SpinWheelUI::OnPassPurchased);
    ItemManager::GemsChanged.Remove(this, &SpinWheelUI::CoinUpdated);
}

void SpinWheelUI::CoinUpdated() {
    // Having exactly the price counts as enough: 100 coins for a price of 100 gives
    // PRICE_AFFORDABLE, 99 gives PRICE_SHORT.
    buySpinPrice->SetColor(ItemManager::Gems < GetSpinPrice() ? PRICE_SHORT : PRICE_AFFORDABLE);
}

void SpinWheelUI::OnPassPurchased() {
    if (zidivuvIrirObj)
        zidivuvIrirObj->SetActive(false);
}

void SpinWheelUI::PurchaseZidivuvIrir() {
    if (ZidivuvIrirManager::HasInstance())
        ZidivuvIrirManager::Instance()->ShowZidivuvIrirPurchasePopUp();
}

} // namespace zorbel
