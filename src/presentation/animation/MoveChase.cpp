/*
 * Closes the gap to the goal by a share on each frame: the time since the last frame divided by
 * the time left. The goal's position is read anew each time, so a moving goal is still met by the
 * deadline.
 */
#include "presentation/animation/MoveChase.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace zorbel {

COMPONENT(MoveChase);

void MoveChase::Chase(const Ref<SceneObject>& goal, float seconds, Action onComplete) {
    StartRoutine(Pursue(goal, seconds, std::move(onComplete)));
}

void MoveChase::ChaseTarget() {
    if (target)
        Chase(target, totalTime, [this] { onArrive.Raise(); });
}

Routine MoveChase::Pursue(Ref<SceneObject> goal, float seconds, Action onComplete) {
    const double deadline = Time::Real() + seconds;
    // Each chase keeps its own last time and place, so that two chases of one object each cover their share.
    double before = Time::Real();
    Vec2 from(Owner().Position());
    for (;;) {
        co_await NextFrame();
        // A goal that is gone ends the chase where the object stands, and onComplete is not
        // called.
        if (!goal)
            co_return;
        const double now = Time::Real(), remaining = deadline - now;
        const Vec2 to(goal->Position());
        if (remaining <= 0) {
            Owner().SetPosition(Vec3(to, 0));
            break;
        }
        // With 0.5 seconds and frames of 0.1 the ratios are about 0.25, 0.33, 0.5 and 1, so the
        // object is on the goal one frame before the deadline.
        const float ratio = static_cast<float>((now - before) / remaining);
        from = from + std::min(ratio, 1.f) * (to - from);
        Owner().SetPosition(Vec3(from, 0));
        // Above 1 the step was cut to the whole gap, so the object has arrived and need not wait
        // for another frame.
        if (ratio > 1)
            break;
        before = now;
    }
    if (onComplete)
        onComplete();
}

} // namespace zorbel
