/*
 * The tests play out time, pauses, levels and errors against the analytics services, then compare
 * what was reported with the expected entries. Reports are read back from named logs such as hits,
 * events and attribution, while session figures come from LocalAnalytics or its stored record in
 * Prefs. Services are reached through Instance(), so later steps in a test build on the state left
 * by earlier ones, and the order of calls decides the expected values. Two tests play the whole
 * game from a script.
 */
#include "driver/Bot.h"
#include "foundation/device/QelReachability.h"
#include "localization/TextStrings.h"
#include "platform/core/Json.h"
#include "platform/device/AppInfo.h"
#include "platform/scene/Engine.h"
#include "services/analytics/GoalManager.h"
#include "services/analytics/LevelPlayMonitor.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelFireAnalyticsManager.h"
#include "services/analytics/QelFireInitializer.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "support/Game.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using Texts = std::vector<std::string>;

std::vector<Value> HitsOfType(const char* type) {
    auto hits = ReportLog("hits").Read("hit");
    // Erasing keeps the order of the log, so back() on the result is the last hit of that type.
    // Each hit must have a "t" field, since the result of Find is dereferenced unchecked.
    std::erase_if(hits, [&](const Value& hit) { return hit.Find("t")->ToText() != type; });
    return hits;
}

TEST(Sessions, AShortPauseContinuesOneAndALongOneStartsAnother) {
    const auto usage = LocalAnalytics::Instance();
    EXPECT_EQ(usage->GetAverageSessionTime(), 0);
    PauseFor(150);
    EXPECT_TRUE(usage->IsContinuedSession);
    PauseFor(250);
    EXPECT_FALSE(usage->IsContinuedSession);
    // The second session has begun but is not in the count yet; the one-second pause that follows
    // brings it to 2.
    EXPECT_EQ(usage->GetAppSessionCount(), 1);
    PauseFor(1);
    EXPECT_EQ(usage->GetAppSessionCount(), 2);
}

TEST(Sessions, QuittingWhilePausedCountsTheTimeAndTheSessionOnce) {
    LocalAnalytics::Instance();
    RunSeconds(30);
    // Pausing and quitting both end the play time here. The 30 seconds must come out as 0.5
    // minutes and one session, not doubled by the quit.
    Engine::SetPaused(true);
    Engine::Quit();
    const auto stored = FromValue<LocalAnalytics::Data>(Json::Parse(Prefs::GetString("LocalAnalytics.Data")));
    EXPECT_EQ(stored.SessionCount, 1);
    EXPECT_NEAR(stored.TotalPlayTimeMin, 0.5, 0.001);
}

TEST(Sessions, EachCalendarDayWithAStartCountsOnce) {
    const auto usage = LocalAnalytics::Instance();
    EXPECT_TRUE(usage->IsNewFreshUser(100));
    // The hours add up: 13 must stay within the first day and 15 must pass midnight, so the clock
    // has to start between 9 and 11. From 10:00 the two starts fall at 23:00 and 01:00.
    for (auto [hours, days] : {std::pair(13, 1), {2, 2}}) {
        usage->Save();
        Clock::Advance(TimeSpan::FromHours(hours));
        usage->Init();
        EXPECT_EQ(usage->GetTotalDaysPlayed(), days);
    }
    EXPECT_FALSE(usage->IsNewFreshUser(100));
}

TEST(LevelMonitor, ReportsEachResultWithTheBallsItTook) {
    const auto monitor = LevelPlayMonitor::Instance();
    // The assignment in the argument sets the global level and passes the same 3 on.
    monitor->LevelStarted(GlobalData::Level = 3, 25);
    for (int shot = 0; shot < 9; ++shot)
        monitor->BallShooted();
    monitor->LevelFinished(true, false, 0);
    monitor->LevelFinished(true, true, 0);

    monitor->LevelStarted(3, 25);
    monitor->BoostUsed(BoostType::Fireball);
    monitor->PositiveBubblePop();
    // No ball is shot in this round, so the 3 in its Lose entry does not come from BallShooted,
    // and the nine balls of the round before are not carried over.
    monitor->LevelFinished(false, true, 0);
    EXPECT_EQ(HitsOfType("event").back().Find("cd")->ToText(), "Game-3");

    monitor->LevelStarted(GlobalData::NEVERLAND_LEVEL_NUMBER, 0);
    monitor->LevelFinished(false, false, 0);
    EXPECT_EQ(EventHits("LevelMonitor"), (Texts{"Win,0003,9", "LevelUp,0003,", "Lose,0003,3"}));
    // A Neverland round reports its start under its own category, and its loss adds nothing to the
    // LevelMonitor entries above.
    EXPECT_EQ(EventHits("Neverland"), Texts{"Started,,"});
    EXPECT_EQ(LocalAnalytics::Instance()->GetNumTimesLevelPlayed(), 2);
}

TEST(Hits, CarryThePlayersStateAndAreCutToLength) {
    SetHighestLevel(153);
    // One character over the limit: 301 go in and 300 are expected in the hit.
    QelGoogleAnalytics::Instance()->SendEventHit("Test", "Long", std::string(301, 'x'), 0);
    EXPECT_EQ(EventHits("Test"), Texts{"Long," + std::string(300, 'x') + ",0"});
    const Value hit = HitsOfType("event").back();
    // The highest level, 153, is sent as text padded to four digits.
    for (auto [field, text] : {std::pair("cd7", "00000"), {"cd8", "0153"}, {"cd13", "-1"}, {"cd17", "False"}})
        EXPECT_EQ(hit.Find(field)->ToText(), text);
}

