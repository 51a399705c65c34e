/*
 * Three buttons act for a signed-in player, and each click first asks LoginManager whether there
 * is a connection. Without one the click only calls Connect and is not resumed afterwards, so the
 * player has to click again. The menu button also keeps isShowing, which decides between Show and
 * Close and has to stay in step with the menu.
 */
#include "accounts/gameservices/GameServicesButtons.h"

#include "accounts/gameservices/GameServiceManager.h"
#include "accounts/gameservices/LoginManager.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/ui/tweens/TweenMe.h"

namespace zorbel {

COMPONENT(AchievementsButton);
COMPONENT(LeaderboardButton);
COMPONENT(GooglePlayGamesButton);

void AchievementsButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    LoginManager::Instance();
    if (QelLibSetting::IsAmazon())
        Owner().SetActive(false);
}

void AchievementsButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (LoginManager::IsConnected())
        QelGameServiceManager::Instance()->ShowAchievementsUI();
    else
        LoginManager::Instance()->Connect();
}

void LeaderboardButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (LoginManager::IsConnected())
        GameServiceManager::Instance()->ShowLeaderboardHighScoreUI();
    else
        LoginManager::Instance()->Connect();
}

void GooglePlayGamesButton::OnCreate() {
    QelButtonInteractable::OnCreate();
    if (QelLibSetting::IsAmazon()) {
        Destroy(Owner());
        // Leaves before googleGamesMenu and caption are touched, as the button's object has just
        // been given up.
        return;
    }
    googleGamesMenu->Owner().SetActive(false);
    isShowing = false;
    if (caption)
        caption->SetActive(true);
}

void GooglePlayGamesButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (!LoginManager::IsConnected()) {
        LoginManager::Instance()->Connect();
        return;
    }
    if (isShowing)
        googleGamesMenu->Close();
    else
        googleGamesMenu->Show();
    isShowing = !isShowing;
    // Follows the flag just flipped: opening makes isShowing true, so the caption goes off.
    if (caption)
        caption->SetActive(!isShowing);
}

} // namespace zorbel
