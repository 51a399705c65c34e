/*
 * Checks the player's progress: best scores, stars, levels played, the highest level unlocked, and
 * the boosts and walls that depend on it. LevelPlayerPrefs keeps its records in static maps and
 * writes scores and played levels to Prefs as JSON when the map scene loads or the game pauses; a
 * resume takes back what changed in the store meanwhile. The store is also read when the instance
 * is created, so stored values are set before the first call of Instance.
 */
#include "foundation/Constants.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/scene/Engine.h"
#include "shell/map/LevelSelectController.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

TEST(LevelProgress, RecountsTheStarsOfTheBestScoresInTheBackground) {
    UsePlainLevels();
    LevelPlayerPrefs::Instance();
    SetHighestLevel(450);
    int recounts = 0;
    LevelPlayerPrefs::TotalStarsUpdate.Add(nullptr, [&] { ++recounts; });
    for (auto [level, score] : {std::pair(1, 3000), {1, 10}, {2, 2999}, {3, 999}, {450, 1000}, {451, 3000}})
        LevelPlayerPrefs::SetScore(level, score);

    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 0);
    RunFrames(5);
    // The stars for 3,000, 2,999, 999 and 1,000 points. The later 10 on level 1 does not replace
    // the 3,000, and level 451 adds nothing because it lies above the highest level.
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 3 + 2 + 0 + 1);
    RunFrames(5);
    // Six scores lead to one recount, not six.
    EXPECT_EQ(recounts, 1);
}

TEST(LevelProgress, IsStoredWhenTheMapLoadsAndAFirstPinIsNeverLost) {
    LevelPlayerPrefs::Instance();
    GlobalData::Level = 5;
    LevelPlayerPrefs::CheckAndSetFirstPinData();
    EXPECT_TRUE(LevelPlayerPrefs::IsLevelPreviouslyPlayed(false));
    EXPECT_FALSE(LevelPlayerPrefs::GetFirstPinStatus(5));
    LevelPlayerPrefs::SetFirstPinStatus(5, true);
    LevelPlayerPrefs::SetFirstPinStatus(5, false);

    PretendSceneLoad(Constants::Levels::MAP, LoadMode::Additive);
    // An additive load of the map stores nothing; only a full load does.
    EXPECT_EQ(Prefs::GetString(LevelPlayerPrefs::PP_PLAYED_LEVEL_MAP), "{}");
    PretendSceneLoad(Constants::Levels::MAP);
    EXPECT_EQ(Prefs::GetString(LevelPlayerPrefs::PP_PLAYED_LEVEL_MAP),
              R"({"5":{"isFirstPin":true,"isLevelPlayedBefore":true}})");
}

TEST(LevelProgress, AMapLoadWritesOnlyTheMapsThatTheStoreDoesNotHoldAsTheyAre) {
    Prefs::SetString(LevelPlayerPrefs::PP_LEVEL_SCORE_MAP, "{}");
    LevelPlayerPrefs::Instance();
    LevelPlayerPrefs::SetScore(3, 500);
    LevelPlayerPrefs::SetFirstPinStatus(3, true);
    PretendSceneLoad(Constants::Levels::MAP);
    const int stored = LevelPlayerPrefs::MapsStored;
    PretendSceneLoad(Constants::Levels::MAP);
    EXPECT_EQ(LevelPlayerPrefs::MapsStored, stored);

    // A record changed in place, and one map of the store written behind the maps' back.
    LevelPlayerPrefs::LevelScoreMap[9] = 1;
    Prefs::SetString(LevelPlayerPrefs::PP_PLAYED_LEVEL_MAP, "{}");
    PretendSceneLoad(Constants::Levels::MAP);
    // One write is for the scores, changed without SetScore, and one for the played map, whose
    // stored text was replaced while memory stayed the same. A flag set by the setters would
    // notice neither.
    EXPECT_EQ(LevelPlayerPrefs::MapsStored, stored + 2);
    EXPECT_EQ(Prefs::GetString(LevelPlayerPrefs::PP_LEVEL_SCORE_MAP), R"({"3":500,"9":1})");
    EXPECT_EQ(Prefs::GetString(LevelPlayerPrefs::PP_PLAYED_LEVEL_MAP),
              R"({"3":{"isFirstPin":true,"isLevelPlayedBefore":true}})");
}

