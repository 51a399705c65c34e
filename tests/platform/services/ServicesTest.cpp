/*
 * Checks the game's side of several network services and of its own report files. NetworkTime and
 * RemoteConfig answer through callbacks, so their tests run on until the answer has come, with the
 * network, the device clock or a loopback server set up beforehand. The report tests go down to
 * the file below ReportLog: its bound, damaged lines and a link in its place. The HitClient test
 * joins the two, as the hits it sends are read back from the report log named "hits".
 */
#include "platform/core/Clock.h"
#include "platform/device/DeviceTimeOffset.h"
#include "platform/net/Network.h"
#include "platform/scene/Engine.h"
#include "platform/services/HitClient.h"
#include "platform/services/NetworkTime.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ReportLog.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsFile.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>

namespace zorbel {
namespace {

// Fetch must not answer before it returns, which is why outcome is checked while still empty and
// then waited for. Activate runs after a failed fetch too, so a caller that gets false can check
// that the earlier values survived it.
bool FetchAndActivate() {
    std::optional<bool> outcome;
    RemoteConfig::Get().Fetch([&](bool succeeded) { outcome = succeeded; });
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(LoopbackServer::RunUntil([&] { return outcome.has_value(); }));
    RemoteConfig::Get().Activate();
    return outcome == true;
}

} // namespace

TEST(NetworkTime, TheLocalSourceAnswersTrueTimeWhateverTheDeviceClockSays) {
    Clock::MoveDeviceClock(TimeSpan::FromHours(-3));
    std::optional<NetworkTime::Reply> reply;
    NetworkTime::Get().Query([&](const NetworkTime::Reply& answer) { reply = answer; });
    ASSERT_TRUE(test::RunUntil([&] { return reply.has_value(); }, 1));
    EXPECT_EQ(reply->error, "");
    ASSERT_TRUE(reply->time);
    // With the device clock moved back three hours, an answer taken from it would be off by 10,800
    // seconds.
    EXPECT_LT(std::abs((*reply->time - Clock::TrueUtcNow()).TotalSeconds()), 0.1);
}

TEST(DeviceTimeOffset, NoticesOnlyAClockThatWasSet) {
    EXPECT_EQ(DeviceTimeOffset::Measure(), 0);
    test::RunSeconds(2);
    // Time that passes while the game is closed moves the clock and the uptime alike.
    Clock::Advance(TimeSpan::FromHours(5));
    EXPECT_EQ(DeviceTimeOffset::Measure(), 0);
    Clock::MoveDeviceClock(TimeSpan::FromSeconds(3600.4));
    EXPECT_EQ(DeviceTimeOffset::Measure(), 3600);
    Clock::MoveDeviceClock(TimeSpan::FromSeconds(-4000));
    // The moves add up: 3600.4 less 4000 is -399.6, which rounds to -400. Cutting off the fraction
    // would give -399.
    EXPECT_EQ(DeviceTimeOffset::Measure(), -400);
}

TEST(RemoteConfig, LaysShippedAndOperatorValuesOverTheDefaults) {
    RemoteConfig& config = RemoteConfig::Get();
    config.SetDefaults(Value::Members{{"TQN604_wheelReward_level", 1}, {"flag", true}, {"rate", 1.5}}, [] {});
    Network::SetEnabled(false);
    EXPECT_FALSE(FetchAndActivate());
    // The failed fetch leaves the default of 1 in force, even though Activate has run.
    EXPECT_EQ(config.GetLong("TQN604_wheelReward_level"), 1);

    Network::SetEnabled(true);
    config.SetRemoteValue("flag", false);
    // A truth value reads from a word in any case or a number; a text that is neither, or none, reads false.
    const std::pair<const char*, bool> truths[] = {{" TRUE ", true}, {"False", false}, {"2", true},
                                                   {"0", false},     {"maybe", false}, {"", false}};
    for (const auto& [text, truth] : truths)
        config.SetRemoteValue(fmt::format("truth {}", text), std::string(text));
    EXPECT_TRUE(FetchAndActivate());
    for (const auto& [text, truth] : truths)
        EXPECT_EQ(config.GetBool(fmt::format("truth {}", text)), truth) << '"' << text << '"';
    EXPECT_FALSE(config.GetBool("unknown"));
    // The test itself set just the default of 1, so 15 shows that a shipped value was laid over
    // it.
    EXPECT_EQ(config.GetLong("TQN604_wheelReward_level"), 15);
    EXPECT_FALSE(config.GetBool("flag"));
    EXPECT_EQ(config.GetDouble("rate"), 1.5);
    EXPECT_EQ(config.GetString("unknown"), "");
}

TEST(RemoteConfig, KeepsItsValuesWhenTheServerTurnsBad) {
    std::atomic<int> asked = 0;
    const LoopbackServer server(LoopbackServer::Protocol::Tcp, [&](const std::string&) {
        const char* replies[] = {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{\"gap\":7}",
                                 "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n[1]",
                                 "HTTP/1.1 429 Slow Down\r\nContent-Length: 0\r\n\r\n"};
        // Each request takes the next reply: a good object, valid JSON that is no object, then
        // status 429. There are three, so another fetch in this test needs another reply.
        return replies[asked++];
    });
    SettingsFile::Set("remoteConfigUrl", "http://" + server.Address());
    EXPECT_TRUE(FetchAndActivate());
    EXPECT_FALSE(FetchAndActivate());
    EXPECT_FALSE(FetchAndActivate());
    EXPECT_EQ(RemoteConfig::Get().Info().failureReason, RemoteConfig::FailureReason::Throttled);
    // Still from the first reply: neither of the failed fetches, each followed by Activate, took
    // it away.
    EXPECT_EQ(RemoteConfig::Get().GetLong("gap"), 7);
}

TEST(HitClient, PostsABatchWhenItIsFullAndReportsTheNetwork) {
    HitClient& client = HitClient::Get();
    std::vector<bool> checks;
    client.networkChecked.Add(nullptr, [&](bool online) { checks.push_back(online); });
    const auto add = [&] {
        client.CreateHit(HitType::Event, HitProperty::Batch);
        // The ampersand, equals sign and percent sign have meanings in a query string, and the
        // label also holds a line break and a letter outside ASCII; it must come back unchanged.
        client.Set(HitField::EventLabel, "a&b=\né%");
        client.AddToBatch(2);
    };
    add();
    EXPECT_TRUE(ReportLog("hits").Read("hit").empty());
    add();
    Network::SetEnabled(false);
    client.SendScreenHit("Map");
    Engine::Step();

    const auto hits = ReportLog("hits").Read("hit");
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[1].Find("el")->AsText(), "a&b=\né%");
    // The full batch found the network up, the screen hit found it down, and the two entries in
    // the log show that the latter was not stored.
    EXPECT_EQ(checks, (std::vector{true, false}));
}

TEST(ReportLog, DropsItsOldestLinesToStayBounded) {
    constexpr std::size_t LINE = 10'000;
    const ReportLog log("test");
    for (int number = 0; number < 300; ++number)
        log.Append("line", Value::Array{number, std::string(LINE, 'x')});
    const auto kept = log.Read("line");
    EXPECT_LE(kept.size() * LINE, 2 * ReportLog::MAX_BYTES);
    // The newest lines in the order they came, more of them than one file holds.
    EXPECT_GT(kept.size() * LINE, ReportLog::MAX_BYTES);
    // The last entry kept must be 299. With 200 kept, index 0 would have to be 300 - 200 = 100, so
    // a gap or a swapped pair fails here.
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].AsArray()[0].AsInt(), 300 - static_cast<int>(kept.size() - i));
}

