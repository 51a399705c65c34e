/*
 * Counts how often each level has been started and turns that count into help for a player who is
 * stuck. The counts are kept in the preferences: Init() must load them before LevelStarted() adds
 * to them, since each start writes the whole map back. CheckLevelUpPopup() compares the count with
 * a threshold, and GetExtraBalls() adds up balls from skill, churn and a configured experiment.
 * The last two read their balls from ladders of play counts, and some experiments choose the
 * ladder by level and money spent.
 */
#include "play/levelup/LevelUpMonitor.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/difficulty/QelSkillProfiler.h"
#include "services/analytics/LocalAnalytics.h"

#include <array>
#include <span>

namespace zorbel {
namespace {

constexpr int LAST_CHURN_LEVEL = 2000;
/// Whoever has spent this many dollars is offered the level-up from the first start.
constexpr int PAYER_DOLLARS = 5;

/// So many balls from that start on.
struct Rung {
    // Rungs must stand in rising order of start, because BallsAt() keeps the last one reached and
    // takes the final one as the top.
    int start, balls;
};

/// Beyond its last rung a ladder goes on by `moreBalls` for every `moreStarts`.
struct Ladder {
    // A view only: the rungs live in the constant arrays below. There must be at least one, as
    // back() is read unchecked.
    std::span<const Rung> rungs;
    int moreBalls, moreStarts;

