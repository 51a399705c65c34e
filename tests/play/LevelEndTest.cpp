/*
 * Plays levels to their end with the bot and checks what winning, losing and leaving bring about:
 * score, stored progress, lives, coins, the bubble chest and the level-up. A typical test opens a
 * level through the shared fixture, lets the bot play, waits for the ending and calls NextLevel to
 * move on. Static fields and stored preferences outlive the level, so they are what the tests read
 * once the level reference has turned empty. Some tests set counters directly to reach a rare
 * state without playing for it.
 */
#include "board/bubble/Bubble.h"
#include "foundation/Constants.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Animator.h"
#include "platform/storage/Prefs.h"
#include "play/BonusLevel.h"
#include "play/GameplayAnimReporter.h"
#include "play/LevelTest.h"
#include "play/levelup/LevelUpBoostVisibility.h"
#include "play/levelup/LevelUpMonitor.h"
#include "play/menus/WinScreenAnimations.h"
#include "play/scene/GameSceneController.h"
#include "rewards/chest/BubbleChestUI.h"
#include "services/ads/offers/PreLevelBallReward.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel::test {
namespace {

using Outcome = driver::Bot::Outcome;
using LevelEnd = LevelTest;

TEST_F(LevelEnd, AWinScoresTheLeftoverBallsStoresProgressAndReturnsTheLife) {
    Begin(1);
    EXPECT_EQ(level->_loadedBubble->ID, 2);
    EXPECT_EQ(level->_waitingBubble->ID, 4);
    const int lives = ItemManager::Lifes;
    ASSERT_EQ(bot.Play(), Outcome::Won);
    // Both are read before the ending, which uses up the leftover balls and adds to the score.
    // With 20 left, the final score has to be more than 200 above this one.
    const int leftover = level->RealRemaingBubble(), score = level->currentScore;

    // The double tap runs the ending at twice the speed, and the ending itself has to put the
    // scale back to 1.
    DoubleTap();
    EXPECT_EQ(Time::Scale(), 2);
    bot.WaitForEnding();

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(level->RealRemaingBubble(), 0);
    EXPECT_GT(level->currentScore, score + 10 * leftover);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(1), level->currentScore);
    EXPECT_TRUE(LevelPlayerPrefs::GetFirstPinStatus(1));
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 2);
    level->gameSceneController->NextLevel();
    // The reference turns empty when the level's controller is destroyed. The returned life is
    // checked after that, against a count taken while the level was open.
    ASSERT_TRUE(game.RunUntil([&] { return !level; }));
    EXPECT_EQ(ItemManager::Lifes, lives + 1);
}

TEST_F(LevelEnd, TheFirstTryPinGoesWithTheWinBannerBeforeTheLeftoverBallsFly) {
    Begin(1);
    ASSERT_EQ(bot.Play(), Outcome::Won);
    const auto& pin = level->gameSceneController->GetWinScreenAnimations()->FirstPinBanner->Owner();
    ASSERT_TRUE(game.RunUntil([&] { return pin.IsActive() && pin.LocalScale().x > 0.99f; }));
    const int balls = level->RealRemaingBubble();
    ASSERT_GT(balls, 0);
    // The first drop in the count marks the moment a leftover ball flies. By then the pin has to
    // have shrunk from full size to almost nothing.
    ASSERT_TRUE(game.RunUntil([&] { return level->RealRemaingBubble() < balls; }));
    EXPECT_LT(pin.LocalScale().x, 0.01f);
}

TEST_F(LevelEnd, TheBankShotHintLeavesWithTheLastChick) {
    Begin(5);
    const Ref<SceneObject> hint = level->reboundAimHelper;
    // The winning shot is the sixth, at which the hint would be due again.
    ASSERT_EQ(bot.Play(), Outcome::Won);
    ASSERT_EQ(bot.ShotsUsed() % 3, 0);
    game.RunSeconds(2);
    EXPECT_FALSE(hint->IsActive());
}

