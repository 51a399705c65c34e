#pragma once

#include "platform/tween/Tween.h"

namespace zorbel {

/// Shows an eased progress, where 0 is the start and 1 the end.
using TweenStep = std::function<void(float)>;

/// Adds a tween of any kind. `begin` runs when its delay is over, so that it can read the values to start from.
TweenHandle StartTween(const TweenTarget& target, float seconds, std::function<TweenStep(SceneObject&)> begin);

} // namespace zorbel
