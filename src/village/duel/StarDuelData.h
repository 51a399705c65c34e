#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "village/tourney/NewTourneyData.h"

#include <string>

namespace zorbel {

/// What a duel counts.
ENUM(DuelType, None, Stars, GoldPin);

namespace StarDuel {

ENUM(BotType, Chaser_Active, Chaser_Good, Passive, None);

/// The generated opponent of a duel.
struct OpponentData {
    BotType Type = BotType::None;
    int TotalStars = 0;
    /// Gained since the app started; the opponent stops for a while once it has gained enough in one go.
    int CurrentSessionStars = 0;
    int AvtaarId = 0;
    std::string Name;
    DateTime StarsUpdateTime;
    FIELDS(Type, TotalStars, CurrentSessionStars, AvtaarId, Name, StarsUpdateTime)

    static OpponentData Create();
};

/// One duel of 24 hours.
struct StarDuelData {
    StarDuel::OpponentData OpponentData;
    ScoreFormat MyStars;
    int PlayerStarsOnEventStart = 0;
    int PlayerStars = 0;
    int SkipSessionCount = 0;
    DuelType Type = DuelType::None;
    bool IsEventStartNotified = false;
    bool IsEventEndNotified = false;
    DateTime EventStartTime;
    DateTime EventEndTime;
    DateTime OpponentInactiveTill;
    FIELDS(OpponentData, MyStars, PlayerStarsOnEventStart, PlayerStars, SkipSessionCount, Type, IsEventStartNotified,
           IsEventEndNotified, EventStartTime, EventEndTime, OpponentInactiveTill)

    bool IsLive(DateTime now) const { return EventStartTime < now && now < EventEndTime; }
    TimeSpan GetRemainingTime(DateTime now) const { return EventEndTime - now; }
    /// Puts the opponent to rest for some hours, once it has rested before or gained enough since the app started.
    void DeactiveOpponent(DateTime now);
};

/// How each kind of opponent gains on the player. p is the player's score, b the opponent's and s what the opponent
/// has gained since the app started.
struct StarDuelBotsData {
    /// The opponent's lead in percent of the player's score, for a player who has scored.
    static int Lead(int p, int b) { return (b - p) * 100 / p; }
    static bool CanIncreaseChaserActiveBotStars(int p, int b, int s);
    static bool CanIncreaseChaserActiveBotGoldPins(int p, int b, int s);
    static bool CanIncreaseChaserGoodBotStars(int p, int b, int s, bool coin);
    static bool CanIncreaseChaserGoodBotGoldPins(int p, int b, int s, bool coin);
    static bool CanIncreasePassiveBotStars(int p, int b, int s);
    static bool CanIncreasePassiveBotGoldPins(int p, int b, int s);
    /// What the opponent gains at one map visit.
    static int Gain(BotType type, DuelType kind, int p, int b, int s);
    /// The gain of one kind of opponent, for the duel's kind, the player's score p, the opponent's b and its gain s of
    /// this session.
    static int StarsForChaserActiveBot(DuelType kind, int p, int b, int s);
    static int StarsForChaserGoodBot(DuelType kind, int p, int b, int s);
    static int StarsForPassiveBot(DuelType kind, int p, int b, int s);
};

/// The opponent of the next duel, by how the last one went: none ended yet, won by the player or not.
BotType NextOpponentType(BotType lastOpponentType, bool playerWonLastDuel);

/// The duel kind that follows the last one: a star duel first, then they alternate.
DuelType NextDuelType(DuelType last);

/// Draws of the duel, from a generator of its own so that the opponent's play never changes the game's own draws.
int DuelRange(int min, int max);
bool DuelChance(float percent);

} // namespace StarDuel

} // namespace zorbel
