#include "story/lovetale/LoveTaleEventOverlay.h"

#include "foundation/ui/text/QelText.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/lovetale/LoveTaleMapUIHandler.h"
#include "story/lovetale/LoveTaleTimer.h"

namespace zorbel {

COMPONENT(LoveTaleEventOverlay);

namespace {

bool IsRunLive() {
    return LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->IsEventLive();
}

} // namespace

void LoveTaleEventOverlay::OnStart() {
    MapEventButton::OnStart();
    if (IsRunLive()) {
        banner->SetActive(true);
        ShowInRow();
    } else {
        HideFromRow();
    }
    LoveTaleTimer::onTimerUpdate.Remove(this, &LoveTaleEventOverlay::OnTimerUpdate);
    LoveTaleTimer::onTimerUpdate.Add(this, &LoveTaleEventOverlay::OnTimerUpdate);
    LoveTaleTimer::onTimerEnd.Remove(this, &LoveTaleEventOverlay::OnTimerEnd);
    LoveTaleTimer::onTimerEnd.Add(this, &LoveTaleEventOverlay::OnTimerEnd);
}

void LoveTaleEventOverlay::OnDestroy() {
    MapEventButton::OnDestroy();
    LoveTaleTimer::onTimerUpdate.Remove(this, &LoveTaleEventOverlay::OnTimerUpdate);
    LoveTaleTimer::onTimerEnd.Remove(this, &LoveTaleEventOverlay::OnTimerEnd);
}

void LoveTaleEventOverlay::OnTimerUpdate(std::string time) {
    if (!IsRunLive())
        return;
    banner->SetActive(true);
    ShowInRow();
    TimerText->Set(time);
}

void LoveTaleEventOverlay::OnClick() {
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    QelGoogleAnalytics::Instance()->SendEventHit("MapButton", "Event", "LoveTale", -1);
    if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->ShowInfoPopup();
}

void LoveTaleEventOverlay::LaunchLoveTale() {
    if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->LaunchLoveTale();
}

} // namespace zorbel
