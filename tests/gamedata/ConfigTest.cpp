/*
 * Checks which configuration values the game ends up using: remote ones against built-in defaults,
 * and balance values that follow the player's level or the installation's age. Three tests put a
 * value in with SetRemote and read it back through QelFireConfig, its manager or a price built on
 * it; two others let start-up or pauses bring the values. The tests of levels and crowns set the
 * state that AppConfig reads, then ask AppConfig. Where errors are counted, a LogCapture is made
 * before the first read, because a bad value is logged only once.
 */
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/config/QelFireConfigManager.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/net/Network.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelFireInitializer.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <vector>

namespace zorbel::test {
namespace {

TEST(RemoteValues, KeepTheirDefaultsThroughStartUpAndThenBringTheShippedOnes) {
    QelFireInitializer::Instance();
    // Three seconds are run one frame at a time, so that a value that changes for even a single
    // frame is caught. The assertions stop at the first such frame and name it.
    for (int frame = 0; frame < 3 * Time::FRAMES_PER_SECOND; ++frame) {
        RunFrames();
        ASSERT_TRUE(QelFireConfig::ENABLE_RAID()) << "frame " << frame;
        ASSERT_EQ(AppConfig::BoostCost::SHEILD(), 37) << "frame " << frame;
        ASSERT_EQ(QelFireConfig::BOOST_PRICE_MULTIPLIER(), 1) << "frame " << frame;
    }
    EXPECT_TRUE(QelFire::IsReady());
    // The initializer has removed itself by the time the service is ready.
    EXPECT_FALSE(QelFireInitializer::HasInstance());
    // This key and the next have no built-in default and read 0 while unset, so 9 and 15 show that
    // the shipped values have arrived.
    EXPECT_EQ(QelFireConfigManager::Instance()->RewardedGiftLevel(), 9);
    EXPECT_EQ(QelFireConfigManager::Instance()->RewardedWheelLevel(), 15);
    EXPECT_EQ(QelFireConfigManager::Instance()->GetInterstitialLevel_1_49(), 0);
}

TEST(RemoteValues, NoneSwitchesOffAndThePriceMultiplierIsBounded) {
    SetRemote("enable_raid_v2", "None");
    EXPECT_FALSE(QelFireConfig::ENABLE_RAID());
    // The remote number is in thousandths and the result is held between 0.5 and 1.5: 200 means
    // 0.2 and is raised to 0.5, 1250 passes as 1.25, and 3000 means 3 and is cut to 1.5.
    for (auto [thousandths, multiplier] : {std::pair(200, 0.5f), {1250, 1.25f}, {3000, 1.5f}}) {
        SetRemote("continue_price_multi", thousandths);
        EXPECT_EQ(QelFireConfig::CONTINUE_PRICE_MULTI(), multiplier);
    }
}

// Each remote key given each bad value keeps its built-in default (0 or false for the keys that have none) and names
// itself in the log once, however often it is read; a count may be 0, a price, a multiplier or a level may not.
TEST(RemoteValues, OutOfRangeOrOfAnotherTypeKeepTheirDefaultsAndAreLogged) {
    const auto config = QelFireConfigManager::Instance();
    // As once the service knows the built-in defaults, so that an empty value is the remote one.
    QelFireConfigManager::areDefaultsRegistered = true;
    // These keys are listed by hand because they have no entry in the table of defaults that the
    // loop below walks.
    const struct {
        const char* key;
        std::function<double()> read;
    } unset[] = {
        {QelFireConfig::GIFT_LEVEL_KEY, [&] { return config->RewardedGiftLevel(); }},
        {QelFireConfig::WHEEL_LEVEL_KEY, [&] { return config->RewardedWheelLevel(); }},
        {QelFireConfig::AD_OPEN_KEY, [&] { return config->GetAdOpenFlag(); }},
        {QelFireConfig::AD_BACKGROUND_KEY, [&] { return config->GetAdBackgroundFlag(); }},
        {QelFireConfig::INTERSTITIAL_1_49_KEY, [&] { return config->GetInterstitialLevel_1_49(); }},
        {QelFireConfig::INTERSTITIAL_50_299_KEY, [&] { return config->GetInterstitialLevel_50_299(); }},
        {QelFireConfig::INTERSTITIAL_300_KEY, [&] { return config->GetInterstitialLevel_300(); }},
    };
    struct Key {
        std::string key;
        std::function<double()> read;
        double builtIn;
    };
    std::vector<Key> keys;
    for (const auto& [name, builtIn] : QelFireConfig::defaultConfigValues) {
        const std::string key(name);
        // The type of the built-in default picks the getter; its value is not used here. Each
        // reader copies the key, since it is called long after this turn of the loop has ended.
        const auto read = std::visit(
            [&](auto typed) -> std::function<double()> {
                using T = decltype(typed);
                if constexpr (std::is_same_v<T, bool>)
                    return [key] { return QelFireConfig::GetBool(key); };
                else if constexpr (std::is_same_v<T, float>)
                    return [key] { return QelFireConfig::GetDouble(key, 1); };
                else
                    return [key] { return static_cast<double>(QelFireConfig::GetLong(key)); };
            },
            builtIn);
        // Defaults become doubles so that one comparison serves all keys; a switch that is on
        // counts as 1 and one that is off as 0.
        keys.push_back({key, read, std::visit([](auto typed) { return static_cast<double>(typed); }, builtIn)});
    }
    for (const auto& [key, read] : unset)
        keys.push_back({key, read, 0});
    const std::set<std::string> countsFromZero{"will_churn_strategy",
                                               "will_buy_strategy",
                                               "skill_strategy",
                                               "levelup_strategy_id",
                                               "ad_gap",
                                               "matchless_threshold",
                                               "add_arrow_length",
                                               "share_apperance_percentage",
                                               QelFireConfig::INTERSTITIAL_1_49_KEY,
                                               QelFireConfig::INTERSTITIAL_50_299_KEY,
                                               QelFireConfig::INTERSTITIAL_300_KEY};
    for (const Key& each : keys) {
        const bool hasNoDefault = std::ranges::any_of(unset, [&](const auto& key) { return key.key == each.key; });
        // "0" is bad for switches too: it does not turn one off, but leaves the default and is
        // logged. "2.5" is bad for whole numbers, and "1e30" is a number too large for any of the
        // keys.
        for (const std::string bad : {"-2", "0", "NaN", "inf", "1e30", "lots", "", "2.5"}) {
            SCOPED_TRACE(each.key + " = \"" + bad + "\"");
            SetRemote(each.key.c_str(), bad);
            // A new capture for each value, made after the value is set, holds only what the reads
            // below log.
            LogCapture log;
            // The multiplier is the one number that need not be whole.
            const bool multiplier = each.key == QelFireConfig::Parameters::BOOST_PRICE_MULTIPLIER;
            // Two pairs are good values after all: "0" for a count, and "2.5" for the boost
            // multiplier. They have to be taken as they are, without an error.
            if ((bad == "0" && countsFromZero.contains(each.key)) || (bad == "2.5" && multiplier)) {
                EXPECT_EQ(each.read(), multiplier ? 2.5 : 0);
                EXPECT_THAT(log.errors, testing::IsEmpty());
                continue;
            }
            // Reading twice matters for the log check: its list has room for exactly one error, so
            // a second report would fail it.
            EXPECT_EQ(each.read(), each.builtIn);
            EXPECT_EQ(each.read(), each.builtIn);
            // A key without a default that holds nothing is merely unset.
            if (bad.empty() && hasNoDefault)
                EXPECT_THAT(log.errors, testing::IsEmpty());
            else
                EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("\"" + each.key + "\"")));
        }
    }
    // A boost costs its price, never a gift of coins or nothing.
    for (const char* bad : {"-2", "NaN", "1e30"}) {
        SetRemote(QelFireConfig::Parameters::BOOST_PRICE_MULTIPLIER, bad);
        // With the default multiplier of 1 the bomb keeps its price of 35; a multiplier of -2
        // would have made it -70.
        EXPECT_EQ(BoostManager::Instance()->GetOrigCost(BoostType::Bomb), 35) << bad;
    }
}

