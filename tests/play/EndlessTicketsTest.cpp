/*
 * Checks the stores behind the endless mode without playing a run: tickets that come with time or
 * for gems, keys that fill chests, the chests' contents and the records. The tests change the
 * stores through their managers and read them back from the saved preferences. Chests open by
 * themselves only while their template is in the scene, so the tests that need them instantiate it
 * first.
 */
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/assets/Resources.h"
#include "platform/storage/Prefs.h"
#include "play/endless/NItemManager.h"
#include "play/endless/NRewardManager.h"
#include "play/endless/NScoreManager.h"
#include "play/endless/NeverlandManager.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {

/// The game at its menu.
class EndlessMode : public testing::Test {
protected:
    void SetUp() override {
        game.Run("pref FirstTimeOpenApp 1 \n pref Gems 100 \n start \n wait-for Buttons/Play");
        endless = NeverlandManager::Instance();
        items = NItemManager::Instance();
    }

    // Adds up the stock of the five endless boosts, so a test can tell that a chest gave one
    // without knowing which.
    static int EndlessBoostsHeld() {
        using enum BoostType;
        int held = 0;
        for (const BoostType boost : {Freeze, Parachute, SuperBomb, Sheild, DoubleCollectiable})
            held += BoostManager::Instance()->GetBoostCount(boost);
        return held;
    }

    Game game;
    Ref<NeverlandManager> endless;
    Ref<NItemManager> items;
};

TEST_F(EndlessMode, SixHoursGiveExactlyOneTicket) {
    items->SpendTicket(1);
    game.Run("clock +5h \n wait 1 \n expect-pref Tickets 0 \n clock +1h \n wait 1 \n expect-pref Tickets 1");
    items->SpendTicket(1);
    // The hours already paid out must not count again, so no new ticket appears after this one is
    // spent.
    game.Run("wait 1 \n expect-pref Tickets 0");
}

TEST_F(EndlessMode, ATicketIsPaidForOnlyWhenNoneIsHeld) {
    const int coins = ItemManager::Gems;
    int bought = 0;
    items->SpendTicket(1);
    // The second attempt finds the ticket just bought, so it neither charges nor calls back.
    for (int attempt = 0; attempt < 2; ++attempt)
        endless->PurchaseTicketByGems(10, [&] { ++bought; });
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(NItemManager::Ticket, 1);
    EXPECT_EQ(ItemManager::Gems, coins - 10);
}

TEST_F(EndlessMode, KeysStopAtTheCostOfTheirChest) {
    items->AddKeys(19, true);
    // 19 keys do not pay for a chest of 20, and the failed try takes none: the 5 added next make
    // 24, held at 20.
    EXPECT_FALSE(items->TrySpendKeys(20, true));
    items->AddKeys(5, true);
    items->AddKeys(9, false);
    game.Run("expect-pref Silver 20 \n expect-pref Gold 4");
}

TEST_F(EndlessMode, DueChestsOpenByThemselvesAndThenLetTheMapGoOn) {
    Instantiate(Resources::LoadTemplate("Endless/Chests"));
    // No chest is full yet, so there is nothing to wait for.
    EXPECT_FALSE(endless->AwardPendingGifts());
    const int boosts = EndlessBoostsHeld();

    items->AddKeys(20, true);
    ASSERT_TRUE(endless->AwardPendingGifts());
    // The call only starts the opening; this turns true when the chests are done and the map may
    // go on.
    ASSERT_TRUE(RunUntil([&] { return endless->IsAnyTreasureChestLeft(); }));
    EXPECT_EQ(EndlessBoostsHeld(), boosts + 1);

    // The ticket is spent so that the one from the gold chest can be seen.
    items->SpendTicket(1);
    items->AddKeys(4, false);
    ASSERT_TRUE(endless->AwardPendingGifts());
    ASSERT_TRUE(RunUntil([&] { return endless->IsAnyTreasureChestLeft(); }));
    // The silver chest gave one boost and the gold one two more.
    EXPECT_EQ(EndlessBoostsHeld(), boosts + 3);
    game.Run("expect-pref Tickets 1 \n expect-pref Silver 0 \n expect-pref Gold 0 \n expect-no ChestShade");
}

TEST_F(EndlessMode, ChestsOpenByThemselvesOnlyOnTheMapAndStopWithIt) {
    items->AddKeys(20, true);
    // The keys are enough, but there are no chests in the scene to open.
    EXPECT_FALSE(endless->AwardPendingGifts());
    const auto chests = Instantiate(Resources::LoadTemplate("Endless/Chests"));
    ASSERT_TRUE(endless->AwardPendingGifts());
    RunFrames(30);
    Destroy(chests);
    RunFrames(2);
    // The chests are destroyed in the middle of opening, and the wait must still end, or the map
    // would stay blocked.
    EXPECT_TRUE(endless->IsAnyTreasureChestLeft());
}

TEST_F(EndlessMode, RecordsOnlyRiseAndGoldKeysAddUp) {
    const auto records = NScoreManager::Instance();
    // The better run comes first, so the second must leave score and time at 3000 and 30, while
    // the keys add up to 3 + 2 = 5.
    for (const int run : {3, 2}) {
        records->SubmitScore(run * 1000);
        records->SubmitTime(run * 10);
        records->SubmitKey(run);
    }
    EXPECT_EQ(Prefs::GetLong(NScoreManager::HIGH_SCORE_PP), 3000);
    EXPECT_EQ(Prefs::GetLong(NScoreManager::HIGH_TIME_PP), 30);
    EXPECT_EQ(Prefs::GetLong(NScoreManager::HIGH_KEY_COUNT_PP), 5);
}

} // namespace zorbel::test
