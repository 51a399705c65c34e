/*
 * Checks that the game's time stays right when the device's clock is wrong, and that cooldowns and
 * reachability built on it behave. UnbiasedTime queries a network time, keeps the offset and
 * reports success or failure to QelReachability; QelEventManager measures its cooldowns against
 * the result. The tests move the device clock apart from true time, switch or stall the network
 * and let test time run. One test uses a real local server, so it waits for results instead of
 * running a fixed time.
 */
#include "foundation/device/QelReachability.h"
#include "foundation/loop/QelMainThreadDispatcher.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "platform/core/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SettingsFile.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <mutex>

namespace zorbel {

using testing::ElementsAre;

class TrustedTime : public testing::Test {
protected:
    // The update manager has to exist before the components that want ticks from it, as those
    // enabled earlier get none.
    void SetUp() override {
        QelUpdateManager::Instance();
        QelMainThreadDispatcher::Instance();
    }

    // Zero means that the game's time equals true time, whatever the device clock shows.
    static double SecondsOff() { return (UnbiasedTime::UtcNow() - Clock::TrueUtcNow()).TotalSeconds(); }

    /// Whole seconds from each query to the next.
    std::vector<int> QueryGaps() const {
        std::vector<int> gaps;
        for (std::size_t i = 1; i < queryTimes.size(); ++i)
            gaps.push_back(static_cast<int>(queryTimes[i] - queryTimes[i - 1]));
        return gaps;
    }

