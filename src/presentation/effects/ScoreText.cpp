/*
 * Shows a score text that rises, grows and can fade, then hides for reuse. Set prepares everything
 * and activates the object; the activation starts the tween in OnEnable and the countdown in
 * SelfDestroy.
 */
#include "presentation/effects/ScoreText.h"

#include "foundation/utility/HueToColorUtility.h"
#include "platform/core/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "presentation/effects/SelfDestroy.h"

namespace zorbel {

COMPONENT(ScoreText);

namespace {

constexpr float START_SCALE = 0.8f;

} // namespace

void ScoreText::Set(Vec3 position, const std::string& score) {
    // Placed before the activation, because OnEnable takes the current position as the start of
    // the rise.
    Owner().SetPosition(position);
    txt->text = score;
    selfDestroy->Initialize(visibleDuration, SelfDestroy::KillType::DEACTIVATE);
    txt->color.a = 0;
    Owner().SetActive(true);
    if (changeColor && useRandomColor)
        PickColor();
}

void ScoreText::OnEnable() {
    // The value left runs from 1 to 0, but a Back ease overshoots. At -0.1 with a heightFactor of
    // 0.5, the text stands 0.55 up at scale 1.02; only the alpha is clamped.
    Tween::Value(this, 1.f, 0.f, visibleDuration, [this, start = Owner().LocalPosition()](float left) {
        txt->color.a = changeAlpha ? Clamp01((1 + fadeDelay) * Clamp01(left)) : 1;
        Owner().SetLocalPosition(start + Vec3(0, heightFactor * (1 - left), 0));
        Owner().SetLocalScale(LerpUnclamped(START_SCALE, 1, 1 - left));
    }).SetEase(easeType);
}

void ScoreText::PickColor() {
    const float hue = std::fmod(Random::Value() * 360, 360.f);
    const float saturation = Random::Range(0.5f, 1.f);
    txt->color = HueToColorUtility::GetColor(hue, saturation, Random::Range(0.75f, 1.f), 1);
    // Same hue and saturation as the text but a lower brightness range, so the shadow is darker.
    txt->shadow = HueToColorUtility::GetColor(hue, saturation, Random::Range(0.4f, 0.6f), 1);
}

} // namespace zorbel
