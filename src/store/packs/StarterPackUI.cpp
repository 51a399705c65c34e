/*
 * Holds the store's starter pack panel, an object that hides once the welcome dress is owned, and
 * the map's advert button. The panel rewrites its texts each time it is enabled. The button
 * decides in OnStart whether it is locked; an open one calls Set a moment later, which picks the
 * product, its icon and its sale time or a word of invitation. For a Christmas sale near its end,
 * Set also starts CountDown, which hides the button when the time is up.
 */
#include "store/packs/StarterPackUI.h"

#include "events/SeasonalPackManager.h"
#include "foundation/QelLog.h"
#include "foundation/storage/InMemoryMap.h"
#include "foundation/ui/buttons/LockedTapAnswer.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "presentation/effects/TemplateSpawner.h"
#include "store/billing/BillingManager.h"
#include "store/packs/WelcomePackManager.h"
#include "store/screens/BuyDialog.h"
#include "store/screens/LockedLook.h"

namespace zorbel {

COMPONENT(StarterPackUI);
COMPONENT(DressNotPurchasedObject);
COMPONENT(IAPProductAdButton);

namespace {

using Ids = BillingManager::Ids;

void SetText(const MaybeRef<QelText>& label, const std::string& text) {
    if (label)
        label->Set(text);
}

std::string Number(int value) {
    return QelStringLib::getNumberString(value, true);
}

constexpr float SET_DELAY = 0.2f, CLICK_LOCK_SECONDS = 3;

constexpr int CHRISTMAS_COUNTDOWN_DAYS = 3;

} // namespace

// The starter pack

void StarterPackUI::OnEnable() {
    const auto billing = BillingManager::Instance();
    // The medium pack's texts are written with billing connected; otherwise they keep what they
    // hold.
    if (BillingManager::IsBillingConnected()) {
        const int coins = billing->GetRewardNumber(Ids::GOLD_M, false).Gold;
        SetText(MediumPackCoins, Format(TextStrings::GetForCount(TextId::ID_COIN_COUNT, coins), Number(coins)));
        SetText(WorthText, TextStrings::Get(TextId::ID_WORTH));
        SetText(MediumPackPrice, BillingManager::GetPrice(Ids::GOLD_M));
    }
    // The button says what the pack costs, or Buy while the store has not told.
    SetText(StarterPackPrice, BillingManager::IsBillingConnected() ? BillingManager::GetPrice(Ids::STARTER_PACK)
                                                                   : TextStrings::Get(TextId::ID_BUY));
    const auto pack = billing->GetRewardNumber(Ids::STARTER_PACK, false);
    SetText(bombCount, "x" + std::to_string(pack.Bomb));
    SetText(rainbowCount, "x" + std::to_string(pack.Colorful));
    SetText(infiniteLiveHrText, QelStringLib::GetHoursString(pack.InfiniteLifeHours));
    SetText(oldHeartCount, Number(ItemManager::CapOfLife()));
    // With a cap of 5 lives and 3 hearts in the pack, the three texts read 5, 8 and +3.
    SetText(newHeartCount, Number(ItemManager::CapOfLife() + pack.Hearts));
    // What the pack adds to the cap, as the pack dialogs write it.
    SetText(incHeartCount, "+" + Number(pack.Hearts));
}

void StarterPackUI::Buy() {
    // The buy dialog has no picture or words of its own for this pack.
    BuyDialog::BuyOnSheet(Ids::STARTER_PACK, "StorePage");
}

// The check runs at each enabling and can hide the object but not bring it back, so one hidden
// here stays so until something else activates it.
void DressNotPurchasedObject::OnEnable() {
    if (WelcomePackManager::DressPurchased())
        Owner().SetActive(false);
}

// The advert button

void IAPProductAdButton::OnCreate() {
    // References set in the template are kept; the search is for those left empty.
    if (!img)
        img = GetComponent<Image>();
    if (!spawner)
        spawner = Owner().GetComponentInChildren<TemplateSpawner>(Search::All);
    time = CLICK_LOCK_SECONDS;
}

void IAPProductAdButton::OnStart() {
    SetInteractable(true);
    // The highest level counts, so a player at 10 finds the button locked and one at 11 finds it
    // open. A test build is not locked at all.
    const bool locked = !AppConfig::TEST && UnlockManager::MaxLevelUnlocked() < FIRST_LEVEL;
    ApplyLockedLook(Owner(), !locked, unlockMaterial, lockMaterial);
    if (footer)
        footer->SetActive(!locked);
    SetInteractable(!locked);
    // The component that answers a tap on a locked button is enabled for as long as the button is
    // locked, so that it does not answer in place of a purchase.
    if (const auto answer = GetComponent<LockedTapAnswer>()) {
        answer->SetEnabled(locked);
        answer->Say(TextStrings::GetFmt(TextId::ID_UNLOCK_AT_LEVEL, FIRST_LEVEL));
    }
    // The callback holds a bare pointer to this button. It is tied to the button as the tween's
    // target, and OnDestroy relies on that to cancel it.
    if (!locked)
        Tween::Delay(this, SET_DELAY, [this] { Set(); });
}

void IAPProductAdButton::OnDestroy() {
    Tween::CancelAll(Owner());
    Tween::CancelAll(this);
}

void IAPProductAdButton::Set() {
    // The product is picked once and then kept, so a later call, the icon and a click all speak of
    // the same one.
    if (productToShow.empty())
        productToShow = BuyDialog::GetProbableProductSku();
    const auto memory = InMemoryMap::Instance();
    // The map remembers the last product under the object's name, so the effect plays when the
    // product differs from the one shown before, not each time the button appears. Buttons of the
    // same name share one entry.
    if (memory->Get<std::string>(Owner().name).value_or("") != productToShow) {
        if (spawner)
            spawner->Spawn();
        memory->Set(Owner().name, productToShow);
    }
    if (img)
        img->sprite = BuyDialog::GetItemIcon(productToShow);
    // CountDown writes to this label without testing it, and relies on being started below this
    // return.
    if (!remainingTime)
        return;
    const int pack = BillingManager::GetPack(productToShow);
    const auto seasons = SeasonalPackManager::Instance();
    auto saleTime = seasons->GetSaleTimeRemaining(static_cast<PackType>(pack));
    if (saleTime.empty()) {
        // The word of invitation is decoration, drawn apart from the game's generator so that it changes no play.
        auto& wording = Random::Stream("pack wording");
        saleTime = TextStrings::Get(INVITATIONS[wording.Range(0, static_cast<int>(std::size(INVITATIONS)))]);
    }
    remainingTime->Set(saleTime);
    // The running countdown is for the Christmas pack with at most 3 days left; other sale times
    // are written once and stand still. The button must be active, since the routine runs on it.
    if (productToShow == Ids::CHRISTMAS_PACK &&
        seasons->GetChristmasSaleTimeRemaining().Days() <= CHRISTMAS_COUNTDOWN_DAYS && Owner().IsActive())
        StartRoutine(CountDown(pack));
}

// Rewrites the time left once per real second, so it goes on even where game time is stopped. An
// empty time means that the sale is over: the label's parent and then the button are hidden, and
// the routine ends.
Routine IAPProductAdButton::CountDown(int pack) {
    while (true) {
        co_await RealSeconds(1);
        const auto left = SeasonalPackManager::Instance()->GetSaleTimeRemaining(static_cast<PackType>(pack));
        remainingTime->Set(left);
        if (left.empty()) {
            if (const auto parent = remainingTime->Owner().Parent())
                parent->SetActive(false);
            Owner().SetActive(false);
            co_return;
        }
    }
}

void IAPProductAdButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    // A copy, so that the fallback below stays out of productToShow. A click can come before the
    // delayed Set has picked a product, and Set must still find the field empty to pick one.
    std::string product = productToShow;
    if (product.empty()) {
        QelLog::Error(Owner().name + " Clicking when product id is empty..");
        product = Ids::GOLD_XL;
    }
    BuyDialog::BuyItem(product, {}, {}, false, "InAppButton");
}

} // namespace zorbel
