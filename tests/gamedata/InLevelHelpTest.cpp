/*
 * Plays real levels through a bot to check the help a struggling player gets: extra balls on
 * repeated starts, the level-up offer, and boosts during play. Each test calls Launch once to
 * bring the game to its menu, then Open to enter a level, which also sets the controller the
 * assertions read. Scripts passed to the game and direct calls on the singletons take turns in
 * driving it.
 */
#include "board/bubble/BubbleIds.h"
#include "driver/Bot.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/levelup/LevelUpPriceManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "play/GameplayController.h"
#include "play/boosts/BoostDialogUI.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

class InLevelHelp : public testing::Test {
protected:
    // The preferences are written ahead of the start command, so the game finds them when it comes
    // up.
    void Launch(int highestLevel) {
        game.Run(fmt::format("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel {} \n start \n wait-for Buttons/Play",
                             highestLevel));
    }
    /// A bot that wastes its balls, at its first turn of that level.
    driver::Bot Open(int number) {
        driver::Bot::OpenLevel(game, number);
        driver::Bot bot(game, {.triesToWin = false});
        // An ASSERT macro returns void and would not compile in a function that returns a bot, so
        // a failure here is recorded and the test goes on.
        EXPECT_TRUE(bot.WaitForTurn());
        level = GameplayController::Instance();
        return bot;
    }

    Game game;
    // Set by Open and taken again at each opening, so it is not to be used before the first one.
    Ref<GameplayController> level;
};

TEST_F(InLevelHelp, TheSecondFourthAndSixthStartGiveMoreBalls) {
    Launch(12);
    std::vector<int> extra;
    Open(12);
    const int first = level->RealRemaingBubble();
    for (int start = 2; start <= 6; ++start) {
        Open(12);
        // Each difference is against the first start, not the one before: 4, 4, 8 means a rise at
        // the second and the fourth start.
        extra.push_back(level->RealRemaingBubble() - first);
    }
    EXPECT_EQ(extra, (std::vector{4, 4, 8, 8, 12}));
}

TEST_F(InLevelHelp, RunningLowOffersAFreeLevelUpWhoseBallsNeverRunOut) {
    game.Run(R"(pref LevelMonitorKey "{\"12\":2}")");
    Launch(12);
    auto bot = Open(12);
    const int startBalls = level->remainBubbleShoot;
    // Stops about two balls above a third of the start, so the offer must not show before then.
    // With 30 balls it checks down to 12, since 3 * 12 = 36, and leaves at 11.
    while (3 * level->remainBubbleShoot >= startBalls + 6) {
        game.Run("expect-no LevelUpCanvas/SafeArea/Offer");
        bot.TakeTurn();
        ASSERT_TRUE(bot.WaitForTurn());
    }
    // The exact shot that brings the help is left open: up to five are taken, and the loop ends
    // once it appears.
    for (int shot = 0; shot < 5 && !SceneObject::FindInScenes("LevelUpHelp"); ++shot) {
        bot.TakeTurn();
        game.RunSeconds(3);
    }
    game.Run("tap ShowLevelUp \n wait 1 \n tap TakeLevelUp \n wait 1 \n expect-no LevelUpHelp");
    EXPECT_TRUE(UnlockManager::GetLevelUpStatus());

    for (int shot = 0; shot < 3; ++shot) {
        // The boost ball must be loaded again for each shot, so one granted only once would fail
        // on the second round.
        ASSERT_TRUE(game.RunUntil([&] { return level->HasLoadedBoostBall() && level->IsReadyToAim(); }));
        EXPECT_TRUE(level->HasLoadedBoostBall({BubbleIds::BOMB, BubbleIds::MAGIC}));
        EXPECT_GE(level->remainBubbleShoot, level->levelUpMinBalls) << "the balls never run out, shot " << shot;
        bot.Shoot(20);
        game.RunSeconds(1);
    }
}

TEST_F(InLevelHelp, OnceTheHelpIsDoneTheLevelUpIsForSale) {
    Launch(112);
    // The earlier test sees this status turn true once the free level-up is taken; setting it here
    // skips that help.
    UnlockManager::SetLevelUpStatus(true);
    auto bot = Open(112);
    // Below a third of the level's balls, however many it has.
    level->remainBubbleShoot = std::max(2, level->remainBubbleShoot / 4);
    bot.TakeTurn();
    game.Run("wait 3 \n expect-no LevelUpHelp \n tap Offer/Bounce/LevelUp \n wait 1 \n back \n wait 2 \n"
             "tap Offer/Bounce/LevelUp");
    EXPECT_EQ(LevelUpPriceManager::Instance()->data.shownWithoutPurchaseCount, 1) << "a level counts as one offer";
}

TEST_F(InLevelHelp, APreLevelBoostCannotBePressedDuringPlay) {
    Launch(40);
    Open(12);
    BoostManager::Instance()->AddBoost(BoostType::Arrow);
    // The expected error is announced before the press that raises it.
    game.Run("expect-error \"Game is active and buying pre level boost\"");
    BoostDialogUI::Instance()->BoostButtonPressed(BoostType::Arrow);
    EXPECT_FALSE(BoostManager::Instance()->IsAnyPreLevelBoostActivated());

    // Awarding does not go through the button, so the same boost takes effect in the middle of
    // play.
    BoostDialogUI::Instance()->AwardBoost(BoostType::Arrow, /*showToast=*/true);
    game.Run("wait 0.5 \n expect \"Aim Line Length Increased\"");
    EXPECT_TRUE(level->IsUsingAimBooster);
}

TEST_F(InLevelHelp, ABoostTakesEffectAlsoWithoutItsFlourish) {
    Launch(40);
    Open(12);
    // Without this object the award logs an error, yet the boost must still become active.
    BoostDialogUI::Instance()->boostPower_DoubleScore = nullptr;
    game.Run("expect-error \"Awarding unknown boost: DoubleScore\"");
    BoostDialogUI::Instance()->AwardBoost(BoostType::DoubleScore);
    EXPECT_TRUE(level->IsPreLvlBoostActive(BoostType::DoubleScore));
}

} // namespace
} // namespace zorbel::test
