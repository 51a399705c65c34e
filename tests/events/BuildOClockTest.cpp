/*
 * Drives the build-o-clock manager through whole runs: pins become a bar value and a tier, a tier
 * becomes gifts, and a claim is stored and may end the run. The state lives in the shared manager
 * instance, so a case first puts a run or the remote switch and level in place and then asks the
 * manager. Time moves only through the fake clock, which lets the rest between runs pass at once.
 */
#include "events/buildoclock/BuildOClockManager.h"
#include "events/schedule/EventScheduler.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/inventory/BoostManager.h"
#include "platform/storage/Prefs.h"
#include "support/GameData.h"
#include "support/GiftText.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

// Turns the rotation off and sets level 120, well past the 101 needed without it, then replaces
// the manager's run with a fresh one. The returned reference points into the manager's EventData,
// so it sees what later calls change there, but must not be used after that run is replaced or
// cleared.
BuildOClockEvent& StartARun(int pins) {
    SetRemote("use_event_schdeduler", false);
    SetHighestLevel(120);
    const auto manager = BuildOClockManager::Instance();
    manager->EventData = BuildOClockEvent(BuildOClockManager::EVENT_TIME_IN_MINUTES, 25, true);
    manager->EventData->IsIntroShown = true;
    manager->EventData->TotalGoldPinsCollected = pins;
    return *manager->EventData;
}

TEST(BuildOClock, FillsItsBarAndItsTiersWithThePins) {
    // Every tier border is met from both sides, such as 5 pins for tier 1 and 6 for tier 2. The
    // bar grows 31 for each pin, so 6 pins give 186, and it stops at 25 pins with 775, which 30
    // pins also give.
    const struct {
        int pins, tier;
        float bar;
    } cases[] = {{0, 0, 0},    {1, 0, 31},   {2, 1, 62},   {5, 1, 155},  {6, 2, 186},  {9, 2, 279},  {10, 3, 310},
                 {14, 3, 434}, {15, 4, 465}, {19, 4, 589}, {20, 5, 620}, {24, 5, 744}, {25, 6, 775}, {30, 6, 775}};
    for (const auto& c : cases) {
        StartARun(c.pins);
        const auto manager = BuildOClockManager::Instance();
        EXPECT_EQ(manager->GetLevelGapCategory(), c.tier) << c.pins;
        EXPECT_FLOAT_EQ(manager->GetProgressValue(), c.bar) << c.pins;
        // With 30 pins the tier is still 6 but no reward is offered, hence the second condition.
        EXPECT_EQ(manager->IsRewardAvailable(), c.tier > 0 && c.pins <= 25) << c.pins;
    }
}

TEST(BuildOClock, PaysEachTierItsOwnRewards) {
    const char* const tiers[] = {"INFINITE_LIFE 120", "GEMS 10",    "BOMB 2",
                                 "COLORFUL 2",        "FIREBALL 2", "GEMS 20 + FIREBALL 1 + COLORFUL 1 + BOMB 1"};
    // The fewest pins that reach each tier, in the same order as the gifts above.
    const int pins[] = {2, 6, 10, 15, 20, 25};
    for (int tier = 0; tier < 6; ++tier) {
        StartARun(pins[tier]);
        const auto rewards = BuildOClockManager::Instance()->GetRewardInfo();
        EXPECT_EQ(GiftText(rewards), tiers[tier]) << "tier " << tier + 1;
        for (const GiftReward& gift : rewards)
            EXPECT_EQ(gift.reason, ReasonLabel::BuildOClock) << "tier " << tier + 1;
    }
}

// A tier used to be marked claimed only when its gifts arrived, so a game closed during the flight paid them and
// offered the tier again; it is marked and stored as it is handed over.
TEST(BuildOClock, ClaimsTheTierReachedAndPassesOverThoseBelowIt) {
    // Eleven pins lie in tier 3, which runs from 10 to 14, while tiers 1 and 2 are still
    // unclaimed. Only the bombs of tier 3 are paid, yet the claim counts three tiers.
    StartARun(11);
    const auto manager = BuildOClockManager::Instance();
    const auto rewards = manager->GetRewardInfo();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, GiftType::BOMB);
    EXPECT_EQ(rewards[0].quantity, 2);
    manager->MarkRewardTaken();
    EXPECT_FALSE(manager->IsRewardAvailable());
    EXPECT_EQ(manager->GetCollectedRewardsCount(), 3);
    // Read back from the prefs and not from the manager, since only this shows that the claim
    // survives a restart.
    const auto stored =
        QelJsonConvert::DeserializePlayerPrefs<std::optional<BuildOClockEvent>>(BuildOClockManager::PP_DATA_KEY);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->RewardTaken,
              (std::map<int, bool>{{1, true}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}}));
}

TEST(BuildOClock, EndsWhenTheLastTierIsClaimedAndRestsThreeDays) {
    auto& run = StartARun(25);
    const auto manager = BuildOClockManager::Instance();
    manager->MarkRewardTaken();
    EXPECT_TRUE(run.IsEventEndNotified);
    EXPECT_FALSE(manager->IsEventLive());
    EXPECT_FALSE(manager->CanStartEvent());
    // One minute more than three days, just past the end of the rest.
    Clock::Advance(TimeSpan(3, 0, 1, 0));
    EXPECT_TRUE(manager->CanStartEvent());
}

// The map's sequence used to stop at build-o-clock for days when a run could not start yet and nothing opened.
TEST(BuildOClock, HoldsTheMapsSequenceOnlyWhenAWindowOpens) {
    // With the rotation on, level 60 is enough to unlock the event, so the level is not what keeps
    // it closed below.
    SetRemote("use_event_schdeduler", true);
    SetHighestLevel(60);
    const auto manager = BuildOClockManager::Instance();
    manager->EventData = BuildOClockEvent(10, 25, false);
    manager->EventData->IsIntroShown = true;
    manager->FinishEvent();
    // The rest is over by now, which leaves the rotation's choice as the reason that nothing
    // opens.
    Clock::Advance(TimeSpan(3, 1, 0, 0));
    // The rotation gives the turn to another event: nothing opens.
    EventScheduler::CurrentEvent = EventScheduler::GameEvents::CatchTheThief;
    EXPECT_FALSE(manager->ShowingAnyPopup());
    EXPECT_TRUE(manager->EventData->IsEventEndNotified);
}

TEST(BuildOClock, IsUnlockedAt51WithTheRotationAndAt101Without) {
    const auto manager = BuildOClockManager::Instance();
    // The last locked and the first unlocked level for each state of the switch.
    for (const auto [rotation, level, unlocked] : {std::tuple{true, 51, true}, std::tuple{true, 50, false},
                                                   std::tuple{false, 100, false}, std::tuple{false, 101, true}}) {
        SetRemote("use_event_schdeduler", rotation);
        SetHighestLevel(level);
        EXPECT_EQ(manager->IsEventUnlocked(), unlocked) << rotation << " " << level;
    }
}

} // namespace
} // namespace zorbel::test
