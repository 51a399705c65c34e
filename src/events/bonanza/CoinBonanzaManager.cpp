/*
 * Runs the coin bonanza: a timed run that pays gems for newly completed levels until its time or
 * its coin target is reached. ShowEventStartPopUp creates and stores the record, LevelStarted
 * picks a level's coins, AddCoinsOnGameWin stores them as owed, MultiplyCoinsOnAdSeen may raise
 * them, and OnNewLevelComplete pays them through Pay. The record in eventData is what survives a
 * restart; TotalCoinsCollected and CoinsToAddAfterGameWin are rebuilt from it in Init. FinishEvent
 * drops the record and lets the event be announced again.
 */
#include "events/bonanza/CoinBonanzaManager.h"

#include "events/TimedRun.h"
#include "events/bonanza/CoinBonanzaPopUp.h"
#include "events/schedule/EventScheduler.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/storage/Prefs.h"
#include "play/GameplayController.h"
#include "rewards/GiftManager.h"
#include "services/notifications/LocalNotifications.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/buttons/MapEventButton.h"
#include "shell/map/buttons/MapEventButtonHandler.h"
#include "shell/map/popups/ShowAdPopup.h"

#include <cmath>
#include <numeric>

namespace zorbel {

COMPONENT(CoinBonanzaManager);

namespace {

constexpr int COINS_PER_LEVEL[] = {1, 2, 3, 4};
constexpr int TESTING_COINS[] = {2, 3, 4, 5, 6, 7};
/// The reminder is set only while the slot has more than this left.
constexpr double SHORTEST_NOTICE_SECONDS = 30 * 60;

} // namespace

CoinBonanzaEventData::CoinBonanzaEventData(int durationMinutes)
    : StartTime(UnbiasedTime::UtcNow()), EndTime(StartTime.AddMinutes(durationMinutes)) {}

bool CoinBonanzaEventData::IsLive() const {
    return TimedRun::IsLive(StartTime, EndTime);
}

TimeSpan CoinBonanzaEventData::TotalTimePassed() const {
    return UnbiasedTime::UtcNow() - StartTime;
}

int CoinBonanzaEventData::TotalCollectedCoins() const {
    // Each entry maps a level to the coins paid for it: {12: 3, 13: 4} sums to 7, and an empty map
    // to 0.
    return std::accumulate(LevelCoinsMap.begin(), LevelCoinsMap.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

void CoinBonanzaManager::Init() {
    QelSingleton::Init();
    eventData = QelJsonConvert::DeserializePlayerPrefs<std::optional<CoinBonanzaEventData>>(PP_EVENT_DATA_KEY);
    // Set before the checks below, because both the test for a finished run and IsEventLive
    // compare against it.
    TargetCoins = MAX_COINS_TO_GET;
    TotalCoinsCollected = eventData ? eventData->TotalCollectedCoins() : 0;
    // A run whose last payment was in flight when the game closed is over too.
    if (eventData && (!eventData->IsLive() || TotalCoinsCollected >= TargetCoins))
        FinishEvent();
    // A game closed between a first win and the map: the map pays the stored coins.
    CoinsToAddAfterGameWin = IsPaymentOwed() ? eventData->OwedCoins : 0;
}

void CoinBonanzaManager::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_EVENT_DATA_KEY, eventData);
    // The reminder follows the time left in the scheduler's slot, not the run's own EndTime.
    const TimeSpan slotLeft = EventScheduler::GetTimeRemaining();
    if (IsEventLive() && slotLeft.TotalSeconds() > SHORTEST_NOTICE_SECONDS && LocalNotifications::HasInstance())
        LocalNotifications::Instance()->ScheduleCoinBonanza(slotLeft.WholeSeconds());
}

bool CoinBonanzaManager::IsEventLive() const {
    // Reaching the target ends the run early, even with time left. A true result also means that
    // eventData holds a record, which callers rely on when they dereference it.
    return eventData && eventData->IsLive() && eventData->TotalCollectedCoins() < TargetCoins;
}

TimeSpan CoinBonanzaManager::GetTimeRemaining() const {
    return IsEventLive() ? eventData->EndTime - UnbiasedTime::UtcNow() : TimeSpan::Zero();
}

bool CoinBonanzaManager::CanShowEventUnlockPopUp() const {
    // Read first, so that a damaged entry is told whenever the event is asked about.
    const bool shown = Prefs::GetBool(PP_EVENT_UNLOCK_POPUP_SHOWN_KEY, false);
    return EventScheduler::CanScheduleThisEvent(EventScheduler::GameEvents::CoinBonanza) && !shown;
}

void CoinBonanzaManager::ShowEventStartPopUp() {
    // A new record replaces the old one, with its paid levels and owed coins. It is stored
    // together with the shown flag before the pop-up opens.
    eventData = CoinBonanzaEventData(EVENT_TIME_IN_HOURS * 60);
    TotalCoinsCollected = 0;
    QelJsonConvert::SerializePlayerPrefs(PP_EVENT_DATA_KEY, eventData);
    Prefs::SetBool(PP_EVENT_UNLOCK_POPUP_SHOWN_KEY, true);
    ShowEventInfoPopUp();
    if (EventScheduler::IsActive())
        EventScheduler::ScheduleEvent(EventScheduler::GameEvents::CoinBonanza, EVENT_TIME_IN_HOURS);
    // The map button may already exist from before the run, so its countdown is refreshed now that
    // there is time to show.
    if (ShowAdPopup::HasInstance() && ShowAdPopup::Instance()->coinBonanzaBtn && MapEventButtonHandler::HasInstance())
        if (const auto button = ShowAdPopup::Instance()->coinBonanzaBtn->GetComponent<MapEventButton>())
            button->RefreshCountdown();
}

void CoinBonanzaManager::ShowEventInfoPopUp() {
    const auto original = PopUpAssetLoader::GetCoinBonanzaUnlockPopup();
    if (!original || !ShowAdPopup::HasInstance())
        return;
    if (const auto popup = QelExtensions::OpenUnder(original, ShowAdPopup::Instance()->CrownrushInfoParent))
        if (const auto view = popup->GetComponent<CoinBonanzaPopUp>())
            view->Show();
}

void CoinBonanzaManager::ResetCoinRewardOnNewGameStart() {
    // Has to run before LevelStarted: called after it, this would wipe the number of coins just
    // picked for the level.
    CoinsToAddAfterGameWin = CoinsCollectedInCurrentLevel = targetCoinInCurrentLevel = 0;
}

void CoinBonanzaManager::LevelStarted() {
    if (!IsEventLive())
        return;
    // The pick, 1 to 4 coins, is kept because AddCoinsOnGameWin reads it again at the win.
    targetCoinInCurrentLevel = QelRandom::pickRandom(COINS_PER_LEVEL);
    if (GameplayController::HasInstance())
        GameplayController::Instance()->AddCoinBonanzaParts(targetCoinInCurrentLevel);
}

void CoinBonanzaManager::IncrementCoins() {
    if (IsEventLive())
        ++CoinsCollectedInCurrentLevel;
}

std::string CoinBonanzaManager::GetProgressText() const {
    return fmt::format("{}/{}", CoinsCollectedInCurrentLevel, targetCoinInCurrentLevel);
}

void CoinBonanzaManager::AddCoinsOnGameWin() {
    if (!IsEventLive())
        return;
    CoinsToAddAfterGameWin = targetCoinInCurrentLevel;
    // Stored with the win, which opens the next level: a game closed before the map still has them to pay.
    eventData->OwedCoins = CoinsToAddAfterGameWin;
    // The win is recorded before the next level opens: with 11 as the highest level, the debt is
    // booked for 12, the number that IsPaymentOwed finds as the highest after the win.
    eventData->OwedLevel = UnlockManager::MaxLevelUnlocked() + 1;
    QelJsonConvert::SerializePlayerPrefs(PP_EVENT_DATA_KEY, eventData);
}

void CoinBonanzaManager::MultiplyCoinsOnAdSeen(float multiplier) {
    if (!IsEventLive())
        return;
    // Fractions round up in the player's favour: 3 coins times 1.5 make 4.5, paid as 5.
    CoinsToAddAfterGameWin = static_cast<int>(std::ceil(static_cast<float>(CoinsToAddAfterGameWin) * multiplier));
    // OwedLevel is zero when no debt is on record, as after Pay, and then only the count in memory
    // changes.
    if (eventData->OwedLevel != 0) {
        eventData->OwedCoins = CoinsToAddAfterGameWin;
        QelJsonConvert::SerializePlayerPrefs(PP_EVENT_DATA_KEY, eventData);
    }
}

bool CoinBonanzaManager::IsPaymentOwed() const {
    const int highest = UnlockManager::MaxLevelUnlocked();
    // If the highest level didn't move after the win, OwedLevel doesn't match and nothing is owed.
    // IsEventLive comes first, as it guards the dereferences after it.
    return IsEventLive() && eventData->OwedCoins > 0 && eventData->OwedLevel == highest &&
           !eventData->LevelCoinsMap.contains(highest);
}

void CoinBonanzaManager::OnNewLevelComplete() {
    // Payments are keyed by the highest unlocked level, so a replay that opens no new level finds
    // its entry and is not paid again.
    if (!IsEventLive() || eventData->LevelCoinsMap.contains(UnlockManager::MaxLevelUnlocked()))
        return;
    Pay(CoinsToAddAfterGameWin);
}

void CoinBonanzaManager::AddCoinsForTesting() {
    if (!IsEventLive() || eventData->LevelCoinsMap.contains(UnlockManager::MaxLevelUnlocked()))
        return;
    Pay(QelRandom::pickRandom(TESTING_COINS));
}

void CoinBonanzaManager::Pay(int coins) {
    IsAwardingGift = true;
    // This entry is what marks the level as paid. It goes into the record in the same save that
    // clears the debt, so a restart sees either the debt or the payment, not both.
    eventData->LevelCoinsMap[UnlockManager::MaxLevelUnlocked()] = coins;
    eventData->OwedCoins = eventData->OwedLevel = 0;
    TotalCoinsCollected += coins;
    // The payment is stored with the gift that carries it, so that a game closed during the flight neither loses the
    // coins nor pays the level again.
    QelJsonConvert::SerializePlayerPrefs(PP_EVENT_DATA_KEY, eventData);
    std::optional<Vec3> from;
    // Without the map's target object, from stays empty and the gift is given with no starting
    // position.
    if (ShowAdPopup::HasInstance() && ShowAdPopup::Instance()->coinBonanzaRewardDest)
        from = ShowAdPopup::Instance()->coinBonanzaRewardDest->Position();
    const Ref<CoinBonanzaManager> self = this;
    // The callback may come after the manager is gone, hence the Ref and its test. IsAwardingGift
    // stays true from the start of Pay until this runs.
    GiftManager::Instance()->GiveGift(GiftReward(GiftType::GEMS, coins, ReasonLabel::CoinBonanza), from, [self] {
        if (!self)
            return;
        if (self->TotalCoinsCollected >= self->TargetCoins)
            self->FinishEvent();
        self->IsAwardingGift = false;
        self->CoinsToAddAfterGameWin = 0;
    });
}

void CoinBonanzaManager::FinishEvent() {
    eventData.reset();
    TotalCoinsCollected = 0;
    // Clearing the flag lets CanShowEventUnlockPopUp say yes again, once the scheduler allows the
    // event.
    Prefs::SetBool(PP_EVENT_UNLOCK_POPUP_SHOWN_KEY, false);
    QelJsonConvert::SerializePlayerPrefs(PP_EVENT_DATA_KEY, eventData);
}

void CoinBonanzaManager::StartEventForTesting() {
    // Only the scheduler's choice is forced here; the run's record is still created by
    // ShowEventStartPopUp.
    EventScheduler::SetForcedEvent(EventScheduler::GameEvents::CoinBonanza);
}

} // namespace zorbel
