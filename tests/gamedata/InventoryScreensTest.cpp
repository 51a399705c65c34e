/*
 * Drives the shop, boost, life, coin and bonus screens through scripted taps and clock jumps, then
 * compares labels and scene objects with the state in ItemManager, BoostManager and
 * TimelyEventsManager. The fixture starts the game for each test, and most tests spawn the widget
 * they need with Stage before touching it. That state is static or held by singletons, so a test
 * sets its coins, lives or timers itself. Two further tests check pack prices, and themes with
 * their music tracks.
 */
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/counters/GemCounter.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/inventory/TimelyEventsManager.h"
#include "gamedata/themes/ViewManager.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "play/boosts/BoostDialogUI.h"
#include "play/boosts/BuyBoostItemUI.h"
#include "presentation/themes/LevelThemeManager.h"
#include "support/Game.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

/// The game at its menu, for a player at level 60, with a stage on top for the screens under test.
class InventoryScreens : public testing::Test {
protected:
    void SetUp() override {
        game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 60 \n start \n wait-for Buttons/Play \n wait 2");
    }

    // Spawns the given children on a canvas of their own and runs one second so that they can
    // settle. That second counts in tests that measure time.
    Ref<SceneObject> Stage(const std::string& children) {
        const auto stage = Spawn("use: ScreenCanvas\nwith: {order: 40}\n" + children);
        game.RunSeconds(1);
        return stage;
    }
    static void SetCoins(int coins) {
        // Clearing the balance first makes the result exactly the given amount, whatever the
        // player held, while the coins still arrive through AddGems.
        ItemManager::Gems = 0;
        ItemManager::Instance()->AddGems(coins, ReasonLabel::Testing);
    }
    // The path must lead to an object with a Label, since neither lookup is checked for null.
    static std::string TextOf(const char* path) { return SceneObject::FindInScenes(path)->GetComponent<Label>()->text; }
    static std::string LifeShopHostPlays() {
        return SceneObject::FindInScenes("BuyLifeUIPopUp/Place/Panel/Host")
            ->GetComponent<Skeleton>()
            ->CurrentAnimation();
    }

    Game game;
};

TEST(BoostPacks, GetCheaperByThePiece) {
    const struct {
        // The rows fit 5% off for five and 10% off for ten, rounded down to a multiple of five: 5
        // * 35 = 175 becomes 166.25 and then 165. Smaller packs keep the plain product, so 2 * 33
        // stays 66.
        int each, count, price;
    } cases[] = {{35, 1, 35}, {35, 3, 105}, {35, 5, 165}, {35, 10, 315}, {40, 10, 360}, {25, 5, 115}, {33, 2, 66}};
    for (const auto& [each, count, price] : cases)
        EXPECT_EQ(BuyBoostItemUI::GetCost(each, count), price) << count << " at " << each;
}

TEST_F(InventoryScreens, APreLevelBoostIsBoughtSelectedAndDeselected) {
    const auto boosts = BoostManager::Instance();
    Stage("/Aim: {use: Boosts/Button, with: {boost: Arrow, icon: boost_arrow}}");
    SetCoins(100);
    // Too dear: the coin shop opens over the boost shop, and closes again.
    game.Run("tap Aim/Button \n wait 1 \n expect \"Aim Enhancer\" \n tap MediumPack \n wait 1 \n expect BoostShop \n"
             "expect ShopUI/SafeArea/Shop/Panel \n back \n wait 1");
    EXPECT_EQ(ItemManager::Gems, 100);

    // The purchase also selects the boost, without a second tap on its button. It costs 70, which
    // leaves 30 of the 100 coins.
    game.Run("tap SmallPack \n wait 1 \n expect-no BoostShop \n expect Aim/Button/Selected");
    EXPECT_EQ(ItemManager::Gems, 30);
    EXPECT_TRUE(boosts->IsPreLevelBoostActivated(BoostType::Arrow));

    // With the boost selected, the same button takes the selection back instead of opening the
    // shop.
    game.Run("tap Aim/Button \n wait 1 \n expect-no BoostShop \n expect-no Aim/Button/Selected");
    EXPECT_FALSE(boosts->IsPreLevelBoostActivated(BoostType::Arrow));
    EXPECT_EQ(TextOf("Aim/Button/Stock/Label"), "2");
}

/// The packs of the boost shop whose price is on a green button: the shop's one call to action.
std::vector<std::string> GreenPacks() {
    std::vector<std::string> green;
    for (const char* pack : {"SmallPack", "MediumPack", "LargePack"})
        if (SceneObject::FindInScenes(std::string(pack) + "/Price")->GetComponent<Image>()->sprite.Name() ==
            "button_green")
            green.emplace_back(pack);
    return green;
}

TEST_F(InventoryScreens, TheBoostShopPutsTheLargePackForward) {
    game.Run("level 40 \n wait 7 \n tap BoostBar/Bomb/Button \n wait-for BoostShop/Panel/LargePack \n wait 1");
    EXPECT_EQ(GreenPacks(), std::vector<std::string>{"LargePack"});
}

