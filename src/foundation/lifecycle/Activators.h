#pragma once

#include "platform/scene/ActionList.h"

#include <optional>
#include <vector>

namespace zorbel {

/// Switches those of the objects that exist.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

/// Shows objects when it is enabled, and hides them some real seconds later.
class DelayedDisable : public Component {
public:
    float delay = 0;
    std::vector<Ref<SceneObject>> toDisable;
    FIELDS(delay, toDisable)

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Runs its actions some time after it is enabled, unless it is disabled first.
class DelayFunc : public Component {
public:
    float delay = 0;
    ActionList<> wiredEvent;
    bool useUnscaledTime = false;
    FIELDS(delay, wiredEvent, useUnscaledTime)

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<int> myTween;
};

/// Shows one list and hides another while it is enabled. An entry of the second that has a `TweenMe` is closed with
/// it, at either change.
class ToggleObjects : public Component {
public:
    std::vector<Ref<SceneObject>> toEnable;
    std::vector<Ref<SceneObject>> toDisable;
    FIELDS(toEnable, toDisable)

    void Set(bool value);
    ACTIONS(Set)

private:
    void OnEnable() override { Set(true); }
    void OnDisable() override { Set(false); }
};

/// Shows one list and hides another while it is enabled, and the reverse once it is disabled.
class ManageObjectState : public Component {
public:
    std::vector<Ref<SceneObject>> enableObjects;
    std::vector<Ref<SceneObject>> disableObjects;
    FIELDS(enableObjects, disableObjects)

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Runs its actions each time it is enabled.
class CallWiredActions : public Component {
public:
    std::vector<ActionList<>> eventList;
    FIELDS(eventList)

private:
    void OnEnable() override;
};

/// Stops game time while it is enabled.
class StopTime : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lets its object survive scene loads.
class DoNotDestroy : public Component {
private:
    void OnCreate() override { KeepAcrossLoads(Owner()); }
};

/// The same under the name that start-up objects use.
class AotFix : public DoNotDestroy {};

} // namespace zorbel
