/*
 * Shows the running race on the pre-level pop-up, or hides the panel when no race has started.
 * Show reads the standings anew each time it is called, so it must be called again to show later
 * changes.
 */
#include "village/race/MR_PlayPopUp.h"

#include "foundation/ui/text/QelText.h"
#include "village/race/MR_LeaderboardRowUI.h"
#include "village/race/MultiplayerRaceManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(MR_PlayPopUp);

using namespace MultiplayerRace;

void MR_PlayPopUp::Show() {
    const auto race = MultiplayerRaceManager::Instance();
    if (!race->IsRaceStarted()) {
        Hide();
        return;
    }
    Owner().SetActive(true);
    endLvl->Set(std::to_string(race->GetRaceEndLevel()));
    const auto standings = race->GetLeaderboard();
    const std::size_t shown = std::min(standings.size(), players.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& racer = standings[i];
        // The row does not show a level in this form, so 0 is passed in its place.
        players[i]->SetDataForPlayPopUp(racer.playerName, 0, racer.avtaarId, racer.isPassPurchased,
                                        racer.playerType == PlayerType::Myself);
    }
}

void MR_PlayPopUp::Hide() {
    Owner().SetActive(false);
}

} // namespace zorbel
