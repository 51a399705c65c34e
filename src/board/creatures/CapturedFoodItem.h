#pragma once

#include "board/bubble/FoodTheme.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace zorbel {

/// A freed dessert on its way to the player's character. It counts as landed when it arrives.
class CapturedFoodItem : public Component {
public:
    /// A dessert has taken off.
    static inline Event<> FoodDropped;

    FoodTheme me = FoodTheme::None;
    Ref<SceneObject> EndTransform;
    float FlyDuration = 1;
    Curve FlyCurve;
    FIELDS(me, EndTransform, FlyDuration, FlyCurve)

    void Move();

private:
    Routine Fly();
};

} // namespace zorbel
