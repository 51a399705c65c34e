/*
 * Flips the endless mode's notification setting on each click and shows the state with one of two
 * sprites.
 */
#include "play/endless/NeverlandNotificationToggleButton.h"

#include "foundation/QelSetting.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(NeverlandNotificationToggleButton);

namespace {

constexpr float LOCK_SECONDS = 0.3f;

}

void NeverlandNotificationToggleButton::OnCreate() {
    QelButtonInteractable::OnCreate();
    time = LOCK_SECONDS;
    // An image assigned beforehand is kept; otherwise the button draws on its own.
    if (!image)
        image = GetComponent<Image>();
}

void NeverlandNotificationToggleButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    // Read again on each enable, so a change made elsewhere shows up. Without stored settings the
    // reminder counts as on.
    isOn = !QelSetting::HasUserSetting() || QelSetting::Instance()->userSetting.bonusLevelNotificationOn;
    Redraw();
}

void NeverlandNotificationToggleButton::OnClick() {
    QelButtonInteractable::OnClick();
    isOn = !isOn;
    Redraw();
    QelSetting::Instance()->userSetting.bonusLevelNotificationOn = isOn;
}

void NeverlandNotificationToggleButton::Redraw() {
    image->sprite = isOn ? on : off;
}

} // namespace zorbel
