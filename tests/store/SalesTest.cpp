/*
 * Checks the timed store sales, first one sale by itself (when it runs, how it rounds, its stored
 * text and its wording) and then the list that DailySale keeps. SaleManager reports from that list
 * and BillingManager adds the running bonus to the gold it pays. The list is shared static state,
 * so each test that uses it clears it first. Time comes from Clock, which some tests move forward
 * to reach a later start.
 */
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "store/billing/BillingManager.h"
#include "store/sales/DailySale.h"
#include "store/sales/SaleManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace zorbel::test {
namespace {

using Sale = DailySale::SaleInfo;
using enum Sale::Type;

// The start lies a minute back because a sale does not yet run at its very start; a negative left
// gives one that has just ended.
Sale Running(float percent, TimeSpan left = TimeSpan(1, 0, 0)) {
    const auto now = Clock::UtcNow();
    return Sale(percent, IN_APP_BONUS, now - TimeSpan(0, 1, 0), now + left);
}

TEST(SaleInfo, RunsStrictlyBetweenItsEndsAndLeavesTheShopFiveMinutesEarly) {
    // The exact comparisons below need Clock::UtcNow to give the sale and the check the same time.
    const auto now = Clock::UtcNow();
    EXPECT_FALSE(Sale(5, IN_APP_BONUS, now, now + TimeSpan(1, 0, 0)).IsActive());
    EXPECT_FALSE(Sale(5, IN_APP_BONUS, now - TimeSpan(1, 0, 0), now).IsActive());
    EXPECT_FALSE(Running(0).IsActive());
    EXPECT_FALSE(Sale(5, NONE, now - TimeSpan(0, 1, 0), now + TimeSpan(1, 0, 0)).IsActive());
    EXPECT_FALSE(Sale().IsActive());

    const auto ending = Running(5, TimeSpan(0, 4, 0));
    EXPECT_TRUE(ending.IsActive());
    EXPECT_FALSE(ending.CanShowInShop());
    EXPECT_TRUE(Running(5, TimeSpan(0, 6, 0)).CanShowInShop());
    EXPECT_FALSE(Running(5, TimeSpan(0, 4, 59)).CanShowInShop());
    EXPECT_TRUE(Running(5, TimeSpan(0, 5, 1)).CanShowInShop());
    // Ended a second ago, yet still active when a delay of 2 is allowed.
    EXPECT_TRUE(Running(5, -TimeSpan(0, 0, 1)).IsActiveDelayed(2));
    EXPECT_EQ(Running(5, TimeSpan(0, 20, 0)).TimeRemaining(), TimeSpan(0, 20, 0));
    // Halves go to the even number: 7.5 becomes 8, but 6.5 becomes 6.
    EXPECT_EQ(Sale(7.5f, IN_APP_BONUS, now, 1).sale, 8);
    EXPECT_EQ(Sale(6.5f, IN_APP_BONUS, now, 1).sale, 6);
}

TEST(SaleInfo, IsStoredWithItsTypeAsANumberAndReadBack) {
    const auto sale = Running(9);
    const auto text = QelJsonConvert::Serialize(std::vector{sale});
    // IN_APP_BONUS is written as 2, so renumbering the types would change what stored sales mean.
    EXPECT_NE(text.find(R"("saleType":2)"), std::string::npos) << text;
    EXPECT_EQ(QelJsonConvert::Deserialize<std::vector<Sale>>(text), std::vector{sale});
}

TEST(SaleInfo, NamesItsLengthInHoursAndFromTwoDaysInDays) {
    TextStrings::Instance()->Initialize("EN");
    const auto now = Clock::UtcNow();
    // Days are cut down, not rounded: 71 hours is still "2 days".
    const struct {
        int hours;
        const char* text;
    } cases[] = {{1, "1 hour"}, {2, "2 hours"}, {47, "47 hours"}, {48, "2 days"}, {71, "2 days"}, {72, "3 days"}};
    for (auto [hours, text] : cases)
        EXPECT_EQ(Sale(2, BONUS_MULTIPLIER, now, hours).DurationText(), text) << hours;
    EXPECT_EQ(Sale(5, IN_APP_BONUS, now, 2).NotificationTitle(), "5% Store Sale");
    EXPECT_EQ(Sale(3, BONUS_MULTIPLIER, now, 48).NotificationMessage(), "3x Bonus coins. 2 days remaining.");
    LogCapture log;
    EXPECT_EQ(Sale(5, NONE, now, 2).NotificationTitle(), "Zorbel");
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Sales, TheLargestRunningSaleIsAdvertisedAndPaidTheEarliestOnATie) {
    DailySale::Clear();
    DailySale::Add(Running(5));
    // The largest of the three, but it starts in an hour and so must not win over the 10.
    DailySale::Add(Sale(30, IN_APP_BONUS, Clock::UtcNow() + TimeSpan(1, 0, 0), 2)); // waiting
    DailySale::Add(Running(10));
    const auto manager = SaleManager::Instance();
    EXPECT_EQ(manager->GetIAPSale(), 10);
    EXPECT_EQ(manager->GetIAPSaleInfo()->sale, 10);
    // 520 plus 10 percent is 572; passing true gives the amount without the sale.
    EXPECT_EQ(BillingManager::Instance()->GetRewardNumber("GemLarge").Gold, 572);
    EXPECT_EQ(BillingManager::Instance()->GetRewardNumber("GemLarge", true).Gold, 520);

    DailySale::Clear();
    // Both start together, so the tie goes to the one that ends first.
    const auto first = Running(5, TimeSpan(0, 30, 0));
    DailySale::Add(first);
    DailySale::Add(Running(5, TimeSpan(0, 50, 0)));
    EXPECT_EQ(DailySale::GetMaxSale(IN_APP_BONUS), first);
    EXPECT_EQ(BillingManager::Instance()->GetRewardNumber("GemExtraExtraLarge").Gold, 2939);
    const auto mega = BillingManager::Instance()->GetRewardNumber("MegaPack");
    EXPECT_EQ(mega.Gold, 315);
    EXPECT_EQ(mega.Bomb, 2);

    DailySale::Clear();
    DailySale::Add(Running(10, TimeSpan(0, 3, 0)));
    EXPECT_TRUE(manager->IsIAPSaleOn());
    EXPECT_FALSE(manager->CanShowSaleInShop());
}

TEST(Sales, ALaunchStartsAShortSaleThreeTimesInFour) {
    const auto manager = SaleManager::Instance();
    constexpr int LAUNCHES = 2000;
    int started = 0;
    std::set<float> percents;
    std::map<int, int> minutes;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        // A sale left from the last launch would keep the next from starting one.
        DailySale::Clear();
        manager->CreateNowSales();
        if (DailySale::Sales().empty())
            continue;
        ++started;
        const auto& sale = DailySale::Sales().front();
        percents.insert(sale.sale);
        ++minutes[static_cast<int>(std::lround((sale.end - Clock::UtcNow()).TotalMinutes()))];
        EXPECT_TRUE(sale.IsActive());
    }
    // The spread of this share over 2000 launches is about 0.01, so 0.04 leaves four times that
    // for chance.
    EXPECT_NEAR(started / double(LAUNCHES), 0.75, 0.04);
    EXPECT_EQ(percents, (std::set<float>{5, 7, 9, 11}));
    EXPECT_EQ(minutes.size(), 3u);
    // Read after the size check, since indexing the map would add a missing 30.
    EXPECT_NEAR(minutes[30] / double(started), 0.5, 0.05);
    EXPECT_TRUE(Prefs::GetString(SaleManager::PP_SALE_KEY).empty()) << "a short sale is never stored";
}

