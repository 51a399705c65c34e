#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Routine.h"
#include "village/race/MultiplayerRaceData.h"

#include <vector>

namespace zorbel {

class MR_MapIcon;

/// The race on the map: each rival's icon on the level it has reached, hopping there from where the player last saw
/// it, and the flag on the race's last level. A tap on the flag or on that level's button dims the map, shows the
/// racers' levels, scrolls over them and opens the standings.
class MR_MapIconCanvas : public QelSingletonScene<MR_MapIconCanvas> {
public:
    /// The wait between two rivals' hops.
    static constexpr float NEXT_RIVAL_SECONDS = 0.75f;
    /// How far right an icon moves off a button that another one or the marker takes, in world units.
    static constexpr float SHIFT_RIGHT = 0.3f;

    std::vector<Ref<MR_MapIcon>> rivalIcons;
    Ref<SceneObject> raceEndFlag;
    FIELDS(rivalIcons, raceEndFlag)

    void ShowFriendsIcon();
    void StartLevelChangeAnimation();
    void ShowBlackOverlay();
    void OnFlagClick();
    void ResetMapIcons();
    void CleanUpPlayerIcons();
    void ShowRivalOnMap(const Ref<MR_MapIcon>& icon, Vec3 position, bool behind);
    ACTIONS(OnFlagClick)

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine UpdatePlayerIcon();
    Routine MoveRaceRivalsToDestination();
    void HideAll();
    /// The levels of the player and of the racers, whose buttons the overlay marks.
    std::vector<int> RacerLevels() const;

    /// Copies of the race's rivals as this layer placed them. The manager's own records learn of each hop at its end.
    std::vector<MultiplayerRace::BasePlayer> racePlayers;
    bool isInitialized = false;
    bool moving = false;
};

} // namespace zorbel
