/*
 * Applies clips to the objects they target, with one slot for each pair of object and channel.
 * Bind hands the tracks of a clip to the slots; Apply then samples them, blends from the value
 * held before the binding and writes the result. A slot remembers the object's rest value, on
 * which motion is built and to which it returns when no track drives it. Slots point into the
 * bound clip, so it must live as long as they use it.
 */
#include "platform/animation/ObjectPose.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Appearance.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace zorbel {

namespace {

/// Angles are read back through a quaternion, so an untouched one can differ by this much.
constexpr float ANGLE_TOLERANCE = 0.05f;

bool IsAngle(Channel channel) {
    return channel == Channel::Rotation || channel == Channel::RotationY;
}
bool IsOffset(Channel channel) {
    return channel == Channel::X || channel == Channel::Y || IsAngle(channel);
}
bool IsFactor(Channel channel) {
    return channel == Channel::ScaleX || channel == Channel::ScaleY;
}

Vec3 PlaceOf(const SceneObject& object) {
    const auto rect = object.Rect();
    return rect ? Vec3(rect->AnchoredPosition(), 0) : object.LocalPosition();
}

void SetPlace(SceneObject& object, Vec3 place) {
    if (const auto rect = object.Rect())
        rect->SetAnchoredPosition(Vec2(place));
    else
        object.SetLocalPosition(place);
}

template <class Vector>
Vector WithAxis(Vector vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

float Color::* PartOf(Channel channel) {
    return channel == Channel::Red ? &Color::r : channel == Channel::Green ? &Color::g : &Color::b;
}

float Read(const SceneObject& object, Channel channel) {
    switch (channel) {
    case Channel::X: return PlaceOf(object).x;
    case Channel::Y: return PlaceOf(object).y;
    case Channel::Rotation: return object.LocalEuler().z;
    case Channel::RotationY: return object.LocalEuler().y;
    case Channel::ScaleX: return object.LocalScale().x;
    case Channel::ScaleY: return object.LocalScale().y;
    case Channel::Alpha: return Appearance::AlphaOf(object);
    case Channel::Fill: return object.GetComponent<Image>()->fillAmount;
    case Channel::Width: return object.Rect()->Size().x;
    case Channel::Height: return object.Rect()->Size().y;
    case Channel::Active: return object.IsActiveSelf() ? 1 : 0;
    // Red, green and blue come here; Apply sends sprites to ApplySprite instead.
    default: return Appearance::ColorOf(object).*PartOf(channel);
    }
}

void Write(SceneObject& object, Channel channel, float value) {
    switch (channel) {
    case Channel::X: return SetPlace(object, WithAxis(PlaceOf(object), 0, value));
    case Channel::Y: return SetPlace(object, WithAxis(PlaceOf(object), 1, value));
    case Channel::Rotation: return object.SetLocalEuler(WithAxis(object.LocalEuler(), 2, value));
    case Channel::RotationY: return object.SetLocalEuler(WithAxis(object.LocalEuler(), 1, value));
    case Channel::ScaleX: return object.SetLocalScale(WithAxis(object.LocalScale(), 0, value));
    case Channel::ScaleY: return object.SetLocalScale(WithAxis(object.LocalScale(), 1, value));
    case Channel::Alpha: return Appearance::SetAlpha(object, value);
    case Channel::Fill: object.GetComponent<Image>()->fillAmount = value; return;
    case Channel::Width: return object.Rect()->SetSize(WithAxis(object.Rect()->Size(), 0, value));
    case Channel::Height: return object.Rect()->SetSize(WithAxis(object.Rect()->Size(), 1, value));
    case Channel::Active: return object.SetActive(value != 0);
    default: {
        Color color = Appearance::ColorOf(object);
        color.*PartOf(channel) = value;
        Appearance::SetColor(object, color);
    }
    }
}

} // namespace

Ref<SceneObject> ObjectPose::FindTarget(SceneObject& root, const std::string& target) {
    return target.empty() ? Ref(&root) : root.FindBelow(target);
}

void ObjectPose::Bind(SceneObject& root, const Clip& clip) {
    // Slots that lose their tracks are kept, as they still have to blend back to rest.
    for (Slot& slot : slots) {
        slot.tracks.clear();
        slot.valueBefore = slot.value;
    }
    for (const Track& track : clip.tracks) {
        const auto object = FindTarget(root, track.target);
        if (!object)
            continue;
        auto slot = std::ranges::find_if(
            slots, [&](const Slot& each) { return each.object == object && each.channel == track.channel; });
        if (slot == slots.end())
            slot = slots.insert(slot, {object, track.channel});
        slot->tracks.push_back(&track);
    }
}

void ObjectPose::Apply(float progress, float blend) {
    // By index: activating an object runs game code, which may bind another clip.
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (!slot.object || (slot.tracks.empty() && !slot.captured))
            continue;
        // Sprites and the active state cannot be mixed, so they switch at once whatever the blend.
        if (slot.channel == Channel::Sprite)
            ApplySprite(slot, progress);
        else
            ApplyNumber(slot, progress, slot.channel == Channel::Active ? 1 : blend);
    }
}

