/*
 * Turns the action of a tapped notification into a pop-up. ShowAction first looks for an event
 * descriptor that carries the action and lets its handler answer; the remaining actions go to the
 * local helpers. Each helper first checks that the managers it needs exist, then picks the pop-up
 * that fits the state of its event, and returns false when there is nothing to show.
 */
#include "services/notifications/NotificationToEventController.h"

#include "events/EventTable.h"
#include "foundation/QelLog.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "story/wager/WagerEventManager.h"
#include "village/duel/StarDuelController.h"
#include "village/race/MultiplayerRaceManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(NotificationToEventController);

namespace {

bool ShowStarDuel() {
    if (!StarDuelController::HasInstance())
        return false;
    const auto duel = StarDuelController::Instance();
    // The end pop-up goes first, so a finished duel is reported before a new start is offered.
    if (duel->CanShowEventEndPopUp) {
        duel->ShowEventEndPopUp();
        return true;
    }
    if (duel->CanShowEventStartPopUp()) {
        duel->ShowEventInfoPopUp();
        return true;
    }
    return false;
}

bool ShowPiggyBank() {
    // ShowAdPopup is needed too, since its CrownrushInfoParent is the parent handed to the piggy
    // bank's view.
    if (!GoldPiggyBankManager::HasInstance() || !GoldPiggyBankManager::IsUnlocked() || !ShowAdPopup::HasInstance())
        return false;
    GoldPiggyBankManager::Instance()->ShowPiggyBankUI(ShowAdPopup::Instance()->CrownrushInfoParent);
    return true;
}

bool ShowPass() {
    if (!ZidivuvIrirManager::HasInstance() || !ZidivuvIrirManager::Instance()->IsEventLive() ||
        !ShowAdPopup::HasInstance())
        return false;
    // A live pass that has not been started is started by the tap itself; once started, the tap
    // opens the tier pop-up.
    if (!ZidivuvIrirManager::Instance()->IsEventStarted())
        ZidivuvIrirManager::Instance()->StartEvent(ShowAdPopup::Instance()->CatchTheThiefPopUpParent);
    else
        ShowAdPopup::Instance()->ShowZidivuvIrirTierPopUp();
    return true;
}

bool ShowRace() {
    if (!MultiplayerRaceManager::HasInstance() || !ShowAdPopup::HasInstance())
        return false;
    const auto race = MultiplayerRaceManager::Instance();
    const auto popups = ShowAdPopup::Instance();
    // A pending new race wins over the leaderboard. Its pop-up's own result is returned, so a
    // false here does not fall through to the checks below.
    if (race->IsNewRacePopUpPending())
        return popups->ShowRaceBeginPopup();
    if (race->IsRaceStarted()) {
        popups->ShowRaceLeaderboard();
        return true;
    }
    return race->IsRaceEnded() && popups->ShowRaceEndPopup();
}

bool ShowWager() {
    if (!WagerEventManager::HasInstance())
        return false;
    const auto wager = WagerEventManager::Instance();
    // A running wager shows its own pop-up; the start pop-up is offered when none is live but one
    // can begin.
    if (wager->IsEventLive()) {
        wager->ShowEventPopUp();
        return true;
    }
    if (wager->CanStartEvent()) {
        wager->ShowEventStartPopUp();
        return true;
    }
    return false;
}

} // namespace

bool NotificationToEventController::ShowAction(NotificationClickAction action) {
    // A timed event's tap opens what its descriptor says.
    const auto timed = std::ranges::find(EventTable::All(), action, &EventDescriptor::clickAction);
    // None skips the table even if a descriptor carries it, and ends in the default branch with a
    // warning.
    if (action != NotificationClickAction::None && timed != EventTable::All().end())
        return (*timed)->onNotificationTap();
    switch (action) {
    case NotificationClickAction::StarDuel: return ShowStarDuel();
    case NotificationClickAction::PiggyBank: return ShowPiggyBank();
    case NotificationClickAction::ZidivuvIrir: return ShowPass();
    case NotificationClickAction::Race: return ShowRace();
    case NotificationClickAction::Wager: return ShowWager();
    default: QelLog::Warn("not showing any Event To Notification"); return false;
    }
}

} // namespace zorbel