TEST(Sales, NoShortSaleStartsDuringOneOrWithinTwelveHoursOfASaleSeenInTheShop) {
    const auto manager = SaleManager::Instance();
    DailySale::Clear();
    manager->SaleViewed();
    EXPECT_FALSE(QelPlayerPrefs::HasKey(SaleManager::LastNowSaleKey)) << "no sale was on";

    DailySale::Add(Running(5));
    manager->SaleViewed();
    ASSERT_TRUE(QelPlayerPrefs::HasKey(SaleManager::LastNowSaleKey));
    // With three starts in four launches, fifty without a new sale cannot be luck.
    for (int launch = 0; launch < 50; ++launch)
        manager->CreateNowSales();
    EXPECT_EQ(DailySale::Sales().size(), 1u);

    // With the list empty only the time of the last view can hold a sale back, and 11:59 is just
    // inside its twelve hours.
    DailySale::Clear();
    Clock::Advance(TimeSpan(11, 59, 0));
    for (int launch = 0; launch < 50; ++launch)
        manager->CreateNowSales();
    EXPECT_TRUE(DailySale::Sales().empty());
}

TEST(Sales, DrawnFutureSalesAreStoredAndRunOnlyAtAStartWithinThem) {
    const auto manager = SaleManager::Instance();
    DailySale::Clear();
    const int gaps[] = {22, 72};
    const auto drawn = manager->GetFutureSales(gaps);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(drawn[0].sale == 5 || drawn[0].sale == 10);
    EXPECT_TRUE(drawn[1].sale == 7 || drawn[1].sale == 15);
    EXPECT_EQ(drawn[0].end - drawn[0].start, TimeSpan(2, 0, 0));
    EXPECT_EQ(drawn[1].end - drawn[1].start, TimeSpan(3, 0, 0));
    EXPECT_TRUE(DailySale::Sales().empty());

    // A gap of 22 and a length of two hours put the first sale at hours 22 to 24, so hour 23 falls
    // within it.
    Clock::Advance(TimeSpan(23, 0, 0));
    // Both lists in memory are emptied, so Init can find the sale only in the stored text.
    DailySale::Clear();
    manager->localActiveSales.clear();
    manager->Init();
    ASSERT_EQ(manager->localActiveSales, std::vector{drawn[0]});
    // Not an equality, because a larger sale running at the same time would be reported instead.
    EXPECT_GE(manager->GetIAPSale(), static_cast<int>(drawn[0].sale));

    // The next draw keeps the sale that runs, and an empty draw keeps only that.
    manager->GetFutureSales({});
    // The second sale of the first draw, still waiting, is dropped.
    EXPECT_EQ(QelJsonConvert::Deserialize<std::vector<Sale>>(Prefs::GetString(SaleManager::PP_SALE_KEY)),
              std::vector{drawn[0]});
}

} // namespace
} // namespace zorbel::test
