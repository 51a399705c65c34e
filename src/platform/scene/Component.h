#pragma once

#include "platform/core/Fields.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Event.h"
#include "platform/scene/Links.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace zorbel {

/// Behaviour on a `SceneObject`. A subclass overrides the steps it needs, lists what templates set with `FIELDS`, and
/// has `COMPONENT(Name);` in its .cpp file. Its constructor does no more than give members their values.
class Component : public Object {
public:
    SceneObject& Owner() const { return *ownerObject; }

    bool IsEnabled() const { return life.enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return life.running; }

    template <class T>
    Ref<T> GetComponent() const {
        return ownerObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return ownerObject->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        return ownerObject->GetComponentsInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return ownerObject->GetComponentInParent<T>();
    }

    /// Runs the routine's first step inside this call. It ends when the object is deactivated or the component
    /// destroyed, but not when the component is disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// The component's own delayed calls, in game time. They go on while it is disabled or inactive. A delay of 0
    /// means the next frame. `name` lets `CancelCalls` and `HasPendingCalls` tell them apart.
    void CallAfter(float seconds, Action action, std::string_view name = {});
    void CallRepeating(float firstDelay, float interval, Action action, std::string_view name = {});
    /// Without a name, all of them. The tween facility's delayed calls are not touched.
    void CancelCalls(std::string_view name = {});
    bool HasPendingCalls(std::string_view name = {}) const;

protected:
    /// Once, when the object is first active, even if the component is disabled. Fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    /// These three reach every created component, enabled or not, in creation order.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// Changes around an enabled component: its rectangle's size, its object's parent (or one further up), and which
    /// children there are, their order or their activity.
    virtual void OnRectResized() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class Lifecycle;

    // The steps of every frame. These defaults take the component off the step's list, so overrides must not reach
    // them, which is why they are private.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnEndOfFrame();

    SceneObject* ownerObject = nullptr;
    struct {
        bool enabled = true, created = false, running = false, started = false, dying = false;
        bool hasRoutines = false;
        /// One bit for each step of the frame.
        std::uint8_t listedSteps = 0, unusedSteps = 0;
        int order = 0;
    } life;
};

} // namespace zorbel
