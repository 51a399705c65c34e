/*
 * Keeps one live component per slot and drives its life from creation to quit. Creation goes
 * through Claim, which admits the first component and destroys a later rival, then Init, and only
 * then is isInited set. Pause and quit use the slot's flags to decide whether to save, and once
 * applicationIsQuitting is set FindOrCreate hands out null. Scene controllers have no Init step
 * here and guard their final save with a flag of their own.
 */
#include "foundation/QelSingleton.h"

#include "foundation/QelLog.h"
#include "foundation/device/QelReachability.h"
#include "foundation/utility/QelStringLib.h"
#include "platform/core/TypeName.h"

namespace zorbel {

namespace {

std::string TagOf(const std::type_info& type) {
    return TypeName(type) + " [Qel.Singleton]";
}

} // namespace

// Looks for an existing component before building an object for a new one. The new component is
// not stored here: Claim does that when its OnCreate runs, so an override of OnCreate must still
// call the base.
Component* SingletonSlot::FindOrCreate(Type type, void (*attach)(SceneObject&)) {
    const std::string tag = TagOf(type.info);
    if (applicationIsQuitting) {
        QelLog::Error("{} is already destroyed. Returning null. Please check HasInstance first before accessing "
                      "instance in destructor.",
                      tag);
        return nullptr;
    }
    instance = type.find();
    if (!instance) {
        const auto object = SceneObject::Create(tag);
        attach(*object);
        QelLog::Dbg("{} instance created.", tag);
        KeepAcrossLoads(object);
    }
    return instance.Get();
}

// Never creates the component, only reports that it is missing. During quit a missing host is
// expected, so the error is held back.
Component* SingletonSlot::FindHost(Type type) {
    instance = type.find();
    if (!instance && !applicationIsQuitting)
        QelLog::Error("[Singleton] Please initialized the instance of {} by dragging prefab in first scene. Child "
                      "class must call base Awake, OnDestroy and onApplicationQuit",
                      TypeName(type.info));
    return instance.Get();
}

Component* SingletonSlot::FindController(Type type) {
    instance = type.find();
    if (!instance)
        QelLog::Error("[QelSingletonScene] Please initialized the instance of {} by dragging prefab in first scene. "
                      "Child class must call base Awake",
                      TypeName(type.info));
    return instance.Get();
}

// Answers false during quit even if the component still lives, which matches the null from
// FindOrCreate.
bool SingletonSlot::HasManager(const std::type_info& type) const {
    if (!applicationIsQuitting)
        return static_cast<bool>(instance);
    QelLog::Dbg("{} is already destroyed. Returning false in hasinstance.", TagOf(type));
    return false;
}

// The first component wins. A rival loses its whole owning object, not just itself, so other
// components on that object go too. Claiming again with the same component succeeds.
bool SingletonSlot::Claim(Component& candidate) {
    if (instance && instance.Get() != &candidate) {
        candidate.SetEnabled(false);
        Destroy(candidate.Owner());
        return false;
    }
    instance = candidate;
    return true;
}

template <class Base>
void ManagerBase<Base>::OnCreate() {
    // A duplicate leaves before Init, so it neither loads state nor touches the shared isInited
    // flag.
    if (!singletonSlot.Claim(*this)) {
        QelLog::Dbg("{} Destroying double instance: {}", TagOf(typeid(*this)), this->Owner().name);
        return;
    }
    if (this->Owner().Parent())
        QelLog::Warn(" I am singleton with parent: {}", QelStringLib::GetPath(this->Owner(), true));
    Init();
    singletonSlot.isInited = true;
}

template <class Base>
void ManagerBase<Base>::OnPause(bool paused) {
    if (!IsMe())
        return;
    // Saving before Init has finished could overwrite stored data with defaults, so an early pause
    // is only logged.
    if (!singletonSlot.isInited)
        QelLog::Error("{} is not Initialized, so no {} from OnApplicationPause.", TagOf(typeid(*this)),
                      paused ? "Save() called" : "RefreshPause()");
    else if (paused)
        Save();
    else
        RefreshPause();
}

template <class Base>
void ManagerBase<Base>::OnQuit() {
    if (!IsMe())
        return;
    QelLog::Dbg("{} instance is OnApplicationQuit.", TagOf(typeid(*this)));
    if (singletonSlot.applicationIsQuitting)
        return;
    // Runs before the flag is set, so the hook can still reach the instance through the slot. The
    // Save below runs after it, when FindOrCreate already returns null.
    AppIsQuiting();
    singletonSlot.applicationIsQuitting = true;
    if (singletonSlot.isInited)
        Save();
}

// The member bodies live in this source file, so a manager on another base class needs its own
// instantiation here to link.
template class ManagerBase<Component>;
template class ManagerBase<QelUpdater>;

void FollowInternet(ManagerBase<Component>& manager, bool follow) {
    // Removing first keeps repeated calls with follow set from registering the manager twice,
    // which would run RefreshPause twice per event.
    QelReachability::InternetAvailable.Remove(&manager, &ManagerBase<Component>::RefreshPause);
    if (follow)
        QelReachability::InternetAvailable.Add(&manager, &ManagerBase<Component>::RefreshPause);
}

void HostBase::OnCreate() {
    if (!singletonSlot.Claim(*this)) {
        QelLog::Warn("{} Destroying double instance.", TagOf(typeid(*this)));
        return;
    }
    // Only a root object is marked to be kept; a child's lifetime is left to its parent.
    if (!Owner().Parent())
        KeepAcrossLoads(Owner());
    Init();
    singletonSlot.isInited = true;
}

void HostBase::OnPause(bool paused) {
    if (IsMe())
        paused ? Save() : RefreshPause();
}

void HostBase::OnQuit() {
    // Must be worked out before the base call, which sets applicationIsQuitting. With isInited
    // false the base skips its Save and this method makes up for it; with isInited true the base
    // has saved and this one does not, so either way there is one save.
    const bool skippedByManager = IsMe() && !singletonSlot.applicationIsQuitting && !singletonSlot.isInited;
    ManagerBase::OnQuit();
    if (skippedByManager)
        Save();
}

// The base version only logs; a controller with state to keep overrides it.
void SceneControllerBase::Save() {
    QelLog::Info("{} [QelSingletonScene] instance is Save.", TypeName(typeid(*this)));
}

void SceneControllerBase::OnCreate() {
    isTheInstance = singletonSlot.Claim(*this);
}

void SceneControllerBase::OnDestroy() {
    SaveForTheLastTime();
}

void SceneControllerBase::OnQuit() {
    SaveForTheLastTime();
}

void SceneControllerBase::OnPause(bool paused) {
    if (IsMe())
        paused ? Save() : RefreshPause();
}

// Quit and destruction both lead here, and whichever comes first saves. The first call swaps
// onDestroyed from false to true and runs Save; the second gets true back and does nothing. Saves
// on pause do not count towards this.
void SceneControllerBase::SaveForTheLastTime() {
    if (IsMe() && !std::exchange(onDestroyed, true))
        Save();
}

} // namespace zorbel