// Any level of the map may be the remote one, from the first to the last, and a price or multiplier just above 0.
TEST(RemoteValues, WithinTheirRangesUpToItsEndsAreTaken) {
    const auto config = QelFireConfigManager::Instance();
    QelFireConfigManager::areDefaultsRegistered = true;
    const struct {
        const char* key;
        std::function<double()> read;
    } keys[] = {
        {QelFireConfig::Parameters::AD_LEVEL, [] { return QelFireConfig::AD_LEVEL(); }},
        {QelFireConfig::Parameters::REWARDED_AD_LEVEL, [] { return QelFireConfig::REWARDED_AD_LEVEL(); }},
        {QelFireConfig::GIFT_LEVEL_KEY, [&] { return config->RewardedGiftLevel(); }},
        {QelFireConfig::WHEEL_LEVEL_KEY, [&] { return config->RewardedWheelLevel(); }},
    };
    for (const auto& [key, read] : keys)
        for (const int level : {1, 2, GlobalData::MAX_LEVEL / 2, GlobalData::MAX_LEVEL}) {
            SetRemote(key, std::to_string(level));
            LogCapture log;
            EXPECT_EQ(read(), level) << key;
            EXPECT_THAT(log.errors, testing::IsEmpty()) << key;
        }
    SetRemote(QelFireConfig::Parameters::NEVERLAND_BOOSTER_PRICE, "1");
    EXPECT_EQ(QelFireConfig::NEVERLAND_BOOSTER_PRICE(), 1);
    SetRemote(QelFireConfig::Parameters::BOOST_PRICE_MULTIPLIER, "0.01");
    // 0.01 has no exact binary form, so this compares with a small tolerance, where 2.5 above
    // could be compared exactly.
    EXPECT_FLOAT_EQ(QelFireConfig::GetDouble(QelFireConfig::Parameters::BOOST_PRICE_MULTIPLIER), 0.01f);
}

