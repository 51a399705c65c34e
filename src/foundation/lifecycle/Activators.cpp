/*
 * Small components that turn being enabled or disabled into an effect: switching lists of objects,
 * running wired actions, stopping game time or surviving scene loads. Delays run as tweens, which
 * the matching disable cancels so that they do not fire afterwards. Empty entries in the object
 * lists are skipped.
 */
#include "foundation/lifecycle/Activators.h"

#include "foundation/loop/TimeScalor.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(DelayedDisable);
COMPONENT(DelayFunc);
COMPONENT(ToggleObjects);
COMPONENT(ManageObjectState);
COMPONENT(CallWiredActions);
COMPONENT(StopTime);
COMPONENT(DoNotDestroy);
COMPONENT(AotFix);

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object)
            object->SetActive(active);
}

void DelayedDisable::OnEnable() {
    SetAllActive(toDisable, true);
    for (const auto& object : toDisable)
        if (object)
            Tween::Delay(object, delay, [object] { object->SetActive(false); }).SetRealTime();
}

// The delays were started on the objects themselves, not on this component, so they are cancelled
// object by object. An object whose delay was still running is not hidden by it any more.
void DelayedDisable::OnDisable() {
    for (const auto& object : toDisable)
        if (object)
            Tween::CancelAll(object);
}

void DelayFunc::OnEnable() {
    myTween = Tween::Delay(this, delay, [this] { wiredEvent.Raise(); }).SetRealTime(useUnscaledTime).Id();
}

void DelayFunc::OnDisable() {
    Tween::Cancel(myTween);
}

void ToggleObjects::Set(bool value) {
    SetAllActive(toEnable, value);
    for (const auto& object : toDisable) {
        if (!object)
            continue;
        // With a tweener, switching off is left to the callback given to `Close`, so the object is
        // not made inactive here.
        if (const auto tweener = object->GetComponent<TweenMe>())
            tweener->Close([object] { object->SetActive(false); });
        else
            object->SetActive(!value);
    }
}

void ManageObjectState::OnEnable() {
    SetAllActive(enableObjects, true);
    SetAllActive(disableObjects, false);
}

void ManageObjectState::OnDisable() {
    SetAllActive(enableObjects, false);
    SetAllActive(disableObjects, true);
}

void CallWiredActions::OnEnable() {
    for (const auto& event : eventList)
        event.Raise();
}

void StopTime::OnEnable() {
    TimeScalor::Instance()->StopTime();
}

void StopTime::OnDisable() {
    // `Instance` would create a missing manager, which a disable during shutdown must not do.
    if (TimeScalor::HasInstance())
        TimeScalor::Instance()->StartTime();
}

} // namespace zorbel
