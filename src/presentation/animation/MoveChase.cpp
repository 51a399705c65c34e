#include "presentation/animation/MoveChase.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace zorbel {

COMPONENT(MoveChase);

void MoveChase::Chase(const Ref<SceneObject>& goal, float seconds, Action onComplete) {
    StartRoutine(Pursue(goal, seconds, std::move(onComplete)));
}

void MoveChase::ChaseTarget() {
    Chase(target, totalTime, [this] { onArrive.Raise(); });
}

Routine MoveChase::Pursue(Ref<SceneObject> goal, float seconds, Action onComplete) {
    const double deadline = Time::Real() + seconds;
    for (bool arrived = false; !arrived;) {
        const double before = Time::Real();
        const Vec2 from(Owner().Position());
        co_await NextFrame();
        const double elapsed = Time::Real() - before, remaining = deadline - Time::Real();
        const Vec2 to(goal->Position());
        arrived = elapsed > remaining;
        Owner().SetPosition(Vec3(arrived ? to : Lerp(from, to, static_cast<float>(elapsed / remaining)), 0));
    }
    if (onComplete)
        onComplete();
}

} // namespace zorbel
