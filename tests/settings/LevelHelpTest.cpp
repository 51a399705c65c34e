/*
 * Plays levels that open with a lesson or a new bubble's panel, and checks that the help pauses
 * the level, closes in the intended way and then lets play go on. EnterWithHelp brings the help
 * up, and CountCompletions then hooks into the helper that is on screen, so it has to be called
 * while the help is still open. After closing, tests look at three things together: the help
 * object is gone, the level's pause flag, and the completion count. One test works without a level
 * and spawns the helper alone.
 */
#include "board/bubble/Bubble.h"
#include "foundation/ui/buttons/ButtonEventBinder.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/assets/Resources.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "play/LevelTest.h"
#include "play/scene/GameSceneController.h"
#include "settings/help/NewBallHelper.h"

#include <array>

namespace zorbel::test {
namespace {

class LevelHelp : public LevelTest {
protected:
    /// Opens the level and waits for its help to come up.
    void EnterWithHelp(int number, std::string_view help) {
        Enter(number);
        // A failed ASSERT in a helper returns from the helper only; the test that called it
        // carries on.
        ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(SceneObject::FindInScenes(help)); }))
            << "level " << number << " shows no " << help;
    }
    bool IsHelpGone() const { return !SceneObject::FindInScenes("LevelHelp"); }
    /// Counts the runs of the level's completion action from now on.
    void CountCompletions() {
        const auto helper = SceneObject::FindInScenes("LevelHelp")->GetComponent<NewBallHelper>();
        // The existing callback is copied into the lambda before the assignment replaces it, and
        // is still run after counting, so the level resumes as it would without the test.
        helper->callbackOnDestroy = [this, inner = helper->callbackOnDestroy] {
            ++completions;
            inner();
        };
    }

    int completions = 0;
};

TEST_F(LevelHelp, EachLessonAndPanelOpensOnItsLevel) {
    const struct {
        int level;
        std::string_view help;
    } cases[] = {{1, "Tutorial-Aim"},
                 {2, "Tutorial-Rescue-Birds"},
                 {4, "Tutorial-Swap"},
                 {5, "Tutorial-Rebound-Shot"},
                 {7, "Tutorial-Powerup-Bomb"},
                 {8, "Tutorial-Powerup-Rainbow"},
                 {12, "LevelHelp/SafeArea/NewBubble"}};
    // The binding is called number because level would hide the fixture's pointer, which the loop
    // needs.
    for (auto [number, help] : cases) {
        EnterWithHelp(number, help);
        EXPECT_TRUE(level->gamePaused) << "level " << number;
    }
}

TEST_F(LevelHelp, TheAimLessonCanBeClosedAfterItHasBeenShownAndThenPlayGoesOn) {
    EnterWithHelp(1, "Tutorial-Aim");
    CountCompletions();
    // The close button must still be missing after 1.5 seconds and be there after 3, so that the
    // lesson cannot be dismissed before it has been seen.
    game.RunSeconds(1.5);
    game.Run("expect-no Tutorial-Aim/Okay");
    game.RunSeconds(1.5);
    game.Run("expect \"Okay\"");
    // On the card's paper, clear of the cannon and the hero below it.
    const auto lesson = SceneObject::FindInScenes("Tutorial-Aim");
    const auto box = [&](std::string_view part) {
        // These corners run round the box, so 0 and 2 are opposite each other. The helper further
        // down orders its corners differently.
        const auto corners = lesson->Find(part)->GetComponent<RectTransform>()->WorldCorners();
        return Rect::FromCorners(Vec2(corners[0]), Vec2(corners[2]));
    };
    const Rect card = box("Card"), okay = box("Okay");
    // For two upright rectangles, holding both extreme corners means holding the whole button.
    EXPECT_TRUE(card.Contains(okay.Min()) && card.Contains(okay.Max()));
    game.Run("tap Tutorial-Aim/Okay \n wait 1");
    EXPECT_TRUE(IsHelpGone());
    EXPECT_FALSE(level->gamePaused);
    EXPECT_EQ(completions, 1);
}

/// The corners of an object's box, in the world.
std::array<Vec2, 4> WorldCorners(const SceneObject& object) {
    const Rect box = object.Rect()->LocalRect();
    std::array<Vec2, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the index picks the side in x and bit 1 the side in y: 0 is min/min, 1 is
        // max/min, 2 is min/max and 3 is max/max. Opposite corners are therefore 0 and 3.
        const Vec2 local{corner % 2 ? box.Max().x : box.Min().x, corner / 2 ? box.Max().y : box.Min().y};
        // Going through the world matrix takes in the rotation and scale of the object and its
        // parents.
        corners[corner] = Vec2(object.WorldMatrix() * Vec4(local, 0, 1));
    }
    return corners;
}

