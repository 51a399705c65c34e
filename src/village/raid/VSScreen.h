#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "village/raid/RaidManager.h"

#include <vector>

namespace zorbel {

class Animator;
class Image;
class ParticleSystem;
class Skeleton;

/// The versus panel of two guards: the attacker's above, the defender's below, each in its guard's colours; they
/// rush in, clash, and the winner cheers. The testers bring it up with Q and put it away with W. The panel is the
/// animator's object; this component stays awake beside it to hear the keys.
class VSScreen : public Component {
public:
    /// The colours of one guard, in the order of the guards.
    struct ColorGroup {
        Color particleColor, glowSpriteColor, spriteColor, spriteColorDark;
        FIELDS(particleColor, glowSpriteColor, spriteColor, spriteColorDark)
    };
    /// One half of the panel.
    struct Panel {
        MaybeRef<ParticleSystem> particleSystem;
        Ref<Image> glowSpriteR, baseSpriteR, baseSpriteDarkR;
        Ref<Skeleton> hedgehogGraphics;
        FIELDS(particleSystem, glowSpriteR, baseSpriteR, baseSpriteDarkR, hedgehogGraphics)
    };

    std::vector<ColorGroup> colorGroups;
    Panel top, bottom;
    Ref<Animator> animator;
    FIELDS(colorGroups, top, bottom, animator)

    /// −1 the attacker wins, 1 the defender, 0 neither.
    int result = 0;

    void Set(RaidManager::LandmarkGuard attacker, RaidManager::LandmarkGuard defender, int outcome);
    void Show();
    void Hide();
    /// 0 when the guards clash, 1 when the panel has gone.
    void AnimationEventListener(int index);
    ACTIONS(Show, Hide, AnimationEventListener)

private:
    void OnFrame() override;
    void Paint(Panel& panel, RaidManager::LandmarkGuard guard);
};

} // namespace zorbel
