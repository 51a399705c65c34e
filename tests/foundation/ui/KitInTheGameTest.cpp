/*
 * Plays the whole game through short scripts and checks what a player would meet: the exit
 * countdown, the language list and the fit of the camera and safe area. A test creates a Game,
 * runs the shared script that ends on the menu, then mixes further script lines with direct calls
 * on live scene objects. Those calls rely on the script before them having brought the right scene
 * up.
 */
#include "foundation/Constants.h"
#include "foundation/ui/layout/ScreenFitters.h"
#include "localization/LanguageButton.h"
#include "localization/LanguageUIContent.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "play/scene/GameSceneController.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

using test::Game;

constexpr const char* TO_THE_MENU = "pref FirstTimeOpenApp 1\n start\n wait-for Buttons/Play\n wait 1";

TEST(KitInTheGame, ResumeInTheLastTenthOfASecondKeepsTheLevel) {
    Game game;
    game.Run(TO_THE_MENU);
    game.Run("level 12\n wait 4");
    const auto scene = GameSceneController::Instance();
    scene->QuitAndGoHome();
    // Resume is tapped 7.9 seconds after the dialog was asked for, and five more seconds then give
    // a countdown that was not stopped time to leave the level.
    game.Run("wait 7.9\n tap \"Resume\"\n wait 5\n expect-no QelDialogExitPopUp");
    ASSERT_TRUE(scene);

    scene->QuitAndGoHome();
    game.RunSeconds(13);
    EXPECT_TRUE(Constants::Levels::IsMap());
    game.Finish();
}

TEST(KitInTheGame, TheLanguageListHasAllButHindiAndMarksTheCurrentOne) {
    Game game;
    game.Run(TO_THE_MENU);
    // The list is opened again after the choice, so the mark checked below is the one for Deutsch,
    // at index 2.
    game.Run("tap More\n wait 1\n tap Tray/Language\n wait 1\n tap \"Deutsch\"\n wait 1\n tap Tray/Language\n wait 1");
    const auto entries = SceneObject::FindComponent<LanguageUIContent>()->GetComponentsInChildren<LanguageButton>();
    ASSERT_EQ(entries.size(), 22u);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i]->selectedtBtnText->IsActive(), i == 2) << "entry " << i;

    game.Run("drag 360 950 360 350\n wait 1\n tap \"Suomen\"\n expect-pref LanguageCode \"FI\"");
    game.Finish();
}

struct ScreenCase {
    Vec2i size;
    float inset;
    float viewportHeight;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.size.x << 'x' << screen.size.y;
}

/// One process for each size, since the game measures its screen once.
class ScreenOfTheGame : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenOfTheGame, HasItsInsetAndBarsOnTheMenuInALevelAndOnTheMap) {
    const auto expectFitted = [] {
        EXPECT_EQ(Camera::Main()->viewport.width, 1);
        EXPECT_NEAR(Camera::Main()->viewport.height, GetParam().viewportHeight, 1e-4f);
        EXPECT_EQ(SceneObject::FindComponent<iPhoneXContainer>()->Owner().Rect()->OffsetMin().y, GetParam().inset);
    };
    Game game(GetParam().size);
    game.Run(TO_THE_MENU);
    expectFitted();
    game.Run("level 12");
    expectFitted();
    GameSceneController::Instance()->GoToHomeScene();
    ASSERT_TRUE(game.RunUntil(&Constants::Levels::IsMap));
    expectFitted();
}

// Only the last screen gets bars: 0.95727 of 2640 is about 2527, which is 2.34 times the width of
// 1080.
INSTANTIATE_TEST_SUITE_P(, ScreenOfTheGame,
                         testing::Values(ScreenCase{{1080, 1920}, 0, 1}, ScreenCase{{1536, 2048}, 0, 1},
                                         ScreenCase{{1080, 2400}, 40, 1}, ScreenCase{{1080, 2640}, 50, 0.95727f}));

} // namespace
} // namespace zorbel
