#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"

#include <optional>

namespace zorbel {

/// Moves and hops its object. Each tweened move ends the one before, and deactivation ends them all.
class MovingQueue : public Component {
public:
    /// With `rotateX`, the object, drawn facing left, is turned to face its way.
    void moveTo(Vec3 destination, float duration, bool rotateX = false, Action onComplete = {});
    void Jump(float jumpTime, float displacement);
    void DoubleJump(float jumpTime, float displacement);
    void JumpTo(float jumpTime, float jumpHeight, Vec3 finalPos);

    /// A straight move with a bow of `manipulate` for each second from its nearer end, up to one. `nextAction` is
    /// started on this component at the end.
    Routine tweenTo(Vec3 destination, float duration, Vec3 manipulate, std::optional<Routine> nextAction = {});
    /// The same in local coordinates; it plays the object's sound on arrival.
    Routine tweenToLocal(Vec3 destination, float duration, Vec3 manipulate, std::optional<Routine> nextAction = {});
    /// Stops this component's routines and starts `tweenToLocal`.
    void moveToLocal(Vec3 destination, float duration, Vec3 manipulate, std::optional<Routine> nextAction = {});

private:
    /// A part of a jump, as shares of its height and of its time.
    struct Leg {
        float rise, time;
    };

    void OnDisable() override;
    void Hop(std::span<const Leg> legs, float jumpTime, float displacement, Vec3 home);
    Routine BowedMove(bool local, Vec3 destination, float duration, Vec3 manipulate, std::optional<Routine> nextAction);
};

} // namespace zorbel
