/*
 * Gives the map button its countdown and its click from the wager manager's run: without a live
 * run there is no time left to show, and a click opens the wager's pop-up.
 */
#include "story/wager/WagerEventBtn.h"

#include "story/wager/WagerEventManager.h"

namespace zorbel {

COMPONENT(WagerEventBtn);

void WagerEventBtn::OnEnable() {
    MapEventButton::OnEnable();
    ShowBtn();
}

void WagerEventBtn::ShowBtn() {
    RefreshCountdown();
}

std::optional<TimeSpan> WagerEventBtn::TimeLeft() const {
    const auto wager = WagerEventManager::Instance();
    if (!wager->IsEventLive())
        return std::nullopt;
    return wager->GetTimeRemaining();
}

void WagerEventBtn::OnClick() {
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    WagerEventManager::Instance()->ShowEventPopUp();
}

} // namespace zorbel
