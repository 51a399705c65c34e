/*
 * Keeps the delayed calls of all components in one list and runs those that are due, earliest
 * first, once in each `Engine::Step`. Cancelling a call, or running one that does not repeat, only
 * empties its `owner`. The entry is erased at the end of `RunDueCalls`, because actions may add
 * and cancel calls while the loop still holds pointers to entries.
 */
#include "platform/scene/Guarded.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>

namespace zorbel::Scheduler {
namespace {

struct Call {
    /// Emptied when the call has ended.
    Ref<Component> owner;
    std::string name;
    Action action;
    double dueAt;
    float interval;
    std::int64_t madeInFrame;

    bool Matches(const Component& component, std::string_view wanted) const {
        return owner == &component && (wanted.empty() || name == wanted);
    }
    bool IsDue() const { return owner && madeInFrame < Time::FrameCount() && Time::Scaled() + TIME_TOLERANCE >= dueAt; }
};

// Each call has its own allocation, so pointers to it stay valid when an action adds calls and the
// list grows.
auto& calls = *new std::vector<std::unique_ptr<Call>>;

} // namespace

void AddCall(Component& owner, float delay, float interval, Action action, std::string_view name) {
    calls.push_back(std::make_unique<Call>(owner, std::string(name), std::move(action), Time::Scaled() + delay,
                                           interval, Time::FrameCount()));
}

void CancelCalls(const Component& owner, std::string_view name) {
    for (const auto& call : calls)
        if (call->Matches(owner, name))
            call->owner = nullptr;
}

bool HasCalls(const Component& owner, std::string_view name) {
    return std::ranges::any_of(calls, [&](const auto& call) { return call->Matches(owner, name); });
}

void RunDueCalls() {
    std::vector<Call*> due;
    for (const auto& call : calls)
        if (call->IsDue())
            due.push_back(call.get());
    // Calls due at the same time keep the order in which they were made.
    std::ranges::stable_sort(due, {}, &Call::dueAt);

    for (Call* call : due) {
        const Component* owner = call->owner.Get();
        // An action run earlier in this loop may have cancelled this call.
        if (!owner)
            continue;
        // Ended before its action runs, so that `HasCalls` no longer counts it in there.
        if (call->interval < 0)
            call->owner = nullptr;
        // Counts from the due time and not from now, so that lateness does not add up: a call due
        // at 1.0 with an interval of 0.5 that runs at 1.02 is next due at 1.5.
        call->dueAt += call->interval;
        Guarded(owner, call->action);
    }
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

} // namespace zorbel::Scheduler
