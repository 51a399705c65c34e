#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"

#include <array>
#include <string>
#include <vector>

namespace zorbel {

namespace MultiplayerRace {

ENUM(PlayerType, ActiveBot, GoodBot, PassiveBot, LoserBot, ChaserBot, Myself, SocialFriend);

/// How each kind of rival plays a race: the pause it may take before a level, the chance in percent that it takes
/// it, and the chance in percent that one attempt at a level wins. A chaser has none of these: it follows the player.
struct MultiplayerRaceConstants {
    static constexpr int TotalPlayers = 5;
    static constexpr int RaceLevels = 20;
    static constexpr int ActiveBot_SessionGap = 900, ActiveBot_SessionQuitProbability = 1;
    static constexpr float ActiveBot_WinProbability = 95.0f;
    static constexpr int GoodBot_SessionGap = 3600, GoodBot_SessionQuitProbability = 1;
    static constexpr float GoodBot_WinProbability = 90.0f;
    static constexpr int PassiveBot_SessionGap = 10800, PassiveBot_SessionQuitProbability = 5;
    static constexpr float PassiveBot_WinProbability = 85.0f;
    static constexpr int LoserBot_SessionGap = 43200, LoserBot_SessionQuitProbability = 25;
    static constexpr float LoserBot_WinProbability = 75.0f;
};

using Timeline = std::array<float, MultiplayerRaceConstants::RaceLevels>;

/// One racer, the player or a generated rival. A timeline entry k is the second after the race's start at which the
/// racer reaches the race's k-th level.
struct BasePlayer {
    int avtaarId = 0;
    std::string playerName;
    bool isPassPurchased = false;
    PlayerType playerType = PlayerType::ActiveBot;
    Timeline LevelFinishTimeline{};
    int lastLevel = 0;
    int currentLevel = 0;
    std::string SocialFriendId;
    std::string Country;
    /// Only used while the timeline is drawn.
    int SessionGapInSec = 0;
    int SessionQuitProbability = 0;
    float WinProbability = 0;
    float lvlGapTime = 60;
    FIELDS(avtaarId, playerName, isPassPurchased, playerType, LevelFinishTimeline, lastLevel, currentLevel,
           SocialFriendId, Country)

    static BasePlayer CreateBot(PlayerType type);
    /// Draws the timeline of a race that starts at that level.
    void RaceStarted(int startLevel, bool beginner);
    float GetBotSkillBasedOnLevel(int level) const;
    float GetWinProbability(int level) const;
    static float GetLvlFinishTimeFromAverageBallsInSec(int level);
    float GetTimeToRepeatLevelInMin(int level, float levelTime) const;
    int GetTimeGapIfBotQuits() const;
    float GetTimeToFinishLevelInSec(int level) const;
    /// The level the timeline reaches at that moment of a race.
    int GetCurrentLevel(int startLevel, DateTime raceStart, DateTime now) const;
    void RefreshCurrentLevel(int startLevel, int endLevel, DateTime raceStart, DateTime now);
};

/// One race of twenty levels: its span, its start, the player's moments and the four rivals.
struct MultiplayerRaceData {
    int RaceStartLevel = 0;
    int RaceEndLevel = 0;
    bool NewRacePopUpShown = false;
    DateTime RaceStartTime;
    DateTime RaceActualStartTime;
    Timeline MyLevelFinishTimeline{};
    std::vector<BasePlayer> Bots;
    DateTime RaceLostTime;
    FIELDS(RaceStartLevel, RaceEndLevel, NewRacePopUpShown, RaceStartTime, RaceActualStartTime, MyLevelFinishTimeline,
           Bots, RaceLostTime)

    void StartNewRace(int startLevel, DateTime local, DateTime utc, bool beginner);
    static BasePlayer CreateBot(int slot);
    void UpdateLevel(DateTime now);
    /// The five racers in standing order. The player stands on its level, at most the end level. Reorders the
    /// stored rivals by level.
    std::vector<BasePlayer> GetLeaderboard(const BasePlayer& me);
    int RivalsOnEndLevel() const;
    bool HasPlayersFinishedRace(int highestLevel, DateTime raceNow) const;
};

} // namespace MultiplayerRace

} // namespace zorbel
