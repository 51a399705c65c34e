/*
 * Drives the notification service with a simulated clock: a test posts, moves the clock on, calls
 * Deliver, and looks at which ids are pending and which are shown. Other tests follow a tap until
 * it is handed out, and compare the state file with what was posted, both inside a frame and after
 * it.
 */
#include "platform/services/Notifications.h"
#include "platform/core/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/storage/StateFile.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorbel {
namespace {

using Notification = Notifications::Notification;

// The time is counted from the clock at this call, so a notification made after Clock::Advance
// falls due that much later.
Notification Due(int id, double seconds, const std::string& title = "Title") {
    return {.id = id, .channel = "main", .title = title, .text = "Text", .fireTime = Clock::Now().AddSeconds(seconds)};
}

std::vector<int> Ids(const std::vector<Notification>& notifications) {
    std::vector<int> ids;
    for (const Notification& each : notifications)
        ids.push_back(each.id);
    return ids;
}

class LocalNotificationService : public testing::Test {
protected:
    // Post drops what comes on a channel it does not know, so "main" has to be registered before a
    // test posts.
    LocalNotificationService() { service.RegisterChannel({.id = "main", .name = "Main"}); }

    Notifications& service = Notifications::Get();
};

} // namespace

TEST_F(LocalNotificationService, FiresByTheClockAndReplacesByIdWhetherPendingOrShown) {
    service.Post(Due(1, 60, "first"));
    service.Post(Due(2, 30));
    service.Post(Due(1, 90, "again"));
    // Pending is ordered by fire time: id 1 moved from 60 to 90 seconds and still stands behind id
    // 2 at 30.
    EXPECT_EQ(Ids(service.Pending()), (std::vector{2, 1}));
    EXPECT_EQ(service.Pending()[1].title, "again");

    // By the clock alone, as while the game is closed.
    Clock::Advance(TimeSpan::FromSeconds(31));
    service.Deliver();
    EXPECT_EQ(Ids(service.Shown()), (std::vector{2}));
    // 31 seconds have passed, so id 2 now falls due 131 seconds from the start, behind id 1 at 90,
    // and its shown copy goes.
    service.Post(Due(2, 100));
    EXPECT_EQ(Ids(service.Shown()), std::vector<int>{});
    EXPECT_EQ(Ids(service.Pending()), (std::vector{1, 2}));

    // What is posted outlasts the run.
    const auto stored = StateFile::Load<Value>("notifications");
    EXPECT_EQ(stored.Find("pending")->AsArray().size(), 2u);
}

TEST_F(LocalNotificationService, CancelWithdrawsWhatIsToComeAndWhatIsShown) {
    service.Post(Due(1, 10));
    service.Post(Due(2, 100));
    service.Post(Due(3, 100));
    Clock::Advance(TimeSpan::FromSeconds(11));
    service.Deliver();
    service.Cancel(1);
    service.Cancel(2);
    EXPECT_EQ(Ids(service.Shown()), std::vector<int>{});
    EXPECT_EQ(Ids(service.Pending()), (std::vector{3}));
    service.CancelAll();
    EXPECT_EQ(Ids(service.Pending()), std::vector<int>{});
}

TEST_F(LocalNotificationService, DropsWhatComesOnAnUnknownChannelAndRefusesWhileFailing) {
    Notification stray = Due(1, 10);
    stray.channel = "unknown";
    service.Post(stray);
    EXPECT_EQ(Ids(service.Pending()), std::vector<int>{});

    service.SetCondition(ServiceCondition::Failing);
    EXPECT_THROW(service.Post(Due(2, 10)), std::runtime_error);
    service.SetCondition(ServiceCondition::Working);
    EXPECT_EQ(Ids(service.Pending()), std::vector<int>{});
}

TEST_F(LocalNotificationService, HandsOutATapOnce) {
    EXPECT_EQ(service.GetOpenedNotificationID(), -1);
    service.Post(Due(7, 5));
    EXPECT_FALSE(service.Tap(7));
    Clock::Advance(TimeSpan::FromSeconds(6));
    service.Deliver();
    EXPECT_TRUE(service.Tap(7));
    EXPECT_EQ(Ids(service.Shown()), std::vector<int>{});
    EXPECT_EQ(service.GetOpenedNotificationID(), 7);
    // Reading the id clears it, so one tap is not acted on twice; -1 stands for no tap.
    EXPECT_EQ(service.GetOpenedNotificationID(), -1);
}

TEST_F(LocalNotificationService, ARepeatingNotificationComesAgainAfterItsInterval) {
    Notification daily = Due(4, 10);
    // Past the range of 32 bits of milliseconds.
    daily.repeatMilliseconds = std::int64_t{30} * 24 * 3600 * 1000;
    // 30 days are 2,592,000,000 milliseconds, over the 2,147,483,647 that a signed 32-bit number
    // holds. The first factor is 64 bits wide so that the product does not overflow on the way.
    service.Post(daily);
    Clock::Advance(TimeSpan::FromSeconds(11));
    service.Deliver();
    ASSERT_EQ(Ids(service.Shown()), (std::vector{4}));
    ASSERT_EQ(Ids(service.Pending()), (std::vector{4}));
    // The tolerance of 0.01 days is 864 seconds, so the second by which the delivery came late
    // does not matter.
    EXPECT_NEAR((service.Pending()[0].fireTime - Clock::Now()).TotalDays(), 30, 0.01);
}

TEST_F(LocalNotificationService, WhatTheFramesPostIsWrittenOnceAFewSecondsOnButATapAtOnce) {
    const auto onDisk = [] { return StateFile::Load<Value>("notifications"); };
    const auto pendingOnDisk = [&] {
        std::vector<Notification> pending;
        FromValue(*onDisk().Find("pending"), pending);
        return Ids(pending);
    };
    service.Post(Due(1, 60));
    std::vector<int> midFrame;
    Engine::Post([&] {
        service.Post(Due(2, 60));
        service.Post(Due(3, 60));
        service.Cancel(2);
        midFrame = pendingOnDisk();
    });
    Engine::Step();
    EXPECT_EQ(midFrame, (std::vector{1}));
    EXPECT_EQ(pendingOnDisk(), (std::vector{1}));
    Engine::Post([&] { service.Post(Due(5, 60)); });
    test::RunSeconds(StateFile::WAITING_SECONDS + 0.1);
    // Ids 3 and 5 have joined 1 on the disk, while 2 was cancelled in the frame that posted it.
    EXPECT_EQ(pendingOnDisk(), (std::vector{1, 3, 5}));

    // The game acts on a tap as soon as it hears of it, so the tap is stored before the call returns.
    service.Post(Due(4, 1));
    Clock::Advance(TimeSpan::FromSeconds(2));
    int launchMidFrame = 0;
    Engine::Post([&] {
        service.Deliver();
        // A failed ASSERT_TRUE leaves just this lambda; launchMidFrame then stays 0 and the check
        // after the step fails.
        ASSERT_TRUE(service.Tap(4));
        launchMidFrame = onDisk().Find("launchId")->AsInt();
    });
    Engine::Step();
    EXPECT_EQ(launchMidFrame, 4);
    EXPECT_EQ(service.GetOpenedNotificationID(), 4);
    // Handing the tap out also resets the stored id, so a later run does not receive it again.
    EXPECT_EQ(onDisk().Find("launchId")->AsInt(), -1);
}

} // namespace zorbel