    std::vector<double> queryTimes;
    // Queries are recognised by the end of their log message, so rewording it leaves queryTimes
    // empty. The listener is declared after the list it fills and is therefore destroyed first.
    Log::Listener queryWatch{[this](Log::Level, std::string_view message) {
        if (message.ends_with("Updating Network Offset"))
            queryTimes.push_back(Time::Real());
    }};
};

TEST_F(TrustedTime, IgnoresAWrongDeviceClockButNotSmallErrors) {
    Clock::MoveDeviceClock(TimeSpan::FromSeconds(3600.4));
    const auto clock = UnbiasedTime::Instance();
    EXPECT_FALSE(clock->IsNetworkTimeUpdated());
    test::RunSeconds(1);
    EXPECT_TRUE(clock->IsNetworkTimeUpdated() && QelReachability::Instance()->IsReachable());
    EXPECT_EQ(SecondsOff(), 0);

    // The device is now 3600.4 - 3599.8 = 0.6 seconds ahead. The run of 121 seconds takes in the
    // next regular query, after 120, which finds the error too small to correct, so the 0.6
    // remains.
    Clock::MoveDeviceClock(TimeSpan::FromSeconds(-3599.8));
    test::RunSeconds(121);
    EXPECT_DOUBLE_EQ(SecondsOff(), 0.6);
}

TEST_F(TrustedTime, StaysTrueWhenTheDeviceClockIsSetDuringPlay) {
    UnbiasedTime::Instance();
    // The online round comes first, so the offline one starts from a time already known. The 130
    // seconds reach past the regular query at 120.
    for (const bool online : {true, false}) {
        Network::SetEnabled(online);
        test::RunSeconds(2);
        Clock::MoveDeviceClock(TimeSpan::FromHours(6));
        EXPECT_EQ(SecondsOff(), 0) << online;
        Clock::MoveDeviceClock(TimeSpan::FromHours(-1));
        test::RunSeconds(130);
        EXPECT_EQ(SecondsOff(), 0) << online;
    }
}

TEST_F(TrustedTime, RetriesOnALadderThatASuccessResets) {
    Network::SetEnabled(false);
    UnbiasedTime::Instance();
    test::RunSeconds(355);
    // The gaps add up to 350 seconds, just within the 355 run, and show that the wait stops
    // growing at 120.
    EXPECT_THAT(QueryGaps(), ElementsAre(5, 15, 30, 60, 120, 120));
    EXPECT_TRUE(QelReachability::Instance()->IsAirplaneMode(30));

    queryTimes.clear();
    Network::SetEnabled(true);
    test::RunSeconds(1);
    EXPECT_TRUE(QelReachability::Instance()->IsReachable());
    NetworkTime::Get().SetCondition(ServiceCondition::Failing);
    test::RunSeconds(130);
    // The network's return starts a query within a second instead of waiting out the 120. The next
    // one, 120 seconds later, fails, and its retry comes after 5: the success has put the ladder
    // back to its first step.
    EXPECT_THAT(QueryGaps(), ElementsAre(120, 5));
    EXPECT_FALSE(QelReachability::Instance()->IsAirplaneMode(0));
}

TEST_F(TrustedTime, RunsOneQueryAtATimeAndAbandonsItAtAPause) {
    NetworkTime::Get().SetCondition(ServiceCondition::Stalled);
    // Asks for an update while a query may already be under way; the count of one below shows that
    // neither this nor the duplicate starts another.
    UnbiasedTime::Instance()->UpdateNetworkTimeOffsetReset();
    const auto duplicate = SceneObject::Create("Duplicate")->AddComponent<UnbiasedTime>();
    test::RunSeconds(11);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(queryTimes.size(), 1);
    EXPECT_TRUE(UnbiasedTime::Instance()->IsTimeout(10));

    // A stalled query would block all later ones, so the pause drops it and a second one goes out
    // after the return.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    test::RunSeconds(1);
    EXPECT_EQ(queryTimes.size(), 2);
    EXPECT_TRUE(QelReachability::Instance()->IsOffline());
}

TEST_F(TrustedTime, TakesARealServersTimeOnlyWhenItIsPlausible) {
    const std::string valid = '\x1C' + std::string(39, '\0') + std::string("\xF4\x86\x57\x00\0\0\0\0", 8);
    const struct {
        const char* what;
        std::string reply;
        bool decoded;
    } failures[] = {{"zeros", '\x1C' + std::string(47, '\0'), true},
                    {"short", valid.substr(0, 47), false},
                    {"nonsense", '\x1B' + valid.substr(1), false},
                    {"silent", "", false}};
    // The server's callback may run on another thread than the test, so each access to the reply
    // takes the lock.
    std::mutex replyLock;
    std::string reply;
    const LoopbackServer server(LoopbackServer::Protocol::Udp, [&](const std::string&) {
        const std::lock_guard lock(replyLock);
        return reply;
    });
    SettingsFile::Set("timeServer", server.Address());
    Clock::MoveDeviceClock(TimeSpan::FromHours(1));

    // The reply of zeros has a valid form, so the clock counts as updated, but its time is
    // implausible and the offset is not used. The other three are not decoded at all. In each case
    // the game's time stays the device's, one hour ahead, and nothing is logged as an error.
    for (const auto& [what, failing, decoded] : failures) {
        {
            const std::lock_guard lock(replyLock);
            reply = failing;
        }
        test::LogCapture log;
        const auto clock = UnbiasedTime::Instance();
        ASSERT_TRUE(LoopbackServer::RunUntil([] { return QelReachability::Instance()->IsOffline(); })) << what;
        EXPECT_EQ(clock->IsNetworkTimeUpdated(), decoded) << what;
        EXPECT_EQ(log.Contains("---Failed to update network time"), !decoded) << what;
        EXPECT_EQ(log.errors.size(), 0) << what;
        EXPECT_EQ(std::lround(SecondsOff()), 3600) << what;
        // The next round needs a new clock with no earlier answer, and a reachability that is
        // online again; otherwise its wait for offline would end at once on this round's result.
        DestroyNow(clock->Owner());
        QelReachability::Instance()->InternetResponse(true);
        test::RunSeconds(1);
    }

    {
        const std::lock_guard lock(replyLock);
        reply = valid;
    }
    const auto clock = UnbiasedTime::Instance();
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return clock->IsNetworkTimeUpdated(); }));
    test::RunSeconds(1);
    EXPECT_TRUE(QelReachability::Instance()->IsReachable());
    // Compared to the minute only, because some seconds have passed since the reply.
    EXPECT_EQ(UnbiasedTime::UtcNow().ToString("yyyy-MM-dd HH:mm"), "2030-01-01 00:00");
}

