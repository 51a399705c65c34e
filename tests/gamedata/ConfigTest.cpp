#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/config/QelFireConfigManager.h"
#include "platform/net/Network.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelFireInitializer.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

TEST(RemoteValues, KeepTheirDefaultsThroughStartUpAndThenBringTheShippedOnes) {
    QelFireInitializer::Instance();
    for (int frame = 0; frame < 3 * Time::FRAMES_PER_SECOND; ++frame) {
        RunFrames();
        ASSERT_TRUE(QelFireConfig::ENABLE_RAID()) << "frame " << frame;
        ASSERT_EQ(AppConfig::BoostCost::SHEILD(), 37) << "frame " << frame;
        ASSERT_EQ(QelFireConfig::BOOST_PRICE_MULTIPLIER(), 1) << "frame " << frame;
    }
    EXPECT_TRUE(QelFire::IsReady());
    EXPECT_FALSE(QelFireInitializer::HasInstance());
    EXPECT_EQ(QelFireConfigManager::Instance()->RewardedGiftLevel(), 9);
    EXPECT_EQ(QelFireConfigManager::Instance()->RewardedWheelLevel(), 15);
    EXPECT_EQ(QelFireConfigManager::Instance()->GetInterstitialLevel_1_49(), 0);
}

TEST(RemoteValues, NoneSwitchesOffAndThePriceMultiplierIsBounded) {
    SetRemote("enable_raid_v2", "None");
    EXPECT_FALSE(QelFireConfig::ENABLE_RAID());
    for (auto [thousandths, multiplier] : {std::pair(200, 0.5f), {1250, 1.25f}, {3000, 1.5f}}) {
        SetRemote("continue_price_multi", thousandths);
        EXPECT_EQ(QelFireConfig::CONTINUE_PRICE_MULTI(), multiplier);
    }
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
    for (auto [pause, online, expected] : steps) {
        Network::SetEnabled(online);
        PauseFor(pause);
        RunSeconds(3);
        EXPECT_EQ(updates, expected) << "after " << pause << " s";
    }
}

TEST(Balance, StepsChangeAtTheirLevels) {
    const struct {
        int level, arrow;
        float multiplier;
        int welcomeCoins;
    } cases[] = {{24, 40, 0.6f, 0}, {51, 40, 1, 100}, {250, 35, 1, 100}, {1000, 30, 1.6f, 250}, {1001, 30, 1.8f, 250}};
    for (auto [level, arrow, multiplier, welcomeCoins] : cases) {
        SCOPED_TRACE(level);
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
    DateTime& installed = LocalAnalytics::Instance()->LocalData().InstallationDate;
    const struct {
        int days;
        CrownType crown;
        bool taken;
    } visits[] = {{99, NONE, false},   {100, BRONZE, false}, {199, BRONZE, true}, {200, SILVER, false},
                  {364, SILVER, true}, {365, GOLD, false},   {729, GOLD, true},   {730, GOLD, false}};
    for (auto [days, crown, taken] : visits) {
        SCOPED_TRACE(days);
        installed = Clock::UtcNow().AddDays(-days);
        EXPECT_EQ(AppConfig::GetCrownType(), crown);
        EXPECT_EQ(AppConfig::CheckRewardTaken(crown), taken);
        AppConfig::SaveData(crown);
    }
}

} // namespace
} // namespace zorbel::test
