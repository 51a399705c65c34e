/*
 * Keeps the player's marker up to date: its frame follows the golden pass, and its rank labels and
 * header follow the race. OnCreate subscribes to the pass events and, if a race is running by
 * then, to race refreshes; OnDestroy drops them all. The handlers take no data and ask the
 * managers again, so they can be called at any time to redraw.
 */
#include "village/race/CharacterIcon.h"

#include "accounts/profile/PlayerPresentation.h"
#include "foundation/ui/text/QelText.h"
#include "platform/ui/Image.h"
#include "shell/map/worlds/MapSpriteLoader.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "village/race/MultiplayerRaceManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(CharacterIcon);

namespace {

constexpr std::size_t RANK_LABELS = 2;

// Blue has no case of its own and gets the NoRank header through the default.
Sprite HeaderOf(const MapSpriteLoader::RankSprites& headers, CharacterIcon::RankHeader type) {
    using enum CharacterIcon::RankHeader;
    switch (type) {
    case Silver: return headers.Silver;
    case Bronze: return headers.Bronze;
    case Golden: return headers.Golden;
    default: return headers.NoRank;
    }
}

bool RaceRunning() {
    return MultiplayerRaceManager::HasInstance() && MultiplayerRaceManager::Instance()->IsRaceStarted();
}

} // namespace

void CharacterIcon::OnCreate() {
    // Removing before adding leaves one subscription, so the handler does not run twice per event.
    // The purchase event shares this handler, since both can change the frame.
    ZidivuvIrirManager::OnEventStart.Remove(this, &CharacterIcon::OnEventStart);
    ZidivuvIrirManager::OnEventStart.Add(this, &CharacterIcon::OnEventStart);
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &CharacterIcon::OnEventStart);
    ZidivuvIrirManager::OnPassPurchased.Add(this, &CharacterIcon::OnEventStart);
    if (updateRaceRank && RaceRunning()) {
        MultiplayerRaceManager::OnRaceDataRefresh.Remove(this, &CharacterIcon::OnRaceEventRefresh);
        MultiplayerRaceManager::OnRaceDataRefresh.Add(this, &CharacterIcon::OnRaceEventRefresh);
        OnRaceEventRefresh();
    }
}

void CharacterIcon::OnEnable() {
    OnEventStart();
}

void CharacterIcon::OnDestroy() {
    ZidivuvIrirManager::OnEventStart.Remove(this, &CharacterIcon::OnEventStart);
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &CharacterIcon::OnEventStart);
    MultiplayerRaceManager::OnRaceDataRefresh.Remove(this, &CharacterIcon::OnRaceEventRefresh);
}

void CharacterIcon::OnEventStart() {
    const bool golden = PlayerPresentation::IsGolden();
    if (normalFrame)
        normalFrame->SetActive(!golden);
    if (goldenFrame)
        goldenFrame->SetActive(golden);
}

void CharacterIcon::OnRaceEventRefresh() {
    const bool running = RaceRunning();
    const std::string place = std::to_string(MultiplayerRaceManager::Instance()->GetMyPositionInRace());
    // Bounded by the list as well: three labels get two writes, and an empty list gets none.
    for (std::size_t i = 0; i < std::min(rank.size(), RANK_LABELS); ++i)
        rank[i]->Set(place);
    if (!MapSpriteLoader::HasInstance())
        return;
    const auto& headers = MapSpriteLoader::Instance()->raceTextHeaders;
    // A golden player without a golden header falls through to the ordinary one. Outside a race
    // the chosen header is hidden.
    if (PlayerPresentation::IsGolden() && goldenRankHeader) {
        goldenRankHeader->sprite = headers.Golden;
        goldenRankHeader->Owner().SetActive(running);
    } else if (rankHeader) {
        rankHeader->sprite = HeaderOf(headers, rankHeaderType);
        rankHeader->Owner().SetActive(running);
    }
}

} // namespace zorbel