TEST_F(LevelHelp, TheAimLessonsHandStaysWithinItsPictureOnBothPages) {
    EnterWithHelp(1, "Tutorial-Aim");
    const auto picture = SceneObject::FindInScenes("Tutorial-Aim/Card/Picture");
    const auto hand = picture->Find("Hand");
    ASSERT_TRUE(hand);
    const auto frame = WorldCorners(*picture);
    const Rect inside = Rect::FromCorners(frame[0], frame[3]);
    int seen = 0;
    // The first page, and the second twice round.
    for (double time = 0; time < 10; time += 0.1) {
        game.RunSeconds(0.1);
        // A hand that is mostly faded out may be anywhere, so its position does not count.
        if (hand->GetComponent<CanvasGroup>()->alpha < 0.5f)
            continue;
        ++seen;
        // The outer Hand carries the fading, while the child of the same name has the box that is
        // measured.
        for (const Vec2& corner : WorldCorners(*hand->Find("Hand")))
            ASSERT_TRUE(corner.x >= inside.x && corner.x <= inside.Max().x && corner.y >= inside.y &&
                        corner.y <= inside.Max().y)
                << "at " << time << " s a corner of the hand is outside the picture: " << corner.x << ", " << corner.y
                << " in " << inside.x << ", " << inside.y << " to " << inside.Max().x << ", " << inside.Max().y;
    }
    // Of about a hundred samples, more than 40 must have shown the hand. Otherwise the loop could
    // pass without having checked a position.
    EXPECT_GT(seen, 40);
}

TEST_F(LevelHelp, TheSwapLessonEndsOnlyWithASwap) {
    EnterWithHelp(4, "Tutorial-Swap");
    CountCompletions();
    game.RunSeconds(1);
    // The IDs are noted before any tap, because the swap changes which bubble is which.
    const int loaded = level->_loadedBubble->ID, waiting = level->_waitingBubble->ID;
    // With two equal bubbles a swap could not be told from no swap.
    ASSERT_NE(loaded, waiting);
    // A tap on the board, away from the waiting bubble, must neither close the lesson nor resume
    // the level.
    game.Tap(At(-1.5f, 1));
    game.RunSeconds(1);
    EXPECT_FALSE(IsHelpGone());
    EXPECT_TRUE(level->gamePaused);
    game.Tap(At(level->waitingPosition->Position().x, level->waitingPosition->Position().y));
    game.RunSeconds(1);
    EXPECT_TRUE(IsHelpGone());
    EXPECT_EQ(level->_loadedBubble->ID, waiting);
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelHelp, ANewBubblesPanelNamesItAndClosesWithTheBackKey) {
    EnterWithHelp(12, "LevelHelp/SafeArea/NewBubble");
    CountCompletions();
    game.Run("wait 1 \n expect \"New Bubble!\" \n"
             "expect \"Black Stone: It can't be matched. Pop the bubbles that hold it to drop it!\" \n back \n wait 1");
    EXPECT_TRUE(IsHelpGone());
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelHelp, APowerUpIsTaughtOnlyWhileItsLevelIsTheHighest) {
    Prepare(9);
    // The highest level is 9, so level 7 is a replay, and the help that a first visit brings must
    // stay away.
    driver::Bot::OpenLevel(game, 7);
    // The level was opened through the bot directly, so the fixture's pointer is set by hand.
    level = GameplayController::Instance();
    // The wait gives a late lesson time to appear; checking at once would prove nothing.
    game.RunSeconds(8);
    EXPECT_TRUE(IsHelpGone());
    EXPECT_FALSE(level->gamePaused);
}

// The suite has its own name because GoogleTest does not let TEST and TEST_F share one.
TEST(LevelHelpAlone, WithoutItsPanelOrALessonsCloseControlItResumesAndCompletesAtOnce) {
    GlobalData::Level = 1;
    // The binder is taken off the loaded template itself, so a lesson built from it has no control
    // that could close it.
    DestroyNow(Resources::LoadTemplate("Tutorials/Tutorial-Aim")->GetComponent<ButtonEventBinder>());
    // The first helper has no panel at all. The second has its panel and lesson parent, but its
    // lesson cannot be closed. Both must give up in the same way.
    for (const char* helperYaml : {"{NewBallHelper: {}}", "{NewBallHelper: {content: Panel, tutorialParent: Lessons}, "
                                                          "/Panel: {PlaneTweener: {}}, /Lessons: {}}"}) {
        const auto helper = Spawn(helperYaml)->GetComponent<NewBallHelper>();
        int completions = 0;
        helper->ShowLevelHelp([&] { ++completions; });
        RunFrames(2);
        EXPECT_EQ(completions, 1) << helperYaml;
        // The reference turns false once the helper has been destroyed.
        EXPECT_FALSE(helper) << helperYaml;
    }
}

TEST_F(LevelHelp, NamesEachSpecialBubbleAndNothingForTheBigBird) {
    game.Start();
    EXPECT_EQ(NewBallHelper::GetBubbleName(BubbleType::ROTOR_BUBBLE), "Rotor Bubble");
    EXPECT_EQ(NewBallHelper::GetBubbleHelp(BubbleType::SMILEY_BUBBLE), "It changes color after every shot!");
    // Capturing starts after the valid lookups, so the message found can only come from the one
    // below.
    LogCapture log;
    EXPECT_EQ(NewBallHelper::GetBubbleName(BubbleType::BIGBIRD), "");
    EXPECT_TRUE(log.Contains("Unknown bubble type: BIGBIRD"));
}

} // namespace
} // namespace zorbel::test