void ObjectPose::ApplyNumber(Slot& slot, float progress, float blend) {
    const Channel channel = slot.channel;
    const float present = Read(*slot.object, channel);
    const bool untouched =
        IsAngle(channel) ? std::abs(DeltaAngle(present, slot.written)) < ANGLE_TOLERANCE : present == slot.written;
    // An offset or factor that differs from what was written last has been changed by others, and
    // becomes the new rest. With rest 10 and an offset of 5, 15 is written; if the object is then
    // put at 40, the next result is 45. Other channels keep the rest value of their first capture.
    if (!slot.captured || (!untouched && (IsOffset(channel) || IsFactor(channel))))
        slot.rest = present;
    // Starts from what changes nothing: 0 for sums, 1 for products, otherwise the rest value,
    // which the last track replaces.
    float value = IsOffset(channel) ? 0 : IsFactor(channel) ? 1 : slot.rest;
    if (!slot.captured)
        slot.valueBefore = value;
    for (const Track* track : slot.tracks) {
        const float sample = track->Sample(progress);
        value = IsOffset(channel) ? value + sample : IsFactor(channel) ? value * sample : sample;
    }
    // Going from 10 to 30, a blend of 0.25 gives 30 + (10 - 30) * 0.75 = 15. Angles take the
    // shorter way round.
    if (blend < 1)
        value += (IsAngle(channel) ? DeltaAngle(value, slot.valueBefore) : slot.valueBefore - value) * (1 - blend);

    // The stored value stays in art units, and only the written one is scaled.
    const float unit = channel == Channel::X || channel == Channel::Y ? Appearance::ArtUnitAround(*slot.object) : 1;
    // The slot is complete before Write, which may run game code that binds another clip and so
    // moves the slots.
    slot.value = value;
    // A slot without tracks is let go when the blend is complete, with the rest value as its last
    // write.
    slot.captured = !slot.tracks.empty() || blend < 1;
    slot.written = IsOffset(channel) ? slot.rest + value * unit : IsFactor(channel) ? slot.rest * value : value;
    if (slot.written != present)
        Write(*slot.object, channel, slot.written);
}

void ObjectPose::ApplySprite(Slot& slot, float progress) {
    if (!slot.captured)
        slot.restSprite = Appearance::SpriteOf(*slot.object);
    slot.captured = !slot.tracks.empty();
    Sprite sprite = slot.restSprite;
    // A sample is a whole index, because sprite tracks are stepped. The name 'rest' keeps the
    // sprite found at capture, or the one an earlier track has chosen.
    for (const Track* track : slot.tracks)
        if (const std::string& name = track->spriteNames[static_cast<size_t>(track->Sample(progress))]; name != "rest")
            sprite = Sprite::Find(name);
    Appearance::SetSprite(*slot.object, sprite);
}

} // namespace zorbel
