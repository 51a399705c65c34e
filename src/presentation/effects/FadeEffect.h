#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace zorbel {

class Image;
class SpriteRenderer;

/// Runs the alpha of an image or a sprite through a curve, in game time. While one fade runs, others are ignored.
class FadeEffect : public Component {
public:
    bool showOnEnable = false;
    bool disableWhenEnd = false;
    float duration = 1;
    /// Which of the two targets is meant. An empty one is the object's own.
    bool isUI = false;
    Curve alphaEffectCurve;
    MaybeRef<Image> targetimg;
    MaybeRef<SpriteRenderer> targetSpriteRenderer;
    FIELDS(showOnEnable, disableWhenEnd, duration, isUI, alphaEffectCurve, targetimg, targetSpriteRenderer)

    void ShowEffect() { ShowEffect(TargetColor()); }
    void ShowEffect(Color color) { ShowEffect(color, duration); }
    void ShowEffect(Color color, float tempDuration);

private:
    void OnEnable() override;
    void OnDisable() override { showEffect = false; }
    Color& TargetColor();
    Routine RunEffect(Color color, float tempDuration);

    bool showEffect = false;
};

} // namespace zorbel
