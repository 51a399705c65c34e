#include "platform/ui/CanvasWalk.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Selectable.h"

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace zorbel {
namespace {

/// What a walk makes of a component: the first of these that it is, and whether it is a graphic.
enum class Role : std::uint8_t { Canvas, Transform, Group, Mask, Control, Other };
struct Roles {
    Role role = Role::Other;
    bool isGraphic = false;
};

template <class T>
bool Is(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
}

/// Found once for each class: every frame asks it of every component in view, and a cast that fails goes through
/// all of the class's bases and compares their names. The classes asked last are in a small table by the address of
/// their information, which answers almost every ask without the map's search.
Roles RolesOf(Component& component) {
    struct Recent {
        const std::type_info* type = nullptr;
        Roles roles;
    };
    static std::array<Recent, 64> recent;
    const std::type_info* const type = &typeid(component);
    Recent& place = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
    if (place.type == type)
        return place.roles;
    static std::unordered_map<const std::type_info*, Roles> known;
    const auto [entry, isNew] = known.try_emplace(type);
    Roles& roles = entry->second;
    if (isNew) {
        roles.role = Is<Canvas>(component)          ? Role::Canvas
                     : Is<RectTransform>(component) ? Role::Transform
                     : Is<CanvasGroup>(component)   ? Role::Group
                     : Is<Mask>(component)          ? Role::Mask
                     : Is<Selectable>(component)    ? Role::Control
                                                    : Role::Other;
        roles.isGraphic = Is<Graphic>(component) && roles.role != Role::Transform;
    }
    place = {type, roles};
    return roles;
}

} // namespace

void CanvasWalk::Run(Canvas& canvas) {
    Visit(canvas.Owner(), InheritedBy(canvas.Owner()), canvas);
}

void CanvasWalk::Apply(const CanvasGroup& group, Inherited& inherited) {
    if (!group.IsEnabled())
        return;
    if (group.ignoreParentGroups)
        inherited = {.canvasTakesTouches = inherited.canvasTakesTouches};
    inherited.alpha *= Clamp01(group.alpha);
    inherited.groupsTakeTouches &= group.blocksTouches;
}

CanvasWalk::Inherited CanvasWalk::InheritedBy(const SceneObject& object) {
    const SceneObject* parent = object.Parent().Get();
    if (!parent)
        return {};
    Inherited inherited = InheritedBy(*parent);
    if (const auto group = parent->GetComponent<CanvasGroup>())
        Apply(*group, inherited);
    return inherited;
}

void CanvasWalk::Visit(SceneObject& object, Inherited inherited, const Canvas& start) {
    Node node{object, inherited};
    for (Component* component : object.ComponentsView()) {
        const Role role = RolesOf(*component).role;
        if (role == Role::Canvas) {
            const auto* canvas = static_cast<Canvas*>(component);
            if (canvas != &start && (canvas->overrideSorting || !canvas->IsEnabled()))
                return;
            node.inherited.canvasTakesTouches = canvas->hitTest;
        } else if (!component->IsEnabled() || role == Role::Transform) {
            continue;
        } else if (role == Role::Group) {
            Apply(*static_cast<CanvasGroup*>(component), node.inherited);
        } else if (role == Role::Mask) {
            node.mask = static_cast<Mask*>(component);
        } else if (role == Role::Control) {
            node.control = static_cast<Selectable*>(component);
        }
    }
    if (!Enter(node))
        return;

    for (Component* component : object.ComponentsView())
        if (RolesOf(*component).isGraphic && component->IsEnabled())
            VisitGraphic(*static_cast<Graphic*>(component), node);
    BeforeChildren(node);
    for (SceneObject* child : object.ChildrenView())
        if (child->IsActiveSelf())
            Visit(*child, node.inherited, start);
    Leave(node);
}

} // namespace zorbel
