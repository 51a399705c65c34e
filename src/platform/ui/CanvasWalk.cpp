#include "platform/ui/CanvasWalk.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Selectable.h"

namespace zorbel {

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
        if (const auto* canvas = dynamic_cast<Canvas*>(component)) {
            if (canvas != &start && (canvas->overrideSorting || !canvas->IsEnabled()))
                return;
            node.inherited.canvasTakesTouches = canvas->hitTest;
        } else if (!component->IsEnabled() || dynamic_cast<RectTransform*>(component)) {
            continue;
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
            Apply(*group, node.inherited);
        } else if (auto* mask = dynamic_cast<Mask*>(component)) {
            node.mask = mask;
        } else if (auto* control = dynamic_cast<Selectable*>(component)) {
            node.control = control;
        }
    }
    if (!Enter(node))
        return;

    for (Component* component : object.ComponentsView())
        if (component->IsEnabled() && !dynamic_cast<RectTransform*>(component))
            if (auto* graphic = dynamic_cast<Graphic*>(component))
                VisitGraphic(*graphic, node);
    BeforeChildren(node);
    for (SceneObject* child : object.ChildrenView())
        if (child->IsActiveSelf())
            Visit(*child, node.inherited, start);
    Leave(node);
}

} // namespace zorbel
