/*
 * Checks the race's rules without any screen: how rivals advance, how the standings are ordered,
 * when a race ends and what outlives a restart. The first tests build rivals and race data by hand
 * and pass in the time, while those on the Race fixture use the shared manager, with the test
 * clock, the highest level and Prefs as its inputs. Both rest on one convention: entry k of a
 * timeline is the second after the start at which the racer reaches the start level plus k.
 */
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "support/GameData.h"
#include "support/Harness.h"
#include "village/race/MultiplayerRaceManager.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using namespace MultiplayerRace;

constexpr float LEVEL_SECONDS = 60 + 20 * 6; // plain levels take 20 balls

TEST(RaceRivals, AnActiveRivalNeverFailsBelowLevel200AndBeginnersTakeTwiceAsLong) {
    UsePlainLevels();
    for (const bool beginner : {false, true}) {
        BasePlayer bot = BasePlayer::CreateBot(PlayerType::ActiveBot);
        // Set before RaceStarted, which fills in the timeline, so that no break between sessions
        // blurs the steps measured below.
        bot.SessionQuitProbability = 0;
        bot.RaceStarted(21, beginner);
        const float factor = beginner ? 2 : 1;
        const float first = bot.LevelFinishTimeline[0] / factor;
        // The first entry also holds a random delay of 120 to 540 seconds, so it lies between 300
        // and 720; a beginner's race doubles the whole entry, hence the division. Each later step
        // is exactly 180 seconds, or 360 for a beginner, which leaves no room for a failed try.
        EXPECT_GE(first, LEVEL_SECONDS + 120);
        EXPECT_LE(first, LEVEL_SECONDS + 540);
        for (int k = 1; k < 20; ++k)
            EXPECT_FLOAT_EQ(bot.LevelFinishTimeline[k] - bot.LevelFinishTimeline[k - 1], factor * LEVEL_SECONDS) << k;
    }
    BasePlayer chaser = BasePlayer::CreateBot(PlayerType::ChaserBot);
    chaser.RaceStarted(21, false);
    EXPECT_GT(chaser.LevelFinishTimeline[1] - chaser.LevelFinishTimeline[0], 60 + 5 * 120);
}

TEST(RaceRivals, FollowTheirTimelineAndAChaserOnlyClimbs) {
    const DateTime start = Clock::Now();
    BasePlayer bot;
    for (int k = 0; k < 20; ++k)
        bot.LevelFinishTimeline[k] = 100.0f * (k + 1);
    bot.RefreshCurrentLevel(21, 40, start, start.AddSeconds(50));
    EXPECT_EQ(bot.currentLevel, 21);
    // After 350 seconds the entries 100, 200 and 300 have passed. The last of them is entry 2, so
    // the rival is on 21 + 2 = 23, not 24.
    bot.RefreshCurrentLevel(21, 40, start, start.AddSeconds(350));
    EXPECT_EQ(bot.currentLevel, 23);
    bot.RefreshCurrentLevel(21, 40, start, start.AddSeconds(5000));
    EXPECT_EQ(bot.currentLevel, 40);

    // The chaser gets no timeline here: the refreshes themselves move it up, and it must stop at
    // the end level.
    BasePlayer chaser;
    chaser.playerType = PlayerType::ChaserBot;
    chaser.currentLevel = 21;
    int moves = 0;
    for (int i = 0; i < 400; ++i) {
        const int before = chaser.currentLevel;
        chaser.RefreshCurrentLevel(21, 40, start, start.AddSeconds(i));
        ASSERT_GE(chaser.currentLevel, before);
        moves += chaser.currentLevel - before;
    }
    EXPECT_EQ(chaser.currentLevel, 40);
    EXPECT_EQ(moves, 19);
}

MultiplayerRaceData RaceWithRivalsOn(std::vector<int> levels) {
    MultiplayerRaceData race;
    race.RaceStartLevel = 21;
    race.RaceEndLevel = 40;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        BasePlayer bot;
        bot.playerName = "Rival" + std::to_string(i);
        bot.currentLevel = levels[i];
        race.Bots.push_back(bot);
    }
    return race;
}

