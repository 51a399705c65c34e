#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace zorbel {

/// Names one object for good: its slot is reused, but never with the same generation.
struct ObjectId {
    static constexpr std::uint32_t SLOT_COUNT = 1 << 20;

    std::uint32_t slot = 0;
    std::uint32_t generation = 1;

    bool IsAlive() const { return generations[slot] == generation; }
    /// Whether it was ever given an object.
    bool IsSet() const { return slot != 0; }
    auto operator<=>(const ObjectId&) const = default;

    static std::uint32_t generations[SLOT_COUNT];
};

/// Whatever a `Ref` can point to, and whatever can own a handler or a tween: scene objects, components, scenes, and
/// any plain class that derives from it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId InstanceId() const { return instanceId; }

protected:
    /// Makes every reference to this object false, ahead of freeing it.
    void Retire();

private:
    ObjectId instanceId;
};

/// Thrown by using an empty `Ref`, or one whose target is gone.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
    [[noreturn]] static void Throw(bool wasSet, const char* where);
};

/// A reference that may be kept: it turns false when its target is destroyed, and throws if it is used then.
/// `T` is an `Object` or an interface that one implements, and may be only forward-declared.
/// As a field of a component, a template must fill it; see `MaybeRef`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : pointer(target) {
        if constexpr (std::is_convertible_v<U*, const Object*>) {
            if (target)
                id = static_cast<const Object*>(target)->InstanceId();
        } else if (const auto* object = dynamic_cast<const Object*>(target)) {
            id = object->InstanceId();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()), id(other.Id()) {}

    /// Null once the target is gone. Not to be kept.
    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    T* operator->() const {
        if (!id.IsAlive())
            DeadReference::Throw(id.IsSet(), __PRETTY_FUNCTION__);
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return id.IsAlive(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    ObjectId Id() const { return id; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.Id();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator<(const Ref& other) const { return id < other.id; }

private:
    T* pointer = nullptr;
    ObjectId id;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A `Ref` field that a template may leave empty.
template <class T>
class MaybeRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    MaybeRef(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace zorbel

template <class T>
struct std::hash<zorbel::Ref<T>> {
    std::size_t operator()(const zorbel::Ref<T>& ref) const { return ref.Id().slot; }
};
