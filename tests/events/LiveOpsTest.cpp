/*
 * Covers the rules of the live events apart from their screens: when one may start, how keys,
 * puzzle parts and food are placed, popped and banked, and what a chest hands over. Most tests
 * start an event with StartEvent, play levels through LevelStarted, the increments and the banking
 * calls, and compare the manager's model with the copy Stored reads from the preferences. The
 * difference matters, since progress that is only in memory would be lost at a restart. Time moves
 * by Clock::Advance, and RunSeconds is used where the manager has to tick.
 */
#include "events/liveops/FeedFrenzyConstants.h"
#include "events/liveops/LiveOpsManager.h"
#include "events/schedule/EventScheduler.h"
#include "events/thief/CatchTheThiefController.h"
#include "foundation/Constants.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "services/analytics/LocalAnalytics.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace zorbel::test {
namespace {

using GameEvents = EventScheduler::GameEvents;

// Reads the saved copy anew at each call, so a check against it fails when the manager has changed
// its model without saving.
LiveOpsModel Stored() {
    return QelJsonConvert::DeserializePlayerPrefs<LiveOpsModel>(LiveOpsManager::PP_LIVE_OPS_DATA_KEY);
}

/// An event of that kind, set as the rotation would, and a frame later so that it is live.
Ref<LiveOpsManager> StartEvent(LiveEvent type, float hours = 24) {
    const auto liveOps = LiveOpsManager::Instance();
    // An empty model has no earlier event, so the new one is not refused for coming too soon.
    liveOps->LiveEventsData = LiveOpsModel();
    liveOps->LiveEventsData.SetLiveEvent(LiveEventModel(type, hours));
    Clock::Advance(TimeSpan::FromSeconds(1));
    return liveOps;
}

/// A level played with the event: its bubbles placed, that many of them popped, and won.
void WinALevel(Ref<LiveOpsManager> liveOps, int popped) {
    liveOps->LevelStarted();
    for (int bubble = 0; bubble < popped; ++bubble) {
        // Both counters are raised for each bubble, so callers need not say which kind is live.
        // Only the banking call below depends on the kind.
        liveOps->IncrementKeys();
        liveOps->IncrementFrenzyFoodItems();
    }
    if (liveOps->IsKeyRushLive() || liveOps->IsPuzzleQuestLive())
        liveOps->AddKeysForCurrentLevel();
    else if (liveOps->IsFeedingFrenzyLive())
        liveOps->AddFrenzyFoodOfCurrentLevel();
}

TEST(LiveOps, TheRotationStartsADayOfARandomKindAtAMapLoadAndStoresItAtOnce) {
    SetHighestLevel(1);
    CatchTheThiefController::Instance();
    SetHighestLevel(60);
    std::set<LiveEvent> kinds;
    // Twelve runs leave a random kind little chance to stay out: with even odds, a given one of
    // the three would be missed in about (2/3)^12, or 0.8 percent, of such series.
    for (int run = 0; run < 12; ++run) {
        const auto liveOps = LiveOpsManager::Instance();
        liveOps->LiveEventsData = LiveOpsModel();
        // The rotation has one entry for all live events. Forcing KeyRush therefore only picks
        // that entry, and the kind is still drawn at random, as the set of kinds shows at the end.
        EventScheduler::SetForcedEvent(GameEvents::KeyRush);
        PretendSceneLoad(Constants::Levels::MAP);
        const auto& current = liveOps->LiveEventsData.CurrentEvent;
        ASSERT_TRUE(current) << run;
        kinds.insert(current->Type);
        EXPECT_EQ(current->EndTime - current->StartTime, TimeSpan(24, 0, 0));
        EXPECT_EQ(Stored().CurrentEvent->EndTime, current->EndTime) << "stored with the slot it booked";
        const EventInfo* slot = QelEventManager::Instance()->GetEventLifeTime(EventScheduler::EVENT_CURRENT_GAME_EVENT);
        ASSERT_TRUE(slot);
        // The slot is booked for 15 minutes more than the event's 24 hours.
        EXPECT_EQ(slot->nextHit - UnbiasedTime::UtcNow(), TimeSpan(24, 15, 0));

        Clock::Advance(TimeSpan(1, 0, 0));
        EXPECT_TRUE(EventScheduler::PendingEvents());
        const DateTime end = current->EndTime;
        // A second map load an hour into the event. The same end time afterwards proves that the
        // event was not drawn again.
        PretendSceneLoad(Constants::Levels::MAP);
        EXPECT_EQ(liveOps->LiveEventsData.CurrentEvent->EndTime, end) << "a live event is never replaced";
        // The goal depends on the kind: 6 puzzle parts or 25 keys. The feeding event leaves
        // KeyTarget at 0, as it counts food against targets of its own.
        const int goal = current->Type == LiveEvent::PuzzleQuest ? 6 : current->Type == LiveEvent::KeyRush ? 25 : 0;
        EXPECT_EQ(liveOps->LiveEventsData.KeyTarget, goal);
        // The next one may come only a day after this one's end.
        Clock::Advance(TimeSpan(47, 0, 0));
        // Takes the old booking away, so the slot read in the next run is the one that run has
        // booked.
        QelEventManager::Instance()->RemoveEvents(EventScheduler::EVENT_CURRENT_GAME_EVENT);
    }
    EXPECT_EQ(kinds.size(), 3u);
}

TEST(LiveOps, WithoutTheRotationAnEventOfTwoDaysComesOnEveryTenthDayOfPlayAboveLevel110) {
    // With the rotation off, CheckForLiveEvent decides by itself from the highest level and the
    // number of days played.
    SetRemote("use_event_schdeduler", false);
    const struct {
        int level, days;
        bool starts;
    } cases[] = {{111, 20, true},  {111, 10, true},  {111, 19, false},
                 {111, 21, false}, {110, 20, false}, {111, 0, false}};
    for (const auto& [level, days, starts] : cases) {
        SetHighestLevel(level);
        LocalAnalytics::Instance()->LocalData().NumUniqueDays = days;
        const auto liveOps = LiveOpsManager::Instance();
        liveOps->LiveEventsData = LiveOpsModel();
        liveOps->CheckForLiveEvent();
        const auto& current = liveOps->LiveEventsData.CurrentEvent;
        EXPECT_EQ(current.has_value(), starts) << level << " on day " << days;
        if (current)
            EXPECT_EQ(current->EndTime - current->StartTime, TimeSpan(48, 0, 0));
    }
    SetRemote("enable_liveops_V2", false);
    LiveOpsManager::Instance()->CheckForLiveEvent();
    LiveOpsManager::Instance()->LiveEventsData = LiveOpsModel();
    LiveOpsManager::Instance()->CheckForLiveEvent();
    EXPECT_FALSE(LiveOpsManager::Instance()->LiveEventsData.CurrentEvent) << "live ops switched off remotely";
}

TEST(LiveOps, ANewEventWaitsUntilADayAfterTheLastOneEnded) {
    // Set at 10:00 on the first day, it ends at 10:00 on the second.
    auto liveOps = StartEvent(LiveEvent::KeyRush);
    EXPECT_EQ(liveOps->LiveEventsData.CurrentEvent->EndTime - liveOps->LiveEventsData.CurrentEvent->StartTime,
              TimeSpan(24, 0, 0));
    // A reference into the manager, so the calls below act on its own data and no copy has to be
    // put back.
    auto& model = liveOps->LiveEventsData;
    model.SetLiveEvent(LiveEventModel(LiveEvent::PuzzleQuest, 24));
    EXPECT_EQ(model.CurrentEvent->Type, LiveEvent::KeyRush) << "refused while live";
    // 47 hours bring the clock to just after 9:00 on the third day, an hour short of the full day
    // after the end at 10:00 on the second.
    Clock::Advance(TimeSpan(1, 23, 0, 0));
    model.SetLiveEvent(LiveEventModel(LiveEvent::PuzzleQuest, 24));
    EXPECT_EQ(model.CurrentEvent->Type, LiveEvent::KeyRush) << "refused until 10:00 on the third day";
    // One hour and one second more pass 10:00, and the event that was refused twice is now taken.
    Clock::Advance(TimeSpan(1, 0, 1));
    model.SetLiveEvent(LiveEventModel(LiveEvent::PuzzleQuest, 24));
    EXPECT_EQ(model.CurrentEvent->Type, LiveEvent::PuzzleQuest);
}

TEST(LiveOps, KeysArePlacedPoppedAndBankedAtAWinAndEachChestNeedsTwentyFiveMore) {
    const auto liveOps = StartEvent(LiveEvent::KeyRush);
    std::set<int> placed;
    // LevelStarted draws the number of keys anew each time. Thirty starts are enough for both 2
    // and 3 to turn up and for any other number to show.
    for (int level = 0; level < 30; ++level) {
        liveOps->LevelStarted();
        placed.insert(liveOps->KeysTargetForCurrentLevel);
    }
    EXPECT_EQ(placed, (std::set<int>{2, 3}));

    // One short of the goal, so that a win with 3 keys passes it: 24 + 3 = 27. The surplus is kept
    // until the chest is handed over.
    liveOps->LiveEventsData.KeysCollected = 24;
    WinALevel(liveOps, 3);
    EXPECT_EQ(liveOps->LiveEventsData.KeysCollected, 27) << "the sum may pass the target";
    EXPECT_EQ(Stored().KeysCollected, 27) << "banked with the win";
    EXPECT_TRUE(liveOps->IsKeyChestAvailable());
    // The start inside WinALevel has left 2 or 3 here. It is cleared so that a 0 after the next
    // start means that no keys were placed.
    liveOps->KeysTargetForCurrentLevel = 0;
    liveOps->LevelStarted();
    EXPECT_EQ(liveOps->KeysTargetForCurrentLevel, 0) << "no keys once the chest waits";

    // Each handover empties the count and raises the goal by 25, from 25 to 50 and then to 75. The
    // count is filled again at the end of the pass, so the next reset has something to clear.
    for (const int target : {50, 75}) {
        liveOps->ResetKeyRush();
        EXPECT_EQ(liveOps->LiveEventsData.KeysCollected, 0);
        EXPECT_EQ(liveOps->LiveEventsData.KeyTarget, target);
        EXPECT_EQ(Stored().KeyTarget, target) << "stored as the chest is handed over";
        liveOps->LiveEventsData.KeysCollected = target;
    }
}

TEST(LiveOps, ALostQuitOrRestartedLevelKeepsNoneOfItsKeys) {
    const auto liveOps = StartEvent(LiveEvent::KeyRush);
    liveOps->LevelStarted();
    liveOps->IncrementKeys();
    liveOps->IncrementKeys();
    // Drops the two keys popped so far, as when a level is left without a win. The next level then
    // banks only its own, which are none.
    liveOps->ResetKeysCollectedForCurrentLevel();
    liveOps->LevelStarted();
    liveOps->AddKeysForCurrentLevel();
    EXPECT_EQ(liveOps->LiveEventsData.KeysCollected, 0);
}

TEST(LiveOps, APuzzlePartComesEveryFewLevelsAndTheSixthOpensAChestThatEndsTheEvent) {
    SetHighestLevel(60);
    const auto liveOps = StartEvent(LiveEvent::PuzzleQuest);
    liveOps->LevelStarted();
    EXPECT_EQ(liveOps->KeysTargetForCurrentLevel, 1) << "the first part at once";
    WinALevel(liveOps, 1);
    // The next part lies 3 to 5 levels on, so with the highest level at 60 it falls between 63 and
    // 65. It is random, which is why the levels below are built from next and not written as
    // numbers.
    const int next = liveOps->GetLevelForPuzzle();
    EXPECT_TRUE(next >= 63 && next <= 65) << next;

    liveOps->KeysTargetForCurrentLevel = 0;
    // One level early is the closest start at which no part may be placed. At next itself the part
    // is due.
    SetHighestLevel(next - 1);
    liveOps->LevelStarted();
    EXPECT_EQ(liveOps->KeysTargetForCurrentLevel, 0) << "not before the level of the next part";
    SetHighestLevel(next);
    liveOps->LevelStarted();
    EXPECT_EQ(liveOps->KeysTargetForCurrentLevel, 1);

    // Six parts are the whole puzzle, so from here no further part is placed and the chest is
    // ready.
    liveOps->LiveEventsData.KeysCollected = 6;
    liveOps->KeysTargetForCurrentLevel = 0;
    liveOps->LevelStarted();
    EXPECT_EQ(liveOps->KeysTargetForCurrentLevel, 0) << "the puzzle is whole";
    ASSERT_TRUE(liveOps->IsKeyChestAvailable());
    // The same call that raises the goal in a key event ends the event here, in memory and in the
    // saved copy, and clears the level of the next part to 0.
    liveOps->ResetKeyRush();
    EXPECT_FALSE(liveOps->LiveEventsData.CurrentEvent->IsLive()) << "a finished puzzle ends the event";
    EXPECT_FALSE(Stored().CurrentEvent->IsLive());
    EXPECT_EQ(liveOps->GetLevelForPuzzle(), 0);
}

TEST(LiveOps, TheFrenzyCooksThreeDishesOfFourEightAndSixteenFoodAndThenStartsAgain) {
    const auto liveOps = StartEvent(LiveEvent::FeedingFrenzy);
    // The fourth round is back at 4, since the stage goes from 3 to 1 again. Four handovers
    // therefore lead from stage 1 through 2, 3 and 1 to stage 2.
    for (const int target : {4, 8, 16, 4}) {
        EXPECT_EQ(liveOps->GetFrenzyFoodItemsTarget(), target);
        liveOps->LevelStarted();
        EXPECT_EQ(liveOps->KeysTargetForCurrentLevel, 1);
        // For a target of 4, three wins with one item each give 3, so the chest stays shut. The
        // win with two items then makes 5, one above the target, and opens it.
        for (int level = 0; level < target - 1; ++level)
            WinALevel(liveOps, 1);
        EXPECT_FALSE(liveOps->IsFrenzyChestAvailable());
        WinALevel(liveOps, 2);
        EXPECT_EQ(liveOps->GetFrenzyFoodItemsCollected(), target + 1);
        EXPECT_TRUE(liveOps->IsFrenzyChestAvailable());
        liveOps->ResetFrenzyFoodEvent();
        EXPECT_EQ(Stored().FeedingFrenzyItemsCollected, 0) << "stored as the chest is handed over";
    }
    EXPECT_EQ(liveOps->LiveEventsData.FeedingFrenzyStage, 2);
}

TEST(LiveOps, EachFrenzyChestHoldsItsStagesGiftsAsNewGrants) {
    // The amount for the first stage is drawn from 20 to 50 coins in steps of 5 and stays the same
    // at the second call. Only the Id is new, so two chests count as two gifts.
    const auto coins = FeedFrenzyConstants::FreeRewards(1);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].type, GiftType::GEMS);
    EXPECT_TRUE(coins[0].quantity >= 20 && coins[0].quantity <= 50 && coins[0].quantity % 5 == 0);
    const auto again = FeedFrenzyConstants::FreeRewards(1);
    EXPECT_EQ(again[0].quantity, coins[0].quantity) << "drawn once a run";
    EXPECT_NE(again[0].Id, coins[0].Id) << "a second chest is a second grant, not the first again";

    const auto second = FeedFrenzyConstants::FreeRewards(2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].type, GiftType::GEMS);
    EXPECT_EQ(second[0].quantity, 50);
    EXPECT_TRUE(second[1].type == GiftType::BOMB || second[1].type == GiftType::COLORFUL);
    // Compared as a multiset, so the order of the three gifts does not matter but a gift given
    // twice would.
    std::multiset<GiftType> third;
    for (const auto& gift : FeedFrenzyConstants::FreeRewards(3))
        third.insert(gift.type);
    EXPECT_EQ(third, (std::multiset<GiftType>{GiftType::BOMB, GiftType::COLORFUL, GiftType::ARROW}));
}