TEST(RaceStandings, OrderByLevelThenByWhoGotThereFirstWithThePlayerClampedToTheEnd) {
    // Entry 4 belongs to level 25 and entry 19 to level 40. Rival2 reached 25 at 400 and so stands
    // before Rival1 at 900; the unnamed player, with 0 in entry 0, stands before Rival0, who has
    // 300 there.
    MultiplayerRaceData race = RaceWithRivalsOn({21, 25, 25, 40});
    race.Bots[1].LevelFinishTimeline[4] = 900;
    race.Bots[2].LevelFinishTimeline[4] = 400;
    race.Bots[0].LevelFinishTimeline[0] = 300;
    race.Bots[3].LevelFinishTimeline[19] = 1000;
    BasePlayer me;
    me.playerType = PlayerType::Myself;
    me.currentLevel = 21;
    auto standings = race.GetLeaderboard(me);
    std::vector<std::string> names;
    for (const auto& racer : standings)
        names.push_back(racer.playerName);
    EXPECT_EQ(names, (std::vector<std::string>{"Rival3", "Rival2", "Rival1", "", "Rival0"}));
    // The stored rivals follow the levels only.
    EXPECT_EQ(race.Bots[0].playerName, "Rival3");
    EXPECT_EQ(race.Bots[1].playerName, "Rival1");

    // Past the end level the player still stands on it, behind the rival that finished earlier.
    me.currentLevel = 41;
    // Entry 19 decides the tie on level 40: 2000 comes after Rival3's 1000, so the player is
    // second.
    race.MyLevelFinishTimeline[19] = 2000;
    standings = race.GetLeaderboard(me);
    EXPECT_EQ(standings[1].playerType, PlayerType::Myself);
    EXPECT_EQ(standings[1].currentLevel, 40);
}

TEST(RaceEnd, ComesAtTheEndLevelOrHalfAnHourAfterTheLostStamp) {
    const DateTime now = Clock::Now();
    MultiplayerRaceData race = RaceWithRivalsOn({40, 40, 40, 30});
    EXPECT_FALSE(race.HasPlayersFinishedRace(39, now));
    EXPECT_TRUE(race.HasPlayersFinishedRace(40, now));
    race.RaceLostTime = now;
    // The limit itself still counts as running: the race ends only once more than 30 minutes have
    // passed since the stamp.
    EXPECT_FALSE(race.HasPlayersFinishedRace(25, now.AddMinutes(30)));
    EXPECT_TRUE(race.HasPlayersFinishedRace(25, now.AddMinutes(31)));
    EXPECT_FALSE(MultiplayerRaceData().HasPlayersFinishedRace(100, now));
}

TEST(RaceRivals, PlayByTheirKindsGapsQuitsAndOdds) {
    const struct {
        PlayerType type;
        int gap, quits;
        float odds;
    } kinds[] = {{PlayerType::ActiveBot, 900, 1, 95},
                 {PlayerType::GoodBot, 3600, 1, 90},
                 {PlayerType::PassiveBot, 10800, 5, 85},
                 {PlayerType::LoserBot, 43200, 25, 75}};
    for (const auto& kind : kinds) {
        const BasePlayer rival = BasePlayer::CreateBot(kind.type);
        EXPECT_EQ(rival.SessionGapInSec, kind.gap) << static_cast<int>(kind.type);
        EXPECT_EQ(rival.SessionQuitProbability, kind.quits) << static_cast<int>(kind.type);
        EXPECT_EQ(rival.WinProbability, kind.odds) << static_cast<int>(kind.type);
    }
}

TEST(RacePrizes, PayTheFirstThreePlacesOnly) {
    for (const auto [place, coins] : {std::pair{1, 50}, {2, 30}, {3, 10}, {4, 0}, {5, 0}})
        EXPECT_EQ(MultiplayerRaceManager::RewardForPlace(place), coins) << place;
}

struct Race : ::testing::Test {
    Ref<MultiplayerRaceManager> race = MultiplayerRaceManager::Instance();

    Race() {
        UsePlainLevels();
        SetHighestLevel(21);
    }

    // StartNewRace alone leaves the race pending behind its pop-up; the second call sets it
    // running.
    void StartRunning() {
        race->StartNewRace();
        race->SetBoolForNewRacePopUp();
    }

    /// What a restart reads back.
    void Restart() {
        // Saving must come first, as Init replaces the manager's race with the one in Prefs.
        race->Save();
        race->Init();
    }
};