TEST(LevelProgress, StoresEachMapAsTheRecordConverterWritesIt) {
    Prefs::SetString(LevelPlayerPrefs::PP_LEVEL_SCORE_MAP, "{}"); // no old scores to move
    LevelPlayerPrefs::Instance();
    for (auto [level, score] : {std::pair(-3, 5), {0, 0}, {2, 2'147'483'647}, {1'000'001, 12}})
        LevelPlayerPrefs::SetScore(level, score);
    // Runs of equal records and changes between them.
    for (auto [level, pin] : {std::pair(1, true), {2, true}, {3, false}, {5, true}, {50'000, false}})
        LevelPlayerPrefs::SetFirstPinStatus(level, pin);
    GlobalData::Level = 4;
    LevelPlayerPrefs::CheckAndSetFirstPinData();
    LevelPlayerPrefs::SetRatedLevelStatus(7, true);
    LevelPlayerPrefs::SetRatedLevelStatus(8, false);
    LevelPlayerPrefs::SetBubbleChestStatus(9, false);
    LevelPlayerPrefs::SetBubbleChestStatus(10, true);
    // This map is in the store at once, before any map load.
    EXPECT_EQ(Prefs::GetString(LevelPlayerPrefs::PP_BUBBLE_CHEST_DETAIL), R"({"9":false,"10":true})");

    PretendSceneLoad(Constants::Levels::MAP);
    // Keys are ordered as numbers, so -3 comes first and 1000001 last. 2,147,483,647 is the
    // largest int and must be written whole.
    EXPECT_EQ(Prefs::GetString(LevelPlayerPrefs::PP_LEVEL_SCORE_MAP), R"({"-3":5,"0":0,"2":2147483647,"1000001":12})");
    // The converter's text is the measure here, so whatever writes the map must match it character
    // for character.
    EXPECT_EQ(Prefs::GetString(LevelPlayerPrefs::PP_PLAYED_LEVEL_MAP),
              QelJsonConvert::Serialize(LevelPlayerPrefs::FirstPinMapData));
    EXPECT_EQ(Prefs::GetString(LevelPlayerPrefs::PP_RATED_LEVEL_MAP), R"({"7":true,"8":false})");

    // Copied by value, since a reference would only compare the map with itself after the two
    // calls below.
    const auto stored = LevelPlayerPrefs::FirstPinMapData;
    LevelPlayerPrefs::Instance()->Reset();
    LevelPlayerPrefs::Instance()->RefreshPause();
    EXPECT_EQ(LevelPlayerPrefs::FirstPinMapData, stored);
    EXPECT_TRUE(LevelPlayerPrefs::GetFirstPinStatus(2));
    EXPECT_FALSE(LevelPlayerPrefs::GetFirstPinStatus(4));
    EXPECT_TRUE(LevelPlayerPrefs::IsLevelPreviouslyPlayed(false));
}

TEST(LevelProgress, AResumeReadsAgainOnlyTheMapsThatChangedInTheStore) {
    Prefs::SetString(LevelPlayerPrefs::PP_LEVEL_SCORE_MAP, "{}");
    LevelPlayerPrefs::Instance();
    LevelPlayerPrefs::SetScore(3, 500);
    LevelPlayerPrefs::SetFirstPinStatus(3, true);
    Engine::SetPaused(true);
    EXPECT_EQ(Prefs::GetString(LevelPlayerPrefs::PP_LEVEL_SCORE_MAP), R"({"3":500})");
    Prefs::SetString(LevelPlayerPrefs::PP_PLAYED_LEVEL_MAP, R"({"4":{"isFirstPin":true}})");
    // Only a reading of the stored scores would take this away.
    LevelPlayerPrefs::LevelScoreMap[9] = 1;
    Engine::SetPaused(false);

    // Level 9 survives because the stored score text is the same as at the pause, while the played
    // map is read again and loses level 3, which the new text lacks.
    EXPECT_EQ(LevelPlayerPrefs::LevelScoreMap, (std::map<int, int>{{3, 500}, {9, 1}}));
    EXPECT_FALSE(LevelPlayerPrefs::GetFirstPinStatus(3));
    EXPECT_TRUE(LevelPlayerPrefs::GetFirstPinStatus(4));
}

TEST(LevelProgress, StoresOldPerLevelScoresOnlyOnceAllHaveBeenMoved) {
    SetHighestLevel(450);
    Prefs::SetInt("ScoreLevel-450", 7);
    Prefs::SetInt("ScoreLevel-1000001", 9);
    LevelPlayerPrefs::Instance();
    // This pause falls in the middle of the move. A partly filled map must not reach the store,
    // because the presence of its key means that no old scores are left to move.
    PauseFor(1);
    EXPECT_FALSE(Prefs::HasKey(LevelPlayerPrefs::PP_LEVEL_SCORE_MAP));
    RunFrames(3);
    EXPECT_TRUE(Prefs::GetString(LevelPlayerPrefs::PP_LEVEL_SCORE_MAP).ends_with(R"("450":7,"1000001":9})"));
}

TEST(LevelProgress, ADamagedHighestLevelIsRebuiltFromTheLevelsWonAndPlayed) {
    const struct {
        Value stored;
        const char *scores, *played;
        std::int64_t reported;
        int level;
    } cases[] = {
        {-3, R"({"12":300,"50":900,"1000001":5})", "{}", 0, 51},
        {0, "{}", R"({"33":{"isLevelPlayedBefore":true},"34":{"isFirstPin":false}})", 0, 33},
        // A reported win that no last good copy holds too is no witness.
        {"fifty", R"({"7":100})", "{}", 40, 8},
        {std::int64_t{1} << 40, R"({"7":100})", "{}", 0, 8},
        {true, "{}", "{}", 0, 1},
        // Sound values, the last that of a finished map, are left alone.
        {51, R"({"70":100})", "{}", 0, 51},
        {GlobalData::MAX_LEVEL + 1, "{}", "{}", 0, GlobalData::MAX_LEVEL + 1},
    };
    // A won level proves the next one open, so 50 gives 51, while a played level proves only
    // itself, so 33 gives 33 and the unplayed 34 counts for nothing. The score of the endless
    // level 1,000,001 is left out. With no witness the player is back at 1.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored.ToText());
        // The stored value is checked when the instance is created, so the one from the round
        // before has to go first.
        if (LevelPlayerPrefs::HasInstance())
            DestroyNow(LevelPlayerPrefs::Instance()->Owner());
        Prefs::Set("MaxUnlockedLevel", each.stored);
        Prefs::SetString(LevelPlayerPrefs::PP_LEVEL_SCORE_MAP, each.scores);
        Prefs::SetString(LevelPlayerPrefs::PP_PLAYED_LEVEL_MAP, each.played);
        Prefs::SetLong("HighScorePP", each.reported);
        LogCapture log;
        LevelPlayerPrefs::Instance();
        EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), each.level);
        EXPECT_EQ(Prefs::Get("MaxUnlockedLevel"), Value(each.level));
        const bool damaged = each.stored != Value(each.level);
        // This has to stop the test on failure, because errors[0] is read below.
        ASSERT_EQ(log.errors.size(), damaged ? 1 : 0);
        if (damaged)
            EXPECT_NE(log.errors[0].find(
                          fmt::format("damaged (it held \"{}\"), so it is {} again", each.stored.ToText(), each.level)),
                      std::string::npos)
                << log.errors[0];
    }
}

TEST(LevelProgress, UnlocksOnlyForwardAndReportsLevelTen) {
    SetHighestLevel(10);
    EXPECT_FALSE(LevelPlayerPrefs::SetUnlock(10));
    EXPECT_TRUE(LevelPlayerPrefs::SetUnlock(11));
    EXPECT_TRUE(LevelPlayerPrefs::SetUnlock(50'001));
    LevelPlayerPrefs::SetMaxUnlockedLevel(60'000);
    // 50,001, one past the last level, marks a finished map and is the highest value taken: the
    // request for 60,000 changes nothing, and MaxLevelUnlocked answers 50,000.
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 50'001);
    EXPECT_EQ(UnlockManager::MaxLevelUnlocked(), 50'000);
    // Two successful unlocks went past level 10, but the event is sent once.
    EXPECT_EQ(ReportLog("attribution").Read("event").size(), 1u);
}

TEST(Unlocks, AreAnnouncedOnlyWhileTheirLevelIsTheHighest) {
    SetHighestLevel(55);
    EXPECT_FALSE(UnlockManager::IsUnlocked(BoostType::Splash));
    SetHighestLevel(56);
    EXPECT_TRUE(UnlockManager::IsUnlocked(BoostType::Splash));
    EXPECT_EQ(UnlockManager::ToUnlockBoost(56, true), BoostType::Splash);
    SetHighestLevel(50'000);
    // With true the boost is named only while 56 is the highest level; with false the level passed
    // in decides alone.
    EXPECT_EQ(UnlockManager::ToUnlockBoost(56, true), BoostType::None);
    EXPECT_EQ(UnlockManager::ToUnlockBoost(56, false), BoostType::Splash);
    EXPECT_EQ(UnlockManager::ToUnlockBoost(0, false), BoostType::None);
    EXPECT_FALSE(UnlockManager::IsUnlocked(BoostType::ThreeBubbles));
    EXPECT_FALSE(UnlockManager::IsUnlocked(BoostType::PlusBalls));
}

TEST(Unlocks, TheWallKeepsAheadOfThePlayerUntilTheMapEnds) {
    const struct {
        int highest, region, cameraLimit, wall, opening;
    } cases[] = {{1, 0, 20, 3, -1},
                 {21, 1, 40, 3, -1},
                 {22, 1, 40, 4, -1},
                 {40, 1, 40, 4, -1},
                 {49'940, 2496, 49'940, 2496, -1},
                 {49'941, 2497, 49'960, 2497, 2496},
                 {50'000, 2499, 50'000, 2499, -1}};
    // A region spans 20 levels: (49,941 - 1) / 20 is 2,497, and its last level, 2,498 * 20 =
    // 49,960, is the camera limit. The wall starts three regions ahead, but on level 21, the first
    // of region 1, it is still at 3 and moves to 4 only at level 22. In the last rows it stands at
    // the player's own region.
    for (auto [highest, region, cameraLimit, wall, opening] : cases) {
        SCOPED_TRACE(highest);
        SetHighestLevel(highest);
        LevelSelectController::NewUnlockedLevel = highest;
        EXPECT_EQ(UnlockManager::GetMyRegion(highest), region);
        EXPECT_EQ(UnlockManager::GetCamLockLevel(), cameraLimit);
        EXPECT_EQ(UnlockManager::GetFirstLockedGateRegion(), wall);
        // Of these levels only 49,941 has a gate opening, that of the region just left, 2,496; the
        // others give -1.
        EXPECT_EQ(UnlockManager::GetUnlockingGateRegion(), opening);
    }
}

} // namespace
} // namespace zorbel::test
