/*
 * Keeps a timed piggy event in a saved model and fills it with a share of what the player spends.
 * Init loads the model, listens for spending and starts a new event when the ready timer allows
 * it; AddCoins then fills the piggy while the event is live. QelUpdate notices the end and may
 * open a last deal, which SetPiggyEndPopUpShown closes again. The coin limits come from
 * BillingManager, so the checks for full, half full and purchasable all depend on it.
 */
#include "store/piggy/PiggyBankManager.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/storage/Prefs.h"
#include "services/notifications/LocalNotifications.h"
#include "store/billing/BillingManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(PiggyBankManager);

namespace {

/// The share of coins spent while the piggy holds up to its least, and beyond.
constexpr float FIRST_RATE = 0.2f, LATER_RATE = 0.1f;
// The notice is timed for one hour before the event ends.
constexpr float NOTIFIED_BEFORE_END_SECONDS = 3600;

} // namespace

bool PiggyBankModel::IsLive() const {
    // Both ends are exclusive, so at the exact EndDate the event is neither live nor ended.
    const auto now = UnbiasedTime::UtcNow();
    return StartDate < now && now < EndDate;
}

bool PiggyBankModel::IsEnded() const {
    return EndDate < UnbiasedTime::UtcNow();
}

void PiggyBankModel::Initialize() {
    StartDate = UnbiasedTime::UtcNow();
    EndDate = StartDate + TimeSpan::FromSeconds(PiggyBankManager::PIGGY_EVENT_TIMER_SEC);
    Coins = 0;
    piggyUnlockPopUpShown = piggyFullPopUpShown = piggyEventEndPopUpShown = false;
}

void PiggyBankManager::Init() {
    // Init can run again, through ForceInit or the unlock pop-up. Removing the listener first
    // keeps it single; two would take the share of one spend twice.
    ItemManager::GemsSpend.Remove(this, &PiggyBankManager::AddCoins);
    ItemManager::GemsSpend.Add(this, &PiggyBankManager::AddCoins);
    piggyBankModel = QelJsonConvert::DeserializePlayerPrefs<PiggyBankModel>(PIGGY_BANK_MODEL_KEY);
    notificationId = Prefs::GetInt(PIGGY_BANK_NOTIFICATION_ID_KEY, -1);
    if (UnlockManager::MaxLevelUnlocked() < UnlockManager::PIGGY_BANK_BUTTON_LEVEL)
        return;
    // A live event is left as it is, so a repeated Init keeps its coins and dates. Initialize also
    // clears the pop-up flags, so flags for a new event must be set after this.
    if (!piggyBankModel->IsLive() && IsPiggyReady()) {
        CanPurchaseOldPiggyDeal = false;
        piggyBankModel->Initialize();
        Save();
        OnPiggyEventStart.Raise();
    }
    if (notificationId != -1)
        LocalNotifications::Instance()->CancelLocalNotification(notificationId);
}

void PiggyBankManager::Save() {
    if (piggyBankModel)
        QelJsonConvert::SerializePlayerPrefs(PIGGY_BANK_MODEL_KEY, *piggyBankModel);
}

void PiggyBankManager::AddCoins(int spent) {
    if (!IsPiggyLive())
        return;
    const float before = piggyBankModel->Coins;
    // The rate is chosen by the coins held before and applies to the whole spend. With a least of
    // 200, spending 100 at 195 coins adds 20 and gives 215; the next 100 add 10.
    const float rate = before <= static_cast<float>(GetMinimumRequiredCoins()) ? FIRST_RATE : LATER_RATE;
    // The result stays between 1 and the maximum: spending 2 from an empty piggy would give 0.4
    // and is raised to 1.
    piggyBankModel->Coins =
        std::max(std::min(before + rate * static_cast<float>(spent), static_cast<float>(GetMaximumPiggyCoins())), 1.0f);
    Save();
    // Counts whole coins that really went in, after the limits: a rise of 10.6 counts as 10, and a
    // full piggy adds 0.
    NetCoinsAdded += static_cast<int>(piggyBankModel->Coins - before);
}

void PiggyBankManager::QelUpdate() {
    if (!piggyBankModel || eventEnded || UnlockManager::MaxLevelUnlocked() < UnlockManager::PIGGY_BANK_BUTTON_LEVEL ||
        !piggyBankModel->IsEnded())
        return;
    // Makes the end handled once; later updates return at the check above.
    eventEnded = true;
    if (IsPiggyPurchaseValid() && !piggyBankModel->piggyEventEndPopUpShown)
        CanPurchaseOldPiggyDeal = true;
}