TEST(LiveOps, APlayerWhoDoesNotTakePartGetsNoBubblesAndNoEndButTheEventRuns) {
    QelUpdateManager::Instance();
    const auto liveOps = StartEvent(LiveEvent::KeyRush, 1);
    int ends = 0;
    LiveOpsManager::OnEventEnd.Add(liveOps.Get(), std::function<void()>([&ends] { ++ends; }));
    // A tick while the event is live, so that the manager has seen it running before the hour
    // takes it past its end.
    RunSeconds(1);
    Clock::Advance(TimeSpan(1, 0, 0));
    RunSeconds(1);
    // A second tick after the end must not report it again.
    RunSeconds(1);
    EXPECT_EQ(ends, 1) << "once, as it runs out";

    // The same manager gets a new event of one hour, and the listener and its count of 1 stay as
    // they are.
    StartEvent(LiveEvent::KeyRush, 1);
    liveOps->SetParticipatingEvents(false);
    EXPECT_EQ(EventHits("LiveEventToggle"), (std::vector<std::string>{"KeyRush,False,"}));
    // GetCurrentEvent heeds the player's choice and gives null, while GetCurrentLiveEvent still
    // returns the event that runs without him.
    EXPECT_EQ(liveOps->GetCurrentEvent(), nullptr);
    EXPECT_NE(liveOps->GetCurrentLiveEvent(), nullptr);
    liveOps->KeysTargetForCurrentLevel = 0;
    liveOps->LevelStarted();
    EXPECT_EQ(liveOps->KeysTargetForCurrentLevel, 0);
    RunSeconds(1);
    Clock::Advance(TimeSpan(1, 0, 0));
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST(LiveOps, StoredDataOfOlderEventsIsDroppedOnce) {
    // Written before the manager is asked for, so it finds this older record as it starts.
    Prefs::SetString(LiveOpsManager::PP_LIVE_OPS_DATA_KEY, R"({"KeysCollected":9})");
    const auto liveOps = LiveOpsManager::Instance();
    EXPECT_EQ(liveOps->LiveEventsData.KeysCollected, 0);
    liveOps->LiveEventsData.KeysCollected = 4;
    liveOps->Save();
    // Loads again what was just saved. The 4 has to survive, which shows that data saved by the
    // manager itself is not dropped a second time.
    liveOps->Init();
    EXPECT_EQ(liveOps->LiveEventsData.KeysCollected, 4);
}

} // namespace
} // namespace zorbel::test
