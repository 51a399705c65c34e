/*
 * Follows a colour-blind mode from the stored setting to the picture on screen. The controller
 * picks the mode's table and gives it to the grading of the main camera, while the carousel screen
 * changes the stored mode step by step. Tests either write the mode and notify the controller
 * themselves, or open the screen and tap. They check the table on the camera, the captured
 * picture, the texts and the reported events.
 */
#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGrading.h"
#include "platform/render/Screen.h"
#include "platform/storage/Prefs.h"
#include "settings/options/ColorBlindController.h"
#include "settings/options/ColorBlindUI.h"
#include "shell/PopupCanvas.h"
#include "support/Game.h"
#include "support/GameData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorbel::test {
namespace {

// Returns a reference, so tests can both read and set the mode. Writing it changes no picture by
// itself: OnColorblindModeChange has to be called afterwards.
int& StoredMode() {
    return QelSetting::Instance()->userSetting.colorBlindMode;
}

/// The mode's table when the main camera grades its picture, and none when it does not.
Texture GradingTable() {
    const auto grading = Camera::Main()->GetComponent<ColorGrading>();
    return grading && grading->IsEnabled() ? grading->lookupTable : Texture();
}

// The access is checked, so a mode beyond the list throws instead of passing as an empty table.
Texture TableOf(int mode) {
    return ColorBlindController::Instance()->colorLutTextures.at(mode);
}

/// The mean change of the channels from one picture to the other.
float Difference(const Bitmap& before, const Bitmap& after) {
    // Both pictures must have the same size and not be empty, as the loop and the mean go by the
    // first one's length. If each channel moved by 5, the result would be 5 / 255, about 0.0196,
    // just under the 0.02 asked of a visible filter.
    double sum = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i)
        sum += std::abs(before.pixels[i] - after.pixels[i]);
    return static_cast<float>(sum / before.pixels.size() / 255);
}

class ColorBlind : public testing::Test {
protected:
    void OpenMenu() { game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play \n wait 2"); }
    // Needs the menu from OpenMenu. The screen is looked up only after the tap and the wait, when
    // it has been made.
    void OpenScreen() {
        PopupCanvas::Instance()->Show(PopupCanvas::PopupType::SETTING);
        game.Run("wait 1 \n tap SettingUI/Panel/ColourBlind \n wait 1");
        screen = SceneObject::FindComponent<ColorBlindUIContent>();
    }

    Game game;
    Ref<ColorBlindUIContent> screen;
};

TEST_F(ColorBlind, AFilterChangesThePictureAtOnce) {
    OpenMenu();
    // With the game paused nothing moves between the captures, so a difference can come only from
    // the filter.
    game.Run("pause");
    const Bitmap plain = Screen::Capture();
    StoredMode() = 6;
    ColorBlindController::Instance()->OnColorblindModeChange();
    EXPECT_GT(Difference(plain, Screen::Capture()), 0.02f);
    StoredMode() = 0;
    ColorBlindController::Instance()->OnColorblindModeChange();
    EXPECT_LT(Difference(plain, Screen::Capture()), 0.001f);
}

TEST_F(ColorBlind, AStoredModeGradesTheFirstSceneAndEveryOneAfter) {
    // Stored before the game starts, so that the mode comes from loading and not from a change
    // made while playing.
    Prefs::SetString(QelSetting::PP_KEY, R"({"colorBlindMode": 4})");
    OpenMenu();
    EXPECT_EQ(GradingTable(), TableOf(4));
    game.Run("tap Buttons/Play \n wait 5");
    // The screen must be absent here, which shows that the grading in the next scene does not
    // depend on it.
    ASSERT_FALSE(SceneObject::FindComponent<ColorBlindUIContent>());
    EXPECT_EQ(GradingTable(), TableOf(4));
}

TEST_F(ColorBlind, TheCarouselWrapsAroundAndAppliesEachStep) {
    OpenMenu();
    OpenScreen();
    // Right steps down, so from 0 it wraps to 8, the last mode. Left steps up, so from 8 it wraps
    // back to 0.
    game.Run("expect-no SettingUI \n tap Carousel/Right \n wait 1");
    EXPECT_EQ(StoredMode(), 8);
    EXPECT_EQ(GradingTable(), TableOf(8));
    EXPECT_EQ(screen->infoText->Get(), "Blue-Yellow");
    game.Run("tap Carousel/Left \n wait 1");
    EXPECT_EQ(StoredMode(), 0);
    EXPECT_FALSE(GradingTable());
    EXPECT_EQ(screen->infoText->Get(), "");

    // A step during a step is dropped.
    screen->ChangeEffect(1);
    // The first step is still moving, as no frame has run since. If this one counted too, the mode
    // would end at 2.
    screen->ChangeEffect(1);
    game.Run("wait 1");
    EXPECT_EQ(StoredMode(), 1);
}

TEST_F(ColorBlind, AModeWithoutACardStepsAsNoneAndAModeWithoutATableShowsNoFilter) {
    OpenMenu();
    // Mode 12 has no card, so the carousel starts from none: a step to the left gives 1, just as
    // it does from 0.
    StoredMode() = 12;
    ColorBlindController::Instance()->OnColorblindModeChange();
    EXPECT_FALSE(GradingTable());
    OpenScreen();
    game.Run("tap Carousel/Left \n wait 1");
    EXPECT_EQ(StoredMode(), 1);

    // Six tables leave 5 as the last index, so mode 6 is the first one without a table.
    ColorBlindController::Instance()->colorLutTextures.resize(6);
    StoredMode() = 6;
    ColorBlindController::Instance()->OnColorblindModeChange();
    EXPECT_FALSE(GradingTable());
}

TEST_F(ColorBlind, TheButtonTellsTheStateAndTheScreenIsKeptForTheNextTime) {
    OpenMenu();
    OpenScreen();
    screen->ChangeEffect(1);
    game.Run("wait 1 \n tap ColorBlindUIContent[Off]/Panel/Done \n wait 1 \n expect-no ColorBlindUIContent[Off]/Panel");
    // The trail starts with the mode at opening and then names the mode reached by the single
    // step.
    EXPECT_EQ(EventHits("ColorBlind"), std::vector<std::string>{"Normal,Achromatomaly,"});
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::SETTING);
    game.Run("wait 1 \n expect \"Color Blind On\"");
    // The screen stays for the next time, and shows the stored mode's card.
    game.Run("tap SettingUI/Panel/ColourBlind \n wait 1 \n expect Cards/Mode1/Name \n back \n wait 1");
    // Closing reports the way from the opening mode to the last, even when it is none.
    EXPECT_EQ(EventHits("ColorBlind").back(), "Achromatomaly,Achromatomaly,");
    EXPECT_EQ(SceneObject::FindComponent<ColorBlindUIContent>(Search::All), screen);
}

} // namespace
} // namespace zorbel::test
