/*
 * Plays single situations on a laid-out board and checks what is left, who was rescued and how the
 * level ends. Most tests open a level, lay a picture, land or fire a shot, and then either settle
 * and compare pictures or run until a certain flag changes. References to bubbles are taken before
 * the shot where a test follows them through popping or falling, because the board's list loses
 * them. The last part fires seeded random shots and checks rules that hold for whatever happens.
 */
#include "board/BoardFixture.h"

#include "board/SnakePath.h"
#include "board/aim/AimPredictor.h"
#include "board/aim/ArrowController.h"
#include "board/effects/PaintPowerupDrop.h"
#include "platform/assets/Resources.h"

namespace zorbel::test {

namespace {

constexpr int YELLOW = 1, GREEN = 3, BLUE = 4, RED = 5;
constexpr float STRAIGHT_UP = 90;

} // namespace

// One level serves all the cases, each with a fresh layout. In "three pop" the shot at (1, -1)
// touches the cells (0, 0) and (1, 0) above it, so two reds and the shot make a group of three. In
// "two do not" it touches one red and one blue, and stays.
TEST_F(BoardTest, AShotTakesWhatItShould) {
    const struct {
        const char* rule;
        Picture before;
        int shot;
        Vec2i cell;
        Picture after;
        // Cases that leave these out expect no rescue and no change in balls. A plus or minus
        // bubble that falls is such a case, while one that pops gives or takes a ball.
        int rescued = 0, ballsGained = 0;
    } cases[] = {
        {"three pop", {"RRB"}, RED, {1, -1}, {"..B"}},
        {"two do not", {"RBB"}, RED, {1, -1}, {"RBB", ".R"}},
        {"loose bubbles fall", {"RrBB", "g"}, RED, {1, -1}, {"..BB"}, 2},
        {"iron holds nothing", {"IRR.B", "G"}, RED, {2, -1}, {"....B"}},
        {"a stone holds its cluster", {"RR.B", "S", "G"}, RED, {2, -1}, {"...B", "S", "G"}},
        {"ice joins no group", {"Gi"}, GREEN, {1, -1}, {"Gi", ".G"}},
        {"ice thaws beside a pop", {"RRii"}, RED, {1, -1}, {"..Gi"}},
        {"a plus bubble pops", {"R+B"}, RED, {1, -1}, {"..B"}, 0, 1},
        {"a minus bubble pops", {"R-B"}, RED, {1, -1}, {"..B"}, 0, -1},
        {"a plus bubble falls", {"GG.B", "+"}, GREEN, {2, -1}, {"...B"}},
        {"a minus bubble falls", {"GG.B", "-"}, GREEN, {2, -1}, {"...B"}},
        {"thunder clears its row", {"BBBBB", "GSITy"}, RED, {3, -2}, {"BBBBB"}, 1},
        {"column thunder", {"BBBB", "GG|"}, RED, {2, -2}, {"BB.B", "GG"}},
        {"the mushroom takes a colour", {"GBiBg", "...M"}, GREEN, {3, -2}, {".B.B"}, 1},
        {"a bomb on the board", {"BBBBBBBBB", "....*"}, RED, {4, -2}, {"BB....BBB"}},
        {"a big bomb", {"BBBBBBBBBB", "#"}, RED, {0, -2}, {".....BBBBB"}},
        {"a bomb shot", {"BiiSBBBBB"}, BubbleIds::BOMB, {4, -1}, {"BG....BBB"}},
        {"a popped iced anchor holds nothing", {"..i.....B", "..G", "G"}, BubbleIds::BOMB, {4, -1}, {"........B"}},
        {"the rainbow joins a pair", {"RGGB"}, BubbleIds::MAGIC, {1, -1}, {"R..B"}},
        {"the rainbow stays beside singles", {"RGB"}, BubbleIds::MAGIC, {1, -1}, {"RGB", ".G"}},
        {"the snake climbs and turns", {"BGBG.R", ".Y", "P"}, BubbleIds::SNAKE, {0, -3}, {"B....R"}},
        {"a rotor hits one", {"oBBSBI"}, RED, {0, -1}, {".BB.BI"}},
        {"rockets hit three", {"^BBSBSBBI"}, RED, {0, -1}, {".BB.B.BB"}},
        {"meteors hit three", {"@BBSBSBBI"}, RED, {0, -1}, {".BB.B.BB"}},
        {"a chain counts each creature once", {"BBBBBBBBBB", "gy*rTyyyy*"}, BubbleIds::BOMB, {3, -2}, {".....BB"}, 7},
    };
    Open();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.rule);
        // Lay() keeps the ball count, so the change is measured from here. Land() uses no ball,
        // which leaves the plus and minus bubbles to account for the difference.
        const int balls = level->remainBubbleShoot;
        Lay(each.before);
        Land(each.shot, each.cell);
        Settle();
        EXPECT_EQ(Look(), each.after);
        EXPECT_EQ(level->futureCurrentSquirrel, each.rescued);
        EXPECT_EQ(level->remainBubbleShoot - balls, each.ballsGained);
        ExpectSound(*board, 0);
    }
}

