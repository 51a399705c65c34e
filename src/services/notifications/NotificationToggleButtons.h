#pragma once

#include "foundation/QelSetting.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/render/Sprite.h"

namespace zorbel {

class Image;

/// Switches one of the player's notification settings, and shows which way it stands. It neither schedules nor
/// cancels: the features read the setting when they schedule.
class NotificationToggleButton : public QelButtonInteractable {
public:
    Sprite on, off;
    /// By default its own.
    MaybeRef<Image> img;
    FIELDS(on, off, img)

    void OnClick() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    virtual bool& Setting(QelSetting::UserSetting& settings) const = 0;

private:
    void Redraw();

    bool isOn = true;
};

/// The reminder that the lives are full.
class LifeNotificationToggleButton : public NotificationToggleButton {
    bool& Setting(QelSetting::UserSetting& settings) const override { return settings.lifeNotificationOn; }
};

/// The reminder that the spin wheel is ready.
class SpinWheelNotificationToggleButton : public NotificationToggleButton {
    bool& Setting(QelSetting::UserSetting& settings) const override { return settings.spinNotificationOn; }
};

} // namespace zorbel
