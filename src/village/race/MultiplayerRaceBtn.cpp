/*
 * Keeps the race's map button in step with the race. Refresh is the one place that decides whether
 * the button stands in its row and which place it shows; it runs at the start and on both of the
 * manager's events. The subscriptions made in OnStart are dropped in OnDestroy, so that the static
 * events hold no handler of a destroyed button.
 */
#include "village/race/MultiplayerRaceBtn.h"

#include "foundation/ui/text/QelText.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "village/race/MultiplayerRaceManager.h"

namespace zorbel {

COMPONENT(MultiplayerRaceBtn);

void MultiplayerRaceBtn::OnStart() {
    MapEventButton::OnStart();
    MultiplayerRaceManager::OnRaceStart.Remove(this, &MultiplayerRaceBtn::Refresh);
    MultiplayerRaceManager::OnRaceStart.Add(this, &MultiplayerRaceBtn::Refresh);
    MultiplayerRaceManager::OnRaceDataRefresh.Remove(this, &MultiplayerRaceBtn::Refresh);
    MultiplayerRaceManager::OnRaceDataRefresh.Add(this, &MultiplayerRaceBtn::Refresh);
    // A race may already be running when the button appears, and then no start event would come to
    // show it.
    Refresh();
}

void MultiplayerRaceBtn::OnDestroy() {
    MapEventButton::OnDestroy();
    MultiplayerRaceManager::OnRaceStart.Remove(this, &MultiplayerRaceBtn::Refresh);
    MultiplayerRaceManager::OnRaceDataRefresh.Remove(this, &MultiplayerRaceBtn::Refresh);
}

void MultiplayerRaceBtn::Refresh() {
    const auto race = MultiplayerRaceManager::Instance();
    // An ended race can still count as started, so both are asked.
    if (race->IsRaceStarted() && !race->IsRaceEnded()) {
        ShowInRow();
        rank->Set(std::to_string(race->GetMyPositionInRace()));
    } else {
        HideFromRow();
    }
}

// The tap takes the place of the button's own click, so it makes no click sound.
void MultiplayerRaceBtn::OnClick() {
    if (IgnoreClick())
        return;
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRaceLeaderboard();
}

} // namespace zorbel
