/*
 * Connects the map button to the manager's run. The manager supplies the time left and the theme
 * that picks the icon, and a click opens the progress window if its UI manager exists. When the
 * time is over, the button itself ends the run through the manager.
 */
#include "events/buildoclock/BuildOClockEventOverlay.h"

#include "events/buildoclock/BuildOClockManager.h"
#include "events/buildoclock/BuildOClockUIManager.h"

namespace zorbel {

COMPONENT(BuildOClockEventOverlay);

std::optional<TimeSpan> BuildOClockEventOverlay::TimeLeft() const {
    const auto manager = BuildOClockManager::Instance();
    if (!manager->EventData || !manager->IsEventLive())
        return std::nullopt;
    return manager->GetTimeRemaining();
}

void BuildOClockEventOverlay::SetIcon() {
    const bool building = BuildOClockManager::Instance()->IsBuildingTheme();
    BuildingThemeIcon->SetActive(building);
    PinORamaIcon->SetActive(!building);
}

void BuildOClockEventOverlay::ShowBanner() {
    ShowInRow();
    SetIcon();
}

void BuildOClockEventOverlay::OnEventOver() {
    const auto manager = BuildOClockManager::Instance();
    // FinishEvent sets IsEventEndNotified, so a repeated call skips this block; without the test
    // each one would push the next start further away.
    if (manager->EventData && !manager->EventData->IsEventEndNotified) {
        manager->FinishEvent();
        if (BuildOClockUIManager::HasInstance())
            BuildOClockUIManager::Instance()->HideProgressWindow();
    }
}

void BuildOClockEventOverlay::OnClick() {
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    if (BuildOClockUIManager::HasInstance())
        BuildOClockUIManager::Instance()->ShowBuildOClockProgress();
}

} // namespace zorbel
