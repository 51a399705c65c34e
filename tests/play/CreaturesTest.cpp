/*
 * Runs levels with creatures and checks where they go, when they change state and what they leave
 * behind. Some tests let the bot play a level through; others spawn a creature themselves and step
 * the game by frames or seconds. Two suites compare the places of creatures with the rectangle of
 * the level's sign on two screen shapes. A reference to a creature turns false once it is gone,
 * and several tests wait for exactly that.
 */
#include "board/BubbleBoard.h"
#include "board/bubble/Bubble.h"
#include "board/creatures/CapturedFishItem.h"
#include "board/creatures/CapturedFoodItem.h"
#include "board/creatures/LevelCharacterManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Appearance.h"
#include "platform/tween/PathMover.h"
#include "play/GameplayAnimReporter.h"
#include "play/LevelTest.h"
#include "play/butterfly/BabyButterfly.h"
#include "play/butterfly/GameModeProgressUICtrl.h"
#include "play/creatures/BabyBirdController.h"
#include "play/creatures/FlyingBird.h"
#include "play/scene/GameSceneLoader.h"

#include <set>

namespace zorbel::test {
namespace {

/// A level for each creature that reacts to a defeat: chicks, huskies, hungry birds and the butterfly.
class GrievingCreatures : public LevelTest, public testing::WithParamInterface<int> {};

// Loses the level, buys the continue and then wins. The win has to unlock the next level, which
// shows that creatures told of the defeat did not hold up the ending.
TEST_P(GrievingCreatures, StillLandAfterAContinue) {
    Begin(GetParam());
    // With no balls left, the bot's play ends as OutOfBalls.
    level->remainBubbleShoot = 0;
    ASSERT_EQ(bot.Play(), driver::Bot::Outcome::OutOfBalls);
    bot.WaitForEnding();

    // Gems are set so that the tap on PlayOn can be paid for.
    ItemManager::Gems = 1000;
    game.Run("wait 2 \n tap PlayOn \n wait 2");
    level->AddMoreBall(60);
    game.Run("play win");
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(Creatures, GrievingCreatures, testing::Values(10, 13, 25, 31),
                         testing::PrintToStringParamName());

/// Freed chicks land and walk beside the cannon, and none stands on the level's sign in the corner, on a 9:16 or a
/// 9:20 screen.
class ChicksBesideTheSign : public testing::TestWithParam<Vec2i> {};

TEST_P(ChicksBesideTheSign, KeepOffIt) {
    Game game{GetParam()};
    driver::Bot bot{game, {}};
    game.Start();
    LevelPlayerPrefs::SetUnlock(10);
    driver::Bot::OpenLevel(game, 10);
    ASSERT_TRUE(bot.WaitForTurn());
    const auto sign = GameplayController::Instance()->spritePipObject;
    ASSERT_TRUE(sign && sign->IsActive());
    // A chick stands on its feet and is about 0.4 across.
    const Rect board = sign->GetComponent<SpriteRenderer>()->Bounds();
    // The sign is widened by half a chick, 0.2, on either side, so that testing the feet alone is
    // enough. A sign from x = -2 to -1 covers -2.2 to -0.8. The extra 0.05 on top catches a chick
    // that stands on the upper edge.
    const Rect covered{board.x - 0.2f, board.y, board.width + 0.4f, board.height + 0.05f};

    for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f, 2.f})
        LevelCharacterManager::SpawnBabyBirdAt({x, 2, 0}, RescueBirdTheme::FlyAway_Bird_Red);
    const auto chicks = SceneObject::FindComponents<BabyBirdController>();
    ASSERT_EQ(chicks.size(), 5u);
    std::set<std::pair<int, int>> places;
    // That is 2400 frames, and a chick's place is checked in each of them once it is past Flying.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        game.RunFrames();
        for (const auto& chick : chicks) {
            // This relies on the order of the states: those up to and including Flying come before
            // a chick has its feet on the ground.
            if (chick->currentState <= RescuedBirdState::Flying)
                continue;
            const Vec3 feet = chick->Owner().Position();
            // Places are counted in cells a tenth of a unit wide, so 1.27 falls into cell 12.
            places.emplace(static_cast<int>(feet.x * 10), static_cast<int>(feet.y * 10));
            ASSERT_FALSE(covered.Contains(Vec2(feet))) << "a chick stands at " << feet.x << ", " << feet.y;
        }
    }
    // Five chicks that stood still would give only five cells. Without this check the test would
    // also pass if no chick ever landed.
    EXPECT_GT(places.size(), 20u) << "the chicks should have walked about";
}

