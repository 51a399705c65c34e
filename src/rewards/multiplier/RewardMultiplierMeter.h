#pragma once

#include "platform/scene/Component.h"
#include "rewards/multiplier/MultiplierBands.h"

#include <optional>
#include <vector>

namespace zorbel {

class Animator;
class RewardMultiplier;

/// The moving meter of a reward multiplier: an arrow that sweeps a curve or a gauge, a needle on a dial, an arrow
/// running along a bar of cells, or a turning wheel. It starts when it is shown and tells the panel each new reading.
class RewardMultiplierMeter : public Component {
public:
    MeterType meterType = MeterType::Curve;
    Ref<RewardMultiplier> rewardMultiplier;
    MaybeRef<Animator> animator;
    MaybeRef<SceneObject> meterArrow;
    /// The bar's cells, left to right.
    std::vector<Ref<SceneObject>> BarPositions;
    MaybeRef<SceneObject> wheel;
    FIELDS(meterType, rewardMultiplier, animator, meterArrow, BarPositions, wheel)

    static constexpr float SPEEDO_SWING = 84, SPEEDO_SECONDS = 0.4f, WHEEL_TURN_SECONDS = 2;
    static constexpr float BAR_FIRST_WAIT = 0.06f, BAR_STOP_WAIT = 0.13f, BAR_SLOWING = 0.02f, BAR_END_DELAY = 0.5f;

    float GetMultiplier() const;
    void StopMeterAnimation();
    void EndBarMeterAnimation(int finalCell, Action onStopped);
    void EndWheelMeterAnimation(float seconds, Action onStopped);

private:
    void OnEnable() override;
    void OnDestroy() override;
    Routine StartCurveMeterAnimation();
    Routine MoveBarIndicator();
    void StartSpeedo();
    void StartWheel();
    void Relabel(float multiplier);
    void PutArrowOn(int cell);
    float ArrowValue() const;
    void CancelTween();

    std::optional<int> tween;
    float lastMultiplier = 0;
    bool curveMeterAnimationOn = false;
    int finalMultiplierIndexInBar = -1;
    int barCell = 0;
    bool BarMeterAnimationOn = false;
    bool SlowDownBarMeterAnim = false;
    Action HorizontalMeterAnimEndAct;
    RoutineHandle curveRoutine;
};

} // namespace zorbel
