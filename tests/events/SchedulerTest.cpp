/*
 * Drives the event rotations and their managers on a clock that the tests move by hand, and checks
 * which event may start, how long its slot is booked and what survives a restart. A rotation draws
 * an event, CanScheduleThisEvent lets the drawn one through, and ScheduleEvent books a timer in
 * QelEventManager that holds back the next start until it runs out. The drawn and forced events
 * are static, and timers, prefs and manager singletons are shared too, so tests set the highest
 * level first and remove timers between passes. Several cases compare times exactly, which needs a
 * clock that stands still between booking and reading.
 */
#include "events/bonanza/CoinBonanzaManager.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "events/schedule/EventScheduler.h"
#include "events/schedule/ShortEventSchedular.h"
#include "events/short/FreeBoosterEventManager.h"
#include "events/short/HappyHourManager.h"
#include "events/short/PowerUpRushManager.h"
#include "events/thief/CatchTheThiefController.h"
#include "foundation/Constants.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/inventory/BoostManager.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace zorbel::test {
namespace {

using GameEvents = EventScheduler::GameEvents;
using ShortEvents = ShortEventSchedular::ShortEvents;

// Returns zero for a timer that was not registered, and a negative span for one that has run out
// but is still registered. A booked slot must therefore be compared with its exact length, not
// merely with zero.
TimeSpan SlotLeft(const char* timer) {
    const EventInfo* slot = QelEventManager::Instance()->GetEventLifeTime(timer);
    return slot ? slot->nextHit - UnbiasedTime::UtcNow() : TimeSpan::Zero();
}

void Advance(TimeSpan span) {
    Clock::Advance(span);
}

/// The rotation's two rounds, in their order. A new map event changes these and nothing else below.
const std::vector<GameEvents> RARE = {GameEvents::KeyRush, GameEvents::BuildORama};
const std::vector<GameEvents> COMMON = {GameEvents::CatchTheThief, GameEvents::CoinBonanza};

/// The managers that the scheduler asks, made while they cannot start anything themselves.
void MakeTheManagers() {
    // Level 1 holds only while the controller is constructed; callers raise the level afterwards
    // to the one their case needs.
    SetHighestLevel(1);
    CatchTheThiefController::Instance();
}

TEST(EventScheduler, DrawsTheCommonEventsInTurnAndLetsOnlyTheDrawnOneStart) {
    MakeTheManagers();
    SetHighestLevel(30);
    EventScheduler::Initialize();
    // The first question comes after Initialize has drawn, so the common round stands at its first
    // entry, CatchTheThief, and the second entry is refused although no slot is running yet.
    EXPECT_FALSE(EventScheduler::CanScheduleThisEvent(GameEvents::CoinBonanza));
    EXPECT_TRUE(EventScheduler::CanScheduleThisEvent(GameEvents::CatchTheThief));
    EXPECT_FALSE(EventScheduler::CanScheduleThisEvent(GameEvents::KeyRush)) << "a rare event needs level 51";

    // Three hours of event book a slot of 3:15, a quarter of an hour more than the event itself.
    EventScheduler::ScheduleEvent(GameEvents::CatchTheThief, 3);
    EXPECT_EQ(EventScheduler::CurrentEvent, GameEvents::None);
    EXPECT_EQ(SlotLeft(EventScheduler::EVENT_CURRENT_GAME_EVENT), TimeSpan(3, 15, 0));
    // The gate counts from the event's three hours without that quarter: 4, 5 or 6 days give 99,
    // 123 or 147 hours. The number of days is drawn at random, so all three are accepted.
    const double gateHours = SlotLeft(EventScheduler::EVENT_NEXT_RARE_GAME_EVENT).TotalHours();
    EXPECT_TRUE(gateHours == 4 * 24 + 3 || gateHours == 5 * 24 + 3 || gateHours == 6 * 24 + 3) << gateHours;

    // The thief's start pop-up lengthens the slot, and its length holds for the slots after it.
    EventScheduler::UpdateEventTime(3);
    // The running slot grows by the three hours passed in, from 3:15 to 6:15, while the timer's
    // lifeTime, kept in seconds, becomes 10800.
    EXPECT_EQ(SlotLeft(EventScheduler::EVENT_CURRENT_GAME_EVENT), TimeSpan(6, 15, 0));
    EXPECT_FLOAT_EQ(QelEventManager::Instance()->GetEventLifeTime(EventScheduler::EVENT_CURRENT_GAME_EVENT)->lifeTime,
                    3 * 3600);

    EXPECT_FALSE(EventScheduler::CanScheduleThisEvent(GameEvents::CoinBonanza)) << "the slot still runs";
    Advance(TimeSpan(6, 16, 0));
    EXPECT_TRUE(EventScheduler::CanScheduleThisEvent(GameEvents::CoinBonanza));
    EventScheduler::ScheduleEvent(GameEvents::CoinBonanza, 2);
    // The two hours asked for would have given 2:15; the slot is three hours because the lifeTime
    // set by UpdateEventTime is used instead.
    EXPECT_EQ(SlotLeft(EventScheduler::EVENT_CURRENT_GAME_EVENT), TimeSpan(3, 0, 0));
    // The rest of the round, and the first of the next.
    for (std::size_t turn = 2; turn <= COMMON.size(); ++turn) {
        // One minute past the three-hour slot, so the next turn is no longer blocked by it.
        Advance(TimeSpan(3, 1, 0));
        // Turn 0 and turn 1 were started above. With two common events the loop runs once, for
        // turn 2, and 2 % 2 = 0 wraps to CatchTheThief.
        const GameEvents next = COMMON[turn % COMMON.size()];
        ASSERT_TRUE(EventScheduler::CanScheduleThisEvent(next)) << EnumName(next);
        EventScheduler::ScheduleEvent(next, 2);
    }
}

// Collects the random part of the gate over 40 starts and expects exactly the three whole day
// counts, so a missing value fails as well as a stray one. If the three were equally likely, a run
// would miss one of them about three times in ten million.
TEST(EventScheduler, ShutsTheRareEventsGateForFourToSixDaysBeyondTheSlot) {
    MakeTheManagers();
    SetHighestLevel(30);
    std::set<double> days;
    for (int start = 0; start < 40; ++start) {
        // Both timers go before each pass: a gate left from the last pass could be measured
        // instead of a new one, and a running slot would stand in the way of the next draw.
        QelEventManager::Instance()->RemoveEvents(EventScheduler::EVENT_NEXT_RARE_GAME_EVENT);
        QelEventManager::Instance()->RemoveEvents(EventScheduler::EVENT_CURRENT_GAME_EVENT);
        EventScheduler::UpdateEvent();
        EventScheduler::ScheduleEvent(EventScheduler::CurrentEvent, 3);
        // Taking off the event's three hours leaves whole days, for example (123 - 3) / 24 = 5.
        // The results are exact doubles, so they can be kept in a set and compared without
        // tolerance.
        days.insert((SlotLeft(EventScheduler::EVENT_NEXT_RARE_GAME_EVENT).TotalHours() - 3) / 24);
    }
    EXPECT_EQ(days, (std::set<double>{4, 5, 6}));
}

TEST(EventScheduler, DrawsTheRareEventsOnlyWhenTheGateHasRunOutAndFromLevel51) {
    // Pins the scheduler's own tables to the lists at the top, so a changed rotation fails here by
    // name and not as a puzzling draw further down.
    EXPECT_EQ(std::vector(std::begin(EventScheduler::RareEvents), std::end(EventScheduler::RareEvents)), RARE);
    EXPECT_EQ(std::vector(std::begin(EventScheduler::CommonEvents), std::end(EventScheduler::CommonEvents)), COMMON);
    MakeTheManagers();
    SetHighestLevel(60);
    // The gate first exists after the first start, which is common; from then on it is ready at each week's draw,
    // and the rare round goes round twice.
    std::vector<GameEvents> expected = {COMMON[0]};
    // With two rare events this makes five expected draws: the thief, then KeyRush and BuildORama
    // twice over.
    for (std::size_t turn = 0; turn < 2 * RARE.size(); ++turn)
        expected.push_back(RARE[turn % RARE.size()]);
    std::vector<GameEvents> draws;
    for (std::size_t turn = 0; turn < expected.size(); ++turn) {
        // Each common start at a ready gate re-arms it.
        const bool gateReady = QelEventManager::Instance()->IsReady(EventScheduler::EVENT_NEXT_RARE_GAME_EVENT, false);
        EventScheduler::UpdateEvent();
        draws.push_back(EventScheduler::CurrentEvent);
        EXPECT_EQ(EventScheduler::IsRareEvent(EventScheduler::CurrentEvent), gateReady);
        // The scheduler's own draw is passed back, so the start is accepted whichever event came
        // up.
        EventScheduler::ScheduleEvent(EventScheduler::CurrentEvent, 24);
        // A 24-hour event shuts the gate for at most 6 * 24 + 24 = 168 hours. Moving on by 169
        // hours outlasts the longest random gate as well as the slot, which keeps the sequence of
        // draws predictable.
        Advance(TimeSpan(7, 1, 0, 0));
    }
    EXPECT_EQ(draws, expected);

    SetHighestLevel(40);
    EventScheduler::UpdateEvent();
    // The rare draws did not move the common round. It was used once, for the first start, so it
    // continues at index 1, CoinBonanza.
    EXPECT_EQ(EventScheduler::CurrentEvent, COMMON[1 % COMMON.size()]) << "below level 51 a ready gate draws commonly";
}

TEST(EventScheduler, RefusesAStartThatWasNotDrawnAndSaysSo) {
    MakeTheManagers();
    SetHighestLevel(30);
    EventScheduler::UpdateEvent();
    // The capture has to exist before the refused call, since the message is logged during it.
    LogCapture log;
    EventScheduler::ScheduleEvent(GameEvents::CoinBonanza, 2);
    EXPECT_TRUE(log.Contains("Scheduling Event CoinBonanza but expected event is CatchTheThief"));
    // A refused start books no slot and keeps the drawn event, so CatchTheThief can still start
    // afterwards.
    EXPECT_FALSE(QelEventManager::Instance()->IsEventRegistered(EventScheduler::EVENT_CURRENT_GAME_EVENT));
    EXPECT_EQ(EventScheduler::CurrentEvent, GameEvents::CatchTheThief);

    // A restart offers the drawn event again; a forced one replaces it until it starts.
    EventScheduler::CurrentEvent = GameEvents::None;
    // Clearing the static stands in for a new process. Initialize must bring back the same draw
    // and not move on to CoinBonanza.
    EventScheduler::Initialize();
    EXPECT_EQ(EventScheduler::CurrentEvent, GameEvents::CatchTheThief);
    EventScheduler::SetForcedEvent(GameEvents::CoinBonanza);
    EXPECT_TRUE(EventScheduler::CanScheduleThisEvent(GameEvents::CoinBonanza));
    EventScheduler::ScheduleEvent(GameEvents::CoinBonanza, 2);
    // The forced event is used up by its start; if it stayed set, it would go on displacing the
    // rotation's draws.
    EXPECT_EQ(EventScheduler::ForcedEvent, GameEvents::None);
}

// The loader makes the thief before build-o-clock and the coin bonanza; asked then, the rotation used to skip the
// managers not yet made, and a restart during their run started a chase beside it.
struct StoredRun {
    // The name is used both for printing and as the last part of the test's name, where GoogleTest
    // allows letters, digits and underscores, so it may hold no spaces. The store function is a
    // plain pointer, which works because the lambdas below capture nothing.
    const char* manager;
    void (*store)();
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failures, not
// the raw bytes of the struct.
void PrintTo(const StoredRun& run, std::ostream* out) {
    *out << run.manager;
}

class AStartAtLaunch : public testing::TestWithParam<StoredRun> {};

TEST_P(AStartAtLaunch, WaitsForAStoredRunOfAManagerNotYetMade) {
    SetHighestLevel(60);
    GetParam().store();
    Advance(TimeSpan::FromMinutes(1));
    // Guards the premise: if either manager already existed, the question below would not have to
    // make it, and the case would pass without testing that.
    ASSERT_FALSE(BuildOClockManager::HasInstance() || CoinBonanzaManager::HasInstance());
    // This call makes the thief at level 60, where it could start a chase from its own
    // construction. MakeTheManagers is left out here for that reason.
    EXPECT_FALSE(CatchTheThiefController::Instance()->IsEventLive());
    EXPECT_FALSE(EventScheduler::CanScheduleThisEvent(GameEvents::CatchTheThief));
}

INSTANTIATE_TEST_SUITE_P(EventScheduler, AStartAtLaunch,
                         testing::Values(StoredRun{"BuildOClock",
                                                   [] {
                                                       // Written straight to the manager's key; going
                                                       // through Instance() would make the manager and
                                                       // spoil the premise of the test.
                                                       QelJsonConvert::SerializePlayerPrefs(
                                                           BuildOClockManager::PP_DATA_KEY,
                                                           BuildOClockEvent(1440, 25, true));
                                                   }},
                                         StoredRun{"CoinBonanza",
                                                   [] {
                                                       QelJsonConvert::SerializePlayerPrefs(
                                                           CoinBonanzaManager::PP_EVENT_DATA_KEY,
                                                           CoinBonanzaEventData(120));
                                                   }}),
                         [](const testing::TestParamInfo<StoredRun>& run) { return std::string(run.param.manager); });

// The question asks build-o-clock, the live event, the thief and the bonanza in turn, making each manager as it asks,
// and the first that is live ends it: a live build-o-clock leaves the others unmade, a live bonanza comes last.
TEST(EventScheduler, AsksBuildOClockFirstWhetherAnEventIsLiveAndStopsAtTheFirstThatIs) {
    SetHighestLevel(60);
    QelJsonConvert::SerializePlayerPrefs(BuildOClockManager::PP_DATA_KEY, BuildOClockEvent(1440, 25, true));
    ASSERT_FALSE(BuildOClockManager::HasInstance() || CatchTheThiefController::HasInstance() ||
                 CoinBonanzaManager::HasInstance());
    // The order is observed through its side effect: asking a manager creates it, so HasInstance
    // afterwards tells which ones were reached.
    EXPECT_TRUE(EventScheduler::PendingEvents());
    EXPECT_TRUE(BuildOClockManager::HasInstance());
    EXPECT_FALSE(CatchTheThiefController::HasInstance() || CoinBonanzaManager::HasInstance());
}

TEST(EventScheduler, AsksTheBonanzaLastWhetherAnEventIsLive) {
    SetHighestLevel(60);
    QelJsonConvert::SerializePlayerPrefs(CoinBonanzaManager::PP_EVENT_DATA_KEY, CoinBonanzaEventData(120));
    // Without this the last expectation would prove nothing, as a thief made earlier would satisfy
    // it too.
    ASSERT_FALSE(CatchTheThiefController::HasInstance());
    EXPECT_TRUE(EventScheduler::PendingEvents());
    EXPECT_TRUE(CatchTheThiefController::HasInstance()) << "the thief is asked before the bonanza";
}

TEST(EventScheduler, SaysYesToEveryoneWhenSwitchedOff) {
    SetRemote("use_event_schdeduler", false);
    SetHighestLevel(1);
    // At level 1 with nothing drawn, rare and common events would otherwise be refused; with the
    // switch off neither the level nor the turn counts, and no draw is made.
    for (const auto event : {GameEvents::KeyRush, GameEvents::BuildORama, GameEvents::CatchTheThief})
        EXPECT_TRUE(EventScheduler::CanScheduleThisEvent(event));
    EXPECT_EQ(EventScheduler::CurrentEvent, GameEvents::None);
}

TEST(ShortEvents, TakeTurnsWithARestAfterEachAndALongOneAfterTheFreeBooster) {
    SetHighestLevel(24);
    LogCapture quiet;
    EXPECT_FALSE(ShortEventSchedular::CanScheduleThisEvent(ShortEvents::PowerupRush));
    // Below level 25 the refusal is silent, unlike the refusals further down, which log their
    // reason.
    EXPECT_TRUE(quiet.notes.empty() && quiet.warnings.empty());

    SetHighestLevel(25);
    const struct {
        ShortEvents event;
        float minutes;
        TimeSpan rest;
    } turns[] = {{ShortEvents::PowerupRush, 20, TimeSpan(0, 35, 0)},
                 {ShortEvents::HappyHour, 20, TimeSpan(0, 35, 0)},
                 {ShortEvents::FreeBooster, 15, TimeSpan(12, 30, 0)},
                 {ShortEvents::PowerupRush, 20, TimeSpan(0, 35, 0)}};
    for (const auto& turn : turns) {
        // The wrong events are asked first, so this also shows that a refused question does not
        // use up the turn.
        for (const auto other : ShortEventSchedular::Events)
            if (other != turn.event)
                EXPECT_FALSE(ShortEventSchedular::CanScheduleThisEvent(other)) << EnumName(turn.event);
        ASSERT_TRUE(ShortEventSchedular::CanScheduleThisEvent(turn.event)) << EnumName(turn.event);
        ShortEventSchedular::ScheduleEvent(turn.event, turn.minutes);
        EXPECT_EQ(SlotLeft(ShortEventSchedular::EVENT_CURRENT_GAME_EVENT), turn.rest) << EnumName(turn.event);
        // Stops ten seconds short of the end, where a start is still refused; the eleven seconds
        // after the check land one second past it, ready for the next row.
        Advance(turn.rest - TimeSpan(0, 0, 10));
        LogCapture log;
        EXPECT_FALSE(ShortEventSchedular::CanScheduleThisEvent(ShortEvents::PowerupRush));
        EXPECT_TRUE(log.Contains("old event on going"));
        Advance(TimeSpan(0, 0, 11));
    }
}

TEST(ShortEvents, EndARestWithLessThanAQuarterOfAnHourLeftAtStartUp) {
    SetHighestLevel(25);
    // The two rests lie on either side of the quarter hour: ten minutes left are dropped at
    // start-up, thirty are kept.
    for (const auto [left, kept] : {std::pair{TimeSpan(0, 10, 0), false}, std::pair{TimeSpan(0, 30, 0), true}}) {
        ShortEventSchedular::CurrentEvent = ShortEvents::None;
        // Forcing the free booster makes ScheduleEvent accept it although the round would begin
        // with PowerupRush; its 12:30 slot leaves room for both remainders.
        ShortEventSchedular::ForcedEvent = ShortEvents::FreeBooster;
        ShortEventSchedular::ScheduleEvent(ShortEvents::FreeBooster, 15);
        Advance(TimeSpan(12, 30, 0) - left);
        ShortEventSchedular::Initialize();
        EXPECT_EQ(!ShortEventSchedular::IsEventEnd(), kept) << left.ToString();
        QelEventManager::Instance()->RemoveEvents(ShortEventSchedular::EVENT_CURRENT_GAME_EVENT);
    }
}

TEST(ShortEvents, WaitWhileOneIsLive) {
    SetHighestLevel(25);
    ShortEventSchedular::ForcedEvent = ShortEvents::HappyHour;
    HappyHourManager::Instance()->ShowEventStartPopUp();
    EXPECT_TRUE(HappyHourManager::Instance()->IsEventLive());
    LogCapture log;
    // The slot is booked as well, yet the log has to name the live run as a reason for waiting.
    EXPECT_FALSE(ShortEventSchedular::CanScheduleThisEvent(ShortEvents::FreeBooster));
    EXPECT_TRUE(log.Contains("there is pending event"));

    LogCapture mismatch;
    ShortEventSchedular::CurrentEvent = ShortEvents::FreeBooster;
    // With the timer gone, IsEventEnd below can turn false only if the mismatched start wrongly
    // books a new one.
    QelEventManager::Instance()->RemoveEvents(ShortEventSchedular::EVENT_CURRENT_GAME_EVENT);
    ShortEventSchedular::ScheduleEvent(ShortEvents::HappyHour, 20);
    EXPECT_TRUE(mismatch.Contains("Scheduling Event HappyHour but expected event is FreeBooster"));
    EXPECT_TRUE(ShortEventSchedular::IsEventEnd());
}

// The tester's switch ends every short event's run, so that the chosen one is the next to start.
TEST(ShortEvents, AForcedEventEndsTheRunOfEachOfThem) {
    SetHighestLevel(25);
    for (const ShortEvents turn : {ShortEvents::HappyHour, ShortEvents::FreeBooster}) {
        // Removing the slot lets the second event start while the first still runs. The rotation
        // would not allow two live runs, but the switch must be shown to end both.
        QelEventManager::Instance()->RemoveEvents(ShortEventSchedular::EVENT_CURRENT_GAME_EVENT);
        ShortEventSchedular::ForcedEvent = turn;
        if (turn == ShortEvents::HappyHour)
            HappyHourManager::Instance()->ShowEventStartPopUp();
        else
            FreeBoosterEventManager::Instance()->ShowEventStartPopUp();
    }
    ASSERT_TRUE(HappyHourManager::Instance()->IsEventLive() && FreeBoosterEventManager::Instance()->IsEventLive());
    ShortEventSchedular::SetForcedEvent(ShortEvents::PowerupRush);
    EXPECT_FALSE(HappyHourManager::Instance()->IsEventLive());
    EXPECT_FALSE(FreeBoosterEventManager::Instance()->IsEventLive());
    for (const char* key : {HappyHourManager::PP_EVENT_DATA_KEY, FreeBoosterEventManager::PP_EVENT_DATA_KEY}) {
        // The saved record has to end along with the one in memory, or Init would bring the run
        // back after a restart. An absent record passes as well.
        const auto stored = QelJsonConvert::DeserializePlayerPrefs<std::optional<ShortEventRecord>>(key);
        EXPECT_FALSE(stored && stored->IsLive()) << key << " still holds its run";
    }
    EXPECT_EQ(ShortEventSchedular::ForcedEvent, ShortEvents::PowerupRush);
}

/// A manager of a short event with a start pop-up, its rotation's turn and its record.
template <class Manager>
bool StartsAndComesBackFromItsRecord(ShortEvents turn, TimeSpan length, TimeSpan slot) {
    // Forcing the turn lets the pop-up book its slot wherever the rotation happens to stand.
    ShortEventSchedular::ForcedEvent = turn;
    const auto manager = Manager::Instance();
    manager->ShowEventStartPopUp();
    EXPECT_EQ(manager->EventData->EndTime - manager->EventData->StartTime, length) << EnumName(turn);
    EXPECT_EQ(SlotLeft(ShortEventSchedular::EVENT_CURRENT_GAME_EVENT), slot) << EnumName(turn);
    // What a killed game leaves behind: the record as stored, the rest as booked.
    manager->EventData.reset();
    manager->Init();
    // Both halves must survive: the run is read back from its record, and the slot is still booked
    // in the timers.
    return manager->IsEventLive() && !ShortEventSchedular::IsEventEnd();
}

TEST(ShortEvents, AHappyHourOrAFreeBoosterIsStoredAsItStartsAndBooksItsRest) {
    SetHighestLevel(25);
    EXPECT_TRUE(StartsAndComesBackFromItsRecord<HappyHourManager>(ShortEvents::HappyHour, TimeSpan(0, 20, 0),
                                                                  TimeSpan(0, 35, 0)));
    // Ends the run and frees the slot, since a live happy hour or its remaining rest would keep
    // the free booster from starting.
    HappyHourManager::Instance()->FinishEvent();
    QelEventManager::Instance()->RemoveEvents(ShortEventSchedular::EVENT_CURRENT_GAME_EVENT);
    EXPECT_TRUE(StartsAndComesBackFromItsRecord<FreeBoosterEventManager>(ShortEvents::FreeBooster, TimeSpan(0, 15, 0),
                                                                         TimeSpan(12, 30, 0)));
}

TEST(PowerUpRush, StartsOnAMapLoadWhenItsTurnComesAndGivesOneOfItsBoost) {
    SetHighestLevel(25);
    // Makes the manager before the map load that is to start its rush; the bombs are counted in
    // between, so the gift shows as a difference of one.
    PowerUpRushManager::Instance();
    const int bombs = BoostManager::Instance()->GetBoostCount(BoostType::Bomb);
    PretendSceneLoad(Constants::Levels::MAP);
    const auto rush = PowerUpRushManager::Instance();
    ASSERT_TRUE(rush->IsEventLive());
    EXPECT_TRUE(rush->IsBombRushLive()) << "the fireball and the snake are still locked";
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), bombs + 1);
    EXPECT_EQ(rush->GetTimeRemaining(), TimeSpan(0, 20, 0));

