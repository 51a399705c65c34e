#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Bubble;
class QelAudioSource;
class SpriteRenderer;

/// A drop of paint that curves to its bubble, splashes and recolours it. The thrower sets the colour, `target` and
/// `isAlive`.
class PaintPowerupDrop : public Component {
public:
    Ref<QelAudioSource> audioSource;
    Ref<SpriteRenderer> drop, splash, splashDrops;
    /// One for each colour, then the snow that has none.
    std::vector<Sprite> dropSprites, splashSprites, slpashDropSprites;
    float speed = 2, distSpeedFactor = 0.01f;
    /// How near it must come.
    float threshold = 0.01f;
    float curveFactor = 1;
    FIELDS(audioSource, drop, splash, splashDrops, dropSprites, splashSprites, slpashDropSprites, speed,
           distSpeedFactor, threshold, curveFactor)

    bool isAlive = false;
    Ref<Bubble> target;

    int ColorID() const { return colorID + 1; }
    /// A colour below 1 is snow, which splashes without painting.
    void SetColorID(int color);
    void ApplyColor();

private:
    void OnFrame() override;
    void Splash();

    int colorID = 0;
    /// How far, and to which side, it swings out.
    float offset = 0;
};

} // namespace zorbel