TEST(RemoteValues, AreFetchedAgainInANewSessionOnceTwoHoursHavePassed) {
    int updates = 0;
    QelFireConfigManager::ConfigUpdated.Add(nullptr, [&] { ++updates; });
    QelFireConfigManager::Instance()->Initialize();
    // Made later, so its own pause step comes after that of the manager that asks it.
    LocalAnalytics::Instance();
    RunSeconds(1);
    const struct {
        double pause;
        bool online;
        int updates;
    } steps[] = {{7000, true, 1}, {199, true, 1}, {300, true, 2}, {7300, false, 2}, {300, true, 2}};
    // The pauses add up. After 7000 s two hours are not over. After 199 s more they are, at about
    // 7203 s with the seconds run in between, but so short a pause starts no new session; the one
    // of 300 s does and brings the second update. The long pause without a network brings none.
    for (auto [pause, online, expected] : steps) {
        Network::SetEnabled(online);
        PauseFor(pause);
        RunSeconds(3);
        EXPECT_EQ(updates, expected) << "after " << pause << " s";
    }
}

TEST(Balance, StepsChangeAtTheirLevels) {
    // Levels 1000 and 1001 stand on either side of a step: the multiplier goes from 1.6 to 1.8
    // while arrow length and coins stay.
    const struct {
        int level, arrow;
        float multiplier;
        int welcomeCoins;
    } cases[] = {{24, 40, 0.6f, 0}, {51, 40, 1, 100}, {250, 35, 1, 100}, {1000, 30, 1.6f, 250}, {1001, 30, 1.8f, 250}};
    for (auto [level, arrow, multiplier, welcomeCoins] : cases) {
        SCOPED_TRACE(level);
        // Gift times and welcome coins take no level as an argument and follow the highest level
        // set here. At level 24 the two gift times are 450 * 0.6 = 270 and 1100 * 0.6 = 660.
        SetHighestLevel(level);
        EXPECT_EQ(AppConfig::GetArrowLength(level), arrow);
        EXPECT_EQ(AppConfig::GetLocalGiftTime(-3), 450 * multiplier);
        EXPECT_EQ(AppConfig::GetLocalGiftTime(9), 1100 * multiplier);
        EXPECT_EQ(AppConfig::GetFreeCoinsForWelcomePackBuyers(), welcomeCoins);
    }
}

// The rating dialog draws one entry of this table uniformly, so 25 coins come twice as often as 20 or 40.
TEST(Balance, TheRatingOffersTwentyTwentyFiveTwiceOrFortyCoins) {
    EXPECT_EQ(AppConfig::GoldGiftRate, (std::array{20, 25, 25, 40}));
}

TEST(VeteranCrowns, FollowTheInstallationsAgeAndGoldComesBackEachYear) {
    using enum CrownType;
    // A reference into the live data, so that assigning to it in the loop changes the age that
    // AppConfig works out.
    DateTime& installed = LocalAnalytics::Instance()->LocalData().InstallationDate;
    // The visits depend on their order, since each one saves its crown for the next to find.
    // Bronze is open on day 100 and taken by day 199; gold from day 365 is still taken on day 729
    // and open again on day 730, which is 2 * 365.
    const struct {
        int days;
        CrownType crown;
        bool taken;
    } visits[] = {{99, NONE, false},   {100, BRONZE, false}, {199, BRONZE, true}, {200, SILVER, false},
                  {364, SILVER, true}, {365, GOLD, false},   {729, GOLD, true},   {730, GOLD, false}};
    for (auto [days, crown, taken] : visits) {
        SCOPED_TRACE(days);
        // The clock stays where it is and the installation is moved back instead.
        installed = Clock::UtcNow().AddDays(-days);
        EXPECT_EQ(AppConfig::GetCrownType(), crown);
        EXPECT_EQ(AppConfig::CheckRewardTaken(crown), taken);
        // Saving comes after both checks; done earlier, it would make a crown look taken on its
        // first visit.
        AppConfig::SaveData(crown);
    }
}

} // namespace
} // namespace zorbel::test
