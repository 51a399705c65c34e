/*
 * Keeps a button's picture and one notification setting in step. OnEnable copies the stored value
 * into isOn, and OnClick flips it and writes it back through the reference that the subclass's
 * Setting returns.
 */
#include "services/notifications/NotificationToggleButtons.h"

#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(LifeNotificationToggleButton);
COMPONENT(SpinWheelNotificationToggleButton);

namespace {

constexpr float LOCK_SECONDS = 0.3f;

}

void NotificationToggleButton::OnCreate() {
    QelButtonInteractable::OnCreate();
    time = LOCK_SECONDS;
    if (!img)
        img = GetComponent<Image>();
}

void NotificationToggleButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    // Without stored settings the button shows as on.
    isOn = true;
    if (QelSetting::HasUserSetting())
        isOn = Setting(QelSetting::Instance()->userSetting);
    Redraw();
}

void NotificationToggleButton::OnClick() {
    QelButtonInteractable::OnClick();
    isOn = !isOn;
    Redraw();
    Setting(QelSetting::Instance()->userSetting) = isOn;
}

void NotificationToggleButton::Redraw() {
    if (img)
        img->sprite = isOn ? on : off;
}

} // namespace zorbel
