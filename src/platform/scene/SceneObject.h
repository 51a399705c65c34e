#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zorbel {

class Component;
class RectTransform;
class Scene;

/// Cameras choose what they draw by layer.
ENUM(Layer, Default = 0, UI = 5, Map = 8, Overlay = 9);
/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };
/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A node of a scene's tree: a name, a placement and the components that give it behaviour and looks.
class SceneObject final : public Object {
public:
    /// An empty, active object; without a parent it goes into the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    /// The first active object of that name, or with a path that ends so, in the loaded scenes.
    static Ref<SceneObject> FindInScenes(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    std::string name;
    std::string tag;
    // `layer`, the cameras' choice, is declared below beside the placement.

    // Activity

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, under active parents, in a loaded scene.
    bool IsActive() const { return active; }
    /// Creates, enables or disables the components below inside this call.
    void SetActive(bool value);
    bool IsTemplate() const;

    // Tree

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    Ref<Scene> GetScene() const;
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    /// Also true for the object itself.
    bool IsInside(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Empty out of range.
    Ref<SceneObject> Child(int index) const;
    /// A copy, so the tree may change meanwhile.
    std::vector<Ref<SceneObject>> Children() const;
    /// For walks that run no game code.
    std::span<SceneObject* const> ChildrenView() const { return children; }
    /// The child of that name, or the descendant at "a/b", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The nearest descendant of that name, or with a path that ends so, active or not.
    Ref<SceneObject> FindBelow(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    bool PathEndsWith(std::string_view path) const;

    // Placement. Angles are in degrees, counter-clockwise, and read back from 0 up to 360.

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    float LocalAngle() const { return LocalEuler().z; }
    void SetLocalAngle(float degrees) { SetLocalEuler({0, 0, degrees}); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    /// Moves in world space.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    float Angle() const { return Euler().z; }
    void SetAngle(float degrees) { SetEuler({0, 0, degrees}); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 WorldToLocal(Vec3 point) const;

    /// Empty for an object that is no part of a UI.
    Ref<RectTransform> Rect() const;
    /// The object's rectangle, added if it has none.
    RectTransform& EnsureRect();

    // Components. `T` may be a base class or an interface.

    /// On an active object, the component is created and enabled inside this call.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindOwn(&CastTo<T>));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const auto found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// Looks at this object too, whether it is active or not.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return static_cast<T*>(FindDown(&CastTo<T>, search));
    }
    /// Looks at this object too.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FindUp(&CastTo<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return AsRefs<T>(CollectOwn(&CastTo<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        return AsRefs<T>(CollectDown(&CastTo<T>, search));
    }
    /// For walks that run no game code.
    std::span<Component* const> ComponentsView() const { return components; }

    /// The first component of that type in the loaded scenes.
    template <class T>
    static Ref<T> FindComponent(Search search = Search::Active) {
        return static_cast<T*>(FindAnywhere(&CastTo<T>, search));
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
        return AsRefs<T>(CollectAnywhere(&CastTo<T>, search));
    }

    using Cast = void* (*)(Component*);
    /// Searches meet mostly components of other types than the one sought, and asking each costs a walk of its type's
    /// bases. Whether a type is one never changes, so the types that were not are kept, each in a place of its own by
    /// the address of its information, and are not asked again until another type takes the place; one of the very
    /// type sought is taken as it is. Every place holds a type that is not one, whichever thread wrote it last.
    template <class T, class Base = Component>
    static void* CastTo(Base* component) {
        static std::array<std::atomic<const std::type_info*>, 64> others{};
        if (!component)
            return nullptr;
        const std::type_info* type = &typeid(*component);
        if constexpr (requires { static_cast<T*>(component); })
            if (type == &typeid(T))
                return static_cast<T*>(component);
        std::atomic<const std::type_info*>& other =
            others[(reinterpret_cast<std::uintptr_t>(type) >> 4) % others.size()];
        if (other.load(std::memory_order_relaxed) == type)
            return nullptr;
        T* cast = dynamic_cast<T*>(component);
        if (!cast)
            other.store(type, std::memory_order_relaxed);
        return cast;
    }

private:
    friend class Lifecycle;
    friend class RectTransform;

    SceneObject() = default;

    template <class T>
    static std::vector<Ref<T>> AsRefs(const std::vector<void*>& found) {
        std::vector<Ref<T>> refs;
        for (void* each : found)
            refs.push_back(static_cast<T*>(each));
        return refs;
    }

    void Attach(std::unique_ptr<Component> component);
    void* FindOwn(Cast cast) const;
    void* FindDown(Cast cast, Search search) const;
    void* FindUp(Cast cast) const;
    static void* FindAnywhere(Cast cast, Search search);
    std::vector<void*> CollectOwn(Cast cast) const;
    std::vector<void*> CollectDown(Cast cast, Search search) const;
    static std::vector<void*> CollectAnywhere(Cast cast, Search search);
    std::vector<SceneObject*>& Siblings() const;
    void InvalidateMatrix();

    /// Kept on roots only.
    Scene* scene = nullptr;
    std::vector<Component*> components;
    RectTransform* rect = nullptr;
    bool activeSelf = true;
    bool active = false;
    bool dying = false;

    // What every frame reads of each of a thousand objects lies together: the walk takes the depth of the world
    // matrix, whether it is stale and the layer, most renderers the whole matrix, a stale one is made from the
    // placement and the parent's, and a move marks the children stale. The matrix and the layer take two lines of
    // memory wherever the heap puts the object, where they took three.
    Vec3 localPosition{0};
    Quat localRotation = NoRotation();
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool matrixStale = true;

public:
    Layer layer = Layer::Default;

private:
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
};

/// Destroys an object with everything below it, or one component, at the end of the frame, or after `delay` seconds
/// of game time. An empty reference, and destroying twice, are harmless.
void Destroy(Ref<Object> target, float delay = 0);
/// The same, inside the call.
void DestroyNow(Ref<Object> target);
/// Lets a root object survive scene loads.
void KeepAcrossLoads(Ref<SceneObject> root);

namespace detail {
/// Copies the object that is or carries `original`, and returns the copy's counterpart of `original`.
Object* Copy(const Object& original, Ref<SceneObject> parent, const Vec3* position, const Quat* rotation);
} // namespace detail

/// Copies a template or a live object with everything below it, keeping its local placement and its name. References
/// between the copied objects lead to the copies. Given a component, copies its object and returns the new component.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<SceneObject> parent = nullptr) {
    return static_cast<T*>(detail::Copy(*original, parent, nullptr, nullptr));
}
/// The same, at a place in the world.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Quat rotation = NoRotation(),
                   Ref<SceneObject> parent = nullptr) {
    return static_cast<T*>(detail::Copy(*original, parent, &position, &rotation));
}

} // namespace zorbel
