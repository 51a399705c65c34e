#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class IdleMotion;
class Image;

/// A small icon of the play-time gift, shown while the endless mode is on, that glows once the gift is ready.
class LocalGiftItem : public Component {
public:
    Ref<Image> image;
    MaybeRef<Image> fallbackIcon;
    MaybeRef<IdleMotion> animation;
    FIELDS(image, fallbackIcon, animation)

    bool IsGiftReady() const { return isGiftReady; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void Refresh();

    bool isGiftReady = false;
};

} // namespace zorbel
