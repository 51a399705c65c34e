#include "story/lovetale/LoveTaleEventOverlay.h"

#include "foundation/ui/text/QelText.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/lovetale/LoveTaleMapUIHandler.h"
#include "story/lovetale/LoveTaleTimer.h"

namespace zorbel {

COMPONENT(LoveTaleEventOverlay);

namespace {

bool IsRunLive() {
    if (!LoveTaleHandler::HasInstance())
        return false;
    const auto handler = LoveTaleHandler::Instance();
    // The handler reads its run when the map's sequence first comes to it; where other pop-ups took this visit's
    // turn, a run that a save holds is read here, so that its button shows on every visit while it is live.
    if (!handler->IsInitilized && Prefs::HasKey(LoveTaleHandler::LT_DATA_KEY))
        handler->Initilize();
    return handler->IsEventLive();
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
