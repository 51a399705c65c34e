/*
 * Plays snowman and ice cream levels and checks how their characters gather what the player frees.
 * Begin loads a level, the test then drives the handler directly or frees scoops from bubbles, and
 * game.Run with a wait lets the flights play out. The waits are chosen around the flight times, so
 * a change to those times in the game needs new numbers here. What has landed is read from the
 * slots, the parts and the reporter's birdLanded count, which is compared with its value before
 * the test's own pieces flew.
 */
#include "board/BubbleBoard.h"
#include "board/bubble/Bubble.h"
#include "events/characters/IceCreamBubble.h"
#include "events/characters/IceCreamDavedHandler.h"
#include "events/characters/SnowManHandler.h"
#include "gamedata/levels/GameMode.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"
#include "play/GameplayAnimReporter.h"
#include "play/LevelTest.h"
#include "support/Harness.h"

#include <set>

namespace zorbel::test {
namespace {

class LevelCharacters : public LevelTest {
protected:
    static constexpr int SNOWMAN_LEVEL = 63, ICE_CREAM_LEVEL = 83;
};

// Counts a part only when its filled picture is on and its empty one is off, so a part showing
// both or neither is not finished.
int Finished(const SnowMan& snowMan) {
    int finished = 0;
    for (const auto& part : snowMan.parts)
        finished += part.Fill->IsActiveSelf() && !part.Empty->IsActiveSelf();
    return finished;
}

TEST_F(LevelCharacters, TheSnowmanWearsWhatTheLevelDoesNotAskForAndIsFinishedByTheFreedPieces) {
    Begin(SNOWMAN_LEVEL);
    ASSERT_TRUE(SnowManHandler::HasInstance());
    EXPECT_FALSE(IceCreamDavedHandler::HasInstance());
    const auto handler = SnowManHandler::Instance();
    ASSERT_TRUE(handler->snowMan);
    const SnowMan& snowMan = *handler->snowMan;
    const int required = level->requiredSquirrel, parts = static_cast<int>(snowMan.parts.size());
    ASSERT_GE(parts, 6);
    // At least one part has to be worn from the start, or the next check could not tell a dressed
    // snowman from a bare one. With 6 parts and 4 required, 2 are finished at the beginning.
    ASSERT_LT(required, parts);
    EXPECT_EQ(Finished(snowMan), parts - required);

    const auto reporter = GameplayAnimReporter::Instance();
    const int landedBefore = reporter->birdLanded;
    // No time passes between these calls, so all the pieces are still on their way when the
    // animation is read below.
    for (int piece = 1; piece <= required; ++piece)
        handler->ActivatePart({0, 0, 0});
    // The last piece needed makes him dance before it lands, and he dances on once it has.
    EXPECT_EQ(snowMan.skeletoneAnimation->CurrentAnimation(), "Happy rescued");
    game.Run("wait 3.5");
    EXPECT_EQ(reporter->birdLanded - landedBefore, required);
    EXPECT_EQ(Finished(snowMan), parts);
    EXPECT_EQ(snowMan.skeletoneAnimation->CurrentAnimation(), "Win");

    // One piece beyond the count still flies and counts; those after it only sparkle.
    handler->ActivatePart({0, 0, 0});
    // Two more calls are made but the count below rises by one only, to required + 1.
    handler->ActivatePart({0, 0, 0});
    game.Run("wait 3.5");
    EXPECT_EQ(reporter->birdLanded - landedBefore, required + 1);
}

TEST_F(LevelCharacters, EverySnowmanHasAsManyPiecesAsAnySnowmanLevelAsksFor) {
    game.Start();
    // No level is begun here, so the level table is loaded by hand before it is searched.
    GlobalData::LoadLevelData();
    int most = 0;
    // Finds the largest number of pieces that a snowman level asks for. A look with fewer parts
    // than that could not be finished in such a level.
    for (const auto& [number, row] : GlobalData::LevelConfigDataMap)
        if (static_cast<GameMode::Type>(row.GameMode) == GameMode::Type::SnowMan)
            most = std::max(most, row.SquirrelBirds);
    ASSERT_GT(most, 0);
    for (int look = 1; look <= 6; ++look) {
        const auto snowMan =
            Instantiate(Resources::LoadTemplate("SnowMan_" + std::to_string(look)))->GetComponentInChildren<SnowMan>();
        ASSERT_TRUE(snowMan) << look;
        // Six is the floor even when the levels ask for less, matching the least number of parts
        // the test above insists on.
        EXPECT_GE(std::ssize(snowMan->parts), std::max(most, 6)) << look;
    }
}

TEST_F(LevelCharacters, ThePenguinHandsOutTenFlavoursAndStacksTheScoopsLeftAndRight) {
    Begin(ICE_CREAM_LEVEL);
    ASSERT_TRUE(IceCreamDavedHandler::HasInstance());
    EXPECT_FALSE(SnowManHandler::HasInstance());
    // The level's trapped bubbles have drawn theirs, one each; the rest of the ten follow, and then the tenth again.
    const auto penguin = IceCreamDavedHandler::Instance();
    const int drawn = level->requiredSquirrel;
    // Leaves at least one new flavour to draw. With 10 already drawn, fresh would be the start of
    // the list and fresh - 1 would point before it.
    ASSERT_LT(drawn, 10);
    std::vector<int> flavours;
    for (int scoop = drawn; scoop < 12; ++scoop)
        flavours.push_back(penguin->GetScoopIndex());
    // The first place after the ten. With 3 drawn by the level, the loop takes 9 flavours: the
    // first 7 must all differ, and the last 2 must repeat the seventh.
    const auto fresh = flavours.begin() + (10 - drawn);
    EXPECT_EQ(std::set(flavours.begin(), fresh).size(), static_cast<std::size_t>(10 - drawn));
    for (auto again = fresh; again != flavours.end(); ++again)
        EXPECT_EQ(*again, *(fresh - 1));
}

TEST_F(LevelCharacters, ScoopsLandByTurnsAndTheTopSlotsTakeTheRest) {
    Begin(ICE_CREAM_LEVEL);
    const auto penguin = IceCreamDavedHandler::Instance();
    // No scoop has been freed yet.
    std::vector<Ref<SceneObject>> targets;
    // Slots 0 to 4 belong to one cone and 5 to 9 to the other. Even turns take slot turn / 2 and
    // odd turns 5 + turn / 2, so turn 9 gives 5 + 4 = 9. Turns 10 and 11 find the cones full and
    // get the top slots 4 and 9 again.
    for (int scoop = 0; scoop < 12; ++scoop)
        targets.push_back(penguin->GetTarget());
    const auto& slots = penguin->Scoops;
    EXPECT_EQ(targets[0], slots[0]);
    EXPECT_EQ(targets[1], slots[5]);
    EXPECT_EQ(targets[2], slots[1]);
    EXPECT_EQ(targets[9], slots[9]);
    EXPECT_EQ(targets[10], slots[4]);
    EXPECT_EQ(targets[11], slots[9]);
}

TEST_F(LevelCharacters, AScoopWaitsASecondAndThenFliesToWhereItsSlotHasGone) {
    Begin(ICE_CREAM_LEVEL);
    const auto slot = SceneObject::Create("Slot");
    // A scoop of its own, without a bubble or the penguin, so that the test can move the target
    // while the scoop is waiting.
    const auto scoop = SpawnComponent<CaptureIceCreamItem>();
    scoop->Owner().SetPosition({-3, 0, 0});
    scoop->Move(slot);
    game.Run("wait 0.5");
    EXPECT_EQ(scoop->Owner().Position(), Vec3(-3, 0, 0)) << "it waits where it was freed";
    // The cone moves on meanwhile, as while the penguin walks in.
    slot->SetPosition({4, 2, 0});
    // Brings the total to 1.9 seconds, just short of the 2 that waiting and flying take. The slot
    // now stands at y = 2, so a height above 1 shows that the scoop follows it and not its old
    // place.
    game.Run("wait 1.4");
    EXPECT_GT(scoop->Owner().Position().y, 1) << "near its end it is close to where the slot is now";
    game.Run("wait 0.5");
    EXPECT_EQ(scoop->Owner().Parent(), slot);
}

TEST_F(LevelCharacters, AFreedScoopWaitsASecondFliesASecondAndLandsOnTheNextCone) {
    Begin(ICE_CREAM_LEVEL);
    std::vector<Ref<Bubble>> trapped;
    // Bubbles without a showing part are passed over before the component is asked for.
    for (const auto& bubble : level->GetBubbleBoard()->getBubbleList())
        if (bubble->ShowingPart && bubble->ShowingPart->GetComponent<IceCreamBubble>())
            trapped.push_back(bubble);
    ASSERT_GE(trapped.size(), 3u);
    const auto reporter = GameplayAnimReporter::Instance();
    const int landedBefore = reporter->birdLanded;
    // All three are freed before any time runs, so they land together and only the order of the
    // calls decides their slots.
    for (int freed = 0; freed < 3; ++freed)
        trapped[freed]->ShowingPart->GetComponent<IceCreamBubble>()->SpawnIceCreamScoop(trapped[freed]->Owner());

    // The wait and the flight end at 2 seconds: at 1.9 nothing may have landed, and at 2.2 all
    // three must have.
    game.Run("wait 1.9");
    EXPECT_EQ(reporter->birdLanded, landedBefore);
    game.Run("wait 0.3");
    EXPECT_EQ(reporter->birdLanded - landedBefore, 3);
    // Left cone, right cone, left cone: each slot holds the scoop that landed on it.
    const auto& slots = IceCreamDavedHandler::Instance()->Scoops;
    for (const auto slot : {slots[0], slots[5], slots[1]})
        EXPECT_EQ(slot->ChildCount(), 1) << slot->name;
    // A fourth scoop would go here, so it has to be empty after three.
    EXPECT_EQ(slots[6]->ChildCount(), 0);
}

TEST_F(LevelCharacters, APenguinWhoseLevelWasLostStaysSadAfterAContinue) {
    Begin(ICE_CREAM_LEVEL);
    const auto penguin = IceCreamDavedHandler::Instance();
    penguin->GameEnded(false);
    penguin->OnGameContinue();
    EXPECT_EQ(penguin->skeletoneAnimation->CurrentAnimation(), IceCreamDavedHandler::CONTINUE);
    // Neither going idle nor a scoop landing late may cheer him up: the loss is kept in isGameWon,
    // and the sad animation is back after the wait.
    penguin->IdleAnimation();
    penguin->OnScoopLanded({0, 0, 0});
    game.Run("wait 3");
    EXPECT_EQ(penguin->isGameWon, std::optional<bool>(false));
    EXPECT_EQ(penguin->skeletoneAnimation->CurrentAnimation(), IceCreamDavedHandler::LOSE);
}

} // namespace
} // namespace zorbel::test
