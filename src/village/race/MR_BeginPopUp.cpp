/*
 * Presents a new race by filling its rows with the bot rivals, and can list the pictures it will
 * need before it is made. Show and SpritesShown walk the rivals in the same order and with the
 * same limit, so a change to what the rows display has to be made in both.
 */
#include "village/race/MR_BeginPopUp.h"

#include "accounts/profile/PlayerPresentation.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "village/race/MR_LeaderboardRowUI.h"
#include "village/race/MultiplayerRaceManager.h"
#include "village/race/RaceLook.h"

#include <algorithm>

namespace zorbel {

COMPONENT(MR_BeginPopUp);

void MR_BeginPopUp::Show() {
    tweener->Show();
    const auto race = MultiplayerRaceManager::Instance();
    raceEndLevel->Set(std::to_string(race->GetRaceEndLevel()));
    const auto rivals = race->GetBotPlayers();
    // Stops at the shorter list: 4 rivals and 3 rows fill 3 rows, and spare rows keep what the
    // template gave them.
    const std::size_t shown = std::min(rivals.size(), playerRows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& rival = rivals[i];
        playerRows[i]->SetDataForLeaderboard(rival.playerName, "0", rival.avtaarId, rival.Country, false,
                                             rival.isPassPurchased, rival.playerType);
    }
}

std::vector<Sprite> MR_BeginPopUp::SpritesShown(const SceneObject& design) {
    std::vector<Sprite> sprites = QelExtensions::SpritesOf(design);
    const auto popup = design.GetComponentInChildren<MR_BeginPopUp>(Search::All);
    // A design without this component still yields the template's own pictures.
    if (!popup)
        return sprites;
    // What the rows are given as it shows (`MR_LeaderboardRowUI::SetDataForLeaderboard`).
    const auto rivals = MultiplayerRaceManager::Instance()->GetBotPlayers();
    const std::size_t shown = std::min(rivals.size(), popup->playerRows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& rival = rivals[i];
        // Animated avatars are left out, as they are not drawn from a single avatar sprite.
        if (!RaceLook::IsAnimatedAvatar(rival.avtaarId))
            sprites.push_back(PlayerPresentation::AvatarSprite(rival.avtaarId));
        sprites.push_back(RaceLook::Flag(rival.Country));
        // The purchase alone is not enough: the pass must also be live, or the plain frame is
        // listed.
        const bool golden = rival.isPassPurchased && PlayerPresentation::PassIsLive();
        sprites.push_back(PlayerPresentation::FrameBg(golden));
        sprites.push_back(PlayerPresentation::Frame(golden));
    }
    return sprites;
}

// Destroyed at the end of its close, since the tweener only hides what it closes.
void MR_BeginPopUp::Close() {
    if (std::exchange(closing, true))
        return;
    // Told at once and not at the end of the tween; the exchange above lets it happen once.
    MultiplayerRaceManager::Instance()->SetBoolForNewRacePopUp();
    tweener->Close([owner = Ref<SceneObject>(Owner())] {
        ShowAdPopup::IsPopUpOpen = false;
        Destroy(owner);
    });
}

} // namespace zorbel
