/*
 * Checks when the level-up offer appears, how many extra balls it gives and what it costs.
 * LevelUpMonitor counts the starts of a level, and that count decides both the offer and the step
 * on the ladders of extra balls, among which a remote setting chooses. LevelUpPriceManager moves
 * the price by purchases and by offers made. Both read their records from Prefs in Init.
 */
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levelup/LevelUpPriceManager.h"
#include "play/levelup/LevelUpMonitor.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using Parameters = QelFireConfig::Parameters;

TEST(LevelUpOffer, NeedsFewerStartsTheLaterTheLevel) {
    const auto monitor = LevelUpMonitor::Instance();
    // The first pair names its type so that the braced ones after it can be converted to it.
    for (const auto& [level, needed] : {std::pair(30, 3), {31, 2}, {100, 2}, {101, 1}}) {
        int starts = 0;
        // LevelStarted runs only while the offer is still refused, so the loop ends with the
        // number of starts it took.
        for (; !monitor->CheckLevelUpPopup(level); ++starts)
            monitor->LevelStarted(level);
        EXPECT_EQ(starts, needed) << "level " << level;
    }
    monitor->Init();
    EXPECT_EQ(monitor->GetPlayCount(30), 3) << "each start is stored at once";
}

TEST(ExtraBalls, ClimbTheirLadders) {
    const struct {
        int starts;
        std::array<int, 4> balls;
    } cases[] = {{1, {0, 0, 0, 0}},      {2, {4, 0, 0, 0}},      {3, {4, 4, 0, 0}},      {4, {8, 4, 5, 0}},
                 {5, {8, 8, 5, 5}},      {6, {12, 8, 5, 5}},     {8, {12, 12, 10, 5}},   {10, {20, 20, 10, 10}},
                 {13, {28, 28, 15, 10}}, {17, {40, 40, 15, 15}}, {19, {52, 52, 25, 25}}, {26, {60, 60, 35, 35}},
                 {39, {68, 68, 45, 45}}, {45, {76, 76, 50, 50}}, {50, {80, 80, 55, 55}}};
    using M = LevelUpMonitor;
    for (const auto& [p, balls] : cases)
        EXPECT_EQ((std::array{M::GetBonusAward4At2(p), M::GetBonusAward4at3(p), M::GetBonusAward5at4(p),
                              M::GetBonusAward5at5(p)}),
                  balls)
            << p << " starts";
}

TEST(ExtraBalls, FollowTheRemoteStrategy) {
    // At the fourth start the ladders give 8, 4, 5 and 0.
    const struct {
        std::int64_t strategy;
        int level, balls;
    } cases[] = {{2, 1, 8},    {3, 1, 5},    {4, 1, 4},    {5, 9000, 8}, {6, 999, 8},  {6, 1000, 4},
                 {6, 2000, 5}, {6, 3000, 0}, {7, 1999, 8}, {7, 2000, 4}, {7, 3000, 5}, {7, 5000, 0}};
    // Strategy 6 moves from 8 to 4 balls at level 1,000, strategy 7 only at 2,000, and strategy 5
    // still gives 8 at 9,000.
    for (const auto& [strategy, level, balls] : cases) {
        SetRemote(Parameters::LEVELUP_STRATEGY_ID, strategy);
        EXPECT_EQ(LevelUpMonitor::GetBonusBallExperiment(level, 4), balls) << strategy << " at level " << level;
    }
}

TEST(ExtraBalls, HoldOnToAPlayerWhoMayLeaveUpToLevel2000) {
    UsePlainLevels();
    SetRemote(Parameters::LEVELUP_STRATEGY_ID, std::int64_t{2});
    SetRemote(Parameters::WILL_CHURN_STRATEGY, std::int64_t{2});
    // The counts go into the store before the monitor is asked for, since the test calls no Init
    // afterwards. At 26 starts the ladder gives 60.
    Prefs::SetString(LevelUpMonitor::PP_KEY, R"({"2000": 26, "2001": 26})");
    const auto monitor = LevelUpMonitor::Instance();
    EXPECT_EQ(monitor->GetExtraBalls(2000), 60);
    SetRemote(Parameters::PREDICTED_CHURN, true);
    EXPECT_EQ(monitor->GetExtraBalls(2000), 60 + 18);
    EXPECT_EQ(monitor->GetExtraBalls(2001), 60);
}

TEST(LevelUpPrice, RisesWithPurchasesAndFallsWithOffersPassedOver) {
    const auto prices = LevelUpPriceManager::Instance();
    const auto buy = [&](int times) {
        while (times-- > 0)
            prices->LevelUpPurchased();
    };
    const auto offers = [&](int times) {
        std::string skus;
        // GetLevelUpSku counts as an offer made, so asking for the price can lower it. The size
        // less 1 leaves out the literal's terminating zero and cuts off the 7 letters of the
        // prefix.
        while (times-- > 0)
            skus += prices->GetLevelUpSku().substr(std::size("LevelUp") - 1) + " ";
        return skus;
    };
    EXPECT_EQ(offers(5), "1 1 1 1 1 ");
    buy(2);
    // A raised price holds for three offers and falls with the fourth. From 5 it falls to 2, and 1
    // is the floor.
    EXPECT_EQ(offers(4), "2 2 2 1 ");
    buy(2 + 3 + 4 + 4);
    prices->Save();
    prices->Init();
    EXPECT_TRUE(prices->CheckPriceIsFiveOrTenDollars());
    EXPECT_EQ(offers(4), "5 5 5 2 ");
    EXPECT_FALSE(prices->CheckPriceIsFiveOrTenDollars());
}

TEST(LevelUpRecords, StartAfreshWhenUnreadable) {
    LogCapture log;
    for (const char* stored : {"garbage", "null", "[1]"}) {
        Prefs::SetString(LevelUpMonitor::PP_KEY, stored);
        Prefs::SetString(LevelUpPriceManager::PP_LevelUpPriceManager_Data, stored);
        LevelUpMonitor::Instance()->Init();
        LevelUpPriceManager::Instance()->Init();
        LevelUpMonitor::Instance()->LevelStarted(5);
        // A count of 1 shows that the start made in the round before was not carried over. Of the
        // stored texts, null and [1] are valid JSON, but not objects.
        EXPECT_EQ(LevelUpMonitor::Instance()->GetPlayCount(5), 1) << stored;
        EXPECT_EQ(LevelUpPriceManager::Instance()->GetLevelUpSku(), "LevelUp1") << stored;
    }
}

} // namespace
} // namespace zorbel::test
