/*
 * Starts the level's timed effects directly and follows them frame by frame: the reward for a
 * drop, the shake of the camera, the peek up the board and the paint tray. Expected scores are
 * built from the same reward table that the game uses, so a change of its values does not break
 * the tests. What matters is when each step happens and that the camera, touch and score end up
 * where they should.
 */
#include "board/BubbleBoard.h"
#include "board/bubble/Bubble.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "play/LevelTest.h"

#include <algorithm>

namespace zorbel::test {
namespace {

using EffectRoutines = LevelTest;

// The column of the reward table from which the expected points for a drop are read.
constexpr int DROP_COLUMN = 2;

TEST_F(EffectRoutines, ADropScoresOneRowOfTheTableForEachBubbleAndOneMoreTenthsOfASecondApart) {
    Begin(10);
    const int before = level->currentScore;
    level->GiveDropReward(2);
    // Rows 2, 1 and 0, each with ten bubble points, a tenth of a second apart.
    const int rows[] = {2, 1, 0};
    int expected = before;
    for (const int row : rows) {
        // One frame is enough for the payout that is due; the tenth of a second after the check
        // leads to the next. A drop of 2 gives three payouts.
        game.RunFrames(1);
        expected += GlobalData::PointReward.At(row, DROP_COLUMN) + 10;
        EXPECT_EQ(level->currentScore, expected) << "row " << row;
        game.RunSeconds(0.1);
    }
    // Nothing more may be paid after row 0.
    game.RunSeconds(0.5);
    EXPECT_EQ(level->currentScore, expected);
}

TEST_F(EffectRoutines, ALargeDropScoresTheTablesLastRowForTheRest) {
    Begin(10);
    const int rows = GlobalData::PointReward.Rows(), size = rows + 2;
    const int before = level->currentScore;
    level->GiveDropReward(size);
    // There are size + 1 payouts, so this leaves about two tenths of a second to spare.
    game.RunSeconds(0.1 * (size + 3));
    int expected = before;
    // Rows above rows - 2 are held at that row. With 5 rows the size is 7, and the eight payouts
    // use rows 3, 3, 3, 3, 3, 2, 1 and 0.
    for (int k = size; k >= 0; --k)
        expected += GlobalData::PointReward.At(std::min(k, rows - 2), DROP_COLUMN) + 10;
    EXPECT_EQ(level->currentScore, expected);
}

TEST_F(EffectRoutines, AShakeOfNoTimeLeavesTheCameraWhereItWas) {
    Begin(10);
    const Vec3 rest = Camera::Main()->Owner().Position();
    level->ShakeCameraEffect(2, 0);
    // The camera is checked before the first frame too, so a jump made by the call itself would be
    // noticed.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Camera::Main()->Owner().Position(), rest) << "frame " << frame;
        game.RunFrames(1);
    }
    // A real one moves it and puts it back exactly.
    level->ShakeCameraEffect(0.5f, 0.3f);
    game.RunFrames(2);
    EXPECT_NE(Camera::Main()->Owner().Position(), rest);
    game.RunSeconds(0.5);
    EXPECT_EQ(Camera::Main()->Owner().Position(), rest);
}

TEST_F(EffectRoutines, APeekRisesToTheTopOfTheBoardWithTouchOffAndComesBack) {
    Begin(10);
    level->AwardPeekUp();
    game.RunFrames(1);
    EXPECT_TRUE(level->isPeeking);
    EXPECT_FALSE(level->IsGameTouchActive());
    std::vector<float> heights;
    // The condition also records the camera's height each time it is asked, so the number of
    // samples near the top, divided by the frame rate, is the time spent there.
    ASSERT_TRUE(game.RunUntil([&] {
        heights.push_back(Camera::Main()->Owner().Position().y);
        return !level->isPeeking;
    }));
    const float highest = std::ranges::max(heights);
    EXPECT_GT(highest, 0.2f);
    // It looks for two seconds at the top.
    const auto atTop = std::ranges::count_if(heights, [&](float y) { return y > highest - 0.01f; });
    EXPECT_NEAR(static_cast<double>(atTop) / Time::FRAMES_PER_SECOND, 2, 0.1);
    EXPECT_NEAR(Camera::Main()->Owner().Position().y, 0, 0.01f);
    EXPECT_FALSE(level->isPeeking);
    EXPECT_TRUE(level->IsGameTouchActive());
}

TEST_F(EffectRoutines, ThePaintTrayRepaintsAsManyAsItMayNearestTheEndOfTheBoard) {
    Prepare(400);
    Enter(10);
    BoostManager::Instance()->AddBoost(BoostType::Splash);
    BoostManager::Instance()->preLevelBoosts = {BoostType::Splash};
    ASSERT_TRUE(game.RunUntil([&] { return level->IsChoosingPaint(); }));
    const auto board = level->GetBubbleBoard();
    const int color = board->getBubbleList().back()->ID;
    // The list keeps the board's order, so those nearest the end of the board come last.
    std::vector<Ref<Bubble>> inReach;
    for (const auto& bubble : board->getBubbleList())
        if (bubble->ID == color && bubble->_positionY <= board->MinYSplash())
            inReach.push_back(bubble);
    ASSERT_GE(inReach.size(), 4u);
    // The limit is set below the four or more in reach, so that the limit decides and not the
    // supply.
    level->mp_MaxDropCount = 3;
    ASSERT_TRUE(bot.WaitForTurn());
    game.RunSeconds(2);
    std::vector<bool> repainted;
    // A bubble that has gone from the board counts as not repainted.
    for (const auto& bubble : inReach)
        repainted.push_back(bubble && bubble->ID != color);
    std::vector<bool> expected(inReach.size(), false);
    // With five in reach, the expected result is false, false, true, true, true.
    std::fill(expected.end() - 3, expected.end(), true);
    EXPECT_EQ(repainted, expected);
}

} // namespace
} // namespace zorbel::test