TEST_F(Race, RunsFromItsStartToNineteenLevelsLaterAndRecordsThePlayersWins) {
    race->StartNewRace();
    EXPECT_TRUE(race->IsNewRacePopUpPending());
    EXPECT_FALSE(race->IsRaceStarted());
    EXPECT_EQ(race->GetRaceEndLevel(), 40);
    EXPECT_EQ(race->GetBotPlayers().size(), 4u);
    race->SetBoolForNewRacePopUp();
    EXPECT_TRUE(race->IsRaceStarted());
    EXPECT_EQ(race->GetMyPositionInRace(), 1);

    Clock::Advance(TimeSpan::FromSeconds(500));
    // The win is reported while 21 is still the highest level, and is recorded in entry 1, the
    // arrival on 22. Entry 0 stays 0 because the player stands on 21 from the start.
    race->OnLevelWon();
    SetHighestLevel(22);
    Restart();
    auto standings = race->GetLeaderboard();
    const auto mine = std::ranges::find(standings, PlayerType::Myself, &BasePlayer::playerType);
    ASSERT_NE(mine, standings.end());
    EXPECT_NEAR(mine->LevelFinishTimeline[1], 500, 1);
    EXPECT_EQ(mine->LevelFinishTimeline[0], 0);

    SetHighestLevel(40);
    EXPECT_TRUE(race->IsRaceEnded());
    EXPECT_FALSE(race->IsRaceStarted());
    race->OnRaceEnd();
    Restart();
    EXPECT_FALSE(race->IsRaceEnded());
    EXPECT_EQ(Prefs::GetString(MultiplayerRaceManager::PP_LOCAL_DATA), "null");
}

TEST_F(Race, AFinishedRaceSurvivesARestartPastItsEndButAnUnopenedOneDoesNot) {
    StartRunning();
    // One past the end level of 40. A race that was opened is kept even so, because its result is
    // still to be shown.
    SetHighestLevel(41);
    Restart();
    EXPECT_TRUE(race->IsRaceEnded());
    EXPECT_EQ(race->GetLeaderboard().size(), 5u);

    SetHighestLevel(21);
    race->StartNewRace();
    SetHighestLevel(42);
    Restart();
    EXPECT_FALSE(race->IsRaceEnded());
    EXPECT_FALSE(race->IsNewRacePopUpPending());
}

// A race never opened stays while the player stands at its end level, and is dropped once she has gone past it.
TEST_F(Race, AnUnopenedRaceStaysAtItsEndLevelAndIsDroppedPastIt) {
    for (const auto [highest, stays] : {std::pair{40, true}, {41, false}}) {
        SetHighestLevel(21);
        race->StartNewRace();
        ASSERT_EQ(race->GetRaceEndLevel(), 40);
        SetHighestLevel(highest);
        Restart();
        EXPECT_EQ(race->IsNewRacePopUpPending(), stays) << highest;
    }
}

TEST_F(Race, StartedFromItsBeginPopUpIsTheRaceAKilledGameComesBackTo) {
    race->StartNewRace();
    const auto promised = race->GetBotPlayers();
    race->SetBoolForNewRacePopUp();
    race->Init(); // killed: no save on the way out
    ASSERT_TRUE(race->IsRaceStarted());
    // Must leave the running race alone. New rivals would show up as other names, avatars or
    // timelines in the comparison below.
    race->CheckForNewRace();
    const auto raced = race->GetBotPlayers();
    ASSERT_EQ(raced.size(), promised.size());
    for (std::size_t i = 0; i < raced.size(); ++i) {
        EXPECT_EQ(raced[i].playerName, promised[i].playerName) << i;
        EXPECT_EQ(raced[i].avtaarId, promised[i].avtaarId) << i;
        EXPECT_EQ(raced[i].LevelFinishTimeline, promised[i].LevelFinishTimeline) << i;
    }
}

// The player stays on 21 throughout, so only the lost stamp can end the race.
TEST_F(Race, IsStampedLostWhenExactlyThreeRivalsFinished) {
    for (const auto [finished, stamped] : {std::pair{3, true}, {4, false}, {2, false}}) {
        StartRunning();
        Prefs::SetString(MultiplayerRaceManager::PP_LOCAL_DATA, "");
        race->Save();
        auto data = QelJsonConvert::DeserializePlayerPrefs<MultiplayerRaceData>(MultiplayerRaceManager::PP_LOCAL_DATA);
        for (int i = 0; i < 4; ++i) {
            // A chaser climbs by refreshes instead of its timeline, which would upset the number
            // of finished rivals.
            data.Bots[i].playerType = PlayerType::ActiveBot;
            // With 1 in every entry a rival is on the end level after one second, well within the
            // 10 seconds that pass before the map loads; 1e9 seconds is never reached here.
            data.Bots[i].LevelFinishTimeline.fill(i < finished ? 1.0f : 1e9f);
        }
        QelJsonConvert::SerializePlayerPrefs(MultiplayerRaceManager::PP_LOCAL_DATA, data);
        race->Init();
        Clock::Advance(TimeSpan::FromSeconds(10));
        race->OnMapLoaded();
        EXPECT_FALSE(race->IsRaceEnded()) << finished;
        Clock::Advance(TimeSpan::FromMinutes(31));
        EXPECT_EQ(race->IsRaceEnded(), stamped) << finished;
        // Clears the race, stamped or not, so that the next round starts with new data.
        race->OnRaceEnd();
    }
}

} // namespace
} // namespace zorbel::test
