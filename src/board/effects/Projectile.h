#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

#include <functional>

namespace zorbel {

class Bubble;
class QelAudioSource;

/// Told when a projectile lands. Its target may be gone by then.
using HitAction = std::function<void(Ref<Bubble> target)>;

/// Something that a special bubble sends at another bubble, and that is heard while it flies.
class Projectile : public Component {
public:
    Ease easeCurve = Ease::Linear;
    Ref<QelAudioSource> audioSource;
    FIELDS(easeCurve, audioSource)

protected:
    /// Calls `step` with the eased progress in each frame.
    void Fly(float seconds, std::function<void(float)> step, Action onArrival);
    /// Swings out to the side and homes in on the destination, wherever that moves. `step` also learns how far the
    /// frame carried it.
    void FlyCurved(Ref<SceneObject> destination, std::function<void(float, Vec2)> step, Action onArrival);
    /// The way there, across plus up.
    float WayTo(Vec3 destination) const;
};

} // namespace zorbel
