/*
 * Plays the real game up to the account button in the settings and checks what it shows before,
 * during and after a login. SetUp walks there by script, LogIn connects through the simulated
 * social login, and the test then turns down the logout warning twice before accepting it. The
 * button's text and frame are compared with the manager's login state, so that the two cannot
 * drift apart.
 */
#include "accounts/social/FacebookManager.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/SocialLogin.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "settings/FbSettingButton.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

/// The second page of the settings on the map, whose account button is the social login's.
class AccountButton : public testing::Test {
protected:
    // The script's order matters: the stored preferences have to be there before the start, and
    // the button can be found only once the second page is open.
    void SetUp() override {
        game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 12 \n start \n wait-for Buttons/Play \n wait 1 \n"
                 "expect-error \"Invalid version\" \n tap Buttons/Play \n wait 8 \n tap Corner/Settings \n wait 1 \n"
                 "tap Switches/More/Control \n wait 1");
        button = SceneObject::FindComponent<FbSettingButton>();
        ASSERT_TRUE(button);
    }

    // Expects the settings page to be open and nobody logged in, as it first looks for the text
    // Connect.
    void LogIn() {
        game.Run("expect \"Connect\" \n tap SubSettingUI/Panel/Account \n wait 0.5");
        ASSERT_TRUE(SocialLogin::Get().OpenSheet()) << "the click starts the network's login";
        game.Run("social login \"Sam Tester\" \n wait 8");
        ASSERT_TRUE(FacebookManager::Instance()->IsLoggedIn());
    }

    Game game;
    Ref<FbSettingButton> button;
};

TEST_F(AccountButton, ConnectsAndDisconnectsOnlyWhenTheWarningIsAnsweredYes) {
    EXPECT_FALSE(button->frame->IsActiveSelf());
    LogIn();
    EXPECT_EQ(button->connectText->Get(), "Disconnect");
    EXPECT_TRUE(button->frame->IsActiveSelf());
    // The photo is cut round, within its round frame.
    const auto mask = button->photo->Owner().GetComponentInParent<Mask>();
    ASSERT_TRUE(mask) << "the photo is a square over its round frame";
    const auto cut = mask->Owner().GetComponent<Image>();
    ASSERT_TRUE(cut && cut->sprite);
    EXPECT_EQ(cut->sprite.Name(), "shape_circle");
    // The cut must be no wider than the frame, or the photo would cover the ring around it.
    EXPECT_LE(mask->Owner().Rect()->Size().x, button->frame->Rect()->Size().x);

    // There are two ways to decline, the No button and the back key, and both must leave the
    // player logged in with the button ready for another tap.
    for (const char* answer : {"tap \"No\"", "back"}) {
        game.Run("tap SubSettingUI/Panel/Account \n wait 1 \n expect \"Logout\" \n" + std::string(answer) +
                 "\n wait 1");
        EXPECT_TRUE(FacebookManager::Instance()->IsLoggedIn()) << answer;
    }

    game.Run("tap SubSettingUI/Panel/Account \n wait 1 \n tap \"Yes\" \n wait 2");
    EXPECT_FALSE(FacebookManager::Instance()->IsLoggedIn());
    EXPECT_EQ(button->connectText->Get(), "Connect");
    EXPECT_FALSE(button->frame->IsActiveSelf());
}

} // namespace
} // namespace zorbel::test
