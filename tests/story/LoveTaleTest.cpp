/*
 * Checks the love tale from its bare run model up to the game on screen. The first tests drive a
 * LoveTaleModel alone by marking levels complete. The later ones ask the LoveTaleHandler singleton
 * and the gift tables, whose answers depend on the player's highest level, so that level is set
 * first. The last test plays a script in a whole Game and then reads the state it left in the
 * singletons.
 */
#include "gamedata/inventory/ItemManager.h"
#include "platform/core/Clock.h"
#include "shell/map/MapUI.h"
#include "store/screens/ShopUI.h"
#include "story/lovetale/LoveTaleGiftManager.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/lovetale/LoveTaleModel.h"
#include "support/Game.h"
#include "support/GameData.h"
#include "support/GiftText.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

LoveTaleModel WonUpTo(int levels) {
    LoveTaleModel run;
    for (int level = 0; level < levels; ++level)
        run.MarkLevelComplete();
    return run;
}

// Milestones lie at 3, 7 and 12 wins. stagesClearedCount is the index of the last stage cleared
// rather than a count: the third win makes it 0, the twelfth 2, and a restarted run holds -1.
TEST(LoveTaleRun, ClearsAStageAtEachMilestoneAndDropsBackToIt) {
    LoveTaleModel run = WonUpTo(2);
    EXPECT_TRUE(run.MarkLevelComplete());
    EXPECT_EQ(run.stagesClearedCount, 0);
    EXPECT_TRUE(run.IsGiftAvailable());
    // The gift goes with standing on the milestone: the fourth win, one past it, takes the offer
    // away again.
    EXPECT_FALSE(run.MarkLevelComplete());
    EXPECT_FALSE(run.IsGiftAvailable());

    struct Case {
        int won, dropsTo;
    };
    // Losing level 6 goes back to level 4, level 3 to level 1, level 8 to level 8.
    for (const Case c : {Case{5, 3}, Case{2, 0}, Case{7, 7}, Case{12, 12}}) {
        // Each case needs a model of its own, since the reset changes it. Five wins are past 3 but
        // short of 7, so they drop to 3; two wins have reached no milestone and drop to 0.
        LoveTaleModel lost = WonUpTo(c.won);
        lost.ResetCurrentActiveStage();
        EXPECT_EQ(lost.currentLevelIndex, c.dropsTo) << c.won;
        EXPECT_EQ(lost.ClearedLevels(), c.dropsTo) << c.won;
    }
    LoveTaleModel all = WonUpTo(14);
    EXPECT_EQ(all.currentLevelIndex, 12);
    EXPECT_EQ(all.stagesClearedCount, 2);
}

TEST(LoveTaleRun, ARestartIsLiveFromItsFirstLevelForThirtySixHours) {
    LoveTaleModel run = WonUpTo(8);
    run.IsEventEnd = true;
    run.IsEventStarted = false;
    run.rewardStages = {1, 1, 0};
    const DateTime now(2026, 3, 3, 10, 0, 0);
    // Ten in the morning on the 3rd plus 36 hours is 22:00 on the 4th, so EndTime follows the
    // first span and not the 144 hours.
    run.ResetAndRestart(now, TimeSpan::FromHours(36), TimeSpan::FromHours(144));
    EXPECT_TRUE(run.IsEventStarted);
    EXPECT_FALSE(run.IsEventEnd);
    EXPECT_EQ(run.stagesClearedCount, -1);
    EXPECT_EQ(run.currentLevelIndex, 0);
    EXPECT_EQ(run.ClearedLevels(), 0);
    EXPECT_EQ(run.EndTime, DateTime(2026, 3, 4, 22, 0, 0));
    EXPECT_EQ(run.numberOfToundWithoutClearing, 1);
}

TEST(LoveTale, OpensAtLevel41PlaysItsSetsAndPricesItsRestarts) {
    const auto tale = LoveTaleHandler::Instance();
    SetHighestLevel(40);
    EXPECT_FALSE(tale->IsEventUnlocked());
    SetHighestLevel(41);
    EXPECT_TRUE(tale->IsEventUnlocked());
    tale->Initilize();
    ASSERT_TRUE(tale->loveTaleEventData);
    EXPECT_TRUE(tale->loveTaleEventData->IsEventStarted);
    EXPECT_EQ(tale->GetPlayingLevel(1), 29);
    // Position 13 gives the same level as position 1, so a position past the twelfth still has a
    // level to play.
    EXPECT_EQ(tale->GetPlayingLevel(13), 29);
    tale->loveTaleEventData->currentRound = 4;
    EXPECT_EQ(tale->GetPlayingLevel(5), 360);

    std::vector<int> prices;
    for (int restart = 0; restart < 4; ++restart) {
        // The price is read before the restart it is for. It doubles from 50 to 200 and stays
        // there, and the round set to 4 above does not raise the first one.
        prices.push_back(tale->GetPrice());
        tale->ResetAndRestart();
    }
    EXPECT_EQ(prices, (std::vector{50, 100, 200, 200}));
}