TEST_F(TrustedTime, ACooldownSurvivesARestartAndFollowsTrueTimeEvenOffline) {
    QelEventManager::Instance()->ResetRegisterEventHours("life", 2);
    Engine::SetPaused(true);
    // Two hours from the test's start at 10:00 make 12:00, and the length is kept in seconds
    // beside it.
    EXPECT_EQ(Prefs::GetString("PPKey"), R"({"life":{"lifeTime":7200.0,"nextHit":"2026-03-03T12:00:00Z"}})");
    // Destroying both managers stands in for a restart: what follows can rely only on what was
    // stored.
    DestroyNow(QelEventManager::Instance()->Owner());
    DestroyNow(UnbiasedTime::Instance()->Owner());
    Engine::SetPaused(false);

    Network::SetEnabled(false);
    Clock::MoveDeviceClock(TimeSpan::FromHours(6));
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(QelEventManager::Instance()->GetTimeRemaining("life").TotalHours(), 1);
    Clock::Advance(TimeSpan::FromHours(1));
    // Passing false as the default makes a lost cooldown fail here instead of counting as ready.
    EXPECT_TRUE(QelEventManager::Instance()->IsReady("life", false));
}

TEST_F(TrustedTime, CooldownsCountLifetimesAndKeepTheirLength) {
    const auto timers = QelEventManager::Instance();
    timers->RegisterEvent("a", -150, 60);
    timers->RegisterEvent("a", 100, 100);
    // Being 150 seconds overdue with a lifetime of 60 counts one for being due and two for the
    // whole lifetimes since, so 3. The second registration of the same name changed nothing.
    EXPECT_EQ(timers->GetReadyCount("a"), 3);
    EXPECT_EQ(timers->GetTimeRemaining("a").TotalSeconds(), -150);
    timers->ResetRegisterEvent("a", 30);
    // The reset starts the lifetime given at registration, 60, and not the 30 passed here.
    EXPECT_EQ(timers->GetTimeRemaining("a").TotalSeconds(), 60);

    timers->RegisterEvent("far", 100, 60);
    // A first wait of 100 is cut to the lifetime of 60.
    EXPECT_EQ(timers->GetTimeRemaining("far").TotalSeconds(), 60);
    EXPECT_TRUE(timers->IsReady("unknown", true));
    EXPECT_EQ(timers->GetReadyCount("unknown"), 0);
}

TEST_F(TrustedTime, AnUnreadableTableOfCooldownsStartsEmpty) {
    for (const char* stored : {"null", R"({"a":{"lifeTime":1.0},"b":)", R"({"a":{"nextHit":"soon"}})"}) {
        test::LogCapture log;
        Prefs::SetString("PPKey", stored);
        EXPECT_FALSE(QelEventManager::Instance()->IsEventExist("a")) << stored;
        EXPECT_EQ(log.errors.size(), 1) << stored;
        // Makes the next round read the stored table again, as it is read when the manager is
        // made.
        DestroyNow(QelEventManager::Instance()->Owner());
    }
}

TEST_F(TrustedTime, ReachabilityAnnouncesOnlyWhatItsTickSees) {
    // Keeps a query's answer from mixing with the reports given below.
    NetworkTime::Get().SetCondition(ServiceCondition::Stalled);
    std::string heard;
    QelReachability::InternetAvailable.Add(nullptr, [&] { heard += '+'; });
    QelReachability::InternetNotAvailable.Add(nullptr, [&] { heard += '-'; });
    // Only the last report before a tick counts, and only if it changes the state: nothing, then
    // +, then nothing as false is overtaken by true, then -.
    for (const auto& reports : {std::vector<bool>{}, {true}, {false, true}, {true, false}}) {
        for (const bool report : reports)
            QelReachability::Instance()->InternetResponse(report);
        test::RunSeconds(1);
    }
    EXPECT_EQ(heard, "+-");
}

} // namespace zorbel
