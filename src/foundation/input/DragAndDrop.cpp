/*
 * Lets a UI element be dragged as a scaled copy and tells drop targets what is held over them. The
 * drag source creates the copy, moves it with each drag event and destroys it at the end. The
 * target reads the dragged object from the pointer event, so the two sides share no state of their
 * own.
 */
#include "foundation/input/DragAndDrop.h"

#include "foundation/QelLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvents.h"

namespace zorbel {

COMPONENT(DragGameObj);
COMPONENT(DropGameObj);

void DragGameObj::OnBeginDrag(const PointerEvent& event) {
    const auto canvas = FindInParents<Canvas>(Owner());
    if (!canvas)
        return;
    // A copy left from a drag that never got its end event would otherwise stay on screen.
    RemoveIcon();
    m_DraggingIcon = Instantiate<SceneObject>(Owner(), canvas->Owner());
    m_DraggingIcon->SetAsLastSibling();
    // With the default scale of 0.5, a 200 by 100 element gets a 100 by 50 copy.
    m_DraggingIcon->EnsureRect().SetSize(Owner().EnsureRect().Size() * DragIconScale);
    // The copy must let touches through, or it could hide the drop target beneath it from the
    // pointer.
    m_DraggingIcon->GetOrAddComponent<CanvasGroup>()->blocksTouches = false;
    m_DraggingPlane = dragOnSurfaces ? Owner() : canvas->Owner();
    OnDrag(event);
}

void DragGameObj::OnDrag(const PointerEvent& event) {
    if (!m_DraggingIcon)
        return;
    // When nothing suitable is under the finger, the last plane stays in use.
    if (dragOnSurfaces && event.hovered && event.hovered->Rect())
        m_DraggingPlane = event.hovered;
    if (!m_DraggingPlane)
        return;
    const Vec2 inPlane = UiEvents::ScreenToLocal(*m_DraggingPlane, event.position);
    // The screen point is taken into the plane's own space and back out to the world, and only
    // then shifted, so the offset does not turn with the plane.
    m_DraggingIcon->SetPosition(m_DraggingPlane->LocalToWorld(Vec3(inPlane, 0)) + delta);
    m_DraggingIcon->SetRotation(m_DraggingPlane->Rotation());
}

void DragGameObj::OnPause(bool paused) {
    // The copy is cleared on resuming, since the drag may not have survived the pause.
    if (!paused)
        RemoveIcon();
}

void DragGameObj::RemoveIcon() {
    Destroy(std::exchange(m_DraggingIcon, nullptr));
}

Ref<DragGameObj> DropGameObj::GetDragGameObj(const PointerEvent& event) {
    if (!event.dragging || !event.dragged)
        return nullptr;
    const auto dragged = event.dragged->GetComponent<DragGameObj>();
    if (!dragged)
        QelLog::Error("dragging a null sprite");
    return dragged;
}

Sprite DropGameObj::GetDropSprite(const PointerEvent& event) {
    if (!event.dragged)
        return {};
    if (const auto image = event.dragged->GetComponent<Image>())
        return image->sprite;
    QelLog::Error("dropped sprite is null");
    return {};
}

void DropGameObj::OnEnable() {
    // Remembers the resting colour that Leave puts back after a highlight.
    if (containerImage)
        normalColor = containerImage->color;
}

void DropGameObj::OnPointerEnter(const PointerEvent& event) {
    const auto dragged = GetDragGameObj(event);
    if (!dragged)
        return;
    if (containerImage)
        containerImage->color = highlightColor;
    objectEntered.Raise(dragged);
}

void DropGameObj::Leave(const PointerEvent& event, const Event<Ref<DragGameObj>>& announcement) {
    // The colour is restored before the drag is checked, so the highlight goes even when the event
    // no longer carries a draggable object.
    if (containerImage)
        containerImage->color = normalColor;
    if (const auto dragged = GetDragGameObj(event))
        announcement.Raise(dragged);
}

} // namespace zorbel
