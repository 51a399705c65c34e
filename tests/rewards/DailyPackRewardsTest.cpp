/*
 * Daily coins from the purchased packs are counted over simulated days. A purchase is raised as an
 * event, then each day is one map visit with a new manager, and the clock moves on 24 hours
 * between visits. The record of what was paid therefore has to outlive the manager, and the change
 * in the coin balance is the measure of each visit.
 */
#include "rewards/daily/DailyRewardManager.h"

#include "gamedata/inventory/ItemManager.h"
#include "platform/core/Clock.h"
#include "store/billing/BillingManager.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

class DailyPackRewards : public testing::Test {
protected:
    void SetUp() override {
        UsePlainLevels();
        ItemManager::Instance();
        // The listener is set up without a manager, so a purchase raised while none exists is
        // still recorded.
        DailyRewardManager::ListenForPurchases();
    }

    /// One map visit: the manager is made, asked, and goes with the map.
    int VisitMap() {
        const int before = ItemManager::Gems;
        const auto manager = SpawnComponent<DailyRewardManager>();
        RunFrames();
        if (manager->IsAnyRewardAvailable())
            manager->GiveReward();
        // The manager is destroyed at once, so the next visit cannot reuse its state.
        DestroyNow(manager->Owner());
        return ItemManager::Gems - before;
    }

    /// The coins paid by a visit on each of the days from the purchase on.
    std::vector<int> PaidOnDays(int days) {
        std::vector<int> paid;
        for (int day = 0; day < days; ++day) {
            paid.push_back(VisitMap());
            Clock::Advance(TimeSpan(24, 0, 0));
        }
        return paid;
    }
};

TEST_F(DailyPackRewards, TheWelcomePackPaysDaysOneToNineEvenWhenBoughtAwayFromTheMap) {
    SetHighestLevel(30);
    BillingManager::ProductAwarded.Raise(BillingManager::Ids::WELCOME_PACK);
    std::vector<int> expected(11, 100);
    // Index 0 is the day of purchase, which pays nothing, and index 10 is the first day after the
    // nine paid ones.
    expected[0] = expected[10] = 0;
    EXPECT_EQ(PaidOnDays(11), expected);
}

TEST_F(DailyPackRewards, ARepeatPurchasePaysItsDaysAgain) {
    SetHighestLevel(30);
    BillingManager::ProductAwarded.Raise(BillingManager::Ids::WELCOME_PACK);
    PaidOnDays(6);
    const auto manager = SpawnComponent<DailyRewardManager>();
    RunFrames();
    BillingManager::ProductAwarded.Raise(BillingManager::Ids::WELCOME_PACK_1);
    // The purchase reaches a living manager's record too: -1 means that no day has been taken yet.
    EXPECT_EQ(manager->WelcomeRecord().lastDayRewardTaken, -1);
    DestroyNow(manager->Owner());
    const auto paid = PaidOnDays(3);
    EXPECT_EQ(paid, (std::vector<int>{0, 100, 100}));
}

TEST_F(DailyPackRewards, ARepeatPremiumPurchasePaysFromItsNewFirstDay) {
    SetHighestLevel(30);
    BillingManager::ProductAwarded.Raise(BillingManager::Ids::PREMIUM_PACK);
    PaidOnDays(3);
    BillingManager::ProductAwarded.Raise(BillingManager::Ids::PREMIUM_PACK);
    EXPECT_EQ(PaidOnDays(3), (std::vector<int>{100, 100, 100}));
}

TEST_F(DailyPackRewards, ThePremiumPackPaysThirtyDaysFromTheFirstAndOneGiftAVisit) {
    SetHighestLevel(30);
    BillingManager::ProductAwarded.Raise(BillingManager::Ids::PREMIUM_PACK);
    EXPECT_EQ(VisitMap(), 100);
    EXPECT_EQ(VisitMap(), 0);
    Clock::Advance(TimeSpan(24, 0, 0));
    // The purchase day was paid above, so these visits are days 1 to 30: 29 of them pay and the
    // last does not, which makes thirty payments in all.
    const auto paid = PaidOnDays(30);
    EXPECT_EQ(std::count(paid.begin(), paid.end(), 100), 29);
    EXPECT_EQ(paid.back(), 0);
}

} // namespace
} // namespace zorbel::test
