/*
 * Shakes objects by giving them random local positions each frame. ShakeEffect runs a timed
 * routine over a list of objects and puts them back at the end; ShakeEffectUI moves its own
 * rectangle for as long as its flag is set.
 */
#include "presentation/effects/ShakeEffect.h"

#include "platform/core/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace zorbel {

COMPONENT(ShakeEffect);
COMPONENT(ShakeEffectUI);

void ShakeEffect::Shake() {
    if (!shaking)
        StartRoutine(Shake(shakeObj, duration, magnitude));
}

Routine ShakeEffect::Shake(std::vector<Ref<SceneObject>> gos, float seconds, float mag) {
    shaking = true;
    // Parallel to gos by index. Each entry must exist here, while placeEach skips those that have
    // gone since.
    std::vector<Vec3> homes;
    for (const auto& object : gos)
        homes.push_back(object->LocalPosition());
    const auto placeEach = [&](auto placeOf) {
        for (size_t i = 0; i < gos.size(); ++i)
            if (gos[i])
                gos[i]->SetLocalPosition(placeOf(homes[i]));
    };
    auto& decoration = Random::Stream("decoration");
    for (float elapsed = 0; elapsed < seconds;) {
        // One jolt per frame is shared by all objects; a mag of 0.2 keeps each axis within -0.2 to
        // 0.2.
        const Vec2 jolt = Vec2{decoration.Range(-1.f, 1.f), decoration.Range(-1.f, 1.f)} * mag;
        placeEach([&](Vec3 home) { return Vec3(jolt, home.z); });
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    placeEach([](Vec3 home) { return home; });
    shaking = false;
}

void ShakeEffect::OnDisable() {
    // Deactivation ends the routine before it can say so.
    shaking = shaking && Owner().IsActive();
}

void ShakeEffectUI::OnCreate() {
    startPosition = Owner().Rect()->AnchoredPosition();
}

void ShakeEffectUI::OnFrame() {
    // Offset from the stored start and not from the current position, so the offsets do not add
    // up.
    if (shake)
        Owner().Rect()->SetAnchoredPosition(startPosition + Random::Stream("decoration").InsideUnitCircle() * factor);
}

} // namespace zorbel
