/*
 * Checks the weekend wager in two layers: the rules, as plain functions of a time or a number, and
 * the manager, which keeps the run in EventData, takes the stake and stores the progress. A run
 * goes through Enter, PlayLevel and then a win or a loss, and a loss asks for Enter again. The
 * manager works from the simulated clock and the highest level, so the tests set those first.
 */
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "story/wager/WagerEventManager.h"
#include "story/wager/WagerRules.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace zorbel::test {
namespace {

DateTime At(int day, int hour, int minute = 0) {
    return DateTime(2026, 3, day, hour, minute, 0, DateTimeKind::Utc);
}

TEST(WagerWeekend, OffersARunOnSaturdayAndOnSundayBefore21) {
    // The 7th of March 2026 is a Saturday.
    EXPECT_TRUE(WagerRules::MayStart(At(7, 23, 59), std::nullopt));
    EXPECT_TRUE(WagerRules::MayStart(At(8, 20, 59), std::nullopt));
    EXPECT_FALSE(WagerRules::MayStart(At(8, 21), std::nullopt));
    EXPECT_FALSE(WagerRules::MayStart(At(6, 12), std::nullopt));
    // The weekend after a run offers nothing; the one after that does.
    EXPECT_FALSE(WagerRules::MayStart(At(14, 10), At(21, 0)));
    EXPECT_TRUE(WagerRules::MayStart(At(21, 10), At(21, 0)));
    EXPECT_TRUE(WagerRules::MayStart(At(21, 0), At(21, 0))) << "from the moment the next run may start";

    // Asked on a Sunday, the window still reaches back to Saturday's midnight, and it closes at
    // the end of Sunday although no run may start from 21:00 on.
    const auto sunday = WagerRules::RunWindow(At(8, 15));
    EXPECT_EQ(sunday.start, DateTime(2026, 3, 7, 0, 0, 0));
    EXPECT_EQ(sunday.end, DateTime(2026, 3, 8, 23, 59, 59));
    EXPECT_EQ(WagerRules::RunWindow(At(7, 9)).start, DateTime(2026, 3, 7, 0, 0, 0));
}

TEST(WagerStake, IsHalfTheLastTwentyLevelsEarningsWithin15And500) {
    EXPECT_EQ(WagerRules::Stake(0), 15);
    EXPECT_EQ(WagerRules::Stake(61), 30);
    EXPECT_EQ(WagerRules::Stake(1001), 500);
    SetHighestLevel(10);
    // Gems count towards the highest level held when they are added, so the level is set before
    // each gift: 70 fall to level 10 and 30 to level 31.
    ItemManager::Instance()->AddGems(70, ReasonLabel::LocalGift);
    SetHighestLevel(31);
    ItemManager::Instance()->AddGems(30, ReasonLabel::LocalGift);
    // Level 10 lies beyond the last twenty levels from 31.
    EXPECT_EQ(WagerEventManager::Instance()->EntryCost(), 15);
    // From 29 the last twenty levels reach down to 10.
    SetHighestLevel(29);
    // The 70 gems halve to 35. The 30 earned at level 31 lie above the window and do not count;
    // with them the stake would be 50.
    EXPECT_EQ(WagerEventManager::Instance()->EntryCost(), 35);
}

TEST(WagerProgress, FillsAQuarterALevelForThreeAndWholeOnceWon) {
    EXPECT_FLOAT_EQ(WagerRules::Progress(1, 3), 0);
    EXPECT_FLOAT_EQ(WagerRules::Progress(3, 3), 0.5f);
    // The level counts from 1, so level 3 of 3 has two wins behind it, 2 / 4 = 0.5. Level 4 is
    // past the last one: that sum would give 0.75, but a won run shows as full.
    EXPECT_FLOAT_EQ(WagerRules::Progress(4, 3), 1);
}

/// A manager with a run of three levels on a Saturday, and the coins for its stake.
Ref<WagerEventManager> RunOnSaturday() {
    Clock::Simulate(At(7, 10));
    SetHighestLevel(40);
    ItemManager::Instance()->AddGems(100, ReasonLabel::LocalGift);
    const auto wager = WagerEventManager::Instance();
    // The record is made after the clock is set, because it is given Now(). It fixes the stake at
    // 15, where the 100 gems just earned would price a new offer at 50.
    wager->EventData = WagerEventData(WagerEventManager::Now(), 3, 2, 15);
    wager->EventData->IntroShowed = true;
    return wager;
}

TEST(WagerRun, PlaysTheListOnePlaceFurtherForEachLostAttempt) {
    const auto wager = RunOnSaturday();
    ASSERT_TRUE(wager->EventData->IsLive());
    EXPECT_FALSE(wager->PlayLevel());
    ASSERT_TRUE(wager->Enter());
    EXPECT_EQ(ItemManager::Gems, 85);
    EXPECT_FALSE(wager->Enter());
    // This is a copy, so the picks below are held against the list first drawn, even after the
    // second Enter. The place played is the levels won plus the attempts lost: 0 at first, 1 after
    // a win, and 0 + 1 after the loss, which is list[1] again.
    const auto list = wager->WagerLevels;
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(QelJsonConvert::DeserializePlayerPrefs<std::vector<int>>(WagerEventManager::PP_LEVEL_SET_KEY), list);

    ASSERT_TRUE(wager->PlayLevel());
    EXPECT_TRUE(WagerEventManager::IsWagerLevel);
    EXPECT_EQ(GlobalData::Level, list[0]);
    wager->MarkLevelComplete();
    ASSERT_TRUE(wager->PlayLevel());
    EXPECT_EQ(GlobalData::Level, list[1]);
    wager->MarkLevelLost();
    EXPECT_EQ(wager->EventData->Attempts, 1);
    EXPECT_EQ(wager->EventData->CurrentLevel, 1);
    EXPECT_FALSE(wager->EventData->Entered);
    ASSERT_TRUE(wager->Enter());
    ASSERT_TRUE(wager->PlayLevel());
    EXPECT_EQ(GlobalData::Level, list[1]);
    for (int won = 0; won < 3; ++won) {
        wager->MarkLevelComplete();
        wager->PlayLevel();
    }
    EXPECT_TRUE(wager->EventData->IsWon());
    EXPECT_EQ(wager->EventData->Attempts, 1);
}

TEST(WagerRun, IsOneOfTwoOffersAndEndsItsWeekendWithTheNextTwoWeeksAway) {
    Clock::Simulate(At(8, 15));
    SetHighestLevel(40);
    const auto wager = WagerEventManager::Instance();
    std::set<std::pair<int, int>> offers;
    for (int draw = 0; draw < 30; ++draw) {
        wager->ShowEventStartPopUp();
        offers.emplace(wager->EventData->MaxLevel, wager->EventData->Multiplier);
    }
    EXPECT_EQ(offers, (std::set<std::pair<int, int>>{{3, 2}, {5, 4}}));
    EXPECT_EQ(wager->EventData->EntryCost, 15);
    // The two weeks count from Saturday the 7th, when the run's window opens, and not from the
    // Sunday on which it is offered.
    EXPECT_EQ(wager->EventData->NextEventTime, DateTime(2026, 3, 21, 0, 0, 0));
    EXPECT_EQ(wager->EventData->Attempts, 0);
    EXPECT_EQ(wager->EventData->CurrentLevel, 1);
}

TEST(WagerRun, AllowsThreeAttemptsAndIsRatedPastTwoOfThemOrTwoLevels) {
    const auto wager = RunOnSaturday();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // A loss ends the entry, so each attempt pays its stake again. Rating opens during the
        // third attempt, with two losses behind it.
        ASSERT_TRUE(wager->Enter()) << attempt;
        ASSERT_TRUE(wager->PlayLevel()) << attempt;
        EXPECT_EQ(wager->CanRate(), attempt > 2) << attempt;
        wager->MarkLevelLost();
    }
    // With gems to spare, the refusal below comes from the attempts used up and not from a stake
    // that could not be paid.
    ItemManager::Instance()->AddGems(100, ReasonLabel::LocalGift);
    wager->Enter();
    EXPECT_FALSE(wager->PlayLevel()) << "a fourth attempt";
    wager->EventData->Attempts = 0;
    wager->EventData->CurrentLevel = 2;
    EXPECT_FALSE(wager->CanRate());
    wager->EventData->CurrentLevel = 3;
    EXPECT_TRUE(wager->CanRate());
}