/// On this board a rainbow that joins a group takes the group's colour as it lands; the endless board keeps it a
/// rainbow.
TEST_F(BoardTest, ARainbowThatJoinsAGroupShowsItsColour) {
    Open();
    Lay({"RGGB"});
    Land(BubbleIds::MAGIC, {1, -1});
    const Ref<Bubble> shot = board->GetBubbleAtGrid(1, -1);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->originalId, BubbleIds::MAGIC);
    // Watches frame by frame, as the shot shows its colour for a while before it pops. The loop
    // also stops if the shot is destroyed, and the next check tells the two endings apart.
    ASSERT_TRUE(game.RunUntil([&] { return !shot || shot->ID != BubbleIds::MAGIC; }));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->ID, GREEN);
    EXPECT_EQ(shot->originalId, GREEN);
}

TEST_F(BoardTest, AFireballBurnsItsWayToTheTop) {
    Open();
    // The gap at columns 4 and 5 of the top row lies over the creature in column 5 of the row
    // below. The fireball therefore burns the stone and the creature, and finds nothing to burn in
    // the top row.
    Lay({"BBBB..BBBB", "BBBBBgBBBBB", "....S"});
    Shoot(STRAIGHT_UP, BubbleIds::FIREBALL);
    Settle();
    EXPECT_EQ(Look(), Picture({"BBBB..BBBB", "BBBBB.BBBBB"}));
    EXPECT_EQ(level->futureCurrentSquirrel, 1);
    EXPECT_FALSE(board->IsBiggerPowerActivated());
}

/// What hangs from a fireball's path waits until the path has burnt, and then falls in one piece; what a colour shot
/// cuts loose falls at once, with a push.
TEST_F(BoardTest, WhatHangsFromABurntPathFallsInOnePieceOnceItHasBurnt) {
    for (const bool fireball : {true, false}) {
        SCOPED_TRACE(fireball ? "fireball" : "colour");
        Open();
        Lay(fireball ? Picture{"BBBB..BBBB", "BBBBBgBBBBB", "....S", "...B", "..B"} : Picture{"RrBB", "g"});
        // Looked up before the shot, since these cells are empty once the bubbles have been handed
        // over.
        const BubbleList hanging = fireball ? BubbleList{board->GetBubbleAtGrid(3, -3), board->GetBubbleAtGrid(2, -4)}
                                            : BubbleList{board->GetBubbleAtGrid(0, -1)};
        // A copy, because the board's own list shrinks while the path burns. Its references turn
        // false once their bubbles are destroyed, hence the test for each in the loop.
        BubbleList burning = board->getBubbleList();
        if (fireball)
            Shoot(STRAIGHT_UP, BubbleIds::FIREBALL);
        else
            Land(RED, {1, -1});
        float longestBurn = 0;
        ASSERT_TRUE(game.RunUntil([&] {
            // The longest delay is gathered before the handover is tested, so the frame in which
            // the bubbles are handed over counts as well.
            for (const auto& bubble : burning)
                if (bubble)
                    longestBurn = std::max(longestBurn, bubble->dieDelay);
            return std::ranges::all_of(hanging, [](const auto& bubble) { return bubble && bubble->isHandedOver; });
        }));
        for (const auto& bubble : hanging) {
            EXPECT_EQ(bubble->delayedDrop, fireball ? longestBurn : 0) << bubble->ToIdString();
            EXPECT_EQ(bubble->flatDrop, fireball) << bubble->ToIdString();
        }
        // Makes sure that the delays compared above were real ones and not all zero.
        if (fireball)
            EXPECT_GT(longestBurn, 1);
    }
}

