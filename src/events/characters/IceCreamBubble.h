#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace zorbel {

class SpriteRenderer;

/// A freed scoop on its way to a cone. It counts as landed when it arrives.
class CaptureIceCreamItem : public Component {
public:
    float FlyDuration = 1;
    Curve FlyCurve;
    FIELDS(FlyDuration, FlyCurve)

    void Move(Ref<SceneObject> target);

private:
    void Fly(Vec2 bend);
    void Land();

    Ref<SceneObject> EndTransform;
};

/// The part of a bubble that holds a scoop of ice cream.
class IceCreamBubble : public Component {
public:
    Ref<SpriteRenderer> scoop;
    Ref<CaptureIceCreamItem> scoopPrefab;
    FIELDS(scoop, scoopPrefab)

    void SetScoop(const Sprite& flavour);
    void SpawnIceCreamScoop(Ref<SceneObject> bubble);
};

} // namespace zorbel