TEST(WagerRun, KeepsTheStakeAndTheAttemptOfAGameKilledInItsLevel) {
    const auto wager = RunOnSaturday();
    ASSERT_TRUE(wager->Enter());
    ASSERT_TRUE(wager->PlayLevel());
    // The kill: the next start reads what was stored.
    WagerEventManager::IsWagerLevel = false;
    // With the record dropped from memory, Init has to read it back from storage. It takes the
    // unfinished level as a lost attempt, so the entry is gone and the stake stays paid, and it
    // sets the flag back to completed.
    wager->EventData.reset();
    wager->Init();
    ASSERT_TRUE(wager->EventData);
    EXPECT_EQ(wager->EventData->Attempts, 1);
    EXPECT_EQ(wager->EventData->EntryCost, 15);
    EXPECT_FALSE(wager->EventData->Entered);
    EXPECT_TRUE(WagerEventManager::IsWagerLevel);
    EXPECT_TRUE(WagerEventManager::IsCompletedProperly());
    EXPECT_EQ(Prefs::GetInt("Gems"), 85);
}

TEST(WagerRun, WithoutARecordAnUnfinishedLevelOnlyClearsItsFlag) {
    // The flag alone says that a level was left unfinished. With no record to count an attempt on,
    // Init only sets the flag back and creates no run.
    WagerEventManager::SetCompletedProperly(false);
    const auto wager = WagerEventManager::Instance();
    wager->EventData.reset();
    wager->Init();
    EXPECT_FALSE(wager->EventData);
    EXPECT_FALSE(WagerEventManager::IsWagerLevel);
    EXPECT_TRUE(WagerEventManager::IsCompletedProperly());
}

} // namespace
} // namespace zorbel::test
