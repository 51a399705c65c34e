/*
 * Drives a news tip and a step-by-step intro in a started game, partly by scripted taps and partly
 * by firing their buttons, and a pointing hand alone in a small spawned tree. The base fixture
 * brings the game to its menu, and the derived one adds the intro and a helper that shows it and
 * lets a second pass.
 */
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/RectTransform.h"
#include "settings/help/HowToPlayHelp.h"
#include "settings/update/GameUpdateUI.h"
#include "settings/update/GameUpdateUIV2.h"
#include "settings/update/PointingHand.h"
#include "support/Game.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorbel::test {
namespace {

class UpdatePrompts : public testing::Test {
protected:
    void SetUp() override { game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play"); }

    Game game;
};

TEST_F(UpdatePrompts, TheBankShotNewsTypesItsTextsThenGoesForGood) {
    HowToPlayHelp::Instance()->Show();
    game.Run("wait 1 \n tap BounceTip \n wait 0.6");
    const auto news = SceneObject::FindInScenes("HowToPlay/SafeArea/Tip")->GetComponent<GameUpdateUI>();
    ASSERT_TRUE(news);
    EXPECT_EQ(news->txtIndex, 0);
    // The 0.6 seconds waited above end while the first text is still being typed, and this press
    // depends on that.
    news->nextButton->FireClick();
    EXPECT_EQ(news->txtIndex, 0) << "a press while it types only finishes the text";
    if (const char* shot = std::getenv("NEWS_SCREENSHOT"))
        game.Run(fmt::format("wait 1 \n screenshot {}", shot));
    game.Run("expect \"Bounce off the wall to reach tricky spots.\" \n wait 1 \n tap Tip/Next \n wait 1 \n"
             "expect \"Try a bounce shot!\" \n tap Tip/Next \n wait 1 \n expect-no Tip \n expect-no BounceTip");
}

/// The lowest point of an object's box, its tail's included, in the world.
float LowestPoint(const SceneObject& object) {
    float lowest = std::numeric_limits<float>::max();
    // The object needs a child named Tail, as the loop reads both boxes.
    for (const SceneObject* each : {&object, static_cast<const SceneObject*>(object.Find("Tail").Get())}) {
        const Rect box = each->Rect()->LocalRect();
        // Both bottom corners go through the world matrix, because in a tilted box one of them
        // lies lower than the other.
        for (const float x : {box.Min().x, box.Max().x})
            lowest = std::min(lowest, (each->WorldMatrix() * Vec4(x, box.Min().y, 0, 1)).y);
    }
    return lowest;
}

TEST_F(UpdatePrompts, TheBankShotNewsSpeaksAboveThePenguinsEyes) {
    HowToPlayHelp::Instance()->Show();
    game.Run("wait 1 \n tap BounceTip \n wait 2");
    const auto speech = SceneObject::FindInScenes("HowToPlay/SafeArea/Tip/Speech");
    const auto penguin = SceneObject::FindInScenes("HowToPlay/SafeArea/Tip/Host/Penguin");
    ASSERT_TRUE(speech && penguin);
    const auto eyes = penguin->GetComponent<Skeleton>()->BoneMatrix("eyes");
    ASSERT_TRUE(eyes);
    // The matrix applied to the zero point gives the place of the bone itself.
    EXPECT_GT(LowestPoint(*speech), (*eyes * Vec4(0, 0, 0, 1)).y);
}

class EndlessIntro : public UpdatePrompts {
protected:
    void SetUp() override {
        UpdatePrompts::SetUp();
        intro = GameUpdateUIV2::Instance();
    }
    // Hands over a single sprite however many positions there are, so the positions alone decide
    // how many steps the intro has.
    void Show(std::vector<Vec3> positions, Action callback) {
        intro->Show({Sprite()}, std::move(positions), std::move(callback));
        game.RunSeconds(1);
    }
    bool IsNextShown() const { return intro->nextButton->Owner().IsActive(); }
    // Negative while the hand is mirrored.
    float HandMirroring() const { return intro->pointingHand->Owner().LocalScale().x; }

    Ref<GameUpdateUIV2> intro;
};

TEST_F(EndlessIntro, OneItemIsOneStepThatPlaysOnATapOfItsMark) {
    int played = 0;
    Show({Vec3(1, 1, 0)}, [&] { ++played; });
    // With one position the first step is also the last, so there is nothing to go on to and the
    // button already offers to play.
    EXPECT_FALSE(IsNextShown());
    EXPECT_EQ(intro->buttonText->Get(), "Play");
    // Without a way out it keeps the back key: no exit dialog opens over it.
    game.Run("back \n wait 1 \n expect-no QelDialogExitPopUp");
    EXPECT_TRUE(intro->Owner().IsActive());
    intro->overlayButton->FireClick();
    game.RunSeconds(1);
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(intro->Owner().IsActive());
}

TEST_F(EndlessIntro, EachShowingStartsAfreshWithItsOwnAction) {
    int first = 0, second = 0;
    Show({Vec3(1, 1, 0)}, [&] { ++first; });
    // Closed by code and not by its button, the first showing must not run its action, neither now
    // nor when the second one ends.
    intro->Close();
    game.RunSeconds(1);

    // Two places on the left and then one on the right: the hand stays mirrored for the first two
    // steps and turns at the third, which is the last and so hides the next button.
    Show({Vec3(-1, 1, 0), Vec3(-1, -1, 0), Vec3(1, -1, 0)}, [&] { ++second; });
    EXPECT_EQ(intro->maxLength, 3) << "three places and the one text and sprite";
    EXPECT_TRUE(IsNextShown());
    EXPECT_EQ(intro->currentInfoIndex, 0);
    EXPECT_LT(HandMirroring(), 0);
    if (const char* shot = std::getenv("INTRO_SCREENSHOT"))
        game.Run(fmt::format("screenshot {}", shot));
    intro->nextButton->FireClick();
    game.RunFrames(3);
    EXPECT_LT(HandMirroring(), 0) << "two steps on the left keep the hand mirrored";
    intro->nextButton->FireClick();
    game.RunFrames(3);
    EXPECT_GT(HandMirroring(), 0);
    EXPECT_FALSE(IsNextShown());
    intro->overlayButton->FireClick();
    game.RunSeconds(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(PointingHandAlone, StandsOnItsCircleAndPointsAtTheCentre) {
    const auto root = Spawn("{/Centre: {at: [1, 2, 0]}, /Hand: {PointingHand: {center: Centre}}}");
    const auto hand = root->Find("Hand")->GetComponent<PointingHand>();
    // An angle of 90 degrees and a radius of 2 around the centre (1, 2) give x = 1 + 2 * cos 90 =
    // 1 and y = 2 + 2 * sin 90 = 4.
    hand->Set(90, 2);
    RunFrames(3);
    EXPECT_NEAR(hand->Owner().Position().x, 1, 1e-4);
    EXPECT_NEAR(hand->Owner().Position().y, 4, 1e-4);
    EXPECT_NEAR(hand->Owner().Up().y, -1, 1e-4) << "it points down at the centre";
}

} // namespace
} // namespace zorbel::test