// A report file lies in the data folder, where a kill cuts a line short and a bad disk damages another.
TEST(ReportLog, SkipsTheLinesThatAreNoReport) {
    const ReportLog log("test");
    log.Append("line", Value::Array{1});
    // No kind, no JSON, a kind that is no text, no record, no data, and a line cut short.
    for (const char* damaged :
         {R"({"time":"2026-03-03T09:00:00Z","data":[2]})", "\xff{oops", R"({"kind":3,"data":[3]})", R"(["line"])",
          R"({"kind":"line"})", R"({"kind":"line","da)"})
        Files::Append(test::DataFolder() / "reports" / "test.jsonl", std::string(damaged) + '\n');
    // Added after the damage to show that reading goes on past it; the 2 and 3 in the bad lines
    // would stand out if one were taken for a report.
    log.Append("line", Value::Array{4});
    const auto kept = log.Read("line");
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].AsArray()[0].AsInt(), 1);
    EXPECT_EQ(kept[1].AsArray()[0].AsInt(), 4);
}

// A link planted where the reports go would have each report added to a file outside the data folder.
TEST(ReportLog, NeverWritesThroughALinkInItsPlace) {
    const std::filesystem::path outside = test::DataFolder() / "elsewhere.txt",
                                file = test::DataFolder() / "reports" / "hits.jsonl";
    Files::Write(outside, "the player's own");
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink(outside, file);
    ReportLog("hits").Append("hit", Value::Members{{"el", "MapButtonClicked"}});
    EXPECT_EQ(Files::Read(outside), "the player's own");
    // The report has to be stored all the same, so dropping it to avoid the link would not do.
    EXPECT_EQ(ReportLog("hits").Read("hit").size(), 1);
}

} // namespace zorbel
