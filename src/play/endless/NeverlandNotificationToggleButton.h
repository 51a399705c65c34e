#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/render/Sprite.h"

namespace zorbel {

class Image;

/// Switches the reminder that a new ticket is ready.
class NeverlandNotificationToggleButton : public QelButtonInteractable {
public:
    Sprite on, off;
    /// By default its own.
    MaybeRef<Image> image;
    FIELDS(on, off, image)

    void OnClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Redraw();

    bool isOn = true;
};

} // namespace zorbel
