#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace zorbel {

class Image;

/// A UI element that can be dragged: a small copy of it follows the finger.
class DragGameObj : public Component, public DragHandler {
public:
    /// The copy lies in the plane of whatever is under the finger, not in that of the canvas.
    bool dragOnSurfaces = true;
    float DragIconScale = 0.5f;
    /// Keeps the copy clear of the finger, in world units.
    Vec3 delta{0.4f, 1.4f, 0};
    FIELDS(dragOnSurfaces, DragIconScale, delta)

    template <class T>
    static Ref<T> FindInParents(Ref<SceneObject> object) {
        return object ? object->GetComponentInParent<T>() : nullptr;
    }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { RemoveIcon(); }

private:
    void OnPause(bool paused) override;
    void OnDestroy() override { RemoveIcon(); }
    void RemoveIcon();

    Ref<SceneObject> m_DraggingIcon;
    Ref<SceneObject> m_DraggingPlane;
};

/// A place where a `DragGameObj` can be dropped. It lights up while one is held over it.
class DropGameObj : public Component, public DropHandler, public PointerEnterHandler, public PointerExitHandler {
public:
    MaybeRef<Image> containerImage;
    Color highlightColor = Color::FromBytes(255, 235, 4);
    FIELDS(containerImage, highlightColor)

    Event<Ref<DragGameObj>> objectDropped;
    Event<Ref<DragGameObj>> objectEntered;
    Event<Ref<DragGameObj>> objectExited;

    static Ref<DragGameObj> GetDragGameObj(const PointerEvent& event);
    static Sprite GetDropSprite(const PointerEvent& event);

    void OnDrop(const PointerEvent& event) override { Leave(event, objectDropped); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override { Leave(event, objectExited); }

private:
    void OnEnable() override;
    void Leave(const PointerEvent& event, const Event<Ref<DragGameObj>>& announcement);

    Color normalColor;
};

} // namespace zorbel
