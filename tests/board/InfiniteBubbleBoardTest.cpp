/*
 * Plays the endless mode in a running game and checks how the board sinks, how a shield lifts it,
 * and what special shots and long play leave on it. The fixture opens level 31, starts the endless
 * run after it, and gives each test the controllers and the board. Tests act, let time pass with
 * RunSeconds or RunUntil, and check the state that the wait leaves.
 */
#include "board/InfiniteBubbleBoard.h"

#include "board/BoardFixture.h"
#include "board/aim/CanonSheild.h"
#include "foundation/Constants.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/tween/Appearance.h"
#include "play/endless/NGameplayController.h"
#include "shell/QelLoading.h"

namespace zorbel::test {

class EndlessBoard : public ::testing::Test {
protected:
    void SetUp() override {
        // A butterfly level leaves a lower top limit behind.
        driver::Bot::OpenLevel(game, 31);
        GlobalData::Level = GlobalData::NEVERLAND_LEVEL_NUMBER;
        QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::NEVERLAND_GAME);
        // The instances are fetched only after this wait. If it fails, the failure is fatal and
        // the test body does not run on empty references.
        ASSERT_TRUE(game.RunUntil([] { return NGameplayController::HasInstance(); }));
        level = GameplayController::Instance();
        run = NGameplayController::Instance();
        ASSERT_TRUE(game.RunUntil([&] { return level->IsReadyToAim(); }));
        board = level->_bubbleBoard.As<InfiniteBubbleBoard>();
        game.RunSeconds(2);
    }

    // Runs the game itself, so calls in a row measure successive stretches of time. The result is
    // positive when the board moves down.
    float Descent(double seconds) {
        const float before = board->customParent->Position().y;
        game.RunSeconds(seconds);
        return before - board->customParent->Position().y;
    }

    Game game;
    Ref<GameplayController> level;
    Ref<NGameplayController> run;
    Ref<InfiniteBubbleBoard> board;
};

TEST_F(EndlessBoard, SinksEverFasterUntilTheRunEnds) {
    // The limit is static, so the value left by level 31 would show here if the endless start did
    // not replace it.
    EXPECT_GT(GameplayController::topLimit, 3);
    EXPECT_NEAR(Descent(10), 0.27f, 0.01f);
    game.RunSeconds(20);
    // The first ten seconds average 0.027 a second, these 0.042. The two stretches begin thirty
    // seconds apart, so an even gain would be about 0.0005 a second, each second.
    EXPECT_NEAR(Descent(10), 0.42f, 0.02f);
    ASSERT_TRUE(game.RunUntil([&] { return level->gameEnded; }, 120));
    EXPECT_NEAR(board->lowestBubblePos, InfiniteBubbleBoard::LOWEST_BUBBLE_POSITION, 0.01f);
}

TEST_F(EndlessBoard, EachShieldLiftsItOnce) {
    // The second round shows that a used shield comes back fully opaque and lifts the board again.
    for (int shield = 0; shield < 2; ++shield) {
        run->ActivateBoost(BoostType::Sheild);
        game.RunSeconds(1);
        EXPECT_EQ(Appearance::AlphaOf(*run->canonSheild->sheildParts.front()), 1);
        ASSERT_TRUE(game.RunUntil([&] { return !run->IsBoostActive_Sheild; }, 150));
        game.RunSeconds(2);
        EXPECT_FALSE(level->gameEnded);
        // The height is measured from the top limit and not from where the board was, so both
        // rounds must end at the same place.
        EXPECT_NEAR(board->lowestBubblePos, GameplayController::topLimit - 4 * BubbleGrid::ROW_PITCH, 0.1f);
    }
}

