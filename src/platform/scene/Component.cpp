/*
 * Passes a component's requests on to `Scheduler`, for routines and delayed calls, and to
 * `Lifecycle`, for changes of the enabled flag. The default frame steps report themselves there as
 * unused, so a step costs a component that does not override it next to nothing.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scheduler.h"

namespace zorbel {

void Component::SetEnabled(bool value) {
    life.enabled = value;
    // Before creation only the flag is kept, and `Lifecycle` is not told.
    if (life.created)
        Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!ownerObject->IsActive() || life.dying) {
        Log::Warning("A routine was not started, since {} is inactive", ownerObject->Path());
        return {};
    }
    life.hasRoutines = true;
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Scheduler::StopRoutinesOf(*this);
}

void Component::CallAfter(float seconds, Action action, std::string_view name) {
    // An interval below 0 marks a call that runs once.
    Scheduler::AddCall(*this, seconds, -1, std::move(action), name);
}

void Component::CallRepeating(float firstDelay, float interval, Action action, std::string_view name) {
    // Without the lower limit a negative interval would make this a call that runs once. With 0 it
    // comes due in every frame.
    Scheduler::AddCall(*this, firstDelay, std::max(interval, 0.f), std::move(action), name);
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::CancelCalls(*this, name);
}
bool Component::HasPendingCalls(std::string_view name) const {
    return Scheduler::HasCalls(*this, name);
}

void Component::OnFixedStep() {
    Lifecycle::MarkUnused(*this, Lifecycle::Step::Fixed);
}
void Component::OnFrame() {
    Lifecycle::MarkUnused(*this, Lifecycle::Step::Frame);
}
void Component::OnAfterFrame() {
    Lifecycle::MarkUnused(*this, Lifecycle::Step::AfterFrame);
}
void Component::OnEndOfFrame() {
    Lifecycle::MarkUnused(*this, Lifecycle::Step::EndOfFrame);
}

} // namespace zorbel