TEST_F(BoardTest, TheRushSnakeRunsAlongARowThenClimbsAndTurns) {
    Open();
    Lay(Picture(3, "BBBBBBBBBB"));
    // The path needs its first bubble as a seed, and the call extends it to seven. Four cells lie
    // in row -2, from column 2 to 5, then the snake climbs at column 5 and goes back to column 3
    // in row -1.
    BubbleList path{board->GetBubbleAtGrid(2, -2)};
    SnakePath::ActiveSnakeEffectForPowerUpRush(path, 7, false);
    std::vector<Vec2i> cells;
    for (const auto& bubble : path)
        cells.push_back(bubble->Cell());
    EXPECT_EQ(cells, (std::vector<Vec2i>{{2, -2}, {3, -2}, {4, -2}, {5, -2}, {5, -1}, {4, -1}, {3, -1}}));
}

TEST_F(BoardTest, TheLastBubbleOfABlastShowsItsTotal) {
    Open();
    Lay({"BBBBBBBBBB", "GGGGGGGGGGG", "....#"});
    const BubbleList before = board->getBubbleList();
    Land(RED, {4, -3});
    // One frame is enough to mark the last bubble, and the popped ones must still exist for the
    // checks below, which read them without a test.
    game.RunFrames(1);
    const auto last = std::ranges::find_if(before, [](const auto& bubble) { return bubble->IsLastBubble; });
    ASSERT_NE(last, before.end());
    // All pop in one frame, nearest first.
    for (const auto& bubble : before)
        EXPECT_LE(bubble->TouchGap, (*last)->TouchGap);
}

TEST_F(BoardTest, TheLastCreatureDropsTheBoardAndWins) {
    Open();
    // With a goal of 1, the single creature popped by the red shot wins. The blues, greens, stone
    // and iron that remain must then leave the board as well.
    Lay({"RrBBGGSI"}, 1);
    Land(RED, {1, -1});
    EXPECT_TRUE(game.RunUntil([&] { return board->hasAnnouncedVictory; }, 3));
    EXPECT_TRUE(board->getBubbleList().empty());
}

TEST_F(BoardTest, ALastBallWinsThroughAProjectile) {
    for (const char* top : {"....oo", "....^^", "....@@"}) {
        Open();
        // The creature hangs from the stone alone.
        Lay({top, "", "", "S", "g"}, 1);
        KeepLastBall();
        // The ball is aimed at the launchers in columns 4 and 5 of the top row, far from the stone
        // in column 0. The creature can thus be saved by a projectile alone, which is still on its
        // way when no ball is left.
        Shoot(STRAIGHT_UP, RED);
        // Stops at whichever comes first, so a defeat declared before the projectile arrives fails
        // the next check.
        ASSERT_TRUE(game.RunUntil([&] { return level->gameEnded || board->hasAnnouncedVictory; }));
        EXPECT_TRUE(board->hasAnnouncedVictory) << top;
    }
}

TEST_F(BoardTest, ADefeatThatIsPutOffIsStillAnnounced) {
    Open();
    Lay({"BBBBBBBBBB"});
    KeepLastBall();
    Shoot(STRAIGHT_UP, RED);
    ASSERT_TRUE(game.RunUntil([&] { return level->_flyingBubbles.empty(); }));
    // The win and defeat check is called while a HUD update is pending. The defeat must still come
    // later without another call from the test.
    level->needUpdateHUD = true;
    board->UpdateWinLose();
    EXPECT_TRUE(game.RunUntil([&] { return level->gameEnded; }, 5));
}

TEST_F(BoardTest, ALastBallThatHitsTheBirdComesBack) {
    Open();
    Lay({"BBBBBBBBBB"});
    KeepLastBall();
    Shoot(STRAIGHT_UP, RED);
    const auto shot = level->_flyingBubbles.front();
    // Marks the shot in flight as one that has hit the bird. It must not join the board, and the
    // player gets a ball again instead of losing with the last one.
    shot->isABirdKiller = true;
    board->AddFlyingBubble(shot);
    game.RunSeconds(4);
    EXPECT_EQ(Look(), Picture({"BBBBBBBBBB"}));
    EXPECT_FALSE(level->gameEnded);
    EXPECT_TRUE(level->HasLoadedBubble());
}

