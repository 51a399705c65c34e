#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Scenes.h"
#include "village/race/MultiplayerRaceData.h"

#include <optional>
#include <vector>

namespace zorbel {

/// The race over twenty levels against four generated rivals, started when the player first reaches a level 20·n + 1.
/// The rivals' moments are drawn at the start and played out by the clock; the player's are written as levels are
/// won. The end pop-up pays the three best places.
class MultiplayerRaceManager : public QelSingleton<MultiplayerRaceManager> {
public:
    static constexpr int TotalPlayers = MultiplayerRace::MultiplayerRaceConstants::TotalPlayers;
    static constexpr const char* PP_LOCAL_DATA = "MultiplayerRaceManager.LocalData";
    static constexpr const char* PP_TOTAL_RACES = "MultiplayerRaceManager.TotalRaces";
    static constexpr const char* PP_RACE_NOTIFY_ID = "MultiplayerRaceManager.RaceNotifyId";
    static inline Event<> OnRaceStart, OnRaceDataRefresh;

    void CheckForNewRace();
    void StartNewRace();
    bool IsNewRacePopUpPending() const;
    bool IsRaceStarted() const;
    bool IsRaceEnded() const;
    bool IsRaceFinishedByOtherPlayers() const;
    void SetBoolForNewRacePopUp();
    void OnLevelWon();
    void OnRaceEnd();
    void OnRaceComplete();
    /// The end pop-up's one way out: one more completed race, the race dropped, and both stored at once. Does nothing
    /// without a race.
    void FinishRace();
    /// True the first time it is asked for an ended race: its end pop-up opens at most once, whether the map or a
    /// notification opens it.
    bool TakeEndPopUp();
    bool IsRaceForBeginners() const { return totalRaces < 3; }
    std::vector<MultiplayerRace::BasePlayer> GetLeaderboard();
    /// The player's place in the standings, from 1; last when not in them.
    int GetMyPositionInRace();
    std::vector<MultiplayerRace::BasePlayer> GetBotPlayers() const;
    /// The map has shown every rival on the level it stands on now.
    void MarkRivalsShown();
    int GetRaceStartLevel() const { return localData ? localData->RaceStartLevel : 0; }
    int GetRaceEndLevel() const { return localData ? localData->RaceEndLevel : 0; }
    DateTime GetRaceStartTime() const { return localData ? localData->RaceStartTime : DateTime(); }
    DateTime GetRaceActualStartTime() const { return localData ? localData->RaceActualStartTime : DateTime(); }
    /// The clock of the lost stamp: the trusted time, or the device's while the tester's console is on.
    DateTime Now() const;
    /// What a map load does during a running race: moves the rivals on and stamps a race three rivals finished.
    void OnMapLoaded();
    /// The racer's coins for a place: 50, 30 and 10 for the first three.
    static int RewardForPlace(int place);

    void Init() override;
    void Save() override;
    void RefreshPause() override;

private:
    int totalRaces = 0;
    int raceNotifyId = -1;
    bool endPopUpTaken = false;
    std::optional<MultiplayerRace::MultiplayerRaceData> localData;

    bool IsRunning() const;
    void ShowRivalsOnMap();
    void ScheduleNotification();
    void CancelNotifications();
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
};

} // namespace zorbel