    // A second load halfway through must neither give another bomb nor move the end: ten of the
    // twenty minutes remain.
    Advance(TimeSpan(0, 10, 0));
    PretendSceneLoad(Constants::Levels::MAP);
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), bombs + 1);
    EXPECT_EQ(rush->GetTimeRemaining(), TimeSpan(0, 10, 0));

    // Over, it is cleared at the next map load, and the next rush waits for happy hour and free booster.
    Advance(TimeSpan(0, 15, 0));
    PretendSceneLoad(Constants::Levels::MAP);
    EXPECT_FALSE(rush->eventData);
    // The previous load came 25 minutes after the start, with the rush over but its 35-minute slot
    // still running. This makes 45, so the slot no longer blocks and only the turn keeps the rush
    // from starting.
    Advance(TimeSpan(0, 20, 0));
    PretendSceneLoad(Constants::Levels::MAP);
    EXPECT_FALSE(rush->eventData);
    EXPECT_EQ(ShortEventSchedular::CurrentEvent, ShortEvents::HappyHour);
}

TEST(PowerUpRush, KeepsItsRushAcrossARestart) {
    SetHighestLevel(25);
    PowerUpRushManager::Instance()->StartEvent();
    // Kept for the failure message, which then shows the record that could not be read back.
    const auto stored = Prefs::GetString(PowerUpRushManager::PP_EVENT_DATA_KEY);
    PowerUpRushManager::Instance()->eventData.reset();
    PowerUpRushManager::Instance()->Init();
    ASSERT_TRUE(PowerUpRushManager::Instance()->IsEventLive()) << stored;
    EXPECT_EQ(PowerUpRushManager::Instance()->ActiveBoost(), GiftType::BOMB);
}