TEST_F(InventoryScreens, ALockedBoostSaysSoOnce) {
    Stage("/Snake: {use: Boosts/Button, with: {boost: Snake, icon: boost_snake}}");
    // The four seconds let the first message go away; otherwise the last check could find that one
    // and not a second. The shop must stay shut as well.
    game.Run(R"(tap Snake/Button
                wait-for "Play more to unlock new boost" 1
                wait 4
                tap Snake/Button
                wait 1
                expect-no "Play more to unlock new boost"
                expect-no BoostShop)");
}

TEST_F(InventoryScreens, TheDrawerOpensAndShuts) {
    Stage("/Drawer: {use: Boosts/Drawer}");
    // The tap at 50 50 lands outside the panel, and must remove both the panel and the Outside
    // object that catches such taps.
    game.Run("expect-no Drawer/Panel \n tap Drawer/Toggle \n wait 1 \n expect Buttons/Bomb \n tap 50 50 \n wait 1 \n"
             "expect-no Drawer/Panel \n expect-no Drawer/Outside");
}

TEST_F(InventoryScreens, TheLifeTimerGrantsWhatFellDueAndEndsOnFull) {
    Stage("/Lives: {use: Counters/Lives}");
    EXPECT_EQ(TextOf("Lives/Label"), "Full");
    const int cap = ItemManager::CapOfLife();
    // Spending the whole cap from full leaves no lives, so the counts below start at zero.
    ItemManager::Instance()->SpendLife(cap);
    game.RunSeconds(0.6);
    // Two readings are allowed because the label may or may not have passed its first second.
    EXPECT_TRUE(TextOf("Lives/Label") == "16:00" || TextOf("Lives/Label") == "15:59") << TextOf("Lives/Label");

    // At 16 minutes a life, 50 minutes hold three whole waits (48 minutes) and not a fourth (64).
    game.Run("clock +50m \n wait 1");
    EXPECT_EQ(TextOf("Lives/Icon/Count"), "3");
    // Far more time than needed passes at once, and the lives must stop at the cap.
    game.Run("clock +5h \n wait 1");
    EXPECT_EQ(ItemManager::Lifes, cap);
    EXPECT_EQ(TextOf("Lives/Label"), "Full");
}

TEST_F(InventoryScreens, InfiniteLivesReplaceTheCountWhileTheyLast) {
    Stage("/Lives: {use: Counters/Lives}");
    ItemManager::Instance()->SetInfinite(30);
    game.Run("wait 1 \n expect Lives/Icon/Endless \n expect-no Lives/Icon/Count");
    // The argument of SetInfinite is in minutes. Matching only up to the tens of seconds accepts
    // 29:50 to 29:59.
    EXPECT_TRUE(TextOf("Lives/Label").starts_with("29:5")) << TextOf("Lives/Label");
    game.Run("clock +31m \n wait 1 \n expect-no Lives/Icon/Endless \n expect \"Full\"");
    EXPECT_EQ(TextOf("Lives/Icon/Count"), std::to_string(ItemManager::CapOfLife()));
}

// The penguin over the shop is worried while the player is out of lives, and at ease once they are back.
TEST_F(InventoryScreens, ARefillCostsFortyCoins) {
    Stage("/Lives: {use: Counters/Lives}");
    ItemManager::Instance()->SpendLife(ItemManager::Lifes);
    // One coin short of the price: the tap must lead to the coin shop and leave both coins and
    // lives as they were.
    SetCoins(39);
    game.Run("tap Lives/Plus \n wait 1 \n expect \"Oh no, you are out of lives !\" \n tap Refill \n wait 2 \n"
             "expect ShopUI/SafeArea/Shop/Panel \n back \n wait 1");
    EXPECT_EQ(ItemManager::Gems, 39);
    EXPECT_EQ(ItemManager::Lifes, 0);
    EXPECT_EQ(LifeShopHostPlays(), "Worried");

    // The life shop is still open after going back, so the second try needs no new tap on Plus.
    SetCoins(40);
    game.Run("tap Refill \n wait 0.5 \n expect \"Lives Full\"");
    EXPECT_EQ(LifeShopHostPlays(), "Idle");
    // The shop stays up for a moment with its message and then closes by itself, hence the
    // separate wait.
    game.Run("wait 1.5 \n expect-no BuyLifeUIPopUp");
    EXPECT_EQ(ItemManager::Gems, 0);
    EXPECT_EQ(ItemManager::Lifes, ItemManager::CapOfLife());
}

TEST_F(InventoryScreens, TheCoinCounterRollsToTheBalance) {
    // The balance is set before the counter is spawned, so that the counter starts from 100 and
    // only the next 300 roll.
    SetCoins(100);
    Stage("/Purse: {use: Counters/Coins}");
    ItemManager::Instance()->AddGems(300, ReasonLabel::Testing);
    game.RunSeconds(1.5);
    // Half of the 300 added have rolled in after 1.5 seconds, so the full roll takes about 3; the
    // next wait ends at 3.1.
    EXPECT_NEAR(std::stoi(TextOf("Purse/Label")), 250, 5);
    game.RunSeconds(1.6);
    EXPECT_EQ(TextOf("Purse/Label"), "400");
    EXPECT_EQ(GemCounter::GetTime(400, 100), 0.5f);
}

