#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Image;
class SetBorder;

/// Gives the `AspectFitter` of its object a ratio, in the frame after a refresh was asked for.
class AspectRatioSetter : public Component {
public:
    void QueueRefresh() { triggerRefresh = true; }
    virtual void Refresh() = 0;

protected:
    void OnEnable() override { QueueRefresh(); }
    void Apply(Vec2 size);

private:
    void OnFrame() override;

    float existingRatio = 0;
    bool triggerRefresh = false;
};

/// Takes the shape of the sprite in its own image.
class SetAspectRatio : public AspectRatioSetter {
public:
    void Refresh() override;
};

/// Takes the shape of another image, grown by a border all round.
class SetTargetAspectRatio : public AspectRatioSetter {
public:
    MaybeRef<Image> targetImage;
    MaybeRef<SetBorder> borderValueObj;
    FIELDS(targetImage, borderValueObj)

    void Refresh() override;

private:
    void OnRectResized() override { QueueRefresh(); }
};

} // namespace zorbel
