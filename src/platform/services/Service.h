#pragma once

#include <functional>
#include <utility>

namespace zorbel {

enum class ServiceCondition { Working, Failing, Stalled };

/// The base of every outside service. Each has a small interface, reached through its Get(), and a local implementation
/// that answers on a later frame. Answers come on the main thread; a callback that needs an object holds a Ref to it.
class Service {
public:
    virtual ~Service() = default;

    /// Makes the service refuse its requests, or never answer them.
    void SetCondition(ServiceCondition value) {
        const ServiceCondition previous = std::exchange(condition, value);
        if (previous != value)
            ConditionChanged(previous);
    }

protected:
    /// Heard after each change of condition, for a service that owes something once it answers again.
    virtual void ConditionChanged(ServiceCondition /*previous*/) {}
    /// For a service that answers at once, as a post to the device does.
    ServiceCondition Condition() const { return condition; }
    /// Calls back on the next frame, unless stalled, with whether the service is working.
    void AnswerLater(std::function<void(bool working)> answer) const;
    /// The same for a request that would need the network.
    void AnswerOnline(std::function<void(bool reached)> answer) const;

private:
    ServiceCondition condition = ServiceCondition::Working;
};

} // namespace zorbel
