/*
 * Simulates the rivals of a race and ranks them with the player. When a race starts, each bot
 * draws its whole run in advance as a timeline of finish times, in seconds from the start.
 * UpdateLevel later turns the elapsed time into levels, except for the chaser, which climbs by
 * chance at each update. GetLeaderboard sorts by level and settles ties by the timeline, so
 * UpdateLevel has to run first for the ranking to be current.
 */
#include "village/race/MultiplayerRaceData.h"

#include "accounts/RandomNameUtil.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Random.h"
#include "story/pass/ZidivuvIrirManager.h"

#include <algorithm>
#include <iterator>

namespace zorbel::MultiplayerRace {

namespace {

constexpr int AVATAR_IDS = 36;
constexpr float SECONDS_A_BALL = 6;
constexpr int REPEATS = 5;

std::string DrawCountry() {
    const auto& countries = GlobalData::ISO_MAP;
    // An empty table gives an empty country, since there would be no entry to read.
    if (countries.empty())
        return {};
    auto it = countries.begin();
    std::advance(it, Random::Range(0, static_cast<int>(countries.size())));
    return it->second;
}

// Negative if now lies before the start. The timeline then counts as not begun, and a timed bot
// stands on the start level.
float SecondsSince(DateTime start, DateTime now) {
    return static_cast<float>((now - start).TotalSeconds());
}

} // namespace

BasePlayer BasePlayer::CreateBot(PlayerType type) {
    BasePlayer bot;
    bot.playerType = type;
    using C = MultiplayerRaceConstants;
    switch (type) {
    case PlayerType::ActiveBot:
        bot.SessionGapInSec = C::ActiveBot_SessionGap;
        bot.SessionQuitProbability = C::ActiveBot_SessionQuitProbability;
        bot.WinProbability = C::ActiveBot_WinProbability;
        break;
    case PlayerType::GoodBot:
        bot.SessionGapInSec = C::GoodBot_SessionGap;
        bot.SessionQuitProbability = C::GoodBot_SessionQuitProbability;
        bot.WinProbability = C::GoodBot_WinProbability;
        break;
    case PlayerType::PassiveBot:
        bot.SessionGapInSec = C::PassiveBot_SessionGap;
        bot.SessionQuitProbability = C::PassiveBot_SessionQuitProbability;
        bot.WinProbability = C::PassiveBot_WinProbability;
        break;
    case PlayerType::LoserBot:
        bot.SessionGapInSec = C::LoserBot_SessionGap;
        bot.SessionQuitProbability = C::LoserBot_SessionQuitProbability;
        bot.WinProbability = C::LoserBot_WinProbability;
        break;
    // A type without a case here, such as ChaserBot, keeps the member defaults for its gap and
    // probabilities.
    default: break;
    }
    bot.avtaarId = Random::Range(0, AVATAR_IDS);
    bot.playerName = RandomNameUtil::GetRandomName();
    // Equal levels mean that a new bot has no hop to show on the map.
    bot.lastLevel = bot.currentLevel = UnlockManager::MaxLevelUnlocked();
    const bool passLive = ZidivuvIrirManager::HasInstance() && ZidivuvIrirManager::Instance()->IsEventLive();
    bot.isPassPurchased = passLive && QelRandom::getRandomBool();
    bot.Country = DrawCountry();
    return bot;
}

float BasePlayer::GetBotSkillBasedOnLevel(int level) const {
    // The bounds fall so: level 200 still gives 1.1, levels 201 to 999 give 1, and 1000 gives 0.9.
    // A WinProbability of 50 thus counts as 55, 50 or 45.
    if (level <= 200)
        return 1.1f;
    return level < 1000 ? 1.0f : 0.9f;
}

float BasePlayer::GetWinProbability(int level) const {
    return GetBotSkillBasedOnLevel(level) * WinProbability;
}

float BasePlayer::GetLvlFinishTimeFromAverageBallsInSec(int level) {
    const auto* config = GlobalData::GetLevelConfig(level);
    // An average of 20 balls makes 120 seconds. A level without a config takes no time of its own.
    return config ? static_cast<float>(config->AverageBalls) * SECONDS_A_BALL : 0;
}

// Adds one level time for each try until a draw wins. The result is in the unit of levelTime,
// which is seconds here. With 120 seconds a level, a win on the third draw gives 360; five lost
// draws end the loop, and one closing try makes it 720.
float BasePlayer::GetTimeToRepeatLevelInMin(int level, float levelTime) const {
    float sum = 0;
    for (int i = 0; i < REPEATS; ++i) {
        sum += levelTime;
        if (QelRandom::getRandomWeightageBool(GetWinProbability(level)))
            return sum;
    }
    return sum + levelTime;
}

// One draw decides between the bot's full session gap and no pause at all.
int BasePlayer::GetTimeGapIfBotQuits() const {
    return QelRandom::getRandomWeightageBool(static_cast<float>(SessionQuitProbability)) ? SessionGapInSec : 0;
}

float BasePlayer::GetTimeToFinishLevelInSec(int level) const {
    const float levelTime = GetLvlFinishTimeFromAverageBallsInSec(level);
    if (QelRandom::getRandomWeightageBool(GetWinProbability(level)))
        return lvlGapTime + levelTime;
    return lvlGapTime + GetTimeToRepeatLevelInMin(level, levelTime);
}

void BasePlayer::RaceStarted(int startLevel, bool beginner) {
    // The first entry also carries a random delay of at least two minutes, so that no timed bot
    // finishes a level right after the start.
    LevelFinishTimeline[0] = GetTimeToFinishLevelInSec(startLevel) + static_cast<float>(Random::Range(2, 10) * 60);
    for (int k = 1; k < MultiplayerRaceConstants::RaceLevels; ++k) {
        const int gap = GetTimeGapIfBotQuits();
        // Each entry builds on the one before, so the timeline never falls as long as the gaps and
        // level times are not negative. GetCurrentLevel needs that order, because it stops at the
        // first entry still ahead.
        LevelFinishTimeline[k] =
            LevelFinishTimeline[k - 1] + static_cast<float>(gap) + GetTimeToFinishLevelInSec(startLevel + k);
    }
    // Doubling all entries halves the bots' pace but keeps their order: 300 and 700 seconds become
    // 600 and 1400.
    if (beginner)
        for (float& entry : LevelFinishTimeline)
            entry *= 2;
}

int BasePlayer::GetCurrentLevel(int startLevel, DateTime raceStart, DateTime now) const {
    const float elapsed = SecondsSince(raceStart, now);
    // Assumes that all levels are done unless an entry still lies ahead. For a race from 41 with
    // the entries 300 and 700, 500 seconds stop at index 1 and give level 41, the last one
    // finished. Before 300 seconds the answer is 40, which RefreshCurrentLevel raises to 41.
    int reached = MultiplayerRaceConstants::RaceLevels;
    for (int j = 0; j < MultiplayerRaceConstants::RaceLevels; ++j)
        if (LevelFinishTimeline[j] > elapsed) {
            reached = j;
            break;
        }
    return startLevel - 1 + reached;
}

void BasePlayer::RefreshCurrentLevel(int startLevel, int endLevel, DateTime raceStart, DateTime now) {
    if (playerType != PlayerType::ChaserBot) {
        currentLevel = std::max(std::min(GetCurrentLevel(startLevel, raceStart, now), endLevel), startLevel);
        return;
    }
    // The chaser ignores its timeline for moving: it goes up one level in an update if two draws
    // in a row come out true. More frequent updates therefore make it faster.
    if (currentLevel >= endLevel || !QelRandom::getRandomBool() || !QelRandom::getRandomBool())
        return;
    ++currentLevel;
    const int index = currentLevel - startLevel;
    // The time of the climb replaces the drawn entry, so that ties are settled by when the chaser
    // really arrived. The test is needed because a bot's first level comes from the player's
    // unlocked level, not from startLevel.
    if (index >= 0 && index < MultiplayerRaceConstants::RaceLevels)
        LevelFinishTimeline[index] = SecondsSince(raceStart, now);
}

void MultiplayerRaceData::StartNewRace(int startLevel, DateTime local, DateTime utc, bool beginner) {
    RaceStartLevel = startLevel;
    // Both ends belong to the race: five levels from 41 would end on 45.
    RaceEndLevel = startLevel + MultiplayerRaceConstants::RaceLevels - 1;
    RaceStartTime = local;
    // The bots are timed against this start and not the local one, so UpdateLevel must be given a
    // time from the same clock.
    RaceActualStartTime = utc;
    MyLevelFinishTimeline = {};
    std::vector<BasePlayer> bots;
    // One racer fewer than the total, since the player takes the remaining place.
    for (int slot = 0; slot < MultiplayerRaceConstants::TotalPlayers - 1; ++slot)
        bots.push_back(CreateBot(slot));
    Bots = std::move(bots);
    for (auto& bot : Bots)
        bot.RaceStarted(startLevel, beginner);
    NewRacePopUpShown = false;
    // The minimum value stands for no loss recorded, and HasPlayersFinishedRace tests for it.
    RaceLostTime = DateTime::MinValue();
}

// The slot limits the draw, so that the field stays mixed: the second slot has a passive or a
// loser bot in each race, and the first an active one or a chaser.
BasePlayer MultiplayerRaceData::CreateBot(int slot) {
    using enum PlayerType;
    switch (slot) {
    case 0: return BasePlayer::CreateBot(QelRandom::getRandomBool() ? ActiveBot : ChaserBot);
    case 1: return BasePlayer::CreateBot(QelRandom::getRandomBool() ? PassiveBot : LoserBot);
    case 2: return BasePlayer::CreateBot(QelRandom::pickRandom(std::vector{GoodBot, ActiveBot, ChaserBot}));
    default: return BasePlayer::CreateBot(QelRandom::pickRandom(std::vector{GoodBot, ActiveBot, PassiveBot}));
    }
}

void MultiplayerRaceData::UpdateLevel(DateTime now) {
    for (auto& bot : Bots)
        bot.RefreshCurrentLevel(RaceStartLevel, RaceEndLevel, RaceActualStartTime, now);
}

// Not const, because it also stores the bots back in order of level. The player joins as a copy,
// with the level capped at the end level, so having played on past the race gives no lead over a
// rival who finished it.
std::vector<BasePlayer> MultiplayerRaceData::GetLeaderboard(const BasePlayer& me) {
    std::vector<BasePlayer> racers = Bots;
    BasePlayer mine = me;
    mine.currentLevel = std::min(mine.currentLevel, RaceEndLevel);
    mine.LevelFinishTimeline = MyLevelFinishTimeline;
    racers.push_back(mine);
    // A stable sort, so bots on the same level keep their earlier order in Bots. Finish times
    // affect the returned list alone.
    std::ranges::stable_sort(racers, std::greater<>(), &BasePlayer::currentLevel);
    Bots.clear();
    for (const auto& racer : racers)
        if (racer.playerType != PlayerType::Myself)
            Bots.push_back(racer);
    const auto reachedAt = [this](const BasePlayer& racer) {
        // The clamp keeps the index inside the timeline even for a level outside the race. In a
        // race from 41, two racers on 43 compare their entries at index 2, and the smaller time
        // comes first.
        const int index = std::clamp(racer.currentLevel - RaceStartLevel, 0, MultiplayerRaceConstants::RaceLevels - 1);
        return racer.LevelFinishTimeline[index];
    };
    std::ranges::stable_sort(racers, [&](const BasePlayer& a, const BasePlayer& b) {
        if (a.currentLevel != b.currentLevel)
            return a.currentLevel > b.currentLevel;
        return reachedAt(a) < reachedAt(b);
    });
    return racers;
}

// Counts bots only, at the levels of the last update.
int MultiplayerRaceData::RivalsOnEndLevel() const {
    return static_cast<int>(std::ranges::count(Bots, RaceEndLevel, &BasePlayer::currentLevel));
}

bool MultiplayerRaceData::HasPlayersFinishedRace(int highestLevel, DateTime raceNow) const {
    // Without bots there is no race that could have finished.
    if (Bots.empty())
        return false;
    // A recorded loss ends the race once more than 30 minutes have passed, even if the player
    // never reaches the end level. Exactly 30 minutes is not enough.
    if (RaceLostTime != DateTime::MinValue() && raceNow - RaceLostTime > TimeSpan::FromMinutes(30))
        return true;
    return highestLevel >= RaceEndLevel;
}

} // namespace zorbel::MultiplayerRace
