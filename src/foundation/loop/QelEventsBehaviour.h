#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// A component that holds its subscriptions only while it lives and the app is in the foreground.
class QelEventsBehaviour : public Component {
public:
    void EnsureAdd() { AddEventsInternal(); }

protected:
    virtual void RemoveEvents() {}
    virtual void AddEvents() {}

    void OnStart() override { AddEventsInternal(); }
    void OnPause(bool paused) override { paused ? RemoveEventsInternal() : AddEventsInternal(); }
    void OnQuit() override { RemoveEventsInternal(); }
    void OnDestroy() override { RemoveEventsInternal(); }

private:
    void AddEventsInternal();
    void RemoveEventsInternal();

    bool eventsAdded = false;
};

} // namespace zorbel