TEST(Hits, DescribeTheDeviceOnceAndTheCampaignInEachNewSession) {
    EXPECT_EQ(QelGoogleAnalytics::Instance()->PreviousBuildVersion, "0");
    RunSeconds(18);
    PauseFor(150);
    RunSeconds(11);
    EXPECT_EQ(HitsOfType("screenview").size(), 1u);
    PauseFor(250);
    EXPECT_EQ(HitsOfType("screenview").size(), 2u);
    EXPECT_EQ(EventHits("SystemInfo").size(), 2u);
}

TEST(Hits, ReportLoggedErrorsExceptImmediateRepeats) {
    const auto analytics = QelGoogleAnalytics::Instance();
    RunFrames();
    QelReachability::Instance()->InternetResponse(true);
    // Through the log: a warning is no error, and one line that logs the same error on its way again and again (here
    // one action run three times from the frame) is reported once. Each run comes from the same calls, whatever the
    // optimiser does to the code that posts them.
    Log::Warning("only a warning");
    for (int run = 0; run < 3; ++run)
        Engine::Post([] { Log::Error("again"); });
    // Posted actions wait for a frame, so they must run before the direct calls below for "again"
    // to head the list.
    RunFrames(2);
    // A repeat is the same kind of report with the same text and the same calls before it, case aside; noise between
    // two is no report. The same text from other calls, or as an exception, is reported.
    struct Entry {
        const char* message;
        const char* trace;
        Log::Level level;
    };
    using enum Log::Level;
    // Reported are the 1st, 5th, 6th, 7th and 8th. The 2nd differs only in case, the 3rd is noise,
    // and the 4th still repeats the 1st because noise does not replace the last report. The 8th
    // equals the 5th but is reported, as "b" came between.
    const Entry entries[] = {
        {"a", "game+0x10", Error}, {"A", "GAME+0X10", Error}, {"EGL noise", "game+0x10", Error},
        {"a", "game+0x10", Error}, {"a", "game+0x20", Error}, {"a", "game+0x20", Failure},
        {"b", "game+0x20", Error}, {"a", "game+0x20", Error},
    };
    // Calling HandleLog directly lets the test choose the trace.
    for (const auto& [message, trace, level] : entries)
        analytics->HandleLog(message, trace, level);
    Texts reported;
    for (const Value& hit : HitsOfType("exception"))
        reported.push_back(hit.Find("exd")->ToText());
    EXPECT_EQ(reported, (Texts{"again", "a", "a", "a", "b", "a"}));
}

TEST(Events, AreDroppedUntilTheServiceHasStarted) {
    const auto reportAdvert = [] { GoalManager::Instance()->AdPaid("Video", "Local", "Map", 0.01, "EUR"); };
    reportAdvert();
    QelFireInitializer::Instance();
    RunSeconds(10);
    reportAdvert();

    const auto events = ReportLog("events").Read("event");
    ASSERT_EQ(events.size(), 2u);
    // The event must contain "USD" although the call passes "EUR", and the level name is padded to
    // four digits.
    for (const char* part : {"ad_paid", R"("USD")", R"("LevelName":"0001")"})
        EXPECT_NE(Json::Write(events[1]).find(part), std::string::npos) << part;
    EXPECT_EQ(ReportLog("app-events").Read("purchase").size(), 2u);
    EXPECT_EQ(ReportLog("crashes").Read("user").size(), 1u);
}

TEST(Events, UserPropertiesAreSentOnlyWhenTheyChange) {
    const auto texts = TextStrings::Instance();
    QelFireInitializer::Instance();
    RunSeconds(10);
    const auto sent = [] { return ReportLog("events").Read("property").size(); };
    // Counting from here leaves the properties sent during startup out of the comparison.
    const auto atStart = sent();
    texts->Initialize("EN");
    EXPECT_EQ(sent(), atStart);
    texts->Initialize("FR");
    EXPECT_EQ(sent(), atStart + 1);
}

TEST(Attribution, StartsOnceARunInTheSandboxOfADevelopmentBuild) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play \n wait 1 \n tap Buttons/Play \n wait 3 \n "
             "back \n wait 2");
    const auto starts = ReportLog("attribution").Read("start");
    ASSERT_EQ(starts.size(), 1u);
    // Comparing with the build kind lets the test hold in debug and release builds alike.
    EXPECT_EQ(starts[0].Find("sandbox")->AsBool(), AppInfo::IsDebugBuild());
}

TEST(LevelMonitor, AWinInTheGameCountsItsShotsAndAShortPauseKeepsTheSession) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 3 \n start \n wait-for Buttons/Play \n level 3");
    // Three balls go astray before the win, and count as well.
    driver::Bot waster(game, {.triesToWin = false});
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(waster.WaitForTurn());
        waster.TakeTurn();
    }
    driver::Bot bot(game, {.triesToWin = true});
    ASSERT_EQ(bot.Play(), driver::Bot::Outcome::Won);
    bot.WaitForEnding();
    // The bot counts only its own shots, so the three wasted ones are added: with 12 of its own
    // the entry reads "Win,0003,15".
    EXPECT_EQ(EventHits("LevelMonitor"), Texts{fmt::format("Win,0003,{}", 3 + bot.ShotsUsed())});

    const auto usage = LocalAnalytics::Instance();
    game.Run("pause \n clock +150s \n resume \n wait 1");
    EXPECT_TRUE(usage->IsContinuedSession);
    game.Run("pause \n clock +250s \n resume \n wait 1");
    EXPECT_FALSE(usage->IsContinuedSession);
    // There is no resume this time: the second session is counted on pausing.
    game.Run("pause \n wait 1");
    EXPECT_EQ(usage->GetAppSessionCount(), 2);
}

} // namespace
} // namespace zorbel::test
