#pragma once

#include "platform/core/Fields.h"
#include "platform/scene/SceneObject.h"

#include <unordered_map>

namespace zorbel {

/// Which copy was made of which object, during `Instantiate`.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { copies[original.InstanceId().slot] = &copy; }
    /// Null for an object outside the copied tree.
    Object* CopyOf(ObjectId original) const;

private:
    std::unordered_map<std::uint32_t, Object*> copies;
};

/// While one of these lives, the names in reference fields are looked up from its object: "." is that object, ".."
/// its parent, "@Name" a template, and any other name or end of a path the nearest such object, looking below the
/// object first and then below each of its parents in turn.
class LinkScope {
public:
    explicit LinkScope(SceneObject& from);
    ~LinkScope();
    LinkScope(const LinkScope&) = delete;
    LinkScope& operator=(const LinkScope&) = delete;

    /// The object that `name` means. These throw `DataError` if there is none.
    static SceneObject& FindObject(const Value& name);
    /// The nearest object of that name which has a component that `cast` accepts; gives what `cast` made of it.
    static void* FindComponent(const Value& name, SceneObject::Cast cast);
    /// The nearest component that `cast` accepts, on the object, on its parents or else around it. May be null.
    static void* FindNearest(SceneObject::Cast cast);

private:
    SceneObject* previous;
};

template <class T>
struct Codec<Ref<T>> {
    static Ref<T> Read(const Value& value) {
        if (value.IsNull())
            return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>)
            return LinkScope::FindObject(value);
        else
            return static_cast<T*>(LinkScope::FindComponent(value, &SceneObject::CastTo<T>));
    }
    static void Relink(Ref<T>& ref, const CopyMap& copies) {
        if (Object* copy = copies.CopyOf(ref.Id()))
            ref = dynamic_cast<T*>(copy);
    }
    static bool IsMissing(const Ref<T>& ref) { return !ref; }
};

template <class T>
struct Codec<MaybeRef<T>> {
    static MaybeRef<T> Read(const Value& value) { return Codec<Ref<T>>::Read(value); }
    static void Relink(MaybeRef<T>& ref, const CopyMap& copies) { Codec<Ref<T>>::Relink(ref, copies); }
};

} // namespace zorbel
