#pragma once

#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace zorbel {

/// A freed fish on its way to a hungry penguin, which reports it when it eats.
class CapturedFishItem : public Component {
public:
    /// `None` for the fish that any penguin takes.
    RescueBirdTheme me = RescueBirdTheme::None;
    MaybeRef<SceneObject> EndTransform;
    Curve flyCurve;
    Vec2 manipulateVec{0, 0};
    FIELDS(me, EndTransform, flyCurve, manipulateVec)

    void Move();

private:
    Routine Fly();
};

} // namespace zorbel
