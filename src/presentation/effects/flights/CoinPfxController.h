#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

#include <optional>
#include <vector>

namespace zorbel {

class TrailRenderer;

/// Flies coins or gems, one after another, from a point of the screen into a counter. It grants nothing and makes no
/// sound: that hangs on its two events. A show flies at most as many as its pool holds, and waits for no earlier one.
class CoinPfxController : public Component {
public:
    MaybeRef<SceneObject> destination;
    MaybeRef<SceneObject> source;
    Ref<SceneObject> coinTemplate;
    int initialInstanceCount = 0;
    /// Seconds between two launches.
    float gap = 0;
    /// Each flight lasts this divided by the number of coins, or by 2 for a single one.
    float effectDuration = 1;
    /// How far the starting points scatter to each side, in world units.
    float spread = 0;
    bool lastAbove = false;
    bool rotatePfxElement = false;
    /// Turns in one flight.
    float rotationMulti = 0;
    /// Above 0, the first coin pops into view and waits this long.
    float waitSecBeforeMove = 0;
    Curve movementCurveX = Curve::FromEase(Ease::Linear);
    Curve movementCurveY = Curve::FromEase(Ease::Linear);
    Curve scaleValueCurve = Curve::Constant(1);
    MaybeRef<SceneObject> GemStartPosRef;
    ActionList<> onCoinStartMoving, onCoinReachDestination;
    FIELDS(destination, source, coinTemplate, initialInstanceCount, gap, effectDuration, spread, lastAbove,
           rotatePfxElement, rotationMulti, waitSecBeforeMove, movementCurveX, movementCurveY, scaleValueCurve,
           GemStartPosRef, onCoinStartMoving, onCoinReachDestination)

    /// What each show publishes for callers to time their counters by. They are not the flights' true timing.
    float EffectDuration = 0;
    float totalDuration = 0;

    void Show(int count) { Show(count, effectDuration); }
    /// `duration` changes only the published values.
    void Show(int count, float duration);
    /// The points stay for later shows.
    void Show(int count, const Ref<SceneObject>& startPoint);
    void Show(int count, const Ref<SceneObject>& startPoint, const Ref<SceneObject>& endPoint);
    /// The position holds for this show only.
    void Show(int count, Vec3 startPos);
    void ShowGemFlyInWinScreen(int count);

    Vec3 StartPosition() const;
    Ref<SceneObject> GetNewInstance();
    static float GetValue(float a, float b, float t) { return LerpUnclamped(a, b, t); }

private:
    struct Flight {
        Ref<SceneObject> coinObj;
        Vec3 startPos, destPos;
        float randomStartAngle;
        float duration;
    };

    void OnStart() override;
    void OnFrame() override;
    Routine ShowCoinEffect(int count);
    Routine ShowGemFlyEffect(int count);
    Routine CoinMoveEffect(Flight flight);
    Routine GemMoveEffect(Flight flight);
    Routine Fly(Flight flight, bool scaled);
    Flight PlanFlight(int index, int count, Vec3 base) const;

    std::vector<Ref<SceneObject>> instancesQueue;
    std::optional<Vec3> startPosition;
};

/// The trail of a flying gem.
class Gem_Pfx : public Component {
public:
    Ref<SceneObject> trailPfx;
    Ref<TrailRenderer> trail;
    FIELDS(trailPfx, trail)

    void ShowTrail();
};

} // namespace zorbel
