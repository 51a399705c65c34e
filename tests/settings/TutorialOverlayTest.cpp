/*
 * Checks an overlay that points at a button and can press it by itself once enough game time has
 * passed. A test shows the overlay, lets seconds of game time run and reads the press count, which
 * a listener on the target raises, so a press through the overlay's duplicate and one by the timer
 * count alike.
 */
#include "settings/help/TutorialOverlay.h"
#include "foundation/ui/buttons/DuplicateButton.h"
#include "platform/scene/Time.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

/// The overlay of the game, and a button to point at that counts its presses.
class TutorialOverlayTest : public testing::Test {
protected:
    void SetUp() override {
        overlay = Spawn("{use: Help/TutorialOverlay}")->GetComponent<TutorialOverlay>();
        target = Spawn("{size: 150, Image: {}, Button: {}, QelButtonInteractable: {time: 0}}")
                     ->GetComponent<QelButtonInteractable>();
        target->AddOnClick(nullptr, [this] { ++presses; });
        RunFrames();
    }
    void ShowAutoFiring() { overlay->Show(Vec3(0), target, /*large=*/true, true, /*autoFire=*/true, true); }

    Ref<TutorialOverlay> overlay;
    Ref<QelButtonInteractable> target;
    int presses = 0;
};

TEST_F(TutorialOverlayTest, PressesTheButtonByItselfAfterTenSecondsOfGameTime) {
    ShowAutoFiring();
    RunSeconds(9.5);
    EXPECT_EQ(presses, 0);
    // At scale 0 the five seconds add nothing to the 9.5 already run, so the one second after them
    // leads to 10.5, just past the ten.
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_EQ(presses, 0) << "a stopped game holds the click back";
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(overlay->tutorialPanelLarge->IsActiveSelf());
}

TEST_F(TutorialOverlayTest, NeitherAPressNorHidingLeavesAClickToCome) {
    ShowAutoFiring();
    RunSeconds(2);
    overlay->duplicateBtnLarge->FireClick();
    EXPECT_FALSE(overlay->IsAutoClickPending());
    // 2 and 12 seconds make 14, so a click that was still pending would have come by now.
    RunSeconds(12);
    EXPECT_EQ(presses, 1) << "the player's press, and no second one";

    ShowAutoFiring();
    RunSeconds(2);
    overlay->Hide();
    EXPECT_FALSE(overlay->IsAutoClickPending());
    RunSeconds(12);
    EXPECT_EQ(presses, 1);
}

TEST_F(TutorialOverlayTest, ASecondShowReplacesTheFirstsClick) {
    ShowAutoFiring();
    RunSeconds(6);
    // Shown at 6 seconds, the second click is due at 16, while the first would have come at 10.
    // The checks at 12 and 17 tell the two apart.
    overlay->Show(Vec3(0), target, /*large=*/false, false, /*autoFire=*/true, /*handUp=*/false);
    EXPECT_FALSE(overlay->tutorialHandUp->IsActiveSelf());
    EXPECT_TRUE(overlay->tutorialHandDown->IsActiveSelf());
    RunSeconds(6);
    EXPECT_EQ(presses, 0);
    RunSeconds(5);
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace zorbel::test
