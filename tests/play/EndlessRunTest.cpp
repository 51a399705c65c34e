/*
 * Plays endless runs and checks how boosts act on the clock and how a run ends. SetUp starts a run
 * straight from the menu and waits for the first turn before it fetches the controllers, which the
 * tests then use side by side: one for the board and one for the run. Time passes through the
 * script's waits, so lengths are shown by what is still active after them.
 */
#include "LevelTest.h"
#include "board/IBubbleBoard.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/storage/Prefs.h"
#include "play/endless/NGameplayController.h"
#include "play/endless/NeverlandManager.h"
#include "play/menus/ContinueUI.h"

namespace zorbel::test {

class EndlessRun : public LevelTest {
protected:
    void SetUp() override {
        game.Run("pref FirstTimeOpenApp 1 \n pref Gems 100 \n pref Lifes 4 \n pref Spins 0");
        Prepare(120);
        game.Run("wait-for Buttons/Play \n wait 1");
        NeverlandManager::Instance()->StartNeverland(false);
        ASSERT_TRUE(bot.WaitForTurn());
        level = GameplayController::Instance();
        run = NGameplayController::Instance();
    }

    Ref<NGameplayController> run;
};

TEST_F(EndlessRun, FreezeLastsTenSecondsOfPlay) {
    run->ActivateBoost(BoostType::Freeze);
    game.Run("wait 6 \n expect Frost");
    // The pause must not use up the boost. If its 6 seconds counted, 12 would be over by the check
    // and Freeze would have ended; as it is, 6 + 5 seconds of play end it.
    level->OnGamePause(true);
    const float clock = run->GameplayDuration;
    game.Run("wait 6");
    EXPECT_TRUE(run->IsBoostActive_Freeze);
    EXPECT_EQ(run->GameplayDuration, clock);
    level->OnGamePause(false);
    game.Run("wait 5 \n expect-no Frost");
    EXPECT_FALSE(run->IsBoostActive_Freeze);
}

TEST_F(EndlessRun, TheParachuteStopsTheClockUntilItHasHitSomething) {
    run->ActivateBoost(BoostType::Parachute);
    const float clock = run->GameplayDuration;
    game.Run("wait 1");
    // This shot hits nothing, so the boost, its help and the stopped clock must all remain.
    game.Tap(At(0, -3));
    game.Run("wait 5 \n expect DropHelp");
    EXPECT_EQ(run->GameplayDuration, clock);

    // Counted just before the second shot, which has to take bubbles away.
    const size_t bubbles = level->_bubbleBoard->getBubbleList().size();
    game.Tap(At(0, 2.8f));
    ASSERT_TRUE(RunUntil([&] { return !run->IsBoostActive_Parachute; }));
    EXPECT_LT(level->_bubbleBoard->getBubbleList().size(), bubbles);
    EXPECT_TRUE(bot.WaitForTurn());
}

TEST_F(EndlessRun, AnUnansweredOfferEndsItWithItsResults) {
    run->ActivateBoost(BoostType::Sheild);
    for (int key = 0; key < 11; ++key)
        run->OnCollectKey(1, Vec3(0), true);
    game.Run("play 5 \n wait-for PlayOn 900");
    EXPECT_FALSE(run->IsBoostActive_Sheild);
    game.Run("wait-for Results 20 \n wait 1 \n expect \"x11\" \n expect-pref Silver 11 \n expect-pref Gems 100");
    // All eleven keys are stored, but the number kept for the page to show stops at 10.
    EXPECT_EQ(NeverlandManager::Instance()->SilverKeyCollected, 10);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(GlobalData::NEVERLAND_LEVEL_NUMBER), level->currentScore);
}

TEST_F(EndlessRun, CanBeContinuedOnceAndTheCountdownThenStops) {
    game.Run("wait-for PlayOn 900 \n wait 1 \n tap PlayOn \n wait 10 \n expect-no Praise");
    EXPECT_TRUE(level->IsGameActive());
    // The second defeat leads to the results without another tap, so the count of continues stays
    // at 1.
    game.Run("wait-for Results 900");
    EXPECT_EQ(Prefs::GetInt(ContinueUI::PP_KEY_TOTAL_CONTINUE_COUNT), 1);
}

} // namespace zorbel::test
