/*
 * Follows a coin bonanza from its offer to its end: coins placed in a level are won, perhaps
 * multiplied by an advert, and paid when the map is reached with a new highest level. Winning and
 * paying are separate steps, and the run is stored between them, so the cases also restart the
 * manager through Init to see what is kept. A run ends at 200 coins or when its two hours are
 * over.
 */
#include "events/bonanza/CoinBonanzaManager.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/inventory/ItemManager.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace zorbel::test {
namespace {

/// A level with that many coin bubbles placed, won, and the map reached with its highest level.
void WinALevel(int placed, int highest, float advert = 1) {
    // The order matters: the old reward is cleared first, the win takes the coins placed, the
    // advert multiplies what was won, and the highest level is set before the map pays, because
    // the payment is recorded under that level.
    const auto bonanza = CoinBonanzaManager::Instance();
    bonanza->ResetCoinRewardOnNewGameStart();
    // Set by hand because LevelStarted draws this number at random.
    bonanza->targetCoinInCurrentLevel = placed;
    bonanza->AddCoinsOnGameWin();
    if (advert != 1)
        bonanza->MultiplyCoinsOnAdSeen(advert);
    SetHighestLevel(highest);
    bonanza->OnNewLevelComplete();
}

TEST(CoinBonanza, PaysTheCoinsOfEachNewHighestLevelOnceAndTheAdvertMultipliesThem) {
    SetRemote("use_event_schdeduler", false);
    SetHighestLevel(40);
    const auto bonanza = CoinBonanzaManager::Instance();
    ASSERT_TRUE(bonanza->CanShowEventUnlockPopUp());
    bonanza->ShowEventStartPopUp();
    EXPECT_FALSE(bonanza->CanShowEventUnlockPopUp()) << "offered once a run";
    EXPECT_EQ(bonanza->GetTimeRemaining(), TimeSpan(2, 0, 0));
    std::set<int> drawn;
    // If the four values are equally likely, forty draws miss one of them about 4 times in
    // 100,000.
    for (int start = 0; start < 40; ++start) {
        bonanza->LevelStarted();
        drawn.insert(bonanza->targetCoinInCurrentLevel);
    }
    EXPECT_EQ(drawn, (std::set{1, 2, 3, 4})) << "a level's coins";

    const int coins = ItemManager::Gems;
    // Three coins doubled by the advert are six, recorded under level 41.
    WinALevel(3, 41, 2);
    EXPECT_EQ(ItemManager::Gems, coins + 6);
    EXPECT_EQ(bonanza->eventData->LevelCoinsMap, (std::map<int, int>{{41, 6}}));
    // A replay of an older level pays nothing: the highest level has its payment.
    WinALevel(4, 41);
    EXPECT_EQ(ItemManager::Gems, coins + 6);
    // The payment is stored as it is handed over.
    const auto stored = QelJsonConvert::DeserializePlayerPrefs<std::optional<CoinBonanzaEventData>>(
        CoinBonanzaManager::PP_EVENT_DATA_KEY);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->TotalCollectedCoins(), 6);
}

TEST(CoinBonanza, AWinsCoinsAreStoredWithItAndPaidOnceByTheMapAfterTheGameClosed) {
    SetRemote("use_event_schdeduler", false);
    SetHighestLevel(40);
    const auto bonanza = CoinBonanzaManager::Instance();
    bonanza->ShowEventStartPopUp();
    const int coins = ItemManager::Gems;
    bonanza->ResetCoinRewardOnNewGameStart();
    bonanza->targetCoinInCurrentLevel = 3;
    bonanza->AddCoinsOnGameWin();
    bonanza->MultiplyCoinsOnAdSeen(2);
    SetHighestLevel(41);
    // The game closes on the win screen; the next start reads the run again.
    bonanza->ResetCoinRewardOnNewGameStart();
    // Together with the reset above, this empties the memory of both the level's coins and the
    // run, so what Init finds can only come from storage.
    bonanza->eventData.reset();
    bonanza->Init();
    ASSERT_TRUE(bonanza->IsPaymentOwed());
    bonanza->OnNewLevelComplete();
    EXPECT_EQ(ItemManager::Gems, coins + 6);
    EXPECT_FALSE(bonanza->IsPaymentOwed());
    // A second restart shows that the settled debt was stored too, and not just cleared in memory.
    bonanza->Init();
    EXPECT_FALSE(bonanza->IsPaymentOwed()) << "paid once";
    EXPECT_EQ(bonanza->eventData->LevelCoinsMap, (std::map<int, int>{{41, 6}}));
}

TEST(CoinBonanza, EndsAtTwoHundredCoinsAndMayBeOfferedAgain) {
    SetRemote("use_event_schdeduler", false);
    SetHighestLevel(40);
    const auto bonanza = CoinBonanzaManager::Instance();
    bonanza->ShowEventStartPopUp();
    // The map of levels and the running total are set alike so that they agree. From 193, a win of
    // 3 gives 196 and the run goes on; a win of 4 then gives exactly 200 and ends it.
    bonanza->eventData->LevelCoinsMap[30] = 193;
    bonanza->TotalCoinsCollected = 193;
    WinALevel(3, 41);
    EXPECT_TRUE(bonanza->IsEventLive()) << "at 196 coins";
    WinALevel(4, 42);
    EXPECT_FALSE(bonanza->IsEventLive());
    EXPECT_FALSE(bonanza->eventData);
    EXPECT_TRUE(bonanza->CanShowEventUnlockPopUp());
}

TEST(CoinBonanza, AnExpiredRunIsDroppedOnlyAtTheNextStart) {
    SetRemote("use_event_schdeduler", false);
    SetHighestLevel(40);
    const auto bonanza = CoinBonanzaManager::Instance();
    bonanza->ShowEventStartPopUp();
    // One second past the run's two hours. The run is no longer live, but its data is still held
    // and blocks a new offer until Init drops it.
    Clock::Advance(TimeSpan(2, 0, 1));
    EXPECT_FALSE(bonanza->IsEventLive());
    EXPECT_FALSE(bonanza->CanShowEventUnlockPopUp());
    bonanza->Init();
    EXPECT_FALSE(bonanza->eventData);
    EXPECT_TRUE(bonanza->CanShowEventUnlockPopUp());
}

} // namespace
} // namespace zorbel::test
