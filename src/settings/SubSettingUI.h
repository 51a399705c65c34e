#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class CustomToggle;
class DisableTouchScroller;
class PlaneTweener;
class QelText;
class RewardVideoToggleBtn;

/// The second page of the settings: the version, the notifications and free-video switches, and the aiming choice.
class SubSettingUI : public Component {
public:
    MaybeRef<CustomToggle> NotificationToggle;
    MaybeRef<RewardVideoToggleBtn> rewardedVideoToggle;
    Ref<DisableTouchScroller> disableTouchScroller;
    Ref<QelText> versionTxt;
    /// The aiming choice and its neighbours, which an endless run does without.
    Ref<SceneObject> aimRateBtnsParent;
    MaybeRef<SceneObject> storyBtn;
    FIELDS(NotificationToggle, rewardedVideoToggle, disableTouchScroller, versionTxt, aimRateBtnsParent, storyBtn)

    void Show();
    /// Destroys the view once it has closed, and has the host forget it.
    void Close();

    void SetNotificationEnable(bool on);
    void ShowStory();
    ACTIONS(Close, SetNotificationEnable, ShowStory)

private:
    void OnCreate() override;

    Ref<PlaneTweener> tweener;
};

} // namespace zorbel
