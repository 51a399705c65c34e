/*
 * Fills the page's switches from the stored user settings, fits its controls to the scene it opens
 * in, and writes the notification choice back. OnCreate has to fetch the tweener before Show or
 * Close runs, since both move the panel through it. Closing finishes in the tween's callback, not
 * in Close itself.
 */
#include "settings/SubSettingUI.h"

#include "foundation/Constants.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/device/AppInfo.h"
#include "platform/scene/RectTransform.h"
#include "play/GameplayController.h"
#include "services/ads/offers/RewardVideoToggleBtn.h"
#include "services/notifications/LocalNotifications.h"
#include "shell/PopupCanvas.h"
#include "shell/assets/VideoLoader.h"
#include "shell/map/scroll/TouchScroller.h"

namespace zorbel {

COMPONENT(SubSettingUI);

void SubSettingUI::OnCreate() {
    tweener = GetComponent<PlaneTweener>();
}

void SubSettingUI::Show() {
    const auto& settings = QelSetting::Instance()->userSetting;
    versionTxt->Set(AppInfo::VERSION);
    if (NotificationToggle)
        NotificationToggle->SetToggle(settings.notificationOn, false);
    if (rewardedVideoToggle)
        rewardedVideoToggle->SetToggle(settings.rewardedVideo, false);
    if (storyBtn)
        storyBtn->SetActive(false);
    disableTouchScroller->SetEnabled(Constants::Levels::IsMap());
    Owner().Rect()->SetPivot(QelExtensions::ToVector2(QelPivot::None));
    tweener->Show();
    // The scene is tested before the controller is asked for, so on the map this is false and the
    // aiming choice stays visible.
    const bool endless = Constants::Levels::IsGame() && GameplayController::HasInstance() &&
                         GameplayController::Instance()->GetGameType() == GameType::Infinte;
    aimRateBtnsParent->SetActive(!endless);
}

void SubSettingUI::Close() {
    tweener->Close([this] {
        // The host may be gone by the time the panel has closed. It forgets the page before the
        // page is destroyed, so it keeps no reference to a dead view.
        if (PopupCanvas::HasInstance())
            PopupCanvas::Instance()->ClearSubSettingPopUp();
        Destroy(Owner());
    });
}

void SubSettingUI::SetNotificationEnable(bool on) {
    // Stored before ForceInit, which would otherwise act on the old value.
    QelSetting::Instance()->userSetting.notificationOn = on;
    // It schedules or cancels by the new setting.
    if (LocalNotifications::HasInstance())
        LocalNotifications::Instance()->ForceInit();
}

void SubSettingUI::ShowStory() {
    VideoLoader::Instance()->ShowVideoPlayer(true);
}

} // namespace zorbel
