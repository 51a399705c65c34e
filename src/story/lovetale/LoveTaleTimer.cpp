/*
 * Runs the tale's clocks and adapts shared screens to tale levels. LoveTaleTimer raises the time
 * left on each update and, when it falls below zero with no gift pending, ends the run and leaves
 * the tale. The smaller components set or hide their own objects when enabled.
 */
#include "story/lovetale/LoveTaleTimer.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "story/lovetale/LoveTaleHandler.h"

namespace zorbel {

COMPONENT(LoveTaleTimer);
COMPONENT(LoveTaleWaitTimer);
COMPONENT(LoveTaleAlert);
COMPONENT(LoveTaleLevelNumber);
COMPONENT(LoveTaleRestart);

namespace {

bool InTale() {
    return LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress;
}

} // namespace

void LoveTaleTimer::OnDisable() {
    QelUpdater::OnDisable();
    // Drops every listener of the static event, so a display has to subscribe again to receive
    // later updates.
    onTimerUpdate.Clear();
}

void LoveTaleTimer::QelUpdate() {
    if (!LoveTaleHandler::HasInstance())
        return;
    const auto tale = LoveTaleHandler::Instance();
    const auto& data = tale->loveTaleEventData;
    if (!data || data->IsEventEnd || !data->IsIntroShown)
        return;
    const TimeSpan left = tale->GetRemainingTime();
    // Exactly zero still counts as running; the end comes on a later update, when the time is
    // negative.
    if (left >= TimeSpan()) {
        onTimerUpdate.Raise(QelExtensions::ToQelString(left));
        return;
    }
    // A stage gift that is due or under way is given before the run ends.
    if (tale->IsGiftAvailable() || tale->giftigInProgress || tale->IsAllRewardGiven())
        return;
    // The end is marked before onTimerEnd is raised, so listeners run with the run already closed.
    tale->SetEventEnd();
    onTimerEnd.Raise();
    tale->ExitLoveTale();
    QelLog::Info("EventFinish");
}

void LoveTaleWaitTimer::QelUpdate() {
    if (!LoveTaleHandler::HasInstance())
        return;
    const auto tale = LoveTaleHandler::Instance();
    const auto& data = tale->loveTaleEventData;
    const TimeSpan wait = tale->GetRemainingWaitingTime();
    if (data && !data->IsEventEnd && data->IsIntroShown && wait >= TimeSpan())
        waitTimerText->Set(QelExtensions::ToQelString(wait));
}

void LoveTaleAlert::OnEnable() {
    if (!LoveTaleHandler::HasInstance() || !LoveTaleHandler::Instance()->IsEventLive()) {
        Owner().SetActive(false);
        return;
    }
    // The drop level is an index, hence the added one: a fall back to index 3 is announced as
    // level 4.
    alertText->Set(TextStrings::GetFmt(TextId::ID_LOVE_TALE_LEVEL_EXIT_ALERT,
                                       LoveTaleHandler::Instance()->GetNearestDropLevel() + 1));
    Owner().SetActive(InTale());
}

void LoveTaleLevelNumber::OnEnable() {
    if (InTale())
        Owner().SetActive(false);
}

void LoveTaleRestart::OnEnable() {
    if (InTale())
        Owner().SetActive(false);
}

} // namespace zorbel