TEST_F(LevelEnd, ARescueThatComesLateStillAvertsTheDefeat) {
    Begin(10);
    // With a count of 0 and both bubbles destroyed there is nothing left to shoot, so it is the
    // flag set half a second after the announcement that has to avert the defeat.
    level->remainBubbleShoot = 0;
    DestroyNow(level->_loadedBubble->Owner());
    DestroyNow(level->_waitingBubble->Owner());
    level->AnnounceDefeated();
    game.RunSeconds(0.5);
    level->isGameAboutToWin = true;
    game.RunSeconds(2);
    EXPECT_FALSE(level->gameEnded);
}

TEST_F(LevelEnd, TheShareOfBallsToScoreIsWholeUntilTheScoreLeadsIt) {
    Begin(10);
    EXPECT_EQ(level->GetIncrementalPercentage(), 1) << "no score yet";
    bot.TakeTurn();
    ASSERT_TRUE(bot.WaitForTurn());
    const float balls = level->GetBallUsedPercentage();
    ASSERT_GT(balls, 0);
    // A score of 0 has to give 1, although the score's share is what the ball share is divided by.
    level->currentScore = 0;
    EXPECT_EQ(level->GetIncrementalPercentage(), 1);
    // Half the top star's target makes the score's share 0.5, so a ball share of 0.1 would give
    // 0.2.
    level->currentScore = level->starTargets[2] / 2;
    EXPECT_FLOAT_EQ(level->GetIncrementalPercentage(), balls / 0.5f);
}

TEST_F(LevelEnd, ADoubleBossHasASecondBoardAndThenABonusLevelThatIsNoAttemptAtTheNext) {
    // The many balls left over go into a bubble chest that they do not fill, so that the map pays at once.
    Prefs::SetInt(BubbleChestUI::BUBBLE_CHEST_MULTIPLIER, 2);
    Begin(100);
    level->AddMoreBall(100);
    const auto firstBoard = level->bubbleBoardObject;
    int firstScore = 0;
    // The wait comes first because the board may be destroyed during it. Testing the reference
    // afterwards keeps the bot from shooting at the second board, whose count of used balls has to
    // be 0 below. firstScore ends as the score before the last shot, so a higher score afterwards
    // shows that the points were carried over.
    while (bot.WaitForTurn() && firstBoard) {
        firstScore = level->currentScore;
        bot.TakeTurn();
    }
    ASSERT_TRUE(LevelSelectController::IsSecondWitchAttack);
    EXPECT_GT(level->currentScore, firstScore);
    EXPECT_EQ(level->GetUsedBallsTotalCount(), 0);
    level->AddMoreBall(100);
    ASSERT_EQ(bot.Play(), Outcome::Won);
    bot.WaitForEnding();

    level->gameSceneController->NextLevel();
    ASSERT_TRUE(game.RunUntil([&] { return !level; }));
    ASSERT_TRUE(BonusLevel::startBonusLevel);
    // Its banner offers no extra balls, which would stand over the board as it is played.
    ASSERT_TRUE(bot.WaitForTurn());
    for (const auto& offer : SceneObject::FindComponents<PreLevelBallReward>())
        EXPECT_FALSE(offer->Owner().IsActive()) << offer->Owner().Path();
    ASSERT_EQ(bot.Play(), Outcome::Won);
    ASSERT_TRUE(game.RunUntil([&] { return BonusLevel::coinCollected > 0; }));
    ASSERT_TRUE(game.RunUntil(Constants::Levels::IsMap));
    // Read as soon as the map is there and before the payment: had the coins been added already,
    // the sum expected below would count them twice.
    const int coins = ItemManager::Gems, collected = BonusLevel::coinCollected;
    ASSERT_GT(collected, 0);
    EXPECT_TRUE(game.RunUntil([&] { return ItemManager::Gems == coins + collected; }, 20)) << "paid on the map";

    ASSERT_EQ(GlobalData::Level, 101);
    // Level 101 is now current, yet the bonus level must have left no trace on it, neither as
    // played before nor in its play count.
    EXPECT_FALSE(LevelPlayerPrefs::IsLevelPreviouslyPlayed(false));
    EXPECT_EQ(LevelUpMonitor::Instance()->GetPlayCount(101), 0);
}

