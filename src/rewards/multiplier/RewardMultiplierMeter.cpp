/*
 * Moves the meter, reports its readings to the panel and brings it to rest. OnEnable starts one of
 * three drives: a routine that watches the arrow each frame, a repeating tween for the dials and
 * the wheel, or a routine that steps along the bar. All of them report through Relabel.
 * StopMeterAnimation freezes a meter on the spot, while the two End methods let the bar or the
 * wheel settle on a chosen place and then run an action. GetMultiplier reads the current place, so
 * it gives a final result only after the stop.
 */
#include "rewards/multiplier/RewardMultiplierMeter.h"

#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "rewards/multiplier/RewardMultiplier.h"

#include <cmath>

namespace zorbel {

COMPONENT(RewardMultiplierMeter);

namespace {

/// An angle about the screen's axis in [0, 360).
float Turn(float degrees) {
    // The remainder keeps the sign of its input, so -84 stays -84 here and becomes 276 below.
    const float turned = std::fmod(degrees, 360.f);
    return turned < 0 ? turned + 360 : turned;
}

} // namespace

void RewardMultiplierMeter::OnEnable() {
    switch (meterType) {
    case MeterType::Curve:
    case MeterType::Horizontal_3:
    case MeterType::Verticle_1: curveRoutine = StartRoutine(StartCurveMeterAnimation()); break;
    case MeterType::Speedo:
    case MeterType::Speedo_2: StartSpeedo(); break;
    case MeterType::Bar:
        // The flags are set before the routine starts, because its loop runs only while the first
        // one is true.
        BarMeterAnimationOn = true;
        SlowDownBarMeterAnim = false;
        PutArrowOn(0);
        StartRoutine(MoveBarIndicator());
        break;
    case MeterType::Wheel: StartWheel(); break;
    default: break;
    }
}

void RewardMultiplierMeter::OnDestroy() {
    CancelTween();
}

// The arrow must exist for the gauges and dials; callers test it first.
float RewardMultiplierMeter::ArrowValue() const {
    switch (meterType) {
    case MeterType::Curve:
    case MeterType::Horizontal_3: return meterArrow->LocalPosition().x;
    case MeterType::Verticle_1: return meterArrow->LocalPosition().y;
    case MeterType::Speedo:
    case MeterType::Speedo_2: return Turn(meterArrow->LocalAngle());
    default: return 0;
    }
}

float RewardMultiplierMeter::GetMultiplier() const {
    switch (meterType) {
    // The bar is read from its cell index, not from the arrow's position, so it works without an
    // arrow.
    case MeterType::Bar: return MultiplierBands::Read(meterType, static_cast<float>(barCell));
    case MeterType::Wheel: return MultiplierBands::Read(meterType, wheel ? Turn(wheel->Angle()) : 0);
    case MeterType::DoubleUp: return MultiplierBands::Read(meterType, 0);
    default: return meterArrow ? MultiplierBands::Read(meterType, ArrowValue()) : 1;
    }
}

void RewardMultiplierMeter::Relabel(float multiplier) {
    // Exact comparison is enough, as readings are fixed constants. The first one always gets
    // through, because the stored value starts at 0 and no band gives 0.
    if (multiplier == lastMultiplier)
        return;
    lastMultiplier = multiplier;
    rewardMultiplier->UpdateTxt(multiplier);
}

Routine RewardMultiplierMeter::StartCurveMeterAnimation() {
    curveMeterAnimationOn = true;
    while (curveMeterAnimationOn) {
        // Waiting for the end of the frame lets the reading see where the arrow stands after that
        // frame's movement. The routine itself never moves it.
        co_await EndOfFrame();
        if (meterArrow)
            Relabel(MultiplierBands::Read(meterType, ArrowValue()));
    }
}

void RewardMultiplierMeter::StartSpeedo() {
    if (!meterArrow)
        return;
    const Ref<SceneObject> arrow = meterArrow.Get();
    const MeterType type = meterType;
    // The angle runs from 84 to -84 and back, so it is turned before reading: -30 becomes 330,
    // which is 2 on either dial.
    tween = Tween::Value(Owner(), SPEEDO_SWING, -SPEEDO_SWING, SPEEDO_SECONDS,
                         [this, arrow, type](float angle) {
                             arrow->SetLocalAngle(angle);
                             Relabel(MultiplierBands::Read(type, Turn(angle)));
                         })
                .PingPong()
                .OwnedBy(this)
                .Id();
}

void RewardMultiplierMeter::StartWheel() {
    if (!wheel)
        return;
    const Ref<SceneObject> turning = wheel.Get();
    tween = Tween::Value(
                Owner(), 0.f, 360.f, WHEEL_TURN_SECONDS,
                [this, turning](float angle) {
                    turning->SetLocalAngle(angle);
                    // The label shows what the nearest stop is worth, not the raw angle. At 32 the
                    // raw angle would read 1.5, but the stop is 20, which reads 2.
                    Relabel(MultiplierBands::Read(MeterType::Wheel, Turn(std::abs(MultiplierBands::WheelStop(angle)))));
                })
                .Loop()
                .OwnedBy(this)
                .Id();
}

void RewardMultiplierMeter::PutArrowOn(int cell) {
    // Stored even when the arrow cannot be moved, since GetMultiplier depends on it.
    barCell = cell;
    if (meterArrow && cell >= 0 && cell < static_cast<int>(BarPositions.size())) {
        const Vec3 at = meterArrow->LocalPosition();
        // Only the x comes from the cell; the arrow keeps its own height, converted to the world
        // space that the cell's position uses.
        meterArrow->SetPosition({BarPositions[cell]->Position().x, meterArrow->Parent()->LocalToWorld(at).y, 0});
    }
}

Routine RewardMultiplierMeter::MoveBarIndicator() {
    const int cells = static_cast<int>(BarPositions.size());
    int index = 0, direction = 1;
    float wait = BAR_FIRST_WAIT;
    while (BarMeterAnimationOn && cells > 0) {
        PutArrowOn(index);
        Relabel(MultiplierBands::Read(MeterType::Bar, static_cast<float>(index)));
        // Both conditions must hold. Once slowing starts, the wait grows from 0.06 through 0.08,
        // 0.10 and 0.12 to 0.14, so the arrow takes at least four slowed steps and then halts on
        // its next arrival at the chosen cell.
        if (wait >= BAR_STOP_WAIT && index == finalMultiplierIndexInBar) {
            BarMeterAnimationOn = false;
            break;
        }
        if (index == cells - 1)
            direction = -1;
        else if (index == 0)
            direction = 1;
        index += direction;
        if (SlowDownBarMeterAnim)
            wait += BAR_SLOWING;
        co_await Seconds(wait);
    }
    PutArrowOn(finalMultiplierIndexInBar >= 0 ? finalMultiplierIndexInBar : index);
    Relabel(GetMultiplier());
    // The exchange empties the stored action, so it can run only once.
    if (HorizontalMeterAnimEndAct)
        Tween::Delay(Owner(), BAR_END_DELAY, std::exchange(HorizontalMeterAnimEndAct, {}));
}

void RewardMultiplierMeter::StopMeterAnimation() {
    switch (meterType) {
    case MeterType::Speedo:
    case MeterType::Wheel:
    case MeterType::Speedo_2: CancelTween(); break;
    case MeterType::Curve:
    case MeterType::Horizontal_3:
    case MeterType::Verticle_1:
        // The animator must stop, or the arrow would drift on during the video and GetMultiplier
        // would read another band.
        if (animator)
            animator->SetEnabled(false);
        curveMeterAnimationOn = false;
        curveRoutine.Stop();
        break;
    default: break;
    }
}

// Only leaves orders for MoveBarIndicator, which picks them up at its next step. The cell must lie
// on the bar, or the arrow never reaches it and the action never runs.
void RewardMultiplierMeter::EndBarMeterAnimation(int finalCell, Action onStopped) {
    HorizontalMeterAnimEndAct = std::move(onStopped);
    SlowDownBarMeterAnim = true;
    finalMultiplierIndexInBar = finalCell;
}

void RewardMultiplierMeter::EndWheelMeterAnimation(float seconds, Action onStopped) {
    // The endless turn goes first, or two tweens would set the wheel's angle at once.
    CancelTween();
    if (!wheel) {
        if (onStopped)
            onStopped();
        return;
    }
    const Ref<SceneObject> turning = wheel.Get();
    const float from = turning->LocalAngle();
    // A stop below the angle comes back negative, so from 30 the wheel turns back through 0 to
    // -20. That reads 2, just as 20 does, because the bands mirror around each quarter turn.
    const float to = MultiplierBands::WheelStop(Turn(from));
    tween = Tween::Value(Owner(), Turn(from), to, seconds,
                         [this, turning](float angle) {
                             turning->SetLocalAngle(angle);
                             Relabel(MultiplierBands::Read(MeterType::Wheel, Turn(angle)));
                         })
                .SetEase(Ease::OutCubic)
                .OnComplete(this, std::move(onStopped))
                .OwnedBy(this)
                .Id();
}

void RewardMultiplierMeter::CancelTween() {
    // Emptying the id makes a repeated call do nothing.
    if (tween)
        Tween::Cancel(*std::exchange(tween, std::nullopt));
}

} // namespace zorbel
