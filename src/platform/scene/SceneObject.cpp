/*
 * Changes the scene tree and passes the consequences on to Lifecycle. Operations that add, move or
 * switch an object first bring the tree and placement up to date, then refresh activity, and then
 * send notifications, so component code meets a finished state. A root holds its scene and other
 * objects find theirs through their parents. Copying works in two passes, first the objects and
 * then the references between them.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/IdleSearch.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace zorbel {
namespace {

// Runs once the whole tree is copied, because a field may refer to an object that is copied after
// its holder. References that lead outside the tree have no entry in the map and stay as they are.
void RelinkTree(const SceneObject& tree, const CopyMap& copies) {
    for (Component* component : tree.ComponentsView())
        ComponentType::FieldsOf(*component).Relink(copies);
    for (const SceneObject* child : tree.ChildrenView())
        RelinkTree(*child, copies);
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    // A parent that is empty or already gone gives null here, and the object then goes into the
    // active scene.
    SceneObject& object = Lifecycle::NewObject(std::move(name), parent.Get(), *Scenes::Active());
    Lifecycle::RefreshActivity(object);
    Lifecycle::NotifyChildrenChanged(object.parent);
    return object;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value)
        return;
    if (!value)
        IdleSearch::Deactivated();
    Lifecycle::RefreshActivity(*this);
    Lifecycle::NotifyChildrenChanged(parent);
}

bool SceneObject::IsTemplate() const {
    // Decided by the root's scene, so whatever lies below a template counts as one too.
    return GetScene() == &Lifecycle::Shelf();
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

Ref<Scene> SceneObject::GetScene() const {
    return parent ? parent->GetScene() : scene;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent || dying || !InstanceId().IsAlive())
        return;
    // IsInside is also true for the object itself. A cycle would make the walks up the parents,
    // such as Root and Path, endless.
    if (newParent && newParent->IsInside(*this))
        throw std::logic_error(Path() + " cannot be put inside itself");

    // World values depend on the present parents, so they are read before the move.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    SceneObject* const oldParent = parent;
    Lifecycle::Move(*this, newParent.Get(), *GetScene());
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0)
                localScale[axis] = scale[axis] / parentScale[axis];
        SetRotation(rotation);
        // Works out a new size delta for the same size: 300 wide under anchors 0 and 1 goes from
        // -500 in a parent of 800 to -700 in one of 1000. This also places the object by its
        // anchors, so the position has to be restored after it.
        if (rect)
            rect->SetSize(rect->Size());
        SetPosition(position);
    } else if (rect) {
        // The anchors and offsets stay, and the position and size follow from the new parent's
        // rectangle.
        rect->Refresh();
    }

    Lifecycle::RefreshActivity(*this);
    Lifecycle::NotifyParentChanged(*this);
    Lifecycle::NotifyChildrenChanged(oldParent);
    Lifecycle::NotifyChildrenChanged(parent);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {children.begin(), children.end()};
}

// A root must have a scene here; the callers below check for that first.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

int SceneObject::SiblingIndex() const {
    return parent || scene ? static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent && !scene)
        return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The object is already out of the list, so the index is its final place: moving A to 1 in A,
    // B, C gives B, A, C. Clamping turns INT32_MAX into the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    Lifecycle::NotifyChildrenChanged(parent);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

bool SceneObject::PathEndsWith(std::string_view path) const {
    if (!path.ends_with(name))
        return false;
    // Names must match whole. For "Map/Icon", Icon leaves "Map/" and its parent is asked about
    // "Map"; for an object Icon, "BigIcon" leaves "Big", which lacks the slash and fails.
    path.remove_suffix(name.size());
    return path.empty() || (parent && path.ends_with('/') && parent->PathEndsWith(path.substr(0, path.size() - 1)));
}

Ref<RectTransform> SceneObject::Rect() const {
    return rect;
}

RectTransform& SceneObject::EnsureRect() {
    if (!rect)
        AddComponent<RectTransform>();
    return *rect;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = Lifecycle::Adopt(*this, std::move(component));
    if (&added == rect) {
        // The new rectangle takes its offset from where the object already stands, so adding it
        // does not move the object. Child rectangles had no parent rectangle until now and are
        // laid out afresh.
        rect->FollowLocalPosition();
        for (SceneObject* child : children)
            if (child->rect)
                child->rect->Refresh();
    }
    Lifecycle::Refresh(added);
}

void Destroy(Ref<Object> target, float delay) {
    if (target)
        Lifecycle::DestroyLater(target, delay);
}

void DestroyNow(Ref<Object> target) {
    // A target that is gone gives an empty reference in both branches, so nothing happens.
    if (const auto object = target.As<SceneObject>())
        Lifecycle::DestroyTrees({object});
    else if (const auto component = target.As<Component>())
        Lifecycle::DestroyComponent(*component);
}

void KeepAcrossLoads(Ref<SceneObject> root) {
    // An object with a parent is left where it is.
    if (!root->Parent())
        Lifecycle::Move(*root, nullptr, Lifecycle::Kept());
}

Object* detail::Copy(const Object& original, Ref<SceneObject> parent, const Vec3* position, const Quat* rotation) {
    const auto* component = dynamic_cast<const Component*>(&original);
    // Throws std::bad_cast when the original is neither a component nor a scene object.
    const SceneObject& source = component ? component->Owner() : dynamic_cast<const SceneObject&>(original);

    CopyMap copies;
    SceneObject& copy = Lifecycle::CopyTree(source, nullptr, copies);
    RelinkTree(copy, copies);
    Object* const counterpart = copies.CopyOf(original.InstanceId());

    Lifecycle::Move(copy, parent.Get(), *Scenes::Active());
    // Setting the same value still runs Refresh, which fits the position and size to the new
    // parent's rectangle.
    if (const auto rect = copy.Rect())
        rect->SetAnchoredPosition(rect->AnchoredPosition());
    // The rotation is read only along with a position; callers pass both or neither.
    if (position) {
        copy.SetPosition(*position);
        copy.SetRotation(*rotation);
    }
    // Comes after relinking and placement, so components that wake here see the copy's own
    // references and its final place.
    Lifecycle::RefreshActivity(copy);
    Lifecycle::NotifyChildrenChanged(parent.Get());
    return counterpart;
}

} // namespace zorbel
