#include "events/thief/CatchTheThiefController.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/QelEventManager.h"
#include "gamedata/inventory/BoostManager.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "support/Game.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace zorbel::test {
namespace {

using Model = std::optional<CatchTheThiefEventModel>;

Model Stored() {
    return QelJsonConvert::DeserializePlayerPrefs<Model>(CatchTheThiefController::PP_DATA_KEY);
}

TEST(CatchTheThief, FirstChaseRunsNineLevelsOrSoUpTheMapForThreeHours) {
    SetHighestLevel(30);
    for (int seed = 0; seed < 20; ++seed) {
        // The rotation books the slot at each start (the first at the app's start); a new chase needs it run out.
        const auto thief = CatchTheThiefController::Instance();
        QelEventManager::Instance()->RemoveEvents("Event_CurrentGameEvent");
        Prefs::DeleteKey("PP_LastCommonEvent");
        thief->EventData.reset();
        ASSERT_TRUE(thief->StartEvent()) << seed;
        const int length = thief->GetTargetLevel() - 30;
        // 9 and one of 1, 2, 3 or 5; one more when he would land on a boss or a box.
        EXPECT_TRUE(length >= 10 && length <= 15) << length;
        EXPECT_NE(thief->GetTargetLevel(), 40) << "a boss level";
        EXPECT_EQ(thief->EventData->EndTime - thief->EventData->StartTime, TimeSpan(3, 0, 0));
        EXPECT_EQ(Stored()->TargetLevel, thief->GetTargetLevel()) << "stored as it starts";
    }
}

TEST(CatchTheThief, AChaseThatStartsForAPassHolderRunsFourHours) {
    SetHighestLevel(70);
    ZidivuvIrirManager::Instance()->playerProgress.IsPassPurchased = true;
    const auto thief = CatchTheThiefController::Instance();
    QelEventManager::Instance()->RemoveEvents("Event_CurrentGameEvent");
    Prefs::DeleteKey("PP_LastCommonEvent");
    thief->EventData.reset();
    ASSERT_TRUE(thief->StartEvent());
    EXPECT_EQ(thief->EventData->EndTime - thief->EventData->StartTime, TimeSpan(4, 0, 0));
}

TEST(CatchTheThief, LaterChasesAreShorterThanTheLastCaughtOne) {
    SetHighestLevel(30);
    const auto thief = CatchTheThiefController::Instance();
    for (const auto& [last, lengths] : {std::pair{12, std::set{8, 10, 11}}, std::pair{6, std::set{5}}}) {
        Prefs::SetInt(CatchTheThiefController::PP_LVLS_PLAYED_IN_LAST_RUSH_KEY, last);
        for (int draw = 0; draw < 20; ++draw) {
            thief->EventData = CatchTheThiefEventModel(180, 1, 2);
            thief->EventData->EndTime = thief->EventData->StartTime;
            SetRemote("use_event_schdeduler", false);
            ASSERT_TRUE(thief->StartEvent());
            int length = thief->GetTargetLevel() - 30;
            // One more when he would land on a boss or a box.
            if (!lengths.contains(length))
                --length;
            EXPECT_TRUE(lengths.contains(length)) << last << " then " << thief->GetTargetLevel() - 30;
        }
    }
}

// With the rotation off, every app start used to replace the chase, and a caught, unopened treasure with it.
TEST(CatchTheThief, NeverReplacesALiveChase) {
    SetRemote("use_event_schdeduler", false);
    SetHighestLevel(30);
    const auto thief = CatchTheThiefController::Instance();
    thief->EventData.reset();
    ASSERT_TRUE(thief->StartEvent());
    const int target = thief->GetTargetLevel();
    const auto start = thief->EventData->StartTime;
    SetHighestLevel(target);
    EXPECT_FALSE(thief->StartEvent());
    EXPECT_EQ(thief->GetTargetLevel(), target);
    EXPECT_EQ(thief->EventData->StartTime, start);
}

// The treasure used to be marked given only when its gift arrived, so an app closed during the flight paid the pending
// gift and offered the treasure again.
TEST(CatchTheThief, MarksTheTreasureGivenAndStoresItAsItIsHandedOver) {
    SetRemote("use_event_schdeduler", false);
    SetHighestLevel(30);
    const auto thief = CatchTheThiefController::Instance();
    thief->EventData.reset();
    ASSERT_TRUE(thief->StartEvent());
    SetHighestLevel(thief->GetTargetLevel());
    const auto boosts = [] {
        const auto stock = BoostManager::Instance();
        return stock->GetBoostCount(BoostType::Bomb) + stock->GetBoostCount(BoostType::Magic);
    };
    const int before = boosts();
    thief->GiveReward();
    EXPECT_EQ(boosts(), before + 2);
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsRewardGiven);
    EXPECT_FALSE(stored->IsLive());
    const int gap = stored->NextEventStartingLevel - stored->TargetLevel;
    EXPECT_TRUE(gap >= 3 && gap <= 7) << gap;
    thief->GiveReward();
    EXPECT_EQ(boosts(), before + 2) << "paid once";
}

TEST(CatchTheThief, PassBoughtDuringAChaseGivesItOneMoreHourOnce) {
    SetHighestLevel(30);
    const auto thief = CatchTheThiefController::Instance();
    thief->EventData = CatchTheThiefEventModel(180, 30, 40);
    ZidivuvIrirManager::OnPassPurchased.Raise();
    EXPECT_EQ(thief->EventData->EndTime - thief->EventData->StartTime, TimeSpan(4, 0, 0));
    ZidivuvIrirManager::OnPassPurchased.Raise();
    EXPECT_EQ(thief->EventData->EndTime - thief->EventData->StartTime, TimeSpan(4, 0, 0));
}

TEST(CatchTheThief, HisBoxOpensAndPaysWhileThePlayerGoesOnTappingIt) {
    Game game;
    game.Run(R"(pref FirstTimeOpenApp 1
pref MaxUnlockedLevel 36
pref CatchTheMinionController.EventData "{\"StartTime\":\"2026-03-03T09:00:00Z\",\"EndTime\":\"2026-03-03T12:00:00Z\",\"IsIntroShown\":true,\"StartingLevel\":25,\"TargetLevel\":36}"
start
wait-for Buttons/Play
wait 1
tap Buttons/Play
wait 12)");
    const auto boosts = [] {
        const auto stock = BoostManager::Instance();
        return stock->GetBoostCount(BoostType::Bomb) + stock->GetBoostCount(BoostType::Magic);
    };
    const int before = boosts();
    // A tap a second on his level, as an impatient player gives: the box opens at the first and pays.
    for (int tap = 0; tap < 6 && !Stored()->IsRewardGiven; ++tap)
        game.Run("tap World_2/Content/Levels/Level16 \n wait 1");
    EXPECT_TRUE(Stored()->IsRewardGiven);
    game.Run("wait 5");
    EXPECT_EQ(boosts(), before + 2);
}

} // namespace
} // namespace zorbel::test