INSTANTIATE_TEST_SUITE_P(Creatures, ChicksBesideTheSign, testing::Values(Vec2i{720, 1280}, Vec2i{720, 1600}),
                         [](const auto& info) { return info.param.y > 1280 ? "Tall" : "Usual"; });

/// Where a figure is drawn, in the world.
Rect DrawnBounds(Skeleton& figure) {
    const Rect pose = figure.PoseBounds();
    // The pose is measured in the figure's art units, so it is scaled before the world matrix is
    // applied.
    const float unit = Appearance::ArtUnitWithin(figure.Owner());
    const Mat4& matrix = figure.Owner().WorldMatrix();
    const Vec2 a(matrix * Vec4(pose.Min() * unit, 0, 1));
    const Vec2 b(matrix * Vec4(pose.Max() * unit, 0, 1));
    // A mirrored figure swaps its corners, so they are sorted again: (2, 1) and (-1, 3) become
    // (-1, 1) and (2, 3). Two opposite corners are enough as long as the figure is not rotated.
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

/// On levels of treats, the penguins that wait to be fed and the ice-cream cones stand beside the cannon and keep off
/// the level's sign in the corner and the bar of boosts below, on a 9:16 or a 9:20 screen.
class TreatsBesideTheSign : public testing::TestWithParam<std::tuple<int, Vec2i>> {};

TEST_P(TreatsBesideTheSign, KeepOffIt) {
    const auto [number, size] = GetParam();
    Game game{size};
    driver::Bot bot{game, {}};
    game.Start();
    LevelPlayerPrefs::SetUnlock(number);
    driver::Bot::OpenLevel(game, number);
    ASSERT_TRUE(bot.WaitForTurn());
    const auto sign = GameplayController::Instance()->spritePipObject;
    ASSERT_TRUE(sign && sign->IsActive());
    const Rect board = sign->GetComponent<SpriteRenderer>()->Bounds();
    const auto bar = SceneObject::FindInScenes("Hud/SafeArea/BottomPanel");
    ASSERT_TRUE(bar);
    const auto corners = bar->GetComponent<RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so they span the whole bar.
    const Rect boosts = Rect::FromCorners(Vec2(corners[0]), Vec2(corners[2]));
    const SceneObject& creatures = LevelCharacterManager::Instance()->Owner();

    std::vector<std::pair<std::string, Rect>> drawn;
    // Only active figures below the manager's object count; the path is kept to name the culprit
    // in a failure. Sprites are gathered the same way below, since a creature may be drawn by
    // either.
    for (const auto& figure : SceneObject::FindComponents<Skeleton>())
        if (figure->Owner().IsActive() && figure->Owner().IsInside(creatures))
            drawn.emplace_back(figure->Owner().Path(), DrawnBounds(*figure));
    for (const auto& sprite : SceneObject::FindComponents<SpriteRenderer>())
        if (sprite->Owner().IsActive() && sprite->Owner().IsInside(creatures))
            drawn.emplace_back(sprite->Owner().Path(), sprite->Bounds());
    // The player's character and at least the treats' own.
    EXPECT_GE(drawn.size(), 3u);
    for (const auto& [path, rect] : drawn) {
        EXPECT_FALSE(rect.Overlaps(board))
            << path << " reaches down to " << rect.y << ", the sign up to " << board.Max().y;
        EXPECT_FALSE(rect.Overlaps(boosts))
            << path << " reaches down to " << rect.y << ", the boosts up to " << boosts.Max().y;
    }
}

INSTANTIATE_TEST_SUITE_P(Creatures, TreatsBesideTheSign,
                         testing::Combine(testing::Values(25, 32, 83),
                                          testing::Values(Vec2i{720, 1280}, Vec2i{720, 1600})),
                         [](const auto& info) {
                             // Gives names such as Level25Usual and Level83Tall.
                             return fmt::format("Level{}{}", std::get<0>(info.param),
                                                std::get<1>(info.param).y > 1280 ? "Tall" : "Usual");
                         });

using Creatures = LevelTest;

TEST_F(Creatures, AChickInTheAirHearsOfADefeatWhenItHasLanded) {
    Begin(10);
    LevelCharacterManager::SpawnBabyBirdAt({0, 2, 0}, RescueBirdTheme::FlyAway_Bird_Red);
    const auto chick = SceneObject::FindComponent<BabyBirdController>();
    game.Run("wait 1");
    // The defeat is announced in mid-air. The chick must keep flying and act on it only after
    // landing, or it would never be counted as landed.
    chick->Lose();
    EXPECT_EQ(chick->currentState, RescuedBirdState::Flying);

    // States after Landed compare greater, so the wait ends at the first state the chick takes up
    // on the ground.
    ASSERT_TRUE(game.RunUntil([&] { return chick->currentState > RescuedBirdState::Landed; }));
    EXPECT_EQ(chick->currentState, RescuedBirdState::Continue);
    EXPECT_EQ(GameplayAnimReporter::Instance()->birdLanded, 1);
}

/// A freed fish or dessert waits a second, flies off, begins to shrink to a mouthful on its way (the fish a second
/// after take-off, the dessert half a second) and is gone once it has arrived. The dessert feeds the character as it
/// leaves.
TEST_F(Creatures, FreedTreatsShrinkToAMouthfulOnTheirWayAndLeaveOnArrival) {
    int desserts = 0;
    // The handler is added once and serves both rounds, which is why the count is set back to 0 in
    // each.
    CapturedFoodItem::FoodDropped.Add(nullptr, [&] { ++desserts; });
    for (const auto [number, isFish] : {std::pair{25, true}, std::pair{11, false}}) {
        SCOPED_TRACE(fmt::format("level {}", number));
        Begin(number);
        const GameMode& mode = level->gameMode;
        ASSERT_EQ(isFish, mode.IsPenguinTreatGameMode() || mode.IsNewDavedTreatGameMode());
        ASSERT_EQ(!isFish, mode.IsSweetRushGameMode());
        desserts = 0;
        if (isFish)
            LevelCharacterManager::SpawnBabyBirdAt({0, 2, 0}, RescueBirdTheme::None);
        else
            LevelCharacterManager::SpawnFoodAt({0, 2, 0}, FoodTheme::Donut);
        // Both kinds are held as a plain Component, so that one set of checks serves the two.
        const Ref<Component> treat = isFish ? Ref<Component>(SceneObject::FindComponent<CapturedFishItem>())
                                            : Ref<Component>(SceneObject::FindComponent<CapturedFoodItem>());
        ASSERT_TRUE(treat);
        const float whole = treat->Owner().LocalScale().x;
        const Vec3 start = treat->Owner().Position();
        const double shrinkAfter = isFish ? 1 : 0.5;

        // The checks fall just before and just after each change. The fish is looked at after 0.9,
        // 1.95 and 2.05 seconds, with take-off at 1 and shrinking from 2. The dessert is looked at
        // after 0.9, 1.45 and 1.55, with shrinking from 1.5.
        game.RunSeconds(0.9);
        EXPECT_EQ(treat->Owner().Position(), start);
        EXPECT_EQ(desserts, 0);
        game.RunSeconds(0.1 + shrinkAfter - 0.05);
        EXPECT_NE(treat->Owner().Position(), start);
        // The size is compared exactly: in flight, but before its time to shrink, the treat must
        // not have been scaled at all.
        EXPECT_EQ(treat->Owner().LocalScale().x, whole);
        EXPECT_EQ(desserts, isFish ? 0 : 1);
        game.RunSeconds(0.1);
        EXPECT_LT(treat->Owner().LocalScale().x, whole);
        // A tenth of a second into shrinking it is still above 0.6 of its size, so it shrinks
        // gradually and not in one jump.
        EXPECT_GT(treat->Owner().LocalScale().x, 0.6f * whole);
        ASSERT_TRUE(game.RunUntil([&] { return !treat; }, 3));
    }
    // The handler refers to a local count of this test, so it must not outlive it.
    CapturedFoodItem::FoodDropped.Clear();
}

TEST_F(Creatures, BothKindsOfAttackerStrikeOnceAndLeave) {
    std::set<bool> kinds;
    // Which attacker a level gets can differ from one entry to the next, so the level is entered
    // up to twelve times until both have been seen.
    for (int attempt = 0; attempt < 12 && kinds.size() < 2; ++attempt) {
        Enter(20);
        // The insertion fails for a kind already seen, and that round is skipped.
        if (!kinds.insert(LevelCharacterManager::Instance()->CanShowNewAttackingDaved).second)
            continue;
        LevelCharacterManager::SpawnBabyBirdAt({0, 2, 0}, RescueBirdTheme::FlyAway_Bird_Red);
        const auto attacker = SceneObject::FindComponent<BabyBirdController>();
        ASSERT_TRUE(game.RunUntil([&] { return !attacker; }));
        EXPECT_EQ(GameplayAnimReporter::Instance()->birdLanded, 1);
    }
    EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(Creatures, TheButterflyClimbsThroughAHoleAndBacksAwayFromABubbleWithoutLosingProgress) {
    Begin(31);
    const auto baby = level->GetBubbleBoard()->babyButterfly;
    const int entryRow = baby->astar->grid.Rows() - 1;
    // Starts one move and waits for its callback. Touch has to be off as soon as the move begins,
    // before a single frame has run.
    const auto move = [&] {
        bool arrived = false;
        baby->UpdatePosition([&] { arrived = true; }, 0);
        EXPECT_FALSE(level->IsGameTouchActive());
        return game.RunUntil([&] { return arrived; });
    };
    // Marks nodes as taken except in column 5 from row 2 down, which leaves one shaft with a
    // closed top. Rows are passed as negative y. The entry row itself is left as it was.
    for (int y = 0; y < entryRow; ++y)
        for (int x = 0; x <= 10; ++x)
            baby->UpdateNodeStatus(x, -y, x != 5 || y < 2);

    ASSERT_TRUE(move());
    EXPECT_EQ(baby->CurrentNode, Vec2i(5, 2));
    game.Run("wait 0.1");
    const float progress = level->butterflyModeProgressBar->GetProgressValue();
    // Progress is the share of rows climbed: with an entry row of 12, standing in row 2 gives 10 /
    // 12.
    EXPECT_FLOAT_EQ(progress, static_cast<float>(entryRow - 2) / static_cast<float>(entryRow));

    // The node it stands on is now taken, so it has to step back to row 3 while the bar keeps its
    // value.
    baby->UpdateNodeStatus(5, -2, true);
    ASSERT_TRUE(move());
    EXPECT_EQ(baby->CurrentNode, Vec2i(5, 3));
    EXPECT_EQ(level->butterflyModeProgressBar->GetProgressValue(), progress);
    EXPECT_TRUE(level->IsGameTouchActive());
}

TEST_F(Creatures, TheFlyingAnimalPaysForOneHitAndStaysAwayFromThatLevel) {
    Begin(10);
    const auto bird = FlyingBird::Instance;
    // Switching the bird on only gives it a chance to come out, so this is tried up to 100 times.
    const auto comesOut = [&] {
        for (int draw = 0; draw < 100 && !bird->isAlive; ++draw)
            bird->Owner().SetActive(true);
        return bird->isAlive;
    };
    ASSERT_TRUE(comesOut());
    const Vec3 place = bird->GetComponentInChildren<PathMover>()->Owner().Position();
    // The hit radius lies between 0.29 and 0.31 and depth does not count: with z included, this
    // point would be about 0.58 away.
    EXPECT_TRUE(bird->IsHitByBubble(place + Vec3(0.29f, 0, -0.5f)));
    EXPECT_FALSE(bird->IsHitByBubble(place + Vec3(0.31f, 0, 0)));

    const int coins = ItemManager::Gems;
    bird->ShowBirdBrust();
    // Once burst, the bird cannot be hit again, not even at its very centre.
    EXPECT_FALSE(bird->IsHitByBubble(place));
    game.Run("wait 6");
    EXPECT_GT(ItemManager::Gems, coins);
    EXPECT_TRUE(GameSceneLoader::Instance()->IsBirdHit(10));
    // The hit is remembered for level 10, so another 100 tries must not bring the bird out.
    EXPECT_FALSE(comesOut());
}

} // namespace
} // namespace zorbel::test
