#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The standard easing functions. `Spring` overshoots and settles; `Punch` and `Shake` end where they began.
ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint,
     OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack,
     OutBack, InOutBack, InBounce, OutBounce, InOutBounce, InElastic, OutElastic, InOutElastic, Spring, Punch, Shake);

/// The progress at `t`, from 0 to 1. `overshoot` scales how far the back and elastic eases leave that range.
float Eased(Ease ease, float t, float overshoot = 1);

} // namespace zorbel