TimeSpan PiggyBankManager::GetTimeRemaining() const {
    if (!piggyBankModel || !UnbiasedTime::HasInstance())
        return TimeSpan::Zero();
    // Turns negative after the end, so code that displays it must limit it to zero.
    return piggyBankModel->EndDate - UnbiasedTime::UtcNow();
}

int PiggyBankManager::GetMinimumRequiredCoins() const {
    return BillingManager::Instance()->GetMinimumPiggyCoinToBreak();
}

int PiggyBankManager::GetMaximumPiggyCoins() const {
    return BillingManager::Instance()->GetMaximumPiggyCoinToBreak();
}

bool PiggyBankManager::IsPiggyFull() const {
    return piggyBankModel && piggyBankModel->Coins >= static_cast<float>(GetMaximumPiggyCoins());
}

bool PiggyBankManager::IsPiggyHalfFull() const {
    // Strictly above the least, matching the rate in AddCoins. At exactly the least the piggy can
    // be bought, but still counts as filling at the first rate.
    return piggyBankModel && piggyBankModel->Coins > static_cast<float>(GetMinimumRequiredCoins());
}

bool PiggyBankManager::IsPiggyPurchaseValid() const {
    return piggyBankModel && piggyBankModel->Coins >= static_cast<float>(GetMinimumRequiredCoins());
}

bool PiggyBankManager::IsPiggyReady() const {
    return QelEventManager::Instance()->IsReady(PIGGY_READY_KEY, false);
}

void PiggyBankManager::ScheduleNotification() {
    const auto notifications = LocalNotifications::Instance();
    // Any earlier notice is withdrawn first, so a new call replaces it and doesn't add a second.
    if (notificationId != -1)
        notifications->CancelLocalNotification(notificationId);
    const double remaining = GetTimeRemaining().TotalSeconds();
    if (!IsPiggyLive() || remaining <= NOTIFIED_BEFORE_END_SECONDS || !IsPiggyFull())
        return;
    // With 10 hours left, 36000 - 3600 = 32400 seconds pass before the notice. Its id is stored so
    // that Init can cancel it in a later run.
    notificationId = notifications->SchedulePiggyBank(static_cast<int>(remaining - NOTIFIED_BEFORE_END_SECONDS));
    Prefs::SetInt(PIGGY_BANK_NOTIFICATION_ID_KEY, notificationId);
}

void PiggyBankManager::OnPiggyPurchaseSuccess() {
    // The piggy is emptied before the event is raised, so listeners already read zero coins.
    EmptyPiggyBank();
    OnPiggyBankPurchased.Raise();
}

void PiggyBankManager::EmptyPiggyBank() {
    if (!piggyBankModel)
        return;
    // The dates and the unlock flag stay, so a live event goes on filling, and the full pop-up may
    // be shown again.
    piggyBankModel->Coins = 0;
    piggyBankModel->piggyFullPopUpShown = false;
    NetCoinsAdded = 0;
    Save();
}

void PiggyBankManager::SetPiggyUnlockStatus() {
    if (!piggyBankModel)
        return;
    piggyBankModel->piggyUnlockPopUpShown = true;
    Save();
}

void PiggyBankManager::SetPiggyFullPopUpShown() {
    if (!piggyBankModel)
        return;
    piggyBankModel->piggyFullPopUpShown = true;
    Save();
}

void PiggyBankManager::SetPiggyEndPopUpShown() {
    CanPurchaseOldPiggyDeal = false;
    if (piggyBankModel)
        piggyBankModel->piggyEventEndPopUpShown = true;
    Save();
    // The ready timer is set anew with the 48-hour gap, and Init asks that timer before it starts
    // another event.
    QelEventManager::Instance()->ResetRegisterEventHours(PIGGY_READY_KEY, EVENT_GAP_TIMER_HOUR);
}

void PiggyBankManager::EnableForTesting() {
    // This touches the ready timer alone; an event begins when Init next runs and finds it ready.
    QelEventManager::Instance()->RegisterEvent(PIGGY_READY_KEY, 0, PIGGY_EVENT_TIMER_SEC);
    QelEventManager::Instance()->NowEvent(PIGGY_READY_KEY);
}

} // namespace zorbel