TEST(FreeBooster, GivesMagicOrBombAndAFireballOnlyWhereItIsNew) {
    SetHighestLevel(25);
    std::set<BoostType> seen;
    // The counter is just a number of draws; the highest level stays at 25 throughout. Many draws
    // are needed because the booster is picked at random and both kinds must turn up, with no
    // fireball among them.
    for (int level = 0; level < 200; ++level)
        seen.insert(FreeBoosterEventManager::Instance()->GetFreeBooster());
    EXPECT_EQ(seen, (std::set{BoostType::Magic, BoostType::Bomb}));
}

TEST(ShortEvents, MayBeRatedOnlyNearTheirEnd) {
    SetHighestLevel(25);
    const auto freeBooster = FreeBoosterEventManager::Instance();
    // Setting the record directly skips the pop-up and the rotation, so no turn has to be forced.
    // The answer changes between minute 7 and minute 8 of the fifteen.
    freeBooster->EventData = FreeBoosterEvent::Lasting(15);
    Advance(TimeSpan(0, 7, 0));
    EXPECT_FALSE(freeBooster->CanRate());
    Advance(TimeSpan(0, 1, 0));
    EXPECT_TRUE(freeBooster->CanRate());
    const auto happyHour = HappyHourManager::Instance();
    happyHour->EventData = HappyHourEvent::Lasting(20);
    EXPECT_FALSE(happyHour->CanRate());
    // One second past the middle of the twenty minutes; by now the free booster, 18 minutes old,
    // is already over.
    Advance(TimeSpan(0, 10, 1));
    EXPECT_TRUE(happyHour->CanRate());
    Advance(TimeSpan(1, 0, 0));
    EXPECT_TRUE(happyHour->CanRate() && freeBooster->CanRate()) << "over, they may be rated";
}

} // namespace
} // namespace zorbel::test