TEST(LoveTaleGifts, AreTheStagesTablesWithTheThunderAndTheFireballWhereUnlocked) {
    const struct {
        int level;
        const char* stages[3];
    } cases[] = {
        {41,
         {"GEMS 15 + COLORFUL 1 + BOMB 1", "GEMS 20 + ARROW 1 + COLORFUL 1",
          "GEMS 40 + ARROW 2 + BOMB 4 + COLORFUL 2"}},
        {76,
         {"GEMS 15 + COLORFUL 1 + BOMB 1", "GEMS 20 + ARROW 1 + FIREBALL 1",
          "GEMS 40 + ARROW 2 + FIREBALL 2 + BOMB 2 + COLORFUL 2"}},
        {249,
         {"GEMS 15 + COLORFUL 1 + BOMB 1", "GEMS 20 + THUNDER_BUBBLE 1 + FIREBALL 1",
          "GEMS 40 + THUNDER_BUBBLE 2 + FIREBALL 2 + BOMB 2 + COLORFUL 2"}},
    };
    // Between 41 and 76 the second stage swaps its colorful for a fireball and the third turns two
    // of its four bombs into fireballs; at 249 thunder bubbles replace the arrows. The gifts are
    // asked for again after each change of level, so a table kept from the first call would fail
    // here.
    for (const auto& c : cases) {
        SetHighestLevel(c.level);
        const auto stages = LoveTaleRewards::GetLoveTaleStagesGifts();
        ASSERT_EQ(stages.size(), 3u);
        for (int stage = 0; stage < 3; ++stage)
            EXPECT_EQ(GiftText(stages[stage].Gifts), c.stages[stage]) << "stage " << stage + 1 << " at " << c.level;
    }
}

TEST(LoveTaleGifts, GiveMoreAtEachStageAndFollowTheUnlockedBoosts) {
    SetHighestLevel(41);
    const auto stages = LoveTaleRewards::GetLoveTaleStagesGifts();
    ASSERT_EQ(stages.size(), 3u);
    const auto& first = stages[0].Gifts;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].type, GiftType::GEMS);
    EXPECT_EQ(first[0].quantity, 15);
    EXPECT_EQ(first[1].type, GiftType::COLORFUL);
    EXPECT_EQ(first[2].type, GiftType::BOMB);
    // The texts compared in the test above hold types and quantities but no reason, so it is
    // checked on the gift itself.
    EXPECT_EQ(first[0].reason, ReasonLabel::LoveTaleGifts);
    EXPECT_EQ(stages[2].Gifts[0].quantity, 40);
}

// A run whose time ran out offers a fresh one for coins; a player short of them gets the coin shop of the love tale
// over the offer, which stays for the purchase after, rather than the map's store page.
TEST(LoveTaleRestart, ShortOfCoinsOpensTheShopOverTheOffer) {
    Game game;
    // Ten gems fall short of the 50 that a first restart costs, and 37 hours outlast a run of 36,
    // so the script ends on an offer the player cannot pay for.
    game.Run(
        "pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 41 \n pref Lifes 5 \n pref Gems 10 \n greeters off race \n "
        "start \n"
        "wait-for Buttons/Play \n wait 1 \n tap Buttons/Play \n wait 8 \n tap LoveTalesinfoPopup[off]/Panel/Go \n"
        "wait 8 \n back \n wait 2 \n clock +37h \n wait 12 \n expect LoveTalesRestartPopup[off]/Panel/Buttons/Buy");
    game.Run("tap LoveTalesRestartPopup[off]/Panel/Buttons/Buy \n wait 1 \n expect ShopUI/SafeArea/Shop/Panel \n"
             "expect LoveTalesRestartPopup[off]/Panel/Buttons/Buy");
    EXPECT_EQ(ShopUI::Instance()->ShopSource(), "Shop.LoveTale");
    EXPECT_EQ(MapUI::Instance()->CurrentScreen, MapUI::Screen::MAP);
    EXPECT_EQ(ItemManager::Gems, 10);
}

} // namespace
} // namespace zorbel::test
