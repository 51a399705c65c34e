#pragma once

#include "gamedata/inventory/BoostType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Ease.h"

#include <vector>

namespace zorbel {

class Animator;
class Bubble;
class Skeleton;

/// A boost on its way from the bird to the bubble that it turns into.
class FlyingCrownRushBooster : public Component {
public:
    /// Flies from where it is to the destination, setting out towards the destination plus the offset, and answers
    /// the seconds until it lands. The curve is the ease unless it is empty.
    float FlyBooster(float x, float y, float time, float delay, float offsetX, float offsetY, Ease ease,
                     const Curve& curve, Action onComplete);
};

/// The bird that brings the crowns' boosts at the start of the highest level: it flies in wearing the streak's crown,
/// stops above the board while the boosts drop onto their bubbles, and flies on. A double tap hurries it.
class CrownRushBoosterSpawner : public Component {
public:
    static constexpr float FLIGHT_SECONDS = 1;

    /// The bird's way across the screen; it is stopped while the boosts drop.
    Ref<Animator> flyingBirdForCrownRushBoosters;
    Ref<Skeleton> skeletonAnimation;
    Curve FlyCurve;
    Ref<FlyingCrownRushBooster> thunderBubbleRef, smallBombBubbleRef, bigBombBubbleRef;
    FIELDS(flyingBirdForCrownRushBoosters, skeletonAnimation, FlyCurve, thunderBubbleRef, smallBombBubbleRef,
           bigBombBubbleRef)

    void Show(const std::vector<BoostType>& boosts);
    void Hide();

    /// The bird's skin for a crown level.
    static const char* SkinFor(int crownLevel);

private:
    Routine Deliver(std::vector<BoostType> boosts);
    void OnDoubleTap();
    void Fly(const Ref<FlyingCrownRushBooster>& original, BoostType boost, const Ref<Bubble>& target);
};

} // namespace zorbel