TEST_F(BoardTest, AContinueBringsBallsEvenWhenNoColorIsLeft) {
    Open();
    Lay({"S...RR"});
    KeepLastBall();
    // The bomb takes the two reds, and the stone in column 0 offers no colour for new balls to
    // copy.
    Shoot(STRAIGHT_UP, BubbleIds::BOMB);
    ASSERT_TRUE(game.RunUntil([&] { return level->gameEnded; }));
    game.RunSeconds(3);
    // The balls are added before the game goes on, so that the cannon has something to load when
    // play resumes.
    level->AddMoreBall(5);
    level->GameContinued(true);
    EXPECT_TRUE(game.RunUntil([&] { return level->HasLoadedBubble(); }, 5));
}

TEST_F(BoardTest, ATallBoardKeepsTenRowsInView) {
    Open();
    Picture column(12, "BB");
    // Makes 14 rows, of which four are hidden. The red landing at (1, -13) joins the three reds in
    // the two lowest rows, and once they have popped 12 rows remain and two are hidden.
    column.insert(column.end(), {"RR", "R"});
    Lay(column);
    const auto restsAt = [&](int hiddenRows) {
        game.RunFrames(2);
        ASSERT_TRUE(game.RunUntil([&] { return !board->needUpdateMoving; }));
        // Each hidden row lifts the board by 0.385, so four rows put it 1.54 above the top limit
        // and two rows 0.77.
        EXPECT_NEAR(board->Owner().Position().y, GameplayController::topLimit + hiddenRows * 0.385f, 1e-4f);
    };
    restsAt(4);
    Land(RED, {1, -13});
    restsAt(2);
}

TEST_F(BoardTest, TheCannonGetsColorsOfTheBoardAndNeverFourAlike) {
    Open();
    // Nine yellows stand against one blue, and the second row holds special bubbles whose ids must
    // not come out as colours.
    Lay({"YYYYYYYYYB", "ISTM"});
    int run = 0, blues = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const int color = board->GetNextCannonBubble(false);
        ASSERT_TRUE(color == YELLOW || color == BLUE);
        blues += color == BLUE;
        // Counts yellows in a row: the draws yellow, yellow, yellow, blue give 1, 2, 3, 0. A
        // fourth yellow in a row would fail.
        run = color == YELLOW ? run + 1 : 0;
        ASSERT_LE(run, 3);
    }
    // An even choice between both colours could come close to half, or pass it because yellow is
    // capped. Fewer than 100 blues shows that the commoner colour is preferred.
    EXPECT_LT(blues, 100);
}

TEST_F(BoardTest, BoostersSpareWhatMatters) {
    Open();
    Lay({"BgC+T*H", "MRR"});
    EXPECT_EQ(board->GetSmallBombBubbleForCrownRushBooster()->ID, RED);
    board->ActiveBoardBombLoadingEffect(true);
    game.RunSeconds(1.1);
    board->ActiveThunderBubbleEffect();
    game.RunSeconds(1.6);
    EXPECT_EQ(Look()[0], "BgC+T*H");
    // The two reds have become a big bomb and a thunder, in either order since the choice is
    // random. The rest of the board, even the plain blue in the top row, is as before.
    EXPECT_TRUE(Look()[1] == "M#T" || Look()[1] == "MT#") << Look()[1];
    EXPECT_FALSE(board->GetRandomBubble(-1, 0));
}

TEST_F(BoardTest, EventItemsArePlacedAndGivenOnceEach) {
    using namespace BubbleSpecial;
    Open();
    int keys = 0, others = 0;
    // Both callbacks count into locals by reference, so they must not be called after this test
    // has returned.
    Bubble::KeyGained.Add(board.Get(), [&](Vec3) { ++keys; });
    Bubble::EventItemGained.Add(board.Get(), [&](Vec3, Sprite) { ++others; });
    // The green ones pop, and the red ones fall.
    Lay({"B..GG", "....RR"});
    for (const int item : {EVENT_KEY, EVENT_FOOD, EVENT_PUZZLE_PART, EVENT_COIN})
        board->AddEventItemToBoard(item);
    game.RunSeconds(1.1);
    // Look() gives '?' for ids without a sign, so this shows where the items sit but not which
    // bubble has which.
    EXPECT_EQ(Look(), Picture({"B..??", "....??"}));
    // The shot touches the green at (4, 0) and completes a group of three. Both reds hang from the
    // greens and fall with their items.
    Land(GREEN, {5, 0});
    game.RunSeconds(3);
    EXPECT_EQ(Look(), Picture({"B"}));
    EXPECT_EQ(keys, 1);
    // Four items were placed, but three calls are expected: one for the key and two for others.
    // The fourth raises neither event.
    EXPECT_EQ(others, 2);
}