TEST_F(EndlessBoard, BoostBubblesLeaveNothingHalfPopped) {
    using namespace BubbleIds;
    // The board is not reset between these twelve shots: each one meets what the shots before it
    // left.
    for (const int id : {MAGIC, BOMB, ROWBOMB, PARACHUTEBOMB, SNAKE, FIREBALL}) {
        for (const float angle : {90.f, 55.f}) {
            SCOPED_TRACE(fmt::format("id {} at {} degrees", id, angle));
            ASSERT_TRUE(game.RunUntil([&] { return level->IsReadyToAim(); }));
            board->endY = 0;
            const int score = level->currentScore;
            level->_loadedBubble->SetBubbleColor(id, false, true);
            level->ShootBubble(angle, {0, board->lowestBubblePos, 0});
            game.RunSeconds(8);
            ExpectSound(*board);
            EXPECT_TRUE(level->_flyingBubbles.empty());
            // The score adds up over the run, so it is compared with its value before this shot.
            // MAGIC alone may score nothing.
            EXPECT_TRUE(id == MAGIC || level->currentScore > score);
            for (const auto& bubble : board->getBubbleList())
                EXPECT_EQ(bubble->dieDelay, 0) << bubble->ToIdString();
        }
    }
}

TEST_F(EndlessBoard, AColourBombPassesItsKindOnWithoutACombo) {
    const auto bombs = [&] {
        return std::ranges::count_if(board->getBubbleList(),
                                     [](const auto& bubble) { return bubble->ID == BubbleIds::COLORBOMB; });
    };
    ASSERT_EQ(bombs(), 0);
    const int combo = level->comboCount;
    board->endY = 0;
    level->_loadedBubble->SetBubbleColor(BubbleIds::COLORBOMB, false, true);
    level->ShootBubble(90, {0, board->lowestBubblePos, 0});
    // One could be the shot bubble alone; a second means that another bubble took its kind.
    ASSERT_TRUE(game.RunUntil([&] { return bombs() > 1; }, 3));
    // It settles once: the frame that passes its kind on is done with the shot.
    EXPECT_FALSE(board->_lastFlyingBubble);
    game.RunSeconds(3);
    EXPECT_GT(bombs(), 1);
    EXPECT_EQ(level->comboCount, combo);
    EXPECT_FALSE(board->_lastFlyingBubble);
}

TEST_F(EndlessBoard, GrowsAndPlantsKeysForAsLongAsItIsCleared) {
    RandomGenerator dice;
    // Sets, since the same key is seen turn after turn and must count once.
    std::set<Ref<Bubble>> silverKeys, goldKeys;
    // Stops at the first failure, so that one broken board is not reported again for every turn
    // left.
    for (int turn = 0; turn < 240 && !HasFailure(); ++turn) {
        ASSERT_FALSE(level->gameEnded);
        board->endY = 2;
        // Clears the board before it sinks far enough to end the run, and takes precedence over
        // the parachute and the shot.
        if (board->lowestBubblePos < 0.5f) {
            board->ActivateSuperBomb();
        } else if (turn % 20 == 0) {
            // The flag is set once for both calls: the first, at a fixed point, must be refused,
            // and the second, at a bubble's own position, accepted.
            run->IsBoostActive_Parachute = true;
            EXPECT_FALSE(board->ActivateParachute({0, -3, 0}));
            EXPECT_TRUE(board->ActivateParachute(board->getBubbleList().front()->Owner().Position()));
        } else if (level->HasLoadedBubbleInPosition()) {
            level->ShootBubble(dice.Range(40.f, 140.f), Vec3(0));
        }
        game.RunSeconds(1);
        ExpectSound(*board);
        for (const auto& bubble : board->getBubbleList()) {
            // Only a colour can hold a key.
            if (bubble->special == BubbleSpecial::SILVER_KEY || bubble->special == BubbleSpecial::GOLD_KEY)
                EXPECT_TRUE(bubble->ID >= 1 && bubble->ID <= BubbleIds::COLOR_COUNT) << bubble->ToIdString();
            if (bubble->special == BubbleSpecial::SILVER_KEY)
                silverKeys.insert(bubble);
            else if (bubble->special == BubbleSpecial::GOLD_KEY)
                goldKeys.insert(bubble);
        }
    }
    EXPECT_GT(board->currentAdditionAt, 30);
    EXPECT_GE(silverKeys.size(), 3u);
    EXPECT_EQ(goldKeys.size(), 1u);
}

} // namespace zorbel::test