TEST_F(LevelEnd, AFirstTryWinThatFillsTheBubbleChestOpensItOnTheMapAtOneTap) {
    // Five short of the 100 that a chest takes. If the win raises the count to 107, opening the
    // chest leaves 7.
    Prefs::SetInt(BubbleChestUI::BUBBLE_COUNT_FOR_CHEST, 95);
    Begin(60);
    level->AddMoreBall(10);
    ASSERT_EQ(bot.Play(), Outcome::Won);
    bot.WaitForEnding();
    ASSERT_TRUE(LevelSelectController::BubbleChestRewardAvailable);
    const int stored = Prefs::GetInt(BubbleChestUI::BUBBLE_COUNT_FOR_CHEST, 0);
    ASSERT_GE(stored, 100);

    level->gameSceneController->NextLevel();
    ASSERT_TRUE(game.RunUntil(Constants::Levels::IsMap));
    game.Run("wait-for Panel/Open 20 \n wait 1");
    // The chest waits for the player: nothing is paid before the tap, and the tap finds the button.
    EXPECT_TRUE(QelPlayerPrefs::GetBool(BubbleChestUI::REWARD_AVAILABLE_KEY, false));
    game.Run("tap Panel/Open");
    ASSERT_TRUE(game.RunUntil([] { return !LevelSelectController::BubbleChestRewardInProgress; }, 15));
    EXPECT_EQ(Prefs::GetInt(BubbleChestUI::BUBBLE_COUNT_FOR_CHEST, 0), stored - 100);
    // The default is the opposite of the expected value, here as in the check before the tap, so a
    // missing key fails the test.
    EXPECT_FALSE(QelPlayerPrefs::GetBool(BubbleChestUI::REWARD_AVAILABLE_KEY, true));
    game.Run("wait 2 \n expect-no BubbleChestUI");
}

TEST_F(LevelEnd, ALevelUpTakenInTheFirstAttackLastsIntoTheSecond) {
    Begin(100);
    // As the free level-up of the help does, from the shown button.
    UnlockManager::SetLevelUpStatus(true);
    SceneObject::FindComponent<LevelUpBoostVisibility>()->Show();
    LevelSelectController::UsingLevelUp = true;
    level->RefreshLevelUpMinBalls();
    const auto firstBoard = level->bubbleBoardObject;
    while (firstBoard && bot.WaitForTurn())
        bot.TakeTurn();
    ASSERT_TRUE(LevelSelectController::IsSecondWitchAttack);
    ASSERT_TRUE(bot.WaitForTurn());
    // The flag alone would not prove it: the bubble loaded on the second board has to be the boost
    // itself.
    EXPECT_TRUE(level->IsLoadedBubbleIsBoost());
    ASSERT_EQ(bot.Play(), Outcome::Won);
    bot.WaitForEnding();
    // Both attacks count as one level here, so the level-up ends with the win and not with the
    // first board.
    EXPECT_FALSE(LevelSelectController::UsingLevelUp);
    EXPECT_FALSE(SceneObject::FindComponent<LevelUpBoostVisibility>()->IsBoosterActive());
}

/// The first level of each mode and each type.
class EveryKindOfLevel : public LevelTest, public testing::WithParamInterface<int> {};

TEST_P(EveryKindOfLevel, CanBeLostAndWon) {
    Enter(GetParam());
    level->remainBubbleShoot = 3;
    game.Run("play lose");

    // Entering anew sets the unlocked level back to the parameter, so the rise by one checked
    // below comes from this win.
    Enter(GetParam());
    // Whether the level's own balls are enough is for the tests of the levels to say.
    level->AddMoreBall(60);
    game.Run("play win");
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), GetParam() + 1);
    // Butterfly levels are left out of the landing check. In the others a win comes with exactly
    // the required number of landings, not more.
    if (level->levelType != LevelType::LeadTheButterfly)
        EXPECT_EQ(GameplayAnimReporter::Instance()->birdLanded, level->requiredSquirrel);
}

// The parameter becomes part of the test's name, as in Level/EveryKindOfLevel.CanBeLostAndWon/10,
// so one level can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Level, EveryKindOfLevel,
                         testing::Values(10, 9, 11, 13, 20, 22, 25, 26, 28, 31, 32, 36, 63, 83),
                         testing::PrintToStringParamName());

} // namespace
} // namespace zorbel::test
