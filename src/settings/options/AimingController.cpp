/*
 * Lets the player pick a way of shooting and keeps the pop-up and the settings button in step with
 * the pick. The user setting holds the choice; a click writes it and raises OnAimSettingUpdate, on
 * which the subscribed views read it again. The button makes the pop-up when it has none and
 * reuses it while it lives.
 */
#include "settings/options/AimingController.h"

#include "foundation/QelSetting.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/assets/Resources.h"
#include "platform/tween/Tween.h"
#include "shell/PopupCanvas.h"

namespace zorbel {

COMPONENT(AimingController);
COMPONENT(AimSettingButton);

namespace {

// Needs an existing user setting, which it does not check itself.
bool TapToShoot() {
    return QelSetting::Instance()->userSetting.tapToShoot;
}

} // namespace

// The pop-up

void AimingController::Show() {
    if (!QelSetting::HasUserSetting())
        return;
    tweenMe = GetComponent<PlaneTweener>();
    if (tweenMe)
        tweenMe->Show();
    Refresh();
    // Once, however often the pop-up is shown.
    OnAimSettingUpdate.AddOnce(this, &AimingController::Refresh);
}

void AimingController::Refresh() {
    const bool tapToShoot = TapToShoot();
    for (const auto& shown : tapToShootObj)
        shown->SetActive(tapToShoot);
    for (const auto& shown : tapAndShootObj)
        shown->SetActive(!tapToShoot);
}

void AimingController::OnClick(bool tapToShoot) {
    if (!QelSetting::HasUserSetting())
        return;
    QelSetting::Instance()->userSetting.tapToShoot = tapToShoot;
    // Comes after the write, because the event carries no value and its listeners reread the
    // setting.
    OnAimSettingUpdate.Raise();
}

void AimingController::Close() {
    OnAimSettingUpdate.Remove(this, &AimingController::Refresh);
    if (tweenMe)
        tweenMe->CloseDestroy();
}

void AimingController::OnDestroy() {
    // Also ends the subscription of a pop-up that is destroyed without passing through Close.
    OnAimSettingUpdate.Remove(this, &AimingController::Refresh);
}

// The button

void AimSettingButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    Refresh();
    AimingController::OnAimSettingUpdate.AddOnce(this, &AimSettingButton::Refresh);
}

void AimSettingButton::OnDisable() {
    QelButtonInteractable::OnDisable();
    AimingController::OnAimSettingUpdate.Remove(this, &AimSettingButton::Refresh);
}

void AimSettingButton::Refresh() {
    if (!QelSetting::HasUserSetting())
        return;
    onBtnObj->SetActive(TapToShoot());
    offBtnObj->SetActive(!TapToShoot());
}

void AimSettingButton::OnClick() {
    QelButtonInteractable::OnClick();
    float delay = 0;
    if (!aimSettingUI) {
        aimSettingUI = Instantiate(Resources::LoadTemplate<AimingController>(RESOURCE_NAME),
                                   PopupCanvas::Instance()->GeneralPopUpParent);
        aimSettingUI->Owner().name = RESOURCE_NAME;
        // Stays inactive until the delayed call: a new pop-up waits 0.25 seconds, a living one
        // gets a delay of 0.
        aimSettingUI->Owner().SetActive(false);
        delay = FIRST_SHOW_DELAY;
    }
    // The pop-up may be destroyed during the wait, so the callback tests its own copy of the
    // reference.
    Tween::Delay(Owner(), delay, [popup = aimSettingUI] {
        if (popup)
            popup->Show();
    });
}

} // namespace zorbel