TEST_F(BoardTest, PaintKeepsWhatABubbleHoldsButNotIceThatHasThawed) {
    Open();
    Lay({"giiB"});
    board->GetBubbleAtGrid(2, 0)->UnFreeze();
    for (int column = 0; column < 4; ++column) {
        const auto drop = Instantiate(Resources::LoadTemplate<PaintPowerupDrop>("Board/PaintDrop"), Vec3(2, -3, 0));
        drop->SetColorID(column < 3 ? RED : -1);
        drop->target = board->GetBubbleAtGrid(column, 0);
        drop->isAlive = true;
    }
    game.RunSeconds(1.5);
    std::vector<int> ids;
    for (const auto& bubble : board->getBubbleList())
        ids.push_back(bubble->originalId);
    // The creature turns from 301 to 501 and the ice from 304 to 504, so both keep what they hold.
    // The thawed one becomes a plain 5, and the drop with colour -1 leaves the blue alone.
    EXPECT_EQ(ids, std::vector({501, 504, RED, BLUE}));
}

TEST_F(BoardTest, AShotLandsWhereTheGuideSays) {
    Open();
    level->MarkPreLvlBoostActive(BoostType::Arrow);
    const auto guide = level->_shootArrow;
    for (const float angle : {88.f, 75.f, 55.f, 125.f}) {
        Lay(Picture(8, "BBBBBBBBBB"));
        ASSERT_TRUE(game.RunUntil([&] { return level->IsReadyToAim(); }));
        guide->Owner().SetLocalAngle(angle);
        level->ShowAim();
        guide->UpdatePredictedBubblePosition();
        ASSERT_TRUE(guide->aimHelperRoot->IsActive()) << angle;
        // The mark is read before the shot, since the guide may move on afterwards.
        const Vec2 marked = guide->aimHelperRoot->Position();
        Shoot(angle, RED);
        Settle();
        // A red shot pops nothing on an all-blue board, so it is still there as the newest bubble
        // at the end of the list.
        EXPECT_LT(Distance(Vec2(board->getBubbleList().back()->Owner().Position()), marked), 0.01f) << angle;
    }
    // The boost never shortens the line.
    EXPECT_EQ(guide->arrowPartMover->ChildCount(), 40);
    EXPECT_FALSE(guide->IsUsingArrowBooster());
}

TEST_F(BoardTest, ThePredictorsProbeFindsTheLandingCell) {
    Open();
    Lay({"BBBBBBBBBB"});
    const auto predictor = AimPredictor::Instance();
    level->_shootArrow->Owner().SetLocalAngle(80);
    predictor->UpdatePrediction();
    predictor->simulate = true;
    const Vec3 cell = board->GetBubbleWorldPosition(7, -1);
    EXPECT_TRUE(game.RunUntil([&] { return Distance(predictor->aimTargetHelper->Position(), cell) < 0.01f; }, 8));
}

TEST_F(BoardTest, ACircularBoardTurnsAndShedsWhatLeavesTheField) {
    Open(CIRCULAR_LEVEL);
    const auto center = *std::ranges::find(board->getBubbleList(), BubbleIds::CIRCULAR_LEVEL_CENTER,
                                           [](const auto& bubble) { return bubble->ID; });
    const Vec2 hub = center->Owner().Position();
    Ref<Bubble> outermost;
    for (int column = center->_positionX + 1; column < center->_positionX + 8; ++column)
        if (!board->GetBubbleAtGrid(column, center->_positionY))
            outermost = board->CreateBubbleAt(column, center->_positionY, BubbleIds::Holding(GREEN, 1));
    const auto creaturesInAll = [&] {
        return level->futureCurrentSquirrel +
               std::ranges::count(board->getBubbleList(), 1, [](const auto& bubble) { return bubble->special; });
    };
    // Lay() is not used here, so the level's own goal has to be raised to keep a rescue from
    // ending the test.
    level->requiredSquirrel = 1000;
    const auto creatures = creaturesInAll();

    Shoot(88);
    Settle();
    EXPECT_NEAR(board->CircularAngle().z, 30, 0.5f);
    EXPECT_LT(Distance(Vec2(center->Owner().Position()), hub), 0.01f);
    EXPECT_EQ(std::ranges::count(board->getBubbleList(), outermost), 0);
    // Creatures that are shed count as rescued, so the sum of saved and remaining ones must not
    // change.
    EXPECT_EQ(creaturesInAll(), creatures);
    ExpectSound(*board, 0);
}

