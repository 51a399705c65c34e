/*
 * Reads and changes colour, alpha and sprite without the caller knowing which component holds
 * them. Three finders return a pointer to the live field, or null, and each getter and setter goes
 * through the same finder, so what is read is what would be written. The last functions choose the
 * length of an art unit by whether a canvas is involved.
 */
#include "platform/tween/Appearance.h"

#include "platform/animation/Skeleton.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace zorbel {

namespace {

// The first match wins: graphic, then sprite renderer, then skeleton. The pointer leads into the
// component, so it is used at once and not kept.
Color* FindColor(const SceneObject& object) {
    if (const auto graphic = object.GetComponent<Graphic>())
        return &graphic->color;
    if (const auto renderer = object.GetComponent<SpriteRenderer>())
        return &renderer->color;
    const auto skeleton = object.GetComponent<Skeleton>();
    return skeleton ? &skeleton->color : nullptr;
}

float* FindAlpha(const SceneObject& object) {
    // A group hides the colour's own alpha: on an object with both, only the group's is read and
    // changed.
    if (const auto group = object.GetComponent<CanvasGroup>())
        return &group->alpha;
    Color* color = FindColor(object);
    return color ? &color->a : nullptr;
}

Sprite* FindSprite(const SceneObject& object) {
    if (const auto image = object.GetComponent<Image>())
        return &image->sprite;
    const auto renderer = object.GetComponent<SpriteRenderer>();
    return renderer ? &renderer->sprite : nullptr;
}

} // namespace

Color Appearance::ColorOf(const SceneObject& object) {
    const Color* color = FindColor(object);
    return color ? *color : Color::White();
}

void Appearance::SetColor(SceneObject& object, Color color) {
    if (Color* own = FindColor(object))
        *own = color;
}

float Appearance::AlphaOf(const SceneObject& object) {
    const float* alpha = FindAlpha(object);
    return alpha ? *alpha : 1;
}

void Appearance::SetAlpha(SceneObject& object, float alpha) {
    // Clamping keeps an overshooting ease in range: 1.2 is stored as 1. The group is added just
    // once, since the finder meets it on the next call.
    if (float* own = FindAlpha(object))
        *own = Clamp01(alpha);
    else if (object.Rect())
        object.AddComponent<CanvasGroup>()->alpha = Clamp01(alpha);
}

Sprite Appearance::SpriteOf(const SceneObject& object) {
    const Sprite* sprite = FindSprite(object);
    return sprite ? *sprite : Sprite();
}

void Appearance::SetSprite(SceneObject& object, const Sprite& sprite) {
    if (Sprite* own = FindSprite(object))
        *own = sprite;
}

bool Appearance::IsInInterface(const SceneObject& object) {
    return static_cast<bool>(object.GetComponentInParent<Canvas>());
}

float Appearance::ArtUnitWithin(const SceneObject& object) {
    return IsInInterface(object) ? 1 : 1 / ART_UNITS_PER_WORLD_UNIT;
}

float Appearance::ArtUnitAround(const SceneObject& object) {
    // The object's placement is measured in its parent's coordinates, so the parent's unit
    // decides.
    if (const auto parent = object.Parent())
        return ArtUnitWithin(*parent);
    // A UI element without a parent is waiting to be put on a canvas.
    return object.Rect() && !IsInInterface(object) ? 1 : 1 / ART_UNITS_PER_WORLD_UNIT;
}

} // namespace zorbel