TEST_F(InventoryScreens, ATimedBonusFillsAndThenSaysReady) {
    // Starts the wait from now; without a reset the bonus could be ready from the beginning.
    TimelyEventsManager::ResetTime(TimelyEventsManager::BonusEvents::Life);
    const auto stage = Stage(R"(/Bonus:
  Image: {type: Filled}
  BonusFillUI: {bonusEvent: Life, image: ., text: Time, animatedObjToActivate: [Glow]}
  /Time: {Label: {}}
  /Glow: {Image: {}})");
    // The second spent in Stage adds to the 749, so about 750 of roughly 1000 seconds have passed,
    // a fill of 0.75.
    game.Run("clock +749s \n wait 0.1 \n expect-no Bonus/Glow");
    EXPECT_NEAR(stage->Find("Bonus")->GetComponent<Image>()->fillAmount, 0.75f, 0.01f);
    // The bonus still lists Glow among the objects to activate, and must reach its ready state
    // although that object is gone.
    DestroyNow(stage->Find("Bonus/Glow"));
    game.Run("clock +251s \n wait 0.1 \n expect \"Ready\"");
}

TEST_F(InventoryScreens, TheReadyLifeBonusIsTappedForALifeAndComesRoundAgain) {
    using Bonus = TimelyEventsManager::BonusEvents;
    const auto storedNextTime = [] {
        return DateTime::TryParse(Prefs::GetString(TimelyEventsManager::PlayerPrefsKeys::LIFE_KEY));
    };
    // Dereferences the parsed time without a check, so it may be called only once a valid time is
    // stored, which the ASSERT below makes sure of.
    const auto secondsToNext = [&] { return (*storedNextTime() - UnbiasedTime::Now()).TotalSeconds(); };
    Stage("/Lives: {use: Counters/Lives}");
    const int cap = ItemManager::CapOfLife();
    ItemManager::Instance()->SpendLife(2);
    // Two lives were spent so that there is room for the one the bonus gives, with one still
    // lacking afterwards.
    game.Run("tap Lives/Plus \n wait 1 \n expect Bonus/Glow \n tap Bonus \n wait 2 \n expect-no Bonus/Glow");
    EXPECT_EQ(ItemManager::Lifes, cap - 1);
    ASSERT_TRUE(storedNextTime());
    // The 3 stands for the seconds the script runs after the tap, and the tolerance takes up the
    // rest.
    EXPECT_NEAR(secondsToNext(), TimelyEventsManager::RefreshTime::LIFE_TIME - 3, 2);
    EXPECT_TRUE(TextOf("Bonus/Time").starts_with("16:")) << TextOf("Bonus/Time");

    // While it fills, a tap gives nothing and does not start the wait again.
    game.Run("clock +10m \n wait 1 \n tap Bonus \n wait 2");
    // Ten minutes are also too short for the 16-minute life timer, so neither source may add a
    // life.
    EXPECT_EQ(ItemManager::Lifes, cap - 1);
    EXPECT_FALSE(TimelyEventsManager::CheckVisibility(Bonus::Life));
    // Had the tap started the wait again, nearly the whole LIFE_TIME would be left instead of some
    // 608 seconds less.
    EXPECT_NEAR(secondsToNext(), TimelyEventsManager::RefreshTime::LIFE_TIME - 605 - 3, 3);

    // With every life back it waits, still ready, for room.
    ItemManager::Instance()->FullLife();
    // The 10 and 7 minutes make 1020 seconds, past the wait of about 1000. The tap at full lives
    // must not use the bonus up.
    game.Run("clock +7m \n wait 1 \n expect Bonus/Glow \n tap Bonus \n wait 2 \n expect Bonus/Glow");
    EXPECT_EQ(ItemManager::Lifes, cap);
    EXPECT_TRUE(TimelyEventsManager::CheckVisibility(Bonus::Life));
}

TEST_F(InventoryScreens, ViewsLoopByRegionAndTracksByLevel) {
    const auto theme = Instantiate(Resources::LoadTemplate<LevelThemeManager>("Game/Backdrop"));
    const auto& views = LevelThemeManager::views();
    // Two rounds through the views make the second one prove the wrap: with 4 views, region 5
    // would show view 1.
    for (std::size_t region = 0; region < 2 * views.size(); ++region) {
        theme->Activate(static_cast<int>(region));
        for (const auto& background : theme->topBgs)
            EXPECT_EQ(background->sprite, Sprite::Find(views[region % views.size()].bgSprite)) << region;
    }
    // The first entry is spelled out as a std::pair to give the braced ones after it their type.
    // Track 1 comes back after track 3, at level 35.
    for (const auto& [level, track] : {std::pair(1, 1), {10, 2}, {25, 3}, {35, 1}, {49, 1}, {50, 2}})
        EXPECT_EQ(LevelThemeManager::NumberedClip(level), fmt::format("InGame_{}", track)) << "level " << level;
}

} // namespace
} // namespace zorbel::test