TEST_F(BoardTest, ALastBallThatLeavesAtTheBottomEndsTheLevel) {
    Open(CIRCULAR_LEVEL);
    for (const auto& bubble : BubbleList(board->getBubbleList()))
        if (bubble->ID != BubbleIds::CIRCULAR_LEVEL_CENTER)
            DestroyNow(bubble->Owner());
    // Destroying the bubbles leaves dead references in the board's list, and these go before the
    // next frame runs.
    std::erase_if(board->_bubbleList, [](const auto& bubble) { return !bubble; });
    KeepLastBall();
    Shoot(80);
    EXPECT_TRUE(game.RunUntil([&] { return level->gameEnded; }, 10));
    EXPECT_EQ(board->getBubbleList().size(), 1u);
}

TEST_F(BoardTest, HutsAndButterfliesCanBeWon) {
    for (const int number : {BIG_BIRD_LEVEL, BUTTERFLY_LEVEL}) {
        Open(number);
        // Extra balls, so that the bot does not fail just because it runs out.
        level->AddMoreBall(100);
        EXPECT_EQ(driver::Bot(game, {}).Play(), driver::Bot::Outcome::Won) << "level " << number;
    }
}

/// Each seed fires 500 shots of every kind at boards with every special bubble.
class RandomShots : public BoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomShots, KeepTheBoardSound) {
    constexpr std::string_view SIGNS = "YYYYYGGGGGRRRRRBBBPPygrygr+-ii?ITS|M*#o^@HC";
    constexpr int SHOT_IDS[] = {
        0, 0, 0, 0, 0, 0, 0, 0, BubbleIds::MAGIC, BubbleIds::BOMB, BubbleIds::FIREBALL, BubbleIds::SNAKE};
    // The seed is the test's parameter, so a failing run can be repeated with the same boards and
    // shots.
    RandomGenerator dice(GetParam());
    Open();
    const auto countCreatures = [&] {
        return std::ranges::count_if(board->getBubbleList(), [](const auto& bubble) {
            return bubble->special == BubbleSpecial::CREATURE || bubble->ID == BubbleIds::BIG_BIRD_BUBBLE_PARENT;
        });
    };
    for (int round = 0; round < 50 && !HasFailure(); ++round) {
        Picture picture(10, std::string(10, 'B'));
        // Signs that occur more often in SIGNS are drawn more often: five yellows to one stone,
        // for instance. In the same way eight of the twelve shot ids are 0, which keeps the loaded
        // colour.
        for (auto& row : picture)
            for (char& sign : row)
                sign = SIGNS[dice.Range(0, static_cast<int>(SIGNS.size()))];
        Lay(picture);
        // A colour far outside, which nothing can pop, keeps the level going.
        board->CreateBubbleAt(30, 0, YELLOW)->KillID = 1;
        // Counted after Lay() has set the rescued number to zero, so this is the total that
        // rescued and remaining creatures must add up to for the whole round.
        const auto creatures = countCreatures();
        // Far more balls than the ten shots need, which leaves room for minus bubbles.
        level->remainBubbleShoot = 100;
        for (int shot = 0; shot < 10; ++shot) {
            Shoot(dice.Range(32.f, 142.f), SHOT_IDS[dice.Range(0, static_cast<int>(std::size(SHOT_IDS)))]);
            // Every other shot flies into whatever the one before has set off.
            if (shot % 2 == 0)
                continue;
            Settle();
            ExpectSound(*board, 0);
            ASSERT_EQ(level->futureCurrentSquirrel + countCreatures(), creatures) << "round " << round;
        }
    }
    // After all the rounds a last ball must still be able to lose the level, so no effect may have
    // left the board waiting for ever.
    game.RunSeconds(1);
    KeepLastBall();
    Lay({"BBBBBBBBBB"});
    Shoot(STRAIGHT_UP, RED);
    EXPECT_TRUE(game.RunUntil([&] { return level->gameEnded; }));
}

// The upper end is excluded, so the seeds are 1 to 4, or 2000 shots in all if nothing fails.
INSTANTIATE_TEST_SUITE_P(BubbleBoard, RandomShots, ::testing::Range(1, 5));

} // namespace zorbel::test
