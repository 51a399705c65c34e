/*
 * Drives the two pop-ups that sell or break the piggy: the usual one, which also handles the free
 * piggy, and the deal at a lower price. Both read their state from GoldPiggyBankManager and start
 * purchases through BillingManager. Neither empties the piggy on a purchase itself; they close
 * when OnPiggyBankPurchased is raised. Closing either one after the piggy's hour has ended counts
 * as one used offer.
 */
#include "store/piggy/GoldPiggyBankUI.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "store/billing/BillingManager.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "store/screens/BuyDialog.h"

namespace zorbel {

COMPONENT(GoldPiggyBankUI);
COMPONENT(PiggyBankDeal);

namespace {

using Ids = BillingManager::Ids;

/// Whether a purchase of the piggy may start now: it can be broken and the store is there.
bool MayBuy() {
    // The piggy is asked first, so the billing dialog's check is not reached for one that cannot
    // be broken yet.
    return GoldPiggyBankManager::Instance()->CanBreakPiggy() && !BuyDialog::ShowEnableBilling(false) &&
           BillingManager::IsBillingConnected();
}

void CloseBankIfExpired() {
    const auto bank = GoldPiggyBankManager::Instance();
    // Only a piggy with a window can be expired here. Closing during the hour uses up no offer,
    // nor does closing after a purchase, when the new piggy has no window.
    if (bank->IsExpired())
        bank->CloseBank();
}

} // namespace

// The piggy

void GoldPiggyBankUI::OnEnable() {
    QelUpdater::OnEnable();
    GoldPiggyBankManager::OnPiggyBankPurchased.Remove(this, &GoldPiggyBankUI::ClosePopUp);
    GoldPiggyBankManager::OnPiggyBankPurchased.Add(this, &GoldPiggyBankUI::ClosePopUp);
    // Filled before the tween starts, so the pop-up does not slide in with old contents.
    Fill();
    tweenMe->Show();
}

void GoldPiggyBankUI::OnDisable() {
    QelUpdater::OnDisable();
    GoldPiggyBankManager::OnPiggyBankPurchased.Remove(this, &GoldPiggyBankUI::ClosePopUp);
}

void GoldPiggyBankUI::Fill() {
    piggyRewardsInProgress = false;
    const auto bank = GoldPiggyBankManager::Instance();
    const int max = bank->MaxCoinToCollect(), coins = bank->CollectedCoin();
    const bool full = bank->IsPiggyBankFull(), free = bank->IsFreePiggyBank();
    // The free piggy has no close button: breaking it is the way out, and ClosePopUp refuses as
    // well.
    closeButton->SetActive(!free);
    timerObject->SetActive(!free && full);
    fullPiggyBank->SetActive(full);
    emptyPiggyBank->SetActive(!full);

    // The hour is over and no wait between offers is running. This state takes precedence over the
    // full and half-full messages below.
    const bool lastChance = bank->IsExpired() && !bank->IsFinalOfferSaw();
    notNow->SetActive(lastChance);
    // With a size of 250 the border is 125: 124 coins show the locked button, 125 the unlocked
    // one, in step with CanBreakPiggy.
    const bool belowHalf = coins < max / 2;
    if (lastChance) {
        fullPiggyBank->SetActive(true);
        emptyPiggyBank->SetActive(false);
        messageTxt->Set(TextStrings::Get(TextId::ID_PIGGY_LAST_CHANCE_INFO));
    } else if (full) {
        messageTxt->Set(TextStrings::Get(TextId::ID_PIGGY_BANK_FULL_INFO));
    } else if (!belowHalf) {
        messageTxt->Set(TextStrings::Get(TextId::ID_PIGGY_BANK_HALF_INFO));
    } else {
        messageTxt->Set(TextStrings::Get(TextId::ID_NOTIFICATION_MESSAGE_COIN_BONANZA) + "\n" +
                        TextStrings::Get(TextId::ID_PIGGY_FILL_HALF));
    }
    // Without a piggy the size is 0, and the check avoids dividing by it.
    progressBarController->SetCurValue(max > 0 ? static_cast<float>(coins) / static_cast<float>(max) : 0);
    progressBarTxt->Set(fmt::format("{}", coins));
    btnLocked->SetActive(belowHalf && !lastChance);
    btnUnlocked->SetActive(!belowHalf);
    halfcoinText->Set(fmt::format("{}", max / 2));
    fullCoinText->Set(fmt::format("{}", max));
    // A price needs a connected store; without one the button carries a plain word instead.
    if (free)
        priceTxt->Set(TextStrings::Get(TextId::ID_FREE));
    else if (BillingManager::IsBillingConnected())
        priceTxt->Set(BillingManager::GetPrice(Ids::PIGGY_BANK));
    else
        priceTxt->Set(TextStrings::Get(TextId::ID_BREAK));
    tutorialOverlay->SetActive(free);
}

void GoldPiggyBankUI::QelUpdate() {
    if (!GoldPiggyBankManager::HasInstance()) {
        timerText->Set(TextStrings::Get(TextId::ID_FINISHED));
        return;
    }
    const auto bank = GoldPiggyBankManager::Instance();
    // Until the piggy is full the timer is hidden by Fill, so its text needs no update.
    if (!bank->IsPiggyBankFull())
        return;
    timerText->Set(bank->IsExpired() ? TextStrings::Get(TextId::ID_FINISHED)
                                     : QelExtensions::ToQelString(bank->GetRemainingAvailability()));
}

void GoldPiggyBankUI::ClosePopUp() {
    // When a free piggy is broken the manager has already put a paid one in its place, so this
    // lets the pop-up close.
    if (GoldPiggyBankManager::Instance()->IsFreePiggyBank())
        return;
    tweenMe->CloseDestroy();
    CloseBankIfExpired();
}

void GoldPiggyBankUI::BreakPiggy() {
    const auto bank = GoldPiggyBankManager::Instance();
    if (bank->IsFreePiggyBank()) {
        // The exchange returns the old value and sets the flag in one step. The first press gets
        // false and goes on; a second one gets true and stops, so the free gems are given once.
        // Fill clears the flag.
        if (std::exchange(piggyRewardsInProgress, true) || !bank->CanBreakPiggy())
            return;
        bank->BreakFreePiggy();
        ClosePopUp();
        return;
    }
    if (MayBuy())
        BillingManager::Instance()->Purchase(Ids::PIGGY_BANK, "Piggy Bank Purchase");
}

// The deal

void PiggyBankDeal::OnEnable() {
    GoldPiggyBankManager::OnPiggyBankPurchased.Remove(this, &PiggyBankDeal::ClosePopUp);
    GoldPiggyBankManager::OnPiggyBankPurchased.Add(this, &PiggyBankDeal::ClosePopUp);
}

void PiggyBankDeal::OnDestroy() {
    // Unsubscribed only when destroyed, so a deal that is merely disabled still hears of the
    // purchase and closes.
    GoldPiggyBankManager::OnPiggyBankPurchased.Remove(this, &PiggyBankDeal::ClosePopUp);
}

void PiggyBankDeal::Show() {
    GetComponent<PlaneTweener>()->Show();
    infoTxt->Set(TextStrings::Get(GoldPiggyBankManager::Instance()->IsPiggyBankFull()
                                      ? TextId::ID_PIGGY_BANK_FULL_INFO
                                      : TextId::ID_PIGGY_BANK_HALF_INFO));
    // Without the store both price texts stay as they were.
    if (BillingManager::IsBillingConnected()) {
        oldPriceTxt->Set(BillingManager::GetPrice(Ids::PIGGY_BANK));
        newPriceTxt->Set(BillingManager::GetPrice(Ids::PIGGY_BANK_DEAL));
    }
    // Each call counts as one showing towards the limits in CanShowSpecialDeal, so call Show once
    // for each opened deal.
    GoldPiggyBankManager::Instance()->SetBoolForSpecialDealShown();
}

void PiggyBankDeal::ClosePopUp() {
    GetComponent<PlaneTweener>()->CloseDestroy();
    CloseBankIfExpired();
}

void PiggyBankDeal::BreakPiggy() {
    // The lower price changes only the product: the piggy must be at least half full here too.
    if (MayBuy())
        BillingManager::Instance()->Purchase(Ids::PIGGY_BANK_DEAL, "Piggy Bank Deal Purchase");
}

} // namespace zorbel
