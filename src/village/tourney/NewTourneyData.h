#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"

#include <map>
#include <string>
#include <vector>

namespace zorbel {

/// The stars of one competition, level by level: a better result on a level replaces the earlier one.
struct ScoreFormat {
    std::map<std::string, int> Stars;
    FIELDS(Stars)

    ScoreFormat& AddScore(const std::string& key, int value);
    int GetStars() const;
};

namespace NewTourney {

ENUM(PlayerType, ActiveBot, GoodBot, PassiveBot, LoserBot, Myself);

/// How each kind of generated rival plays: the pause between its sessions, the most levels of one session, and the
/// chance in percent that a level it plays wins stars.
struct NewTourneyConstant {
    static constexpr int MAX_PLAYERS = 25;
    static constexpr int BOTS_AWAKE_HOUR = 16;
    static constexpr int UNLOCK_LEVEL = 40;

    static int SessionGap(PlayerType type) { return 7200 * (static_cast<int>(type) + 1); }
    static constexpr int ActiveBot_MaxLevelPlay = 10, GoodBot_MaxLevelPlay = 8, PassiveBot_MaxLevelPlay = 6,
                         LoserBot_MaxLevelPlay = 4;
    /// 10 − 2·t for the kinds t = 0 to 3, the constants above.
    static int MaxLevelPlay(PlayerType type) { return ActiveBot_MaxLevelPlay - 2 * static_cast<int>(type); }
    static float WinProbability(PlayerType type);
};

/// One participant of a tourney, the player or a generated rival.
struct PlayerData {
    int avtaarId = 0;
    int TotalStars = 0;
    std::string playerName;
    bool isPassPurchased = false;
    PlayerType playerType = PlayerType::Myself;
    std::string Country;
    DateTime starsUpdateTime;
    int NoOfMaxLevelCanPlay = 0;
    int SessionGapInSec = 0;
    float WinProbability = 0;
    /// Not stored: a rival read back from the store wakes at hour 0.
    int WakeUpHour = 0;
    FIELDS(avtaarId, TotalStars, playerName, isPassPurchased, playerType, Country, starsUpdateTime, NoOfMaxLevelCanPlay,
           SessionGapInSec, WinProbability)

    static PlayerData CreateBot(PlayerType type, DateTime eventStart);
    /// Whether the rival is awake at that time: in the fifteen hours after its wake-up hour.
    bool CanPlay(DateTime at) const;
    /// Plays the rival's sessions from where it stopped up to now, within the day.
    void PlayUntil(DateTime now, DateTime eventEnd);
};

/// The prize of a place: random power-ups and coins for the first three.
struct PrizePattern {
    int Rank = 0;
    int PowerUp = 0;
    int Coin = 0;

    static PrizePattern ForRank(int rank);
};

/// One day's tourney: the player, 24 rivals and the day's window.
struct NewTourneyData {
    std::vector<PlayerData> PlayerDataList;
    PlayerData MyData;
    ScoreFormat MyStars;
    DateTime EventStartTime;
    DateTime EventEndTime;
    bool IsRewardCollected = false;
    int CurrentRank = -1;
    int TourneyEndWarningNotificationId = 0;
    int TourneyStartNotificationId = 0;
    int TourneyEndNotificationId = 0;
    FIELDS(PlayerDataList, MyData, MyStars, EventStartTime, EventEndTime, IsRewardCollected, CurrentRank,
           TourneyEndWarningNotificationId, TourneyStartNotificationId, TourneyEndNotificationId)

    void Initialize(DateTime now);
    /// The day's 24 rivals, each of a kind drawn in turn.
    void CreateBots();
    bool IsLive(DateTime now) const { return EventStartTime < now && now < EventEndTime; }
    TimeSpan GetRemainingTime(DateTime now) const { return EventEndTime - now; }
    int GetMyStars() const { return MyStars.GetStars(); }
    /// The participants in standing order: most stars first, the player ahead of rivals with as many.
    std::vector<PlayerData> Standings() const;
};

/// The day's window that holds that time: 00:00:01 to 23:59:59.
std::pair<DateTime, DateTime> DayWindow(DateTime now);

} // namespace NewTourney

} // namespace zorbel
