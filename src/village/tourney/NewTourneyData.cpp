/*
 * Runs a one-day tourney between the player and simulated rivals. Initialize sets the player's
 * record and the day's window, then draws the rivals, whose clocks start at the window's opening.
 * PlayUntil later moves a rival's clock forward session by session and adds the stars won, and
 * Standings ranks everyone by those totals. The random choices made through Draws share one
 * stream, so adding or reordering a draw changes the ones after it.
 */
#include "village/tourney/NewTourneyData.h"

#include "accounts/RandomNameUtil.h"
#include "foundation/QelSetting.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/core/Random.h"
#include "story/pass/ZidivuvIrirManager.h"

#include <algorithm>
#include <iterator>

namespace zorbel {

// Replaces the value of a key already present instead of adding to it: 2 and then 3 for one level
// count as 3. Returning the object lets calls be chained.
ScoreFormat& ScoreFormat::AddScore(const std::string& key, int value) {
    Stars[key] = value;
    return *this;
}

int ScoreFormat::GetStars() const {
    int sum = 0;
    for (const auto& [level, stars] : Stars)
        sum += stars;
    return sum;
}

namespace NewTourney {

namespace {

// One place is left for the player.
constexpr int AVATAR_IDS = 36, BOTS = NewTourneyConstant::MAX_PLAYERS - 1;
constexpr float ACTIVE_CHANCE = 5, PASS_CHANCE = 20;
constexpr int SECONDS_A_LEVEL_MIN = 60, SECONDS_A_LEVEL_MAX = 300;

/// The rivals have a stream of their own, so that their play never changes what the game's own draws decide.
RandomGenerator& Draws() {
    return Random::Stream("tourney");
}

int Range(int min, int max) {
    return Draws().Range(min, max);
}

/// True with a chance given in percent.
bool Chance(float percent) {
    return Draws().Value() * 100 <= percent;
}

bool PassIsLive() {
    return ZidivuvIrirManager::HasInstance() && ZidivuvIrirManager::Instance()->IsEventLive();
}

// The draws are nested, so the shares are 5% active, 23.75% good, 23.75% passive and 47.5% loser.
PlayerType DrawType() {
    if (Chance(ACTIVE_CHANCE))
        return PlayerType::ActiveBot;
    if (Chance(50))
        return Chance(50) ? PlayerType::GoodBot : PlayerType::PassiveBot;
    return PlayerType::LoserBot;
}

std::string DrawCountry() {
    const auto& countries = GlobalData::ISO_MAP;
    auto it = countries.begin();
    // The upper bound must be excluded and the map not empty, or the iterator would reach the end
    // and could not be read.
    std::advance(it, Range(0, static_cast<int>(countries.size())));
    return it->second;
}

} // namespace

float NewTourneyConstant::WinProbability(PlayerType type) {
    switch (type) {
    case PlayerType::ActiveBot: return 95;
    case PlayerType::GoodBot: return 90;
    case PlayerType::PassiveBot: return 85;
    default: return 75;
    }
}

PlayerData PlayerData::CreateBot(PlayerType type, DateTime eventStart) {
    PlayerData bot;
    bot.playerType = type;
    bot.SessionGapInSec = NewTourneyConstant::SessionGap(type);
    bot.NoOfMaxLevelCanPlay = NewTourneyConstant::MaxLevelPlay(type);
    bot.WinProbability = NewTourneyConstant::WinProbability(type);
    bot.WakeUpHour = Range(0, 24);
    bot.starsUpdateTime = eventStart;
    bot.TotalStars = 0;
    bot.avtaarId = Range(0, AVATAR_IDS);
    bot.playerName = RandomNameUtil::GetRandomName();
    // The draw for the pass is made only while its event is live; otherwise the field keeps its
    // default.
    if (PassIsLive())
        bot.isPassPurchased = Chance(PASS_CHANCE);
    bot.Country = DrawCountry();
    return bot;
}

bool PlayerData::CanPlay(DateTime at) const {
    const int hour = at.Hour();
    const int awake = NewTourneyConstant::BOTS_AWAKE_HOUR;
    // Early risers have one stretch within the day; the others wrap past midnight. With 16 waking
    // hours, waking at 20 allows 21 to 23 and 0 to 11. The wrapped test is right only if the
    // stretch reaches midnight, so the 8 and BOTS_AWAKE_HOUR depend on each other. The waking hour
    // itself does not count.
    if (WakeUpHour < 8)
        return WakeUpHour < hour && hour < WakeUpHour + awake;
    return hour > WakeUpHour || hour < (WakeUpHour + awake) % 24;
}

void PlayerData::PlayUntil(DateTime now, DateTime eventEnd) {
    // A rival plays within one day, at most as many levels a session as the busiest kind, never going back in time: a
    // record read back with other values plays that, and cannot keep the map playing sessions for ever.
    starsUpdateTime = std::max(starsUpdateTime, std::min(now, eventEnd).AddDays(-1));
    const int most = std::clamp(NoOfMaxLevelCanPlay, 0, NewTourneyConstant::MaxLevelPlay(PlayerType::ActiveBot));
    const int gap = std::max(SessionGapInSec, 0);
    int stars = 0;
    // The clock ends at the start of the next session, often past now, so calling again with the
    // same time adds nothing twice.
    while (starsUpdateTime < now && starsUpdateTime < eventEnd) {
        const int levels = Range(1, most + 1);
        if (CanPlay(starsUpdateTime))
            for (int i = 0; i < levels; ++i)
                if (Chance(WinProbability))
                    stars += Range(1, 4);
        const int secondsALevel = Range(SECONDS_A_LEVEL_MIN, SECONDS_A_LEVEL_MAX);
        // Time passes even when the rival is asleep. A gap of 3600 with 3 levels of 100 seconds
        // moves the clock by 3900.
        starsUpdateTime = starsUpdateTime.AddSeconds(gap + levels * secondsALevel);
    }
    TotalStars += stars;
}

// Rank 1 gives 1, 2, 30; rank 2 gives 2, 1, 20; rank 3 gives 3, 0, 10. Other ranks, such as the
// initial -1, give an empty pattern.
PrizePattern PrizePattern::ForRank(int rank) {
    if (rank < 1 || rank > 3)
        return {};
    return {rank, 3 - rank, 40 - 10 * rank};
}

// The window runs from 00:00:01 to 23:59:59. A time after that last second, but before midnight,
// already gets the next day's window.
std::pair<DateTime, DateTime> DayWindow(DateTime now) {
    DateTime start = now.Date().AddSeconds(1);
    DateTime end = start.AddDays(1).AddSeconds(-2);
    if (end < now) {
        start = start.AddDays(1);
        end = end.AddDays(1);
    }
    return {start, end};
}

void NewTourneyData::Initialize(DateTime now) {
    const auto& settings = QelSetting::Instance()->userSetting;
    MyStars = ScoreFormat();
    MyData = PlayerData();
    MyData.avtaarId = settings.AvtaarId;
    MyData.Country = settings.AvtaarCountry;
    MyData.playerName = settings.AvtaarName;
    // PassIsLive comes first because it also checks that the manager exists.
    MyData.isPassPurchased = PassIsLive() && ZidivuvIrirManager::Instance()->IsPassPurchased();
    MyData.playerType = PlayerType::Myself;
    IsRewardCollected = false;
    CurrentRank = -1;
    // Must precede CreateBots, which copies the start time into the rivals' clocks.
    std::tie(EventStartTime, EventEndTime) = DayWindow(now);
    CreateBots();
}

void NewTourneyData::CreateBots() {
    PlayerDataList.clear();
    for (int i = 0; i < BOTS; ++i)
        PlayerDataList.push_back(PlayerData::CreateBot(DrawType(), EventStartTime));
}

std::vector<PlayerData> NewTourneyData::Standings() const {
    std::vector<PlayerData> standings{MyData};
    standings.insert(standings.end(), PlayerDataList.begin(), PlayerDataList.end());
    // The player is put in first and the sort is stable, so the player leads any rivals with equal
    // stars. The sort works on copies and leaves the stored list in its order.
    std::ranges::stable_sort(standings, std::greater<>(), &PlayerData::TotalStars);
    return standings;
}

} // namespace NewTourney

} // namespace zorbel
