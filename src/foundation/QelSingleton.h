#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/scene/Component.h"

#include <typeinfo>

namespace zorbel {

/// What is known about the one instance of a class. The bases below are thin typed fronts for it.
struct SingletonSlot {
    /// The class that a slot is for.
    struct Type {
        const std::type_info& info;
        Component* (*find)();
    };
    template <class T>
    static Type TypeOf() {
        return {typeid(T), []() -> Component* { return SceneObject::FindComponent<T>().Get(); }};
    }
    template <class T>
    static void AttachTo(SceneObject& object) {
        object.AddComponent<T>();
    }

    Component* FindOrCreate(Type type, void (*attach)(SceneObject&));
    Component* FindHost(Type type);
    Component* FindController(Type type);
    bool HasManager(const std::type_info& type) const;
    /// Makes the candidate the instance, unless there is another: then it is switched off and destroyed.
    bool Claim(Component& candidate);

    Ref<Component> instance;
    bool isInited = false;
    bool applicationIsQuitting = false;
};

/// The life cycle of a manager. A subclass that overrides one of the engine's steps calls this one first, and guards
/// its own work with `IsMe`: a second copy is destroyed, and none of the four hooks runs on it.
template <class Base>
class ManagerBase : public Base {
public:
    bool IsMe() const { return singletonSlot.instance.Get() == this; }

    /// Runs once, when this is already the instance, so set-up may reach it through `Instance`.
    virtual void Init() {}
    /// Runs once at quit, before the last `Save`.
    virtual void AppIsQuiting() {}
    /// Runs when the app is paused and at quit.
    virtual void Save() {}
    /// Runs when the app resumes.
    virtual void RefreshPause() {}

protected:
    explicit ManagerBase(SingletonSlot& slot) : singletonSlot(slot) {}

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    SingletonSlot& singletonSlot;
};
extern template class ManagerBase<Component>;
extern template class ManagerBase<QelUpdater>;

/// A manager that is found or created on first use and then lives until the app ends.
template <class T, class Base = Component>
class QelSingleton : public ManagerBase<Base> {
public:
    /// Empty only once the app is quitting and the manager is gone.
    static Ref<T> Instance() {
        if (Component* existing = slotOfType.instance.Get())
            return static_cast<T*>(existing);
        return static_cast<T*>(slotOfType.FindOrCreate(SingletonSlot::TypeOf<T>(), &SingletonSlot::AttachTo<T>));
    }
    /// Never creates. False from the manager's quit step on.
    static bool HasInstance() { return slotOfType.HasManager(typeid(T)); }
    static bool IsInited() { return slotOfType.isInited; }

protected:
    QelSingleton() : ManagerBase<Base>(slotOfType) {}

private:
    static inline SingletonSlot slotOfType;
};

/// A manager that is also ticked by the update loop.
template <class T>
class QelSingletonUpdater : public QelSingleton<T, QelUpdater> {};

/// Has the manager refreshed whenever the internet comes back, or no longer.
void FollowInternet(ManagerBase<Component>& manager, bool follow);

/// A manager whose `RefreshPause` also runs each time the internet becomes available.
template <class T>
class QelSingletonOnline : public QelSingleton<T> {
protected:
    void OnCreate() override {
        QelSingleton<T>::OnCreate();
        FollowInternet(*this, this->IsMe());
    }
    void OnQuit() override {
        QelSingleton<T>::OnQuit();
        FollowInternet(*this, false);
    }
};

/// The life cycle of a host: that of a manager, but its hooks do not wait for `Init` to have finished.
class HostBase : public ManagerBase<Component> {
protected:
    using ManagerBase::ManagerBase;

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};

/// A host that a first scene holds. It is never created on demand, and survives scene loads unless it has a parent.
template <class T>
class QelSingletonSafe : public HostBase {
public:
    /// Logs an error and is empty when no scene has one.
    static Ref<T> Instance() {
        if (Component* existing = slotOfType.instance.Get())
            return static_cast<T*>(existing);
        return static_cast<T*>(slotOfType.FindHost(SingletonSlot::TypeOf<T>()));
    }
    static bool HasInstance() { return static_cast<bool>(slotOfType.instance); }
    static bool IsInited() { return slotOfType.isInited; }

protected:
    QelSingletonSafe() : HostBase(slotOfType) {}

private:
    static inline SingletonSlot slotOfType;
};

/// The life cycle of a scene's controller. It sets itself up in `OnCreate`, after calling this one and asking `IsMe`.
class SceneControllerBase : public Component {
public:
    bool IsMe() const { return isTheInstance; }

    /// Runs when the app is paused, and once more at destruction or quit, whichever comes first.
    virtual void Save();
    /// Runs when the app resumes.
    virtual void RefreshPause() {}

protected:
    explicit SceneControllerBase(SingletonSlot& slot) : singletonSlot(slot) {}

    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void SaveForTheLastTime();

    SingletonSlot& singletonSlot;
    bool isTheInstance = false;
    bool onDestroyed = false;
};

/// A controller that lives and dies with its scene, and is never created on demand.
template <class T>
class QelSingletonScene : public SceneControllerBase {
public:
    /// Logs an error and is empty when no scene has one.
    static Ref<T> Instance() {
        if (Component* existing = slotOfType.instance.Get())
            return static_cast<T*>(existing);
        return static_cast<T*>(slotOfType.FindController(SingletonSlot::TypeOf<T>()));
    }
    static bool HasInstance() { return static_cast<bool>(slotOfType.instance); }

protected:
    QelSingletonScene() : SceneControllerBase(slotOfType) {}

private:
    static inline SingletonSlot slotOfType;
};

} // namespace zorbel