    int BallsAt(int playCount) const {
        // Only full steps count. On LADDER_4_AT_2, whose top is 56 balls at 20 starts, 24 starts
        // still give 56, 25 give 60 and 31 give 64.
        if (const Rung& top = rungs.back(); playCount >= top.start)
            return top.balls + moreBalls * ((playCount - top.start) / moreStarts);
        // Below the first rung nothing is given. Between rungs the lower one holds: on
        // LADDER_4_AT_2, 11 starts give the 20 balls of rung 9.
        int balls = 0;
        for (const Rung& rung : rungs)
            if (playCount >= rung.start)
                balls = rung.balls;
        return balls;
    }
};

constexpr Rung RUNGS_CHURN[]{{3, 2}, {6, 4}, {8, 6}, {12, 10}, {15, 14}, {20, 16}};
// The name tells the first rung: 4 balls at start 2. This ladder and the next differ only up to 6
// starts, and the two that begin with 5 balls only up to 13.
constexpr Rung RUNGS_4_AT_2[]{{2, 4}, {4, 8}, {6, 12}, {9, 20}, {12, 28}, {15, 40}, {18, 52}, {20, 56}};
constexpr Rung RUNGS_4_AT_3[]{{3, 4}, {5, 8}, {7, 12}, {9, 20}, {12, 28}, {15, 40}, {18, 52}, {20, 56}};
constexpr Rung RUNGS_5_AT_4[]{{4, 5}, {8, 10}, {13, 15}, {18, 25}, {25, 35}, {33, 45}, {40, 50}};
constexpr Rung RUNGS_5_AT_5[]{{5, 5}, {10, 10}, {14, 15}, {18, 25}, {25, 35}, {33, 45}, {40, 50}};

constexpr Ladder LADDER_CHURN{RUNGS_CHURN, 2, 6};
constexpr Ladder LADDER_4_AT_2{RUNGS_4_AT_2, 4, 5}, LADDER_4_AT_3{RUNGS_4_AT_3, 4, 5};
constexpr Ladder LADDER_5_AT_4{RUNGS_5_AT_4, 5, 10}, LADDER_5_AT_5{RUNGS_5_AT_5, 5, 10};

int Logged(const char* source, const Ladder& ladder, int playCount) {
    const int balls = ladder.BallsAt(playCount);
    QelLog::Info("{}:Player stuck PlayCount = {} Awarding: {}", source, playCount, balls);
    return balls;
}

std::int64_t DollarsSpent() {
    return LocalAnalytics::Instance()->GetDollarsInAppPurchase();
}

/// A player is beyond it who has passed either number.
struct Bound {
    int level, dollars;
    // Both limits are exclusive: with {999, 19}, level 1000 or 20 dollars passes, level 999 with
    // 19 dollars does not.
    bool IsPassed(int playerLevel) const { return playerLevel > level || DollarsSpent() > dollars; }
};

/// The bounds are those of the three slower ladders, the slowest first.
int Route(const std::array<Bound, 3>& bounds, int level, int playCount) {
    // Bounds fall from first to last, so whoever passes this one passes the others too. Testing in
    // another order would put such a player on a faster ladder.
    if (bounds[0].IsPassed(level))
        return LevelUpMonitor::GetBonusAward5at5(playCount);
    if (bounds[1].IsPassed(level))
        return LevelUpMonitor::GetBonusAward5at4(playCount);
    if (bounds[2].IsPassed(level))
        return LevelUpMonitor::GetBonusAward4at3(playCount);
    return LevelUpMonitor::GetBonusAward4At2(playCount);
}

int StartsBeforeOffer(int level) {
    // Level 101 and up, or five dollars spent, needs one start; levels 31 to 100 need two and the
    // rest three.
    if (level > 100 || DollarsSpent() >= PAYER_DOLLARS)
        return 1;
    return level > 30 ? 2 : 3;
}

} // namespace

void LevelUpMonitor::Init() {
    // Stores the current map when there is no saved one, so that the read below has something to
    // parse.
    if (!Prefs::HasKey(PP_KEY))
        QelJsonConvert::SerializePlayerPrefs(PP_KEY, levelToPlayCountMap);
    levelToPlayCountMap = QelJsonConvert::DeserializePlayerPrefs<std::map<int, int>>(PP_KEY);
}

void LevelUpMonitor::LevelStarted(int level) {
    // A level not in the map yet is created at 0, so its first start counts as 1.
    ++levelToPlayCountMap[level];
    QelJsonConvert::SerializePlayerPrefs(PP_KEY, levelToPlayCountMap);
}

int LevelUpMonitor::GetPlayCount(int level) const {
    // find() adds no entry, so asking about a level that was never started leaves the map as it
    // is.
    const auto found = levelToPlayCountMap.find(level);
    return found == levelToPlayCountMap.end() ? 0 : found->second;
}

bool LevelUpMonitor::CheckLevelUpPopup(int level) const {
    const int playCount = GetPlayCount(level);
    if (playCount < StartsBeforeOffer(level))
        return false;
    QelLog::Info("Will show level up now as user have played : {}", playCount);
    return true;
}

int LevelUpMonitor::GetExtraBalls(int level) const {
    const int playCount = GetPlayCount(level);
    const int forSkill = QelSkillProfiler::Instance()->GetExtraSkillBalls(level);
    const int forChurn = level <= LAST_CHURN_LEVEL ? GetExtraChurnBalls(playCount) : 0;
    // The parts add up: at level 1500 with 8 starts, churn awards on and the default experiment, 6
    // and 10 balls come on top of those for skill.
    return forSkill + forChurn + GetBonusBallExperiment(level, playCount);
}

int LevelUpMonitor::GetExtraChurnBalls(int playCount) {
    // Both are required: the churn prediction and a strategy that includes awarding balls.
    if (!QelFireConfig::PREDICTED_CHURN() ||
        !QelFireConfig::Has(QelFireConfig::WILL_CHURN_STRATEGY(), QelFireConfig::WillChurnStrategy::AwardBalls))
        return 0;
    return Logged("QelChurnManager", LADDER_CHURN, playCount);
}

int LevelUpMonitor::GetBonusBallExperiment(int level, int playCount) {
    switch (QelFireConfig::LEVELUP_STRATEGY_ID()) {
    case 2: return GetBonusAward4At2(playCount);
    case 4: return GetBonusAward4at3(playCount);
    case 5: return GetBonusPayRouter(playCount);
    case 6: return GetBonusPayLevelRouter(level, playCount);
    case 7: return GetBonusPayLevelRouter7(level, playCount);
    // Any other id, 1 and 3 among them, gets this ladder.
    default: return GetBonusAward5at4(playCount);
    }
}

int LevelUpMonitor::GetBonusAward4At2(int playCount) {
    return LADDER_4_AT_2.BallsAt(playCount);
}

int LevelUpMonitor::GetBonusAward4at3(int playCount) {
    return LADDER_4_AT_3.BallsAt(playCount);
}

int LevelUpMonitor::GetBonusAward5at4(int playCount) {
    return Logged("LevelUpMonitor", LADDER_5_AT_4, playCount);
}

int LevelUpMonitor::GetBonusAward5at5(int playCount) {
    return Logged("LevelUpMonitor", LADDER_5_AT_5, playCount);
}

int LevelUpMonitor::GetBonusPayRouter(int playCount) {
    // Goes by money alone: under 20 dollars the fastest ladder, 20 to 99 the middle one, 100 and
    // more this one.
    if (DollarsSpent() > 99)
        return GetBonusAward5at4(playCount);
    return DollarsSpent() < 20 ? GetBonusAward4At2(playCount) : GetBonusAward4at3(playCount);
}

int LevelUpMonitor::GetBonusPayLevelRouter(int level, int playCount) {
    // Level 500 with 60 dollars passes the second bound by money and gets 5at4; level 1500 with
    // nothing spent passes only the third and gets 4at3.
    return Route({{{2999, 99}, {1999, 49}, {999, 19}}}, level, playCount);
}

int LevelUpMonitor::GetBonusPayLevelRouter7(int level, int playCount) {
    // Higher bounds keep players on the fast ladders longer: level 2500 with nothing spent gets
    // 4at3 here, but 5at4 from GetBonusPayLevelRouter().
    return Route({{{4999, 499}, {2999, 249}, {1999, 99}}}, level, playCount);
}

} // namespace zorbel
