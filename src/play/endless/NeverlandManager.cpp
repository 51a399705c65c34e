/*
 * Hands out endless tickets and spends them on runs. A ticket comes from the refill timer, from
 * gems or from a rewarded video, and each way ends in NItemManager::AddTicket. The timer is
 * checked on Init, and then on each frame for as long as no ticket is held. StartNeverland takes
 * the ticket, clears the key counters of the previous run and begins loading the level.
 */
#include "play/endless/NeverlandManager.h"

#include "foundation/Constants.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "play/endless/NItemManager.h"
#include "play/endless/NRewardManager.h"
#include "play/endless/NScoreManager.h"
#include "services/ads/AdvManager.h"
#include "shell/PopupCanvas.h"
#include "shell/QelLoading.h"

namespace zorbel {

COMPONENT(NeverlandManager);

namespace {

void GrantTicket(const Action& callback) {
    // The ticket is added before the callback runs, so a callback that redraws already finds it.
    // An empty callback is allowed.
    NItemManager::Instance()->AddTicket(1, true);
    if (callback)
        callback();
}

bool HasKeysForChest(bool isSilver) {
    // Having exactly the cost is enough: at a cost of 10, ten keys open the chest and nine do not.
    return NItemManager::StoredKeys(isSilver) >= NItemManager::ChestCost(isSilver);
}

} // namespace

void NeverlandManager::Init() {
    NItemManager::Instance()->Initialize();
    NScoreManager::Instance();
    RefillIfDue();
}

void NeverlandManager::OnFrame() {
    if (!IsAvailable())
        RefillIfDue();
}

void NeverlandManager::RefillIfDue() {
    if (!QelEventManager::Instance()->IsReady(EVENT_KEY, true))
        return;
    // Restarting the timer makes the next wait a whole period from now. However long the event has
    // been due, a single ticket is added.
    ResetEventTime();
    NItemManager::Instance()->AddTicket(1, true);
}

bool NeverlandManager::IsAvailable() const {
    return NItemManager::Ticket > 0;
}

TimeSpan NeverlandManager::GetRemainingTime() const {
    return QelEventManager::Instance()->GetTimeRemaining(EVENT_KEY);
}

std::string NeverlandManager::GetRemainingTimeString() const {
    return QelExtensions::ToQelString(GetRemainingTime());
}

void NeverlandManager::ResetEventTime() {
    QelEventManager::Instance()->ResetRegisterEvent(EVENT_KEY, AppConfig::NEVERLAND_LIFE_TIMER_SEC);
}

void NeverlandManager::StartNeverland(bool reset) {
    // This comes before the ticket check, so the timer restarts even when no run follows.
    if (reset)
        ResetEventTime();
    if (!IsAvailable())
        return;
    // The pre-roll flies these counts into its bars, so keys left from an earlier run must not mix
    // with the new ones.
    SilverKeyCollected = GoldKeyCollected = 0;
    NeverlandPlayed = true;
    if (!QelFireConfig::INFINITE_NEVERLAND_TICKET())
        NItemManager::Instance()->SpendTicket(1);
    GlobalData::Level = GlobalData::NEVERLAND_LEVEL_NUMBER;
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::NEVERLAND_GAME);
}

void NeverlandManager::PurchaseTicketByGems(int price, Action callback) {
    if (IsAvailable())
        return;
    // The callback runs only after a successful payment, and before this method returns. The
    // pre-roll counts on both: it raises its price there and captures a plain `this`. A failed
    // payment opens the gem shop instead.
    if (ItemManager::Instance()->TrySpendGems(price, ReasonLabel::NeverlandTicket))
        GrantTicket(callback);
    else
        PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, "Neverland");
}

void NeverlandManager::PurchaseTicketByAd(Action callback) {
    // The lambda keeps its own copy of the callback, because the video ends after this call has
    // returned.
    if (!IsAvailable())
        AdvManager::Instance()->ShowRewardedVideo("NeverlandEnter", [callback] { GrantTicket(callback); });
}

bool NeverlandManager::AwardPendingGifts() {
    // The chests open only on the map.
    if (!NRewardManager::HasInstance() || (!HasKeysForChest(true) && !HasKeysForChest(false)))
        return false;
    IsAnyTreasueAvailable = true;
    NRewardManager::Instance()->StartOpeningChest();
    return true;
}

} // namespace zorbel
