/*
 * Runs the title screen: it starts the menu music, keeps the login button in step with the
 * account, and sends the player on to a level or the map. Login and logout events all lead to
 * Check, which reads the login state afresh instead of relying on what the event carried. The
 * progress events switch the loading panel on and off while this component listens.
 */
#include "shell/menu/HomeCanvas.h"

#include "accounts/backend/KorvaLogin.h"
#include "accounts/backend/KorvaProgressManager.h"
#include "accounts/social/FacebookManager.h"
#include "accounts/social/SPFacebook.h"
#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/ui/Canvas.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/BgMusicManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/PopupCanvas.h"
#include "shell/QelLoading.h"
#include "shell/assets/VideoLoader.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/worlds/BranchPairSetup.h"

namespace zorbel {
namespace {

constexpr int BRAND_NEW_SECONDS = 300;

void PlayButtonSound() {
    BaseManager::Instance()->Click();
}

} // namespace

COMPONENT(HomeCanvas);

void HomeCanvas::OnEnable() {
    KorvaProgressManager::ShowProgress.AddOnce(this, &HomeCanvas::ShowProgress);
    KorvaProgressManager::HideProgress.AddOnce(this, &HomeCanvas::HideProgress);
}

void HomeCanvas::OnStart() {
    BgMusicManager::Instance()->PlayMenuClip();
    // Takes whatever arguments an event passes and drops them, so one handler fits all three
    // events. The direct call below sets the button before any of them is raised.
    const auto check = [this](auto&&...) { Check(); };
    KorvaLogin::OnKorvaLogin.Add(this, check);
    KorvaLogin::OnKorvaLogout.Add(this, check);
    SPFacebook::OnUserDataRequestCompleteAction.Add(this, check);
    Check();
}

void HomeCanvas::Play() {
    // Returning before anything is changed leaves the buttons usable, so the player can press Play
    // again once the data is there.
    if (!GlobalData::DataLoaded()) {
        QelLog::Error("Level Data is not loaded, rejecting Play");
        return;
    }
    KorvaLogin::LoginProvider(MyLoginProvider::ANONYMOUS);
    PlayButtonSound();
    BranchPairSetup::ResetAllValue();
    // Keeps a second press from starting another load while the transition runs.
    loginMenu->interactable = false;

    const int highest = UnlockManager::MaxLevelUnlocked();
    LevelSelectController::LastVisit = highest;
    // Both conditions must hold: a player whose highest level is 2 goes to the map even within the
    // first 300 seconds, and so does one still on level 1 after that time.
    const bool isBrandNew = highest == 1 && LocalAnalytics::Instance()->IsNewFreshUser(BRAND_NEW_SECONDS);
    if (isBrandNew)
        GlobalData::Level = 1;
    QelLoading::Instance()->ShowLevelLoadingEffect(isBrandNew ? Constants::Levels::GAME : Constants::Levels::MAP);
}

void HomeCanvas::FbLogin() {
    PlayButtonSound();
    Check();
    ShowFbConnectInfo();
}

void HomeCanvas::ShowFbConnectInfo() {
    PopupCanvas::Instance()->ShowFbConnectUIPopUp();
}

void HomeCanvas::ShowStory() {
    VideoLoader::Instance()->ShowVideoPlayer(true);
}

// Called by SetAnimationTrigger when the intro ends. The video button needs both the configuration
// switch and the loader's consent.
void HomeCanvas::ShowUpdateUI() {
    QelLog::Warn("----  ShowUpdateUI----- ");
    menu->SetActive(true);
    bottomBar->SetActive(true);
    videoBtn->SetActive(QelFireConfig::ENABLE_DOWNLOAD_AND_PLAY_VIDEO() && VideoLoader::Instance()->CanShowStoryBtn());
}

void HomeCanvas::Check() {
    // Evaluated anew on each call, so the button comes back after a logout.
    FbLoginButton->SetActive(!FacebookManager::Instance()->IsValidLogin());
    fBInfoButton->SetActive(false);
}

void HomeCanvas::ShowProgress() {
    FBLoginLoading->Owner().SetActive(true);
}

void HomeCanvas::HideProgress() {
    FBLoginLoading->CloseDisable();
}

} // namespace zorbel
