/*
 * Checks that choosing between tapping and aiming takes effect at once in a running level, and how
 * the choice popup opens and closes. The tests begin a level, open the choice through the pause
 * menu, and compare the setting, the two ticks, the button's face and the level's own arrow. One
 * setting feeds them all through an update event.
 */
#include "../play/LevelTest.h"
#include "board/aim/ArrowController.h"
#include "foundation/QelSetting.h"
#include "settings/options/AimingController.h"
#include "shell/PopupCanvas.h"

namespace zorbel::test {
namespace {

class AimingOption : public LevelTest {
protected:
    void OpenChoice() {
        game.Run("tap Header/Pause \n wait 1 \n tap Switches/More/Control \n wait 1 \n tap Options/Aim \n wait 1");
    }
    // A missing object and an inactive one both give false, so a negative check does not prove
    // that the object exists.
    static bool Shown(std::string_view path) {
        const auto found = SceneObject::FindInScenes(path);
        return found && found->IsActive();
    }
    bool IsAimShown() const { return level->_shootArrow->Owner().IsActive(); }
};

TEST_F(AimingOption, AChoiceInAPausedLevelReachesTheButtonTheChoiceAndTheLevelAtOnce) {
    Begin(7);
    OpenChoice();
    EXPECT_TRUE(Shown("Options/Aim/TapFace"));
    EXPECT_TRUE(Shown("Choices/Tap/Tick"));
    EXPECT_FALSE(Shown("Choices/Aim/Tick"));
    // The pause is asserted before and after the choice, to show that the change reaches the level
    // without resuming it.
    ASSERT_TRUE(level->gamePaused);

    game.Run("tap Choices/Aim \n wait 0.1");
    EXPECT_FALSE(QelSetting::Instance()->userSetting.tapToShoot);
    EXPECT_TRUE(Shown("Options/Aim/AimFace"));
    EXPECT_FALSE(Shown("Options/Aim/TapFace"));
    EXPECT_TRUE(Shown("Choices/Aim/Tick"));
    EXPECT_FALSE(Shown("Choices/Tap/Tick"));
    EXPECT_FALSE(level->TapToShoot());
    EXPECT_TRUE(IsAimShown());
    EXPECT_TRUE(level->gamePaused);

    game.Run("tap Choices/Tap \n wait 0.1");
    EXPECT_FALSE(IsAimShown());
}

TEST_F(AimingOption, AClosedChoiceIsMadeAnewAndShownAQuarterSecondLater) {
    Begin(7);
    OpenChoice();
    const auto first = SceneObject::FindComponent<AimingController>();
    // The waits sit on both sides of the quarter second: nothing at 0.15, and the popup shown by
    // 0.35.
    game.Run("back \n wait 1 \n expect-no Aim-Selection[Off] \n tap Options/Aim \n wait 0.15");
    EXPECT_FALSE(Shown("Aim-Selection[Off]"));
    game.Run("wait 0.2");
    EXPECT_TRUE(Shown("Aim-Selection[Off]"));
    EXPECT_NE(SceneObject::FindComponent<AimingController>(), first);
}

TEST_F(AimingOption, AClosingChoiceNoLongerFollowsTheSetting) {
    Begin(7);
    OpenChoice();
    const auto choice = SceneObject::FindComponent<AimingController>();
    // No frame runs from here to the checks, so the popup is closing but still exists. Its ticks
    // must stay on Tap although the stored setting now says otherwise.
    choice->Show();
    choice->Close();
    QelSetting::Instance()->userSetting.tapToShoot = false;
    AimingController::OnAimSettingUpdate.Raise();
    EXPECT_TRUE(Shown("Choices/Tap/Tick"));
    EXPECT_FALSE(Shown("Choices/Aim/Tick"));
}

} // namespace
} // namespace zorbel::test
