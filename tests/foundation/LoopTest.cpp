/*
 * Exercises what runs from the frame loop: seats in the update manager, the queue that brings
 * actions to the main thread, nested time stops and delayed showing. The tests spawn components,
 * run frames or seconds of test time and count what happened. Seats start at 1 and the lowest free
 * one is given first, while seat 0 takes those who find no other.
 */
#include "foundation/loop/QelMainThreadDispatcher.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/loop/TimeScalor.h"
#include "foundation/ui/images/ImageBlinker.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <thread>

namespace zorbel {

namespace {

using namespace test;

struct Counter : QelUpdater {
    void QelUpdate() override { ++ticks; }
    int ticks = 0;
};

// A component spawned before the manager exists gets no seat and never ticks. With the scale at 0,
// the scaled counter still gets its first tick; afterwards its delay of 0 gives one tick a frame,
// so 60 frames make 61.
TEST(UpdateLoop, TicksAtOnceThenByItsDelayAndItsClock) {
    const auto tooEarly = SpawnComponent<Counter>();
    QelUpdateManager::Instance();
    const auto real = SpawnComponent<Counter>();
    const auto scaled = SpawnComponent<Counter>();
    scaled->SetUpdateConfig(0, false);
    Time::SetScale(0);
    RunSeconds(1.2);
    EXPECT_EQ(tooEarly->ticks, 0);
    EXPECT_EQ(real->ticks, 3);
    EXPECT_EQ(scaled->ticks, 1);

    Time::SetScale(1);
    real->SetEnabled(false);
    RunFrames(60);
    EXPECT_EQ(real->ticks, 3);
    EXPECT_EQ(scaled->ticks, 61);
}

// Counters 0 to 998 fill seats 1 to 999. The last two each log an error and go to seat 0, where
// number 1000 displaces number 999, which therefore never ticks. Counter 4 sits in seat 5, hence
// the last expectation.
TEST(UpdateLoop, ThoseWhoComeWhenItIsFullShareSeatZero) {
    const auto loop = QelUpdateManager::Instance();
    std::vector<Ref<Counter>> counters;
    const LogCapture log;
    for (int i = 0; i < 1001; ++i)
        counters.push_back(SpawnComponent<Counter>());
    RunFrames();
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(counters[998]->ticks, 1);
    EXPECT_EQ(counters[999]->ticks, 0);
    EXPECT_EQ(counters[1000]->ticks, 1);
    counters[4]->SetEnabled(false);
    EXPECT_EQ(loop->GetEmptySeat(), 5);
}

// The newcomer takes seat 1 again while seats 2 and 3 are in use, so taking a low seat must not
// lower the limit up to which the loop looks.
TEST(UpdateLoop, StillTicksThoseAboveASeatTakenAgain) {
    QelUpdateManager::Instance();
    const auto first = SpawnComponent<Counter>();
    const auto second = SpawnComponent<Counter>();
    const auto third = SpawnComponent<Counter>();
    first->SetEnabled(false);
    const auto newcomer = SpawnComponent<Counter>();
    RunFrames();
    EXPECT_EQ(second->ticks, 1);
    EXPECT_EQ(third->ticks, 1);
    EXPECT_EQ(newcomer->ticks, 1);
}

TEST(UpdateLoop, ABlinkerThatTookASeatWhileDisabledFreesItWhenDestroyed) {
    const auto loop = QelUpdateManager::Instance();
    for (const char* off : {"active: false\nImageBlinker: {}", "ImageBlinker: {enabled: false}"}) {
        const auto object = Spawn(std::string("size: 10\nImage: {}\n") + off);
        object->GetComponent<ImageBlinker>()->UpdateBlinkTime(1);
        EXPECT_EQ(loop->GetEmptySeat(), 2);
        DestroyNow(object);
        EXPECT_EQ(loop->GetEmptySeat(), 1) << off;
    }
}

TEST(MainThreadQueue, RunsActionsInOrderATenthOfASecondApart) {
    QelMainThreadDispatcher::Instance();
    std::vector<std::pair<int, double>> runs;
    const auto record = [&](int number) {
        runs.emplace_back(QelMainThreadDispatcher::IsMainThread() ? number : -1, Time::Real());
    };
    std::thread([&] {
        const auto queue = QelMainThreadDispatcher::Instance();
        // The pointer is captured by value because it is a local of the thread, which has ended by
        // the time this action runs.
        queue->Enqueue([&, queue] {
            record(0);
            queue->Enqueue([&] { record(2); });
        });
        // An empty action takes no turn: the gap between actions 0 and 1 stays at one delay.
        // Action 2, queued while 0 runs, goes behind 1.
        queue->Enqueue(Action());
        queue->Enqueue([&] { record(1); });
    }).join();
    RunSeconds(0.4);
    ASSERT_EQ(runs.size(), 3u);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(runs[i].first, i);
        EXPECT_NEAR(runs[i].second - runs[i - 1].second, 0.11, 0.011);
    }
}

// The second stop begins when the scale is already 0, so restoring what each stop had seen would
// leave time frozen. Only the end of the last one brings back 2.
TEST(TimeScalor, NestedStopsBringBackTheScaleFromBeforeTheFirst) {
    TimeScalor::Instance()->SetTimeScale(2);
    const auto first = Spawn("StopTime: {}"), second = Spawn("StopTime: {}");
    first->SetActive(false);
    EXPECT_EQ(Time::Scale(), 0);
    second->SetActive(false);
    EXPECT_EQ(Time::Scale(), 2);
    TimeScalor::Instance()->StartTime();
    EXPECT_EQ(Time::Scale(), 1);
}

// Disabling after one second discards the time waited, and enabling starts the full two seconds
// again. The null in the list must be passed over.
TEST(DelayedEnable, ShowsItsListAfterTheDelayUnlessDisabledFirst) {
    const auto object = Spawn("DelayedEnable: {delay: 2, toEnable: [Late, null]}\n/Late: {}");
    const auto late = object->Find("Late");
    RunSeconds(1);
    object->SetActive(false);
    RunSeconds(2);
    object->SetActive(true);
    RunSeconds(1.9);
    EXPECT_FALSE(late->IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(late->IsActiveSelf());
}

} // namespace

} // namespace zorbel
