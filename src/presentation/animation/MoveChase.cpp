#include "presentation/animation/MoveChase.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace zorbel {

COMPONENT(MoveChase);

void MoveChase::Chase(const Ref<SceneObject>& target, float totalTime, Action onComplete) {
    StartRoutine(Pursue(target, totalTime, std::move(onComplete)));
}

Routine MoveChase::Pursue(Ref<SceneObject> target, float totalTime, Action onComplete) {
    const double deadline = Time::Real() + totalTime;
    for (bool arrived = false; !arrived;) {
        const double before = Time::Real();
        const Vec2 from(Owner().Position());
        co_await NextFrame();
        const double elapsed = Time::Real() - before, remaining = deadline - Time::Real();
        const Vec2 goal(target->Position());
        arrived = elapsed > remaining;
        Owner().SetPosition(Vec3(arrived ? goal : Lerp(from, goal, static_cast<float>(elapsed / remaining)), 0));
    }
    if (onComplete)
        onComplete();
}

} // namespace zorbel
